// The candidate list of the player picker: who counts as placed, the age-class filter, the
// messages of an empty list and the sort by rating.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QStringList>
#include <vector>

#include "knockout/common/player_candidates.h"
#include "knockout/engine/bracket_record.h"
#include "shell/table_defs.h"
#include "support/participant_row.h"

using namespace knockout;

namespace {

// Stays in memory; the file name is never written to.
store::Table participants(const std::vector<ParticipantRow>& rows) {
    store::Table t(QStringLiteral("tt_alle.dbf"), tables::ttAlle());
    appendParticipants(t, rows);
    return t;
}

// A bracket row holding a player, in the record of the given family.
struct Slot {
    // d0 is the discipline number, compared with the first number of the view, and d3 the part of
    // the draw.
    int d0, d1Women, d3;
    const char* spi;
    const char* club;
    // Empty stands for a player without an internal number.
    const char* internalNr;
};

store::Table bracket(engine::FieldSet fields, const std::vector<Slot>& rows) {
    store::Table t(QStringLiteral("ko.dbf"), engine::bracketRecord(fields));
    for (const Slot& s : rows) {
        const int r = t.appendBlank();
        // The record of some families has no D_0, so the discipline is written only where the
        // field exists.
        if (t.hasField("D_0")) t.setInteger(r, "D_0", s.d0);
        t.setText(r, "D_1", s.d1Women ? QStringLiteral("D") : QStringLiteral("H"));
        t.setInteger(r, "D_3", s.d3);
        t.setText(r, "Spi", QString::fromUtf8(s.spi));
        t.setText(r, "Verein", QString::fromUtf8(s.club));
        t.setText(r, "InterneNr", QString::fromLatin1(s.internalNr));
    }
    return t;
}

// The names in display order: `shown` holds row numbers of `cursor`, so a comparison checks the
// sorting as well as the selection.
QStringList names(const CandidateList& l) {
    QStringList out;
    for (int r : l.shown) out << l.cursor.trimmed(r, "Name");
    return out;
}

// Two people share a name and have no internal number, so only the club tells them apart. The SV
// row stands last on purpose of the checks: the Top lists must bring it to the front, the 16er and
// 8er lists must leave it there.
const std::vector<ParticipantRow> kPeople = {
    {.name = "Mit Nummer", .club = "TTC", .internalNr = "NU1", .ageGroup = "Jungen U15"},
    {.name = "Ohne Nummer", .club = "TTC", .ageGroup = "Jungen U15"},
    {.name = "Ohne Nummer", .club = "SV", .ageGroup = "Jungen U15"},
};

// Who of kPeople counts as placed, by the rows each caller searches.
TEST(PlayerCandidates, PlacedCandidatesPerCaller) {
    using engine::FieldSet;
    // In the 20-character case "Ohne Nummer" has 11 characters and 9 blanks follow, so "xy" begins
    // at the 21st and is ignored; the SV player counts as placed. In the 16er cases a row counts
    // with discipline 1 and D_3 = 1, whichever letter D_1 holds; discipline 2 or D_3 = 4 leaves
    // the person in the list.
    const struct {
        const char* what;
        PickerCaller caller;
        FieldSet fields;
        std::vector<Slot> rows;
        QStringList shown;
    } cases[] = {
        {"Top48: by internal number, in any part",
         PickerCaller::Top48,
         FieldSet::Top48,
         {{0, 1, 3, "Anders", "X", "NU1"}},
         {"Ohne Nummer", "Ohne Nummer"}},
        // The Top lists come sorted by age class and club.
        {"Top48: without internal number a candidate stays, even with name and club in the draw",
         PickerCaller::Top48,
         FieldSet::Top48,
         {{0, 0, 1, "Ohne Nummer", "TTC", ""}},
         {"Ohne Nummer", "Mit Nummer", "Ohne Nummer"}},
        {"Top24 B: name and club count where there is no internal number",
         PickerCaller::Top24B,
         FieldSet::Top24,
         {{0, 1, 1, "Ohne Nummer", "TTC", ""}},
         {"Ohne Nummer", "Mit Nummer"}},
        {"Top24 A: by internal number, in the other sex's rows too",
         PickerCaller::Top24A,
         FieldSet::Top24,
         {{0, 1, 2, "Mit Nummer", "TTC", "NU1"}},
         {"Ohne Nummer", "Ohne Nummer"}},
        {"Top24 B: the name counts by its first 20 characters",
         PickerCaller::Top24B,
         FieldSet::Top24,
         {{0, 0, 1, "Ohne Nummer         xy", "SV", ""}},
         {"Mit Nummer", "Ohne Nummer"}},
        {"16er: the first draws of the shown discipline, main and consolation",
         PickerCaller::Ko16,
         FieldSet::MainConsolation,
         {{1, 1, 1, "Mit Nummer", "TTC", "NU1"}, {1, 0, 1, "Ohne Nummer", "SV", ""}},
         {"Ohne Nummer"}},
        {"16er: another discipline, or a later draw of this one, does not count",
         PickerCaller::Ko16,
         FieldSet::MainConsolation,
         {{2, 0, 1, "Mit Nummer", "TTC", "NU1"}, {1, 0, 4, "Ohne Nummer", "SV", ""}},
         {"Mit Nummer", "Ohne Nummer", "Ohne Nummer"}},
        {"8er: the same rule as 16er",
         PickerCaller::Ko8,
         FieldSet::MainConsolation,
         {{1, 0, 1, "Ohne Nummer", "TTC", ""}},
         {"Mit Nummer", "Ohne Nummer"}},
    };
    const store::Table people = participants(kPeople);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const store::Table b = bracket(c.fields, c.rows);
        // The shown discipline is 1 and the age-class filter is off, so a person can be missing
        // from the list only by counting as placed.
        const CandidateList l = buildCandidates(callerTraits(c.caller), {1, 0, 0},
                                                QStringLiteral("Jungen U15"), false, &people, &b);
        EXPECT_EQ(names(l), c.shown);
        // Somebody is left in each case, so there is nothing to report.
        EXPECT_TRUE(l.messages.empty());
    }
}

