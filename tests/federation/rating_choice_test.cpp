/*
 * Follows rated players from the rating table into a tournament's own tables: the working copy,
 * the filters and selection boxes, the taking of a player into an age class, and the final save.
 * Small tables are built in a temporary folder, and what the code writes is loaded again from
 * there before it is checked. The save tests share a fixture with a fixed order of calls:
 * participants already present are written first, players are taken next, and save() then appends
 * them, shows the notices and writes the tables. Field widths, cut texts and the wording of
 * notices are pinned character by character.
 */
#include "federation/rating_choice.h"

#include <gtest/gtest.h>

#include "federation/download_import.h"
#include "platform/outcome.h"
#include "platform/recording_messages.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/layout_text.h"
#include "store/store_error.h"
#include "support/temp_folder.h"

using namespace federation;

namespace {

// One rating row as UTF-8 text. The two members with defaults stand last, so a row may stop after
// the number and is then an M rated 1500; a row with another rating has to give the sex too.
struct Rated {
    const char* surname;
    const char* firstName;
    const char* club;
    const char* district;
    const char* geb;
    const char* nr;
    const char* sex = "M";
    const char* ttr = "1500";
};

// ttr_tabelle as the conversion writes it, with a column the choice does not take.
store::Table ratingTable(const TempFolder& tmp, std::initializer_list<Rated> rows) {
    store::Table t(tmp.folder().tablePath(QLatin1String(kTtrTabelle)),
                   store::parseLayout(QStringLiteral("Nachname C 30\nVorname C 20\nVerein C 30\n"
                                                     "Bezirk C 15\nTTR C 4\nSex C 1\n"
                                                     "Geb_Jahr C 4\nInternalNr C 13\n"
                                                     "Verband C 20")));
    for (const Rated& p : rows) {
        const int r = t.appendBlank();
        t.setText(r, "Nachname", QString::fromUtf8(p.surname));
        t.setText(r, "Vorname", QString::fromUtf8(p.firstName));
        t.setText(r, "Verein", QString::fromUtf8(p.club));
        t.setText(r, "Bezirk", QString::fromUtf8(p.district));
        t.setText(r, "TTR", QString::fromUtf8(p.ttr));
        t.setText(r, "Sex", QString::fromUtf8(p.sex));
        t.setText(r, "Geb_Jahr", QString::fromUtf8(p.geb));
        t.setText(r, "InternalNr", QString::fromUtf8(p.nr));
        t.setText(r, "Verband", QStringLiteral("XTTV"));
    }
    t.save();
    return t;
}

// Reads the file anew, so a check on the result fails if the tested code changed only its table in
// memory.
store::Table loadTable(const TempFolder& tmp, const char* name) {
    return store::Table::load(tmp.folder().tablePath(QLatin1String(name)));
}

}  // namespace

TEST(RatingChoice, WorkingCopyTakesFieldsByNameAndBlanksDashNumbers) {
    TempFolder tmp;
    const store::Table ttr =
        ratingTable(tmp, {{"Müller", "Jonathan-Maximilian", "TSV Nord", "Oberland", "2009", "NU1"},
                          {"Kurz", "Eva", "SC Süd", "-", "", "-", "W", ""}});
    const store::Table ctt = buildCttWahl(tmp.folder(), ttr);
    const store::Table disk = loadTable(tmp, kCttWahl);
    ASSERT_EQ(disk.recordCount(), 2);
    EXPECT_EQ(disk.text(0, "m_P"), u"+");
    // The joined name is cut to 25 characters: "Müller," has 7 and the first name 19, so the last
    // of the 26 is lost. The first name on its own is cut to 15.
    EXPECT_EQ(disk.trimmed(0, "Name"), u"Müller,Jonathan-Maximilia");
    EXPECT_EQ(disk.trimmed(0, "Vorname"), u"Jonathan-Maximi");
    EXPECT_EQ(disk.trimmed(0, "InternalNr"), u"NU1");
    EXPECT_EQ(disk.trimmed(1, "Bezirk"), u"-");
    // An old table's "-" is no identity: two such players must not be taken for one.
    EXPECT_TRUE(disk.isBlank(1, "InternalNr"));
    EXPECT_FALSE(disk.hasField("Verband"));
    // The order is a list of row numbers. Row 0 with 1500 comes before row 1, whose rating is
    // blank.
    EXPECT_EQ(ctt.order(u"TTR").rows, (std::vector<int>{0, 1}));
}

