/*
 * Builds small participant tables in a temporary folder, adds the index tags and checks the order
 * in which each tag lists the records and which record a search finds. Rows are appended out of
 * their sorted order on purpose, so a tag that merely kept the record order would fail. The last
 * test checks the string comparisons on their own, without a table.
 */
#include <gtest/gtest.h>

#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/dbf_table.h"
#include "support/participant_row.h"
#include "support/temp_folder.h"

using namespace store;

namespace {

// The tags are added after the rows, so they have to take in records that already exist.
Table participants(const QString& path, std::initializer_list<ParticipantRow> people) {
    Table t(path, tables::ttAlle());
    appendParticipants(t, people);
    tables::addTtAlleTags(t);
    return t;
}

// A tag's order is a list of record numbers; reading one field for each turns it into names that
// are readable in a failure.
QStringList inOrder(const Table& t, const char* tag, const char* field) {
    QStringList out;
    for (int r : t.order(QString::fromLatin1(tag)).rows) out << t.trimmed(r, field);
    return out;
}

}  // namespace

TEST(IndexTags, TtAlleHasItsTwelveTagsInOrder) {
    TempFolder tmp;
    // An empty table is enough here, since only the names and their sequence are compared.
    const Table t = participants(tmp.file("tt_alle.dbf"), {});
    EXPECT_EQ(t.tagNames(),
              (QStringList{"gruppe", "name", "verein", "bezirk", "ak", "pkte", "geboren",
                           "g_unique", "verein1", "ttr", "geb_jahr", "internalnr"}));
}

TEST(IndexTags, RatingsSortByValueHighestFirstBlankLast) {
    TempFolder tmp;
    const Table t =
        participants(tmp.file("tt_alle.dbf"),
                     {{.gruppe = "A", .name = "Blank", .club = "X", .lfdnr = "01"},
                      {.gruppe = "A", .name = "Hoch", .club = "X", .ttr = "1234", .lfdnr = "02"},
                      {.gruppe = "A", .name = "Mittel", .club = "X", .ttr = "987", .lfdnr = "03"},
                      {.gruppe = "A", .name = "Tief", .club = "X", .ttr = " 45", .lfdnr = "04"}});
    // Compared as plain text "987" would stand above "1234", so this order shows that the value
    // counts. A blank rating ranks below 45 and comes last.
    EXPECT_EQ(inOrder(t, "ttr", "name"), (QStringList{"Hoch", "Mittel", "Tief", "Blank"}));
}

TEST(IndexTags, GroupTagPutsParticipantsWithoutGroupFirstAndUniqueListsEachGroupOnce) {
    TempFolder tmp;
    const Table t =
        participants(tmp.file("tt_alle.dbf"), {{.gruppe = "B", .name = "b2", .lfdnr = "02"},
                                               {.name = "frei"},
                                               {.gruppe = "A", .name = "a2", .lfdnr = "02"},
                                               {.gruppe = "B", .name = "b1", .lfdnr = "01"},
                                               {.gruppe = "A", .name = "a1", .lfdnr = "01"},
                                               {.gruppe = "AB", .name = "ab1", .lfdnr = "01"}});
    // Inside a group the lower lfdnr comes first: a1 stands before a2 although it was appended
    // later. AB falls between A and B.
    EXPECT_EQ(inOrder(t, "gruppe", "name"), (QStringList{"frei", "a1", "a2", "ab1", "b1", "b2"}));
    EXPECT_EQ(inOrder(t, "g_unique", "name"), (QStringList{"a2", "ab1", "b2"}))
        << "first row of each group in record order; no blank group";
}