TEST(PlayerCandidates, AgeClassFilterAndEmptyLists) {
    // "Weg" has the class asked for but is deleted, so it must not turn up in any list.
    const store::Table people = participants({
        {.name = "Jung", .ageGroup = "Jungen U15"},
        {.name = "Alt", .ageGroup = "Herren"},
        {.name = "Weg", .ageGroup = "Jungen U15", .deleted = true},
    });
    const store::Table none = participants({});
    const CallerTraits& ko16 = callerTraits(PickerCaller::Ko16);
    const QString neu = QStringLiteral(
        "\r\rNeuaufnahme in: 'Eingabe der Teilnehmer', od. Einlesen einer XML-Datei aus "
        "Click-tt");

    // The blanks around the class must not prevent the match. Without a bracket table nobody
    // counts as placed.
    CandidateList l =
        buildCandidates(ko16, {1}, QStringLiteral(" Jungen U15 "), true, &people, nullptr);
    EXPECT_EQ(names(l), QStringList{"Jung"});
    // Sorting by age class is offered only while the filter is off, when the list can hold several
    // classes.
    EXPECT_FALSE(l.akSortEnabled);
    EXPECT_TRUE(l.messages.empty());

    l = buildCandidates(ko16, {1}, QStringLiteral("Jungen U15"), false, &people, nullptr);
    EXPECT_EQ(names(l), (QStringList{"Jung", "Alt"}));
    EXPECT_TRUE(l.akSortEnabled);

    // No participant has this class at all, which gives a message of its own that names the class.
    l = buildCandidates(ko16, {1}, QStringLiteral("Mädchen U11"), true, &people, nullptr);
    EXPECT_TRUE(l.shown.empty());
    ASSERT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.messages[0].text,
              QStringLiteral("'Mädchen U11'   Keine Teilnehmer mit dieser Altersklasse vorhanden "
                             "!\r\rDie  'Altersklasse'  bitte in 'Eingabe der Teilnehmer'  "
                             "ergänzen."));
    EXPECT_EQ(l.messages[0].icon, platform::Icon::Question);

    // An empty table and a missing one must give the same message. The cast gives both list
    // elements one type, without which the loop would not compile.
    for (const store::Table* t : {&none, static_cast<const store::Table*>(nullptr)}) {
        l = buildCandidates(ko16, {1}, QStringLiteral("Jungen U15"), false, t, nullptr);
        ASSERT_EQ(l.messages.size(), 1u);
        EXPECT_EQ(l.messages[0].text, QStringLiteral("Keine Teilnehmer vorhanden !") + neu);
    }

    // Everybody placed: told with the filter off only.
    const store::Table b = bracket(engine::FieldSet::MainConsolation,
                                   {{1, 0, 1, "Jung", "", ""}, {1, 1, 1, "Alt", "", ""}});
    // Both people are matched by name and an empty club, one in each of the two D_1 values, so
    // nobody is left to place.
    l = buildCandidates(ko16, {1}, QStringLiteral("Jungen U15"), false, &people, &b);
    ASSERT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.messages[0].text, QStringLiteral("Keine Teilnehmer zum Setzen vorhanden !") + neu);
    // "Jung" does have this class, so the message about a class without participants would be
    // wrong and the list stays empty in silence.
    l = buildCandidates(ko16, {1}, QStringLiteral("Jungen U15"), true, &people, &b);
    EXPECT_TRUE(l.shown.empty());
    EXPECT_TRUE(l.messages.empty());
}

// A four-digit rating before a three-digit one, and no rating last.
TEST(PlayerCandidates, SortByRatingHighestFirst) {
    // The ratings are chosen so that comparing them as text would fail: "987" would come before
    // "1234", and "50" before "1500". A rating of blanks has to count like none.
    const store::Table people = participants({
        {.name = "Ohne"},
        {.name = "Drei", .ttr = "987"},
        {.name = "Vier", .ttr = "1234"},
        {.name = "Zwei", .ttr = "50"},
        {.name = "Blank", .ttr = "  "},
        {.name = "Fünf", .ttr = "1500"},
    });
    CandidateList l =
        buildCandidates(callerTraits(PickerCaller::Ko16), {1}, {}, false, &people, nullptr);
    // Option 4 is the sort by rating.
    sortCandidates(l, 4);
    // "Ohne" and "Blank" tie without a rating and are expected in their table order.
    EXPECT_EQ(names(l), (QStringList{"Fünf", "Vier", "Drei", "Zwei", "Ohne", "Blank"}));
}

TEST(PlayerCandidates, RememberedSorts) {
    // Indexed by option - 1. Option 5 is remembered as "0", which the last check shows is not
    // applied again.
    const char* remembered[] = {"1", "2", "3", "4", "0", "6"};
    // The array needs an entry for each option, so a higher kSortOptions would read past its end.
    for (int option = 1; option <= kSortOptions; ++option)
        EXPECT_EQ(rememberedSort(option), QString::fromLatin1(remembered[option - 1]));
    // A remembered digit leads back to the option of the same number.
    EXPECT_EQ(sortToReapply(QStringLiteral("4")), 4);
    EXPECT_EQ(sortToReapply(QStringLiteral("6")), 6);
    for (const char* none : {"", "NONE", "0"})
        EXPECT_FALSE(sortToReapply(QString::fromLatin1(none)));
}

}  // namespace
