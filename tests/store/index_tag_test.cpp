#include <gtest/gtest.h>

#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using namespace store;

namespace {

struct Person {
    const char* gruppe;
    const char* lfdnr;
    const char* name;
    const char* verein;
    const char* ttr;
};

Table participants(const QString& path, std::initializer_list<Person> people) {
    Table t(path, tables::ttAlle());
    for (const auto& p : people) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", QString::fromUtf8(p.gruppe));
        t.setText(r, "lfdnr", QString::fromUtf8(p.lfdnr));
        t.setText(r, "name", QString::fromUtf8(p.name));
        t.setText(r, "verein", QString::fromUtf8(p.verein));
        t.setText(r, "ttr", QString::fromUtf8(p.ttr));
    }
    tables::addTtAlleTags(t);
    return t;
}

QStringList inOrder(const Table& t, const char* tag, const char* field) {
    QStringList out;
    for (int r : t.order(QString::fromLatin1(tag)).rows) out << t.trimmed(r, field);
    return out;
}

}  // namespace

TEST(IndexTags, TtAlleHasItsTwelveTagsInOrder) {
    TempFolder tmp;
    const Table t = participants(tmp.file("tt_alle.dbf"), {});
    EXPECT_EQ(t.tagNames(),
              (QStringList{"gruppe", "name", "verein", "bezirk", "ak", "pkte", "geboren",
                           "g_unique", "verein1", "ttr", "geb_jahr", "internalnr"}));
}

TEST(IndexTags, RatingsSortByValueHighestFirstBlankLast) {
    TempFolder tmp;
    const Table t = participants(tmp.file("tt_alle.dbf"), {{"A", "01", "Blank", "X", ""},
                                                           {"A", "02", "Hoch", "X", "1234"},
                                                           {"A", "03", "Mittel", "X", "987"},
                                                           {"A", "04", "Tief", "X", " 45"}});
    EXPECT_EQ(inOrder(t, "ttr", "name"), (QStringList{"Hoch", "Mittel", "Tief", "Blank"}));
}

TEST(IndexTags, GroupTagPutsParticipantsWithoutGroupFirstAndUniqueListsEachGroupOnce) {
    TempFolder tmp;
    const Table t = participants(tmp.file("tt_alle.dbf"), {{"B", "02", "b2", "", ""},
                                                           {"", "", "frei", "", ""},
                                                           {"A", "02", "a2", "", ""},
                                                           {"B", "01", "b1", "", ""},
                                                           {"A", "01", "a1", "", ""},
                                                           {"AB", "01", "ab1", "", ""}});
    EXPECT_EQ(inOrder(t, "gruppe", "name"), (QStringList{"frei", "a1", "a2", "ab1", "b1", "b2"}));
    EXPECT_EQ(inOrder(t, "g_unique", "name"), (QStringList{"a2", "ab1", "b2"}))
        << "first row of each group in record order; no blank group";
}

TEST(IndexTags, TextSortsByGermanCollation) {
    TempFolder tmp;
    const Table t = participants(tmp.file("tt_alle.dbf"), {{"", "", "Zander", "", ""},
                                                           {"", "", "Öztürk", "", ""},
                                                           {"", "", "Ober", "", ""},
                                                           {"", "", "Ärmel", "", ""},
                                                           {"", "", "Arm", "", ""},
                                                           {"", "", "Bauer", "", ""},
                                                           {"", "", "Meißner", "", ""},
                                                           {"", "", "Meier", "", ""}});
    EXPECT_EQ(inOrder(t, "name", "name"), (QStringList{"Arm", "Ärmel", "Bauer", "Meier", "Meißner",
                                                       "Ober", "Öztürk", "Zander"}));
}

TEST(IndexTags, SeekFindsByPrefixOrExactlyAndFollowsChanges) {
    TempFolder tmp;
    Table t = participants(tmp.file("tt_alle.dbf"), {{"J15", "01", "Berg, Anna", "TTC Nord", ""},
                                                     {"J15A", "01", "Adler, Ben", "TSV Süd", ""},
                                                     {"J1", "02", "Roth, Carl", "TTC Nord", ""}});
    EXPECT_EQ(t.seek(u"name", QStringLiteral("BERG")), 0);
    EXPECT_EQ(t.seek(u"name", QStringLiteral("ROTH, C")), 2);
    EXPECT_EQ(t.seek(u"name", QStringLiteral("Berg")), std::nullopt)
        << "the name tag is upper case";
    EXPECT_EQ(t.seek(u"name", QStringLiteral("MEIER")), std::nullopt);

    EXPECT_EQ(t.seek(u"g_unique", QStringLiteral("J15")), 0)
        << "prefix: the first key beginning so";
    EXPECT_EQ(t.seek(u"g_unique", QStringLiteral("J15A"), true), 1);
    EXPECT_EQ(t.seek(u"g_unique", QStringLiteral("J1"), true), 2) << "exact: 'J1  ' only";
    EXPECT_EQ(t.seek(u"g_unique", QStringLiteral("J2"), true), std::nullopt);

    t.setText(2, "name", QStringLiteral("Aal, Dora"));
    EXPECT_EQ(inOrder(t, "name", "name").first(), QStringLiteral("Aal, Dora"));
    EXPECT_EQ(t.seek(u"ttr", QStringLiteral("    J15A")), 1) << "descending tags seek too";
}

TEST(StringCompare, TheThreeComparisonModes) {
    struct Case {
        const char* left;
        const char* right;
        bool prefix, exact, trimmed;
    };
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