TEST(IndexTags, TextSortsByGermanCollation) {
    TempFolder tmp;
    const Table t = participants(tmp.file("tt_alle.dbf"), {{.name = "Zander"},
                                                           {.name = "Öztürk"},
                                                           {.name = "Ober"},
                                                           {.name = "Ärmel"},
                                                           {.name = "Arm"},
                                                           {.name = "Bauer"},
                                                           {.name = "Meißner"},
                                                           {.name = "Meier"}});
    // By character code Ä and Ö would follow Z; here they sort with A and O, so Ärmel comes before
    // Bauer and Öztürk before Zander.
    EXPECT_EQ(inOrder(t, "name", "name"), (QStringList{"Arm", "Ärmel", "Bauer", "Meier", "Meißner",
                                                       "Ober", "Öztürk", "Zander"}));
}

// A hit is the record number counted from 0, not the position in the tag. Without the third
// argument the key only has to begin with the text searched for; with true it must match in full,
// apart from the blanks that fill it up.
TEST(IndexTags, SeekFindsByPrefixOrExactlyAndFollowsChanges) {
    TempFolder tmp;
    Table t =
        participants(tmp.file("tt_alle.dbf"),
                     {{.gruppe = "J15", .name = "Berg, Anna", .club = "TTC Nord", .lfdnr = "01"},
                      {.gruppe = "J15A", .name = "Adler, Ben", .club = "TSV Süd", .lfdnr = "01"},
                      {.gruppe = "J1", .name = "Roth, Carl", .club = "TTC Nord", .lfdnr = "02"}});
    EXPECT_EQ(t.seek(u"name", QStringLiteral("BERG")), 0);
    EXPECT_EQ(t.seek(u"name", QStringLiteral("ROTH, C")), 2);
    EXPECT_EQ(t.seek(u"name", QStringLiteral("Berg")), std::nullopt)
        << "the name tag is upper case";
    EXPECT_EQ(t.seek(u"name", QStringLiteral("MEIER")), std::nullopt);

    // The keys of J15 and J15A both begin with J15; the blank after J15 sorts before the A, so
    // record 0 is found first.
    EXPECT_EQ(t.seek(u"g_unique", QStringLiteral("J15")), 0)
        << "prefix: the first key beginning so";
    EXPECT_EQ(t.seek(u"g_unique", QStringLiteral("J15A"), true), 1);
    EXPECT_EQ(t.seek(u"g_unique", QStringLiteral("J1"), true), 2) << "exact: 'J1  ' only";
    EXPECT_EQ(t.seek(u"g_unique", QStringLiteral("J2"), true), std::nullopt);

    // No tag is rebuilt by hand: the changed name must show in the order at once.
    t.setText(2, "name", QStringLiteral("Aal, Dora"));
    EXPECT_EQ(inOrder(t, "name", "name").first(), QStringLiteral("Aal, Dora"));
    // None of the rows has a rating, so the key starts with four blanks and the group behind them
    // decides: J15A is record 1.
    EXPECT_EQ(t.seek(u"ttr", QStringLiteral("    J15A")), 1) << "descending tags seek too";
}

TEST(StringCompare, TheThreeComparisonModes) {
    struct Case {
        const char* left;
        const char* right;
        bool prefix, exact, trimmed;
    };
    // The prefix mode asks whether the left text begins with the right one, so swapping the sides
    // of "A   " and "A" changes its result. The exact mode overlooks only trailing blanks, and the
    // trimmed mode leading ones too, as " A" against "A" shows. An empty right side is a prefix of
    // any text, and case counts in all three.
    const Case cases[] = {
        {"A   ", "A", true, true, true},     {"AB  ", "A", true, false, false},
        {"A", "A   ", false, true, true},    {" A", "A", false, false, true},
        {"J15A", "J15", true, false, false}, {"", "", true, true, true},
        {"abc", "", true, false, false},     {"Ab", "AB", false, false, false},
    };
    for (const auto& c : cases) {
        const QString l = QString::fromLatin1(c.left), r = QString::fromLatin1(c.right);
        EXPECT_EQ(prefixEquals(l, r), c.prefix) << c.left << "|" << c.right;
        EXPECT_EQ(exactEquals(l, r), c.exact) << c.left << "|" << c.right;
        EXPECT_EQ(trimmedEquals(l, r), c.trimmed) << c.left << "|" << c.right;
    }
}
