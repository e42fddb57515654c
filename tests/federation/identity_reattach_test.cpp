/*
 * Checks how stored tables get their player ids back after a new download. An identity is sought
 * in the download by internal number and age group, and for entries typed in by hand in the
 * participant table; where neither helps, the old id is cleared. The fixture fills both sources,
 * each test adds the table to be repaired, runs the function and reads the table back. Group games
 * and knock-out tables are covered separately, as the latter also depend on the form that starts
 * the run.
 */
#include "federation/identity_reattach.h"

#include <gtest/gtest.h>

#include "store/store_error.h"
#include "support/temp_folder.h"
#include "update_tables.h"

using update_tables::Row;

namespace {

// The ids show where an identity came from: P1 and P5 exist only in the download, P3 and P7 only
// among the participants.
class IdentityReattach : public ::testing::Test {
  protected:
    void SetUp() override {
        update_tables::spielerTtr(work(), {{{"internalnr", "NU1"},
                                            {"age_group", "Herren"},
                                            {"type", "single"},
                                            {"player", "P1"},
                                            {"name", "Neumann Eins"},
                                            {"verein", "Tischtennisfreunde Nord"},
                                            {"geb_jahr", "1990"}},
                                           {{"internalnr", "NU5"},
                                            {"age_group", "Herren"},
                                            {"type", "single"},
                                            {"player", "P5"},
                                            {"name", "Fünf Fritz"}}});
        // Ohne Gruppe has an empty group on purpose. He can be found only where the search does
        // not insist on the group.
        update_tables::write(work(), QStringLiteral("tt_alle"), tables::ttAlle(),
                             {{{"gruppe", "H1"},
                               {"name", "Hand Hans"},
                               {"verein", "TTC Ost"},
                               {"age_group", "Herren"},
                               {"player", "P3"},
                               {"internalnr", "NU3"}},
                              {{"gruppe", ""},
                               {"name", "Ohne Gruppe"},
                               {"verein", "TTC Ost"},
                               {"age_group", "Herren"},
                               {"player", "P7"},
                               {"internalnr", "NU7"}}});
    }
    store::WorkFolder work() const { return tmp.folder(); }
    // Loads the download table on each call, so it must already have been written; SetUp takes
    // care of that.
    federation::IdentityLookup lookup() const {
        return federation::IdentityLookup(update_tables::load(work(), "spieler_ttr"));
    }
    TempFolder tmp;
};

// An empty internal number makes the side one that was typed in by hand. The default id "OLD" must
// be gone afterwards, replaced or cleared.
Row side(char s, const char* nr, const char* name, const char* club, const char* internalNr,
         const char* ageGroup, const char* player = "OLD") {
    const auto f = [s](const char* base) {
        return QString::fromLatin1(base) + QChar::fromLatin1(s);
    };
    return {{f("nr_"), nr},
            {f("name_"), QString::fromUtf8(name)},
            {f("verein_"), club},
            {f("internr_"), internalNr},
            {f("ak_group_"), QString::fromUtf8(ageGroup)},
            {f("player_"), player}};
}

// Appends side b and the group H1, the group in which the participant table lists Hand Hans.
Row game(Row a, const Row& b) {
    a.insert(a.end(), b.begin(), b.end());
    a.push_back({"gruppe", "H1"});
    return a;
}

}  // namespace

TEST_F(IdentityReattach, GroupGamesTakeIdentitiesFromDownloadAndParticipants) {
    const Row ko = side('a', "1", "012-Alt, Otto", "Alter Verein", "NU1", "Herren");
    const Row gone = side('b', "2", "Weg Willi", "TTC", "NU2", "Herren");
    const Row hand = side('b', "3", "Hand Hans", "TTC Ost", "", "Herren");
    // NU5 is in the download, but only for Herren. The number alone must not be enough for a
    // Jungen 15 side.
    const Row otherClass = side('b', "4", "Fünf Fritz", "TTC", "NU5", "Jungen 15");
    const Row hand2a = side('a', "3", "Hand Hans", "TTC Ost", "", "Herren");
    update_tables::write(
        work(), QStringLiteral("H1"), tables::gameTable(),
        {game(ko, gone), game(ko, hand), game(ko, otherClass), game(hand2a, gone)});
    // The trailing blank is deliberate: the name has to be trimmed, since the table is stored as
    // H1.
    federation::gru_tausch_player(work(), lookup(), QStringLiteral("H1 "));
    const store::Table g = update_tables::load(work(), "H1");

    // The knock-out program participant keeps his running number; the club is cut to 14.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(g.trimmed(r, "name_a"), QStringLiteral("012-Neumann Eins"));
        EXPECT_EQ(g.trimmed(r, "verein_a"), QStringLiteral("Tischtennisfre"));
        EXPECT_EQ(g.trimmed(r, "player_a"), QStringLiteral("P1"));
        EXPECT_EQ(g.trimmed(r, "geb_jahr_a"), QStringLiteral("1990"));
    }
    // No longer in the download: the old id is gone, the game cannot be exported.
    EXPECT_TRUE(g.trimmed(0, "player_b").isEmpty());
    // The field ok separates the outcomes: 3 with both identities and equal age groups, 2 when
    // side b has lost its id, and 1 in row 2, where the id is missing and Herren meets Jungen 15.
    EXPECT_EQ(g.intOr0(0, "ok"), 2);
    EXPECT_EQ(g.trimmed(0, "name_b"), QStringLiteral("Weg Willi"));
    // Typed in by hand: identity from his participant row, name and club unchanged, on every
    // side he plays.
    for (const auto& [r, s] : {std::pair{1, 'b'}, std::pair{3, 'a'}}) {
        EXPECT_EQ(g.trimmed(r, QStringLiteral("player_") + s), QStringLiteral("P3"));
        EXPECT_EQ(g.trimmed(r, QStringLiteral("internr_") + s), QStringLiteral("NU3"));
        EXPECT_EQ(g.trimmed(r, QStringLiteral("name_") + s), QStringLiteral("Hand Hans"));
    }
    EXPECT_EQ(g.intOr0(1, "ok"), 3);
    // Found by internal number and age group, but the age groups of the two sides differ.
    EXPECT_TRUE(g.trimmed(2, "player_b").isEmpty());  // NU5 has no "Jungen 15" entry
    EXPECT_EQ(g.intOr0(2, "ok"), 1);
}