TEST(RatingChoice, Filters) {
    TempFolder tmp;
    const store::Table ttr =
        ratingTable(tmp, {{"A", "a", "TSV Nordheim 1888", "Oberland", "2008", "1"},
                          {"B", "b", "TSV Nordheim 1888", "Oberland", "2007", "2"},
                          {"C", "c", "SC Süd", "Unterland", "", "3"}});
    const store::Table ctt = buildCttWahl(tmp.folder(), ttr);
    // District and club texts are given in capitals and match the start of a row's value, so OBER
    // finds Oberland; an empty text lets every row through. With the third value true the year
    // counts too. Then true and 2008 show only the 2008 row, hiding the blank year, while false
    // and 2007 show the 2007 row and the blank one. The last case combines both kinds, and only
    // row 2 meets district and year together.
    struct Case {
        RatingFilter filter;
        std::vector<bool> shown;
    } cases[] = {
        {{}, {true, true, true}},
        {{QStringLiteral("OBER"), {}, false, true, 0}, {true, true, false}},
        {{{}, QStringLiteral("TSV NORDHEIM 188"), false, true, 0}, {true, true, false}},
        // The club is compared over its first 16 characters only.
        {{{}, QStringLiteral("TSV NORDHEIM 1888"), false, true, 0}, {false, false, false}},
        {{{}, {}, true, true, 2008}, {true, false, false}},
        {{{}, {}, true, false, 2007}, {false, true, true}},
        {{QStringLiteral("UNTER"), {}, true, false, 2007}, {false, false, true}},
    };
    for (const Case& c : cases) {
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(passes(ctt, r, c.filter), c.shown[static_cast<std::size_t>(r)])
                << c.filter.district.toStdString() << "/" << c.filter.club.toStdString() << " "
                << c.filter.year << " row " << r;
    }
    // Filter text is put into capitals and cut to the given length: "OBERLAND-" takes 9
    // characters, "SÜD-" brings it to 13, and "WE" fills the 15. A lone blank ends up empty and
    // therefore does not filter.
    EXPECT_EQ(filterText(QStringLiteral("Oberland-Süd-West-Nord"), 15), u"OBERLAND-SÜD-WE");
    EXPECT_EQ(filterText(QStringLiteral(" "), 15), u"");
}

TEST(RatingChoice, DefaultYearTurnsInJuly) {
    // The two days around the turn are pinned: 30 June still gives the calendar year less 17, here
    // 2009, and 1 July gives the year less 18, here 2008.
    EXPECT_EQ(defaultFilterYear(QDate(2026, 6, 30)), 2009);
    EXPECT_EQ(defaultFilterYear(QDate(2026, 7, 1)), 2008);
    EXPECT_EQ(defaultFilterYear(QDate(2026, 1, 1)), 2009);
}

TEST(RatingChoice, BoxesCountRowsPerDistrictAndClub) {
    TempFolder tmp;
    const store::Table ttr = ratingTable(tmp, {{"A", "a", "Zell", "Oberland", "", "1"},
                                               {"B", "b", "Au", "Unterland", "", "2"},
                                               {"C", "c", "Zell", "Oberland", "", "3"},
                                               {"D", "d", "Berg", "Oberland", "", "4"}});
    const auto districts = districtEntries(ttr);
    ASSERT_EQ(districts.size(), 2u);
    EXPECT_EQ(districts[0].value, u"Oberland");
    EXPECT_EQ(districts[0].count, 3);
    // Puts value, count and sequence into one string, so a single comparison covers all three.
    auto names = [](const std::vector<BoxEntry>& e) {
        QStringList out;
        for (const BoxEntry& b : e) out << QStringLiteral("%1:%2").arg(b.value).arg(b.count);
        return out.join(u' ');
    };
    // Clubs are sorted within their district, not across the whole list: Berg and Zell belong to
    // Oberland and so precede Au, which lies in Unterland. With OBER as the district, Au drops
    // out.
    EXPECT_EQ(names(clubEntries(ttr, {})), u"Berg:1 Zell:2 Au:1");
    EXPECT_EQ(names(clubEntries(ttr, QStringLiteral("OBER"))), u"Berg:1 Zell:2");
}

TEST(RatingChoice, AgeClassListCountsExistingParticipants) {
    TempFolder tmp;
    store::Table ak(tmp.file(QStringLiteral("ak.dbf")), tables::akXcode());
    for (const char* code : {"Jungen 15", "Mädchen", "Jungen 15"}) {
        const int r = ak.appendBlank();
        ak.setText(r, "ak", QString::fromUtf8(code));
        // The blanks around the group name are there to be trimmed: the first entry must come back
        // as "AG 0".
        ak.setText(r, "age_group", QStringLiteral("  AG %1 ").arg(r));
    }
    store::Table tt(tmp.file(QStringLiteral("tt.dbf")), tables::ttAlle());
    for (const char* code : {"Jungen 15", "Jungen 15", "Herren"})
        tt.setText(tt.appendBlank(), "ak", QString::fromUtf8(code));
    const auto list = buildAkChoices(ak, &tt);
    // Three class rows give three entries, although two of them carry the same code.
    ASSERT_EQ(list.size(), 3u);
    // The count comes from the participants' class codes: two of the three rows say Jungen 15, and
    // none says Mädchen.
    EXPECT_EQ(list[0].bestand, 2);
    EXPECT_EQ(list[2].bestand, 0);
    EXPECT_EQ(list[0].ageGroup, u"AG 0");
    // A count is set right-aligned in three characters, so 2 gets two leading blanks, and zero is
    // shown as an empty cell.
    EXPECT_EQ(countCell(list[0].bestand), u"  2");
    EXPECT_EQ(countCell(0), u"");
}

TEST(RatingChoice, PresetsAreTheRowAfterTheMarker) {
    TempFolder tmp;
    store::Table s(tmp.file(QStringLiteral("s.dbf")), tables::settings());
    // The first element names std::pair because the loop's element type is deduced from it; the
    // bare braces after it cannot be deduced and are converted to that type.
    for (auto [zweck, daten] :
         {std::pair{"RUV", "x"}, {"BEZ_FILTER1", " Oberland "}, {"", "TSV Nord  "}}) {
        const int r = s.appendBlank();
        s.setText(r, "zweck", QString::fromUtf8(zweck));
        s.setText(r, "daten", QString::fromUtf8(daten));
    }
    // The district stands in the row marked BEZ_FILTER1 itself, and the club in the row right
    // after it, whose own marker is blank. The sequence of the rows therefore carries meaning.
    // Both values are trimmed.
    const FilterPresets p = readPresets(s);
    EXPECT_EQ(p.district, u"Oberland");
    EXPECT_EQ(p.club, u"TSV Nord");
}