TEST_F(IdentityReattach, MissingGroupTableIsReported) {
    // H9 was never written. The error must reach the caller instead of passing as a group without
    // games.
    EXPECT_THROW(federation::gru_tausch_player(work(), lookup(), QStringLiteral("H9")),
                 store::StoreError);
}

TEST_F(IdentityReattach, KnockOutTablesByFormAndTable) {
    // The field names are parameters because the two table layouts name the same columns
    // differently. The four rows are one player in the download, one no longer in it, one typed in
    // with a matching group, and one whose group X9 differs from his participant row.
    const auto rows = [](const char* nrField, const char* nameField, const char* clubField,
                         const char* akField, const char* playerField, const char* groupField) {
        return std::vector<Row>{
            {{nrField, "NU1"}, {akField, "Herren"}, {playerField, "OLD1"}},
            {{nrField, "NU2"}, {akField, "Herren"}, {playerField, "OLD2"}},
            {{groupField, "H1"},
             {nameField, "Hand Hans"},
             {clubField, "TTC Ost"},
             {akField, "Herren"},
             {playerField, "OLD3"}},
            {{groupField, "X9"},
             {nameField, "Ohne Gruppe"},
             {clubField, "TTC Ost"},
             {akField, "Herren"},
             {playerField, "OLD4"}},
        };
    };
    struct Case {
        const char* table;
        bool seeded;  // the Top24/Top48 layout
        federation::ReattachForm form;
        std::vector<QString> players;  // expected ids of the four rows; "OLD" = untouched
    };
    using F = federation::ReattachForm;
    // P7 appears only with ResetScreen in the main and consolation tables, where the differing
    // group is no obstacle. GroupStage leaves Tln_Hpt8_Tro8 untouched, and Top24aSpieler keeps its
    // old ids because none of the three calls below deals with it.
    const Case cases[] = {
        {"TLN_Haupt", false, F::GroupStage, {"P1", "", "P3", ""}},
        {"TLN_Trost", false, F::ResetScreen, {"P1", "", "P3", "P7"}},
        {"Tln_Hpt8_Tro8", false, F::ResetScreen, {"P1", "", "P3", "P7"}},
        {"Tln_Hpt8_Tro8", false, F::GroupStage, {"OLD1", "OLD2", "OLD3", "OLD4"}},
        {"Top24Spieler", true, F::ResetScreen, {"P1", "", "P3", ""}},
        {"Top48Spieler", true, F::GroupStage, {"P1", "", "P3", ""}},
        {"Top24aSpieler", true, F::ResetScreen, {"OLD1", "OLD2", "OLD3", "OLD4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString name = QString::fromLatin1(c.table);
        if (c.seeded)
            update_tables::write(
                work(), name, update_tables::seededPlayers(),
                rows("InterNr_a", "Name_a", "Verein_a", "Ak_Group_a", "Player_a", "Gruppe"));
        else
            update_tables::write(
                work(), name, update_tables::mainConsolation(),
                rows("internalnr", "name", "verein", "age_group", "player", "gruppe"));
        // All three calls run for each case although only one table exists at a time. They have to
        // pass over absent tables, unlike the group function, which throws. The form reaches only
        // the first call.
        federation::hpt_trost_player(work(), lookup(), c.form);
        federation::t24_t48_player(work(), lookup(), QStringLiteral("Top24Spieler"));
        federation::t24_t48_player(work(), lookup(), QStringLiteral("Top48Spieler"));
        const store::Table t = update_tables::load(work(), name);
        const char* player = c.seeded ? "Player_a" : "player";
        const char* nr = c.seeded ? "InterNr_a" : "internalnr";
        for (int r = 0; r < 4; ++r) EXPECT_EQ(t.trimmed(r, player), c.players[r]) << "row " << r;
        // For the row typed in by hand the internal number must be filled in along with the id.
        if (c.players[2] == QStringLiteral("P3")) {
            EXPECT_EQ(t.trimmed(2, nr), QStringLiteral("NU3"));
        }
        // Removed so that the next case again finds nothing but its own table.
        work().removeTable(name);
    }
}

// The number before the hyphen must be greater than zero. Leading zeros and blanks do no harm, so
// "012-" and "  3-" count, while "0-" and "-4-" do not.
TEST(KnockoutProgramName, RecognisedByTheNumberAtItsStart) {
    const std::pair<const char*, bool> cases[] = {
        {"012-Alt, Otto", true}, {"  3-Bär", true},   {"0-Null", false},
        {"Alt Otto", false},     {"-4-Minus", false}, {"", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(federation::isKnockoutProgramName(QString::fromUtf8(name)), expected) << name;
    // The result is limited to 20 characters: the prefix "012-" takes 4, which leaves 16 for the
    // new name.
    EXPECT_EQ(federation::knockoutProgramName(QStringLiteral("012-Alt"),
                                              QStringLiteral("Sehr Langer Nachname Vorname")),
              QStringLiteral("012-Sehr Langer Nach"));
}