TEST(RatingChoice, TakingRefusesThePlayerTwicePerClass) {
    TempFolder tmp;
    const store::Table ttr = ratingTable(tmp, {{"A", "a", "Zell", "Ober", "2009", "7"},
                                               {"B", "b", "Zell", "Ober", "2009", ""},
                                               {"C", "c", "Au", "Ober", "2009", ""}});
    const store::Table ctt = buildCttWahl(tmp.folder(), ttr);
    store::Table chosen = createTmpTln(tmp.folder());
    const QString j15 = QStringLiteral("Jungen 15"), j18 = QStringLiteral("Jungen 18");
    // Without a class nothing is added, so the next call writes row 0 of the chosen table.
    EXPECT_EQ(takePlayer(ctt, 0, chosen, {}, {}), TakeResult::NoClass);
    EXPECT_EQ(takePlayer(ctt, 0, chosen, j15, QStringLiteral("Jungen U15")), TakeResult::Taken);
    // The class code decides, not the age group text: this call leaves the group empty and is
    // still refused. The same player in Jungen 18 is accepted as a separate row.
    EXPECT_EQ(takePlayer(ctt, 0, chosen, j15, {}), TakeResult::AlreadyChosen);
    EXPECT_EQ(takePlayer(ctt, 0, chosen, j18, {}), TakeResult::Taken);
    // Rows 1 and 2 both have a blank number. A player without one must still be recognised the
    // second time, yet two different players must not count as the same because both numbers are
    // blank.
    EXPECT_EQ(takePlayer(ctt, 1, chosen, j15, {}), TakeResult::Taken);
    EXPECT_EQ(takePlayer(ctt, 1, chosen, j15, {}), TakeResult::AlreadyChosen);
    EXPECT_EQ(takePlayer(ctt, 2, chosen, j15, {}), TakeResult::Taken);
    ASSERT_EQ(chosen.recordCount(), 4);
    EXPECT_EQ(chosen.text(0, "m_M"), u"-");
    EXPECT_EQ(chosen.trimmed(0, "Age_group"), u"Jungen U15");
    EXPECT_EQ(chosen.trimmed(0, "Name"), u"A,a");
    chosen.setDeleted(0, true);
    // A deleted row no longer blocks its player. The new entry is appended as row 4; row 0 is not
    // used again.
    EXPECT_EQ(takePlayer(ctt, 0, chosen, j15, {}), TakeResult::Taken);
    std::vector<int> all{0, 1, 2, 3, 4};
    // Row 0 is deleted and row 1 belongs to Jungen 18, which leaves 2, 3 and 4 for Jungen 15. An
    // empty class lifts the class limit but still leaves out the deleted row.
    EXPECT_EQ(chosenRows(chosen, all, j15), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(chosenRows(chosen, all, {}), (std::vector<int>{1, 2, 3, 4}));
}

// Gives each save test its own folder with three rated players, of whom row 1 has no number, plus
// the working copy and an empty table of chosen players.
class RatingChoiceSave : public ::testing::Test {
  protected:
    void SetUp() override {
        ttr_ = std::make_unique<store::Table>(
            ratingTable(tmp_, {{"Langnamiger-Mustermann", "Friedrich", "Turnverein Nordheim",
                                "Oberland", "2009", "NU7", "M"},
                               {"Ohne", "Nummer", "SC Süd", "Ober", "2010", "", "W"},
                               {"Schon", "Da", "TSV Zell", "Ober", "2009", "NU9", "M"}}));
        ctt_ = std::make_unique<store::Table>(buildCttWahl(tmp_.folder(), *ttr_));
        chosen_ = std::make_unique<store::Table>(createTmpTln(tmp_.folder()));
    }
    // Returns void because a fatal assertion needs that. A failed ASSERT leaves only this helper,
    // so the calling test carries on.
    void take(int row, const char* ak, const char* ageGroup) {
        ASSERT_EQ(
            takePlayer(*ctt_, row, *chosen_, QString::fromUtf8(ak), QString::fromUtf8(ageGroup)),
            TakeResult::Taken);
    }
    // Puts one participant into the folder's table before the save. The table is created by the
    // first call and loaded by later ones, so the entries add up. It has to be saved here, since
    // appendChoice is given the folder and not this table.
    void existing(const char* name, const char* club, const char* geb, const char* ak,
                  const char* nr) {
        store::Table tt =
            tmp_.folder().tableExists(QLatin1String(tables::kTtAlle))
                ? loadTable(tmp_, tables::kTtAlle)
                : store::Table::create(tmp_.folder().tablePath(QLatin1String(tables::kTtAlle)),
                                       tables::ttAlle());
        const int r = tt.appendBlank();
        tt.setText(r, "name", QString::fromUtf8(name));
        tt.setText(r, "verein", QString::fromUtf8(club));
        tt.setText(r, "geb_jahr", QString::fromUtf8(geb));
        tt.setText(r, "ak", QString::fromUtf8(ak));
        tt.setText(r, "internalnr", QString::fromUtf8(nr));
        tt.save();
    }
    void save() {
        // Every row number is passed on, deleted rows included, so leaving those out is up to the
        // code under test.
        std::vector<int> order;
        for (int r = 0; r < chosen_->recordCount(); ++r) order.push_back(r);
        // As the choice screen saves: the notices, then the tables.
        federation::ChoiceTables c = federation::appendChoice(tmp_.folder(), *chosen_, order);
        platform::show(c.notices);
        federation::writeChoice(c);
    }

    // Declared first so that the folder exists before the tables and outlives them; members are
    // destroyed in reverse order.
    TempFolder tmp_;
    platform::ScopedMessages messages_;
    std::unique_ptr<store::Table> ttr_, ctt_, chosen_;
};

TEST_F(RatingChoiceSave, OnePersonTwoClassesGivesTwoParticipantsAndOnePerson) {
    take(0, "Jungen 15", "Jungen U15");
    take(0, "Jungen 18", "Jungen U18");
    take(1, "Mädchen 15", "Mädchen U15");
    save();
    const store::Table tt = loadTable(tmp_, tables::kTtAlle);
    ASSERT_EQ(tt.recordCount(), 3);
    // The participant fields are narrower than the rating table's: the name keeps 20 characters,
    // the club 14 and the district 5. These checks use text() without trimming, so they also pin
    // the widths.
    EXPECT_EQ(tt.text(0, "name"), u"Langnamiger-Musterma");
    EXPECT_EQ(tt.text(0, "verein"), u"Turnverein Nor");
    EXPECT_EQ(tt.text(0, "bezirk"), u"Oberl");
    EXPECT_EQ(tt.trimmed(1, "ak"), u"Jungen 18");
    EXPECT_EQ(tt.trimmed(1, "age_group"), u"Jungen U18");
    EXPECT_EQ(tt.trimmed(0, "internalnr"), u"NU7");
    EXPECT_TRUE(tt.isBlank(0, "gruppe"));
    EXPECT_TRUE(tt.isBlank(2, "internalnr"));
    const store::Table sp = loadTable(tmp_, kSpielerTtr);
    // Two participant rows with NU7 make one person, and the player without a number gets no
    // person row.
    ASSERT_EQ(sp.recordCount(), 1);
    EXPECT_EQ(sp.text(0, "name"), u"Langnamiger-Musterma");
    EXPECT_EQ(sp.trimmed(0, "nachname"), u"Langnamiger-Musterma");
    EXPECT_EQ(sp.trimmed(0, "vorname"), u"Friedrich");
    // The rating table says M for this player, but the person row holds J. Its class is the first
    // one taken, Jungen 15.
    EXPECT_EQ(sp.trimmed(0, "sex"), u"J");
    EXPECT_EQ(sp.trimmed(0, "ak"), u"Jungen 15");
    EXPECT_EQ(messages_->count(), 0);
}

TEST_F(RatingChoiceSave, ParticipantsAlreadyThereAreRefusedWithANotice) {
    // The two entries lead to the two ways of recognising a participant. The first shares only the
    // number NU9 with the chosen player's class entry, as its club differs from TSV Zell; the
    // second has no number and must be found by its other data.
    existing("Schon,Da", "Der Club", "2009", "Jungen 15", "NU9");
    existing("Ohne,Nummer", "SC Süd", "2010", "Mädchen 15", "");
    take(2, "Jungen 15", "Jungen U15");
    take(2, "Jungen 18", "Jungen U18");  // same number, other class: no message
    take(1, "Mädchen 15", "Mädchen U15");
    save();
    ASSERT_EQ(messages_->count(), 2);
    // The club shown is the one of the existing participant, "Der Club", while the age group is
    // that of the new choice. A match by number has no title; the match without a number is titled
    // "INFO:".
    EXPECT_EQ(messages_->recorded()[0].text,
              u"Schon,Da Der Club   Jungen U15             schon vorhanden ! ");
    EXPECT_EQ(messages_->recorded()[0].title, u"");
    EXPECT_EQ(messages_->recorded()[0].timeoutMs, 2500);
    EXPECT_EQ(messages_->recorded()[1].text,
              u"Ohne,Nummer  SC Süd   Mädchen U15            schon vorhanden ! ");
    EXPECT_EQ(messages_->recorded()[1].title, u"INFO:");
    const store::Table tt = loadTable(tmp_, tables::kTtAlle);
    // Two participants were there before, and only the Jungen 18 entry is added, as row 2.
    ASSERT_EQ(tt.recordCount(), 3);
    EXPECT_EQ(tt.trimmed(2, "ak"), u"Jungen 18");
    // The refused row still reaches the person table.
    EXPECT_EQ(loadTable(tmp_, kSpielerTtr).recordCount(), 1);
}

TEST_F(RatingChoiceSave, NothingChosenStillCreatesThePersonTable) {
    take(1, "Mädchen 15", "Mädchen U15");
    // The only chosen row is deleted, so the save still receives its row number but has nobody to
    // add. No participant table may appear, while the person table is created empty with its full
    // set of fields.
    chosen_->setDeleted(0, true);
    save();
    EXPECT_FALSE(tmp_.folder().tableExists(QLatin1String(tables::kTtAlle)));
    const store::Table sp = loadTable(tmp_, kSpielerTtr);
    EXPECT_EQ(sp.recordCount(), 0);
    EXPECT_EQ(sp.layout().size(), tables::gndPlayer().size());
}

TEST_F(RatingChoiceSave, ADamagedTableChangesNothing) {
    take(0, "Jungen 15", "Jungen U15");
    // The file exists but is no table, so the save must fail with a StoreError. The participant
    // table must not have been written by then, or the two tables would no longer fit together.
    writeFile(tmp_.file(QStringLiteral("spieler_ttr.dbf")), "kaputt");
    EXPECT_THROW(save(), store::StoreError);
    EXPECT_FALSE(tmp_.folder().tableExists(QLatin1String(tables::kTtAlle)));
}
