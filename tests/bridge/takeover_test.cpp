// Page 3's work: the knock-out program's singles players into tt_alle, each name led by his
// knock-out number, recognised again at the next opening.
#include <gtest/gtest.h>

#include "bridge/ko_data.h"
#include "bridge/takeover.h"
#include "drives.h"
#include "ko_tables.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"

using bridge::Takeover;
using platform::Answer;

namespace {

// Gives each test an empty tournament folder and a directory behind D:\KO. A test writes knock-out
// tables into ko, builds a Takeover with open(), picks players with add() or addAll(), stores them
// and reads tt_alle back from disk with ttAlle(). Rows that should count as already stored must be
// added before open(), because the list of players on offer is matched against tt_alle at the
// opening.
class TakingOver : public ::testing::Test {
  protected:
    // ko is the real directory behind the drive path: the table helpers write there, while
    // Takeover is given the drive spelling. tt_alle has to be saved here without rows because
    // addTtAlle() and ttAlle() both load it from disk.
    TakingOver() {
        ko = drives.make(s("D:\\KO"));
        store::Table(tmp.folder().tablePath(s("tt_alle")), tables::ttAlle()).save();
    }
    // For openings that should succeed: the state is dereferenced whatever the outcome says, so
    // tests of a refusal call Takeover::open themselves. The outcome is kept in opened, since the
    // messages would otherwise go with the local value.
    Takeover open(bool held = false) {
        bridge::TakeoverOpening o = Takeover::open(tmp.folder(), s("D:\\KO\\"), held);
        EXPECT_TRUE(o.outcome.done);
        opened = o.outcome;
        return std::move(*o.state);
    }
    // Number, surname and late letters of the players shown in the knock-out list.
    static QStringList shown(const Takeover& t) {
        // shownKo() yields positions in koList(), not knock-out numbers; the same positions are
        // what add() takes. The three strings are filled in by one arg call, so a percent sign
        // inside a name is not expanded again. Letters before the bar are the player's entries,
        // those behind it his late ones.
        QStringList out;
        for (int i : t.shownKo()) {
            const auto& k = t.koList()[i];
            out << QStringLiteral("%1 %2 %3|%4").arg(k.lfdNr).arg(k.name, k.kurzAk, k.nachmAk);
        }
        return out;
    }
    // Loads the file anew at each call, so a test sees what was saved and not what a Takeover
    // still holds in memory.
    QStringList ttAlle() const {
        QStringList out;
        const store::Table t = store::Table::load(tmp.folder().find(s("tt_alle.dbf")));
        for (int r = 0; r < t.recordCount(); ++r) {
            // Table::trimmed keeps leading blanks, hence the second trim on the name: "  7-Abel
            // Anna" is compared as "7-Abel Anna". Blank fields leave their slashes standing, as in
            // "7-Abel Anna//Jungen 15/" for a row without ak and player.
            out << t.trimmed(r, "name").trimmed() + u'/' + t.trimmed(r, "ak") + u'/' +
                       t.trimmed(r, "age_group") + u'/' + t.trimmed(r, "player");
        }
        return out;
    }
    // The name must be given as it is stored, with the number right-aligned to three places and a
    // hyphen: "  1-Abel Anna". ak and player stay blank, which tells these rows from the ones
    // store() writes. Each call loads, appends and saves, so the order of calls is the order of
    // rows.
    void addTtAlle(const char* name, const char* ageGroup, const char* club = "TTC Nord") {
        store::Table t = store::Table::load(tmp.folder().find(s("tt_alle.dbf")));
        const int r = t.appendBlank();
        t.setText(r, "name", s(name));
        t.setText(r, "verein", s(club));
        t.setText(r, "age_group", s(ageGroup));
        t.save();
    }
    // Numbers 2 and 3 held in tt_alle by players of another club.
    void holdersOfTwoAndThree() {
        // Both names differ from the knock-out players with numbers 2 and 3, so those are offered
        // and the clash comes up at store(). The other club makes the two sides of the question
        // distinguishable.
        addTtAlle("  2-Berg Bert", "AKA", "SV Süd");
        addTtAlle("  3-Cramer Cora", "AKA", "SV Süd");
    }
    // Hands out the answers front first and Cancel once they are used up, so answering({}) suits a
    // test that expects no question. The queue sits behind a shared pointer so that copies of the
    // callable use up one common list. asked, when given, must outlive the callable.
    static bridge::Ask answering(std::vector<Answer> answers, QStringList* asked = nullptr) {
        auto left = std::make_shared<std::vector<Answer>>(std::move(answers));
        return [left, asked](const platform::Message& m) {
            if (asked) *asked << m.text;
            if (left->empty()) return Answer::Cancel;
            const Answer a = left->front();
            left->erase(left->begin());
            return a;
        };
    }
    TestDrives drives;
    TempFolder tmp;
    QString ko;
    platform::Outcome opened;
};

}  // namespace

// Bode has no singles letters, so of three players two are copied and one is counted in the
// message.
TEST_F(TakingOver, OnlySinglesPlayersAreCopiedAndTheOthersCounted) {
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"),
                       {{1, "Abel", "Anna", "TTC Nord", "AC"},
                        {2, "Bode", "Ben", "SV Süd", "", "", nullptr, "B"},
                        {3, "Cech", "Cem", "TSV West", "D"}});
    Takeover t = open();
    EXPECT_EQ(t.koCount(), 2);
    ASSERT_EQ(opened.messages.size(), 1u);
    EXPECT_EQ(opened.messages[0].text,
              s("  1 * Teilnehmer ohne Einzelmeldung im KO wurden ignoriert !"));
    EXPECT_EQ(opened.messages[0].timeoutMs, 2000);
    EXPECT_EQ(shown(t), (QStringList{s("1 Abel AC|"), s("3 Cech D|")}));
    // The filtered copy lands in the tournament folder. It drops rows but no columns, so its field
    // count is still that of the full layout.
    const store::Table copy = store::Table::load(tmp.folder().find(s("ko_teiln_cpy.dbf")));
    EXPECT_EQ(copy.recordCount(), 2);
    EXPECT_EQ(copy.fieldCount(), ko_tables::koTeilnLayout().size());
}

// Three refusals in turn on the same file, which is rewritten before each so that one cause at a
// time applies.
TEST_F(TakingOver, AFileOfAnOldVersionOrHeldByTheOtherProgramIsRefused) {
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}},
                       store::parseLayout(s("Lfd_nr N 3\nName C 30\nVorname C 25\nVerein C 30\n"
                                            "E_A C 1\nE_B C 1\nE_C C 1\nE_D C 1\nE_E C 1\n"
                                            "E_F C 1\n")));
    bridge::TakeoverOpening old = Takeover::open(tmp.folder(), s("D:\\KO\\"), false);
    EXPECT_FALSE(old.outcome.done);
    EXPECT_EQ(old.outcome.messages[0].title, s("ABBRUCH:"));
    EXPECT_TRUE(
        old.outcome.messages[0].text.startsWith(s("Alte Programm-Version vom KO-Programm.")));
    // Back to the current layout, so that being held is the sole reason left for a refusal.
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    bridge::TakeoverOpening held = Takeover::open(tmp.folder(), s("D:\\KO\\"), true);
    EXPECT_FALSE(held.outcome.done);
    EXPECT_TRUE(held.outcome.messages[0].text.contains(
        s("   (KO-Teilnehmer Daten)\r\rVermutlich ist das KO-Programm in Betrieb.")));
    // Plain text instead of a table: the read error has to come back as a message in the outcome,
    // not as an exception out of open().
    writeFile(ko + s("/ko_teiln.dbf"), "kaputt");
    bridge::TakeoverOpening damaged = Takeover::open(tmp.folder(), s("D:\\KO\\"), false);
    EXPECT_FALSE(damaged.outcome.done);
    EXPECT_TRUE(damaged.outcome.messages[0].text.startsWith(s("Fehlermeldung: ")));
    // None of the three refused openings may have left a row in tt_alle.
    EXPECT_TRUE(ttAlle().isEmpty());
}

// Numbers 1 to 3 are found again in spite of the comma and the double surname. Dorn's row no
// longer carries his 4, and row 5 parts from Ernst at the fourth letter, so both players are
// offered again.
TEST_F(TakingOver, StoredPlayersAreRecognisedByNumberAndName) {
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"),
                       {{1, "Abel", "Anna"},
                        {2, "Bode", "Ben"},
                        {3, "von Stein", "Eva"},
                        {4, "Dorn", "Dirk"},
                        {5, "Ernst", "Emil"}});
    addTtAlle("  1-Abel Anna", "AKA");
    addTtAlle("  2-Bode,Ben", "AKA");       // older rows hold a comma
    addTtAlle("  3-von Stein Eva", "AKA");  // a double surname
    addTtAlle("...-Dorn Dirk", "AKA");      // his number went to another player
    addTtAlle("  5-Ernesto Emil", "AKA");   // another player under the number
    // The key keeps both words of the surname, drops the first name and is padded with blanks,
    // here to 14 characters. A key cut at the first blank would be just "VON" and would match
    // other players with that prefix.
    EXPECT_EQ(bridge::surnameKey(s("VON STEIN EVA")), s("VON STEIN     "));
    EXPECT_EQ(shown(open()), (QStringList{s("4 Dorn A|"), s("5 Ernst A|")}));
}

// Age groups belong to the entry letters in order: of "AC" with "Jungen 15|Jungen 18", A is Jungen
// 15 and C is Jungen 18. The stored row covers A, which leaves C as the late letter.
TEST_F(TakingOver, ALateEntryShowsThePlayerAgainAndStoresOnlyIt) {
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"),
                       {{7, "Abel", "Anna", "TTC Nord", "AC", "NU7", "Jungen 15|Jungen 18"}});
    addTtAlle("  7-Abel Anna", "Jungen 15");
    Takeover t = open();
    EXPECT_EQ(shown(t), (QStringList{s("7 Abel |C")}));
    t.add({t.shownKo()[0]}, answering({}));
    EXPECT_TRUE(t.store(tmp.folder(), s("D:\\KO\\"), answering({})).done);
    // The old row stays as it was. The new one carries "P7C" in player, made of P, the number and
    // the entry letter.
    EXPECT_EQ(ttAlle(),
              (QStringList{s("7-Abel Anna//Jungen 15/"), s("7-Abel Anna//Jungen 18/P7C")}));
}

// add() is given list positions, so 0 and 1 are two different players although both carry number
// 9.
TEST_F(TakingOver, ANumberChosenTwiceReplacesTheChosenRow) {
    // The knock-out file holds number 9 twice.
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{9, "Abel", "Anna"}, {9, "Bode", "Ben"}});
    Takeover t = open();
    t.add({0}, answering({}));
    QStringList asked;
    // Cancel keeps the first choice. This question is accepted with Ok, unlike the one in store(),
    // which takes Yes, No or Cancel.
    t.add({1}, answering({Answer::Cancel}, &asked));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], s("'  9-'  schon vergeben an: \r\rAlt:     9-Abel Anna\rNeu:   9-Bode Ben"
                          "\r\rDatensatz überschreiben ?"));
    ASSERT_EQ(t.chosen().size(), 1u);
    EXPECT_EQ(t.chosen()[0].name.trimmed(), s("9-Abel Anna"));
    t.add({1}, answering({Answer::Ok}));
    ASSERT_EQ(t.chosen().size(), 1u) << "one row per number";
    EXPECT_EQ(t.chosen()[0].name.trimmed(), s("9-Bode Ben"));
    EXPECT_EQ(shown(t), (QStringList{s("9 Abel A|")})) << "the replaced player is offered again";
}

// Needs the age-class table for the ak column: "Senioren 40 A" becomes "Sen AK40A", while
// "Gibtsnicht" has no class there and falls back to its entry letter B.
TEST_F(TakingOver, StoringNewPlayersAndAnAnswerForANumberHeldByAnother) {
    shell::writeAgeClassTable(tmp.folder());
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"),
                       {{1, "Abel", "Anna", "TTC Nord", "AB", "NU1", "Senioren 40 A|Gibtsnicht"},
                        {2, "Bode", "Ben"},
                        {3, "Cech", "Cem"}});
    holdersOfTwoAndThree();
    Takeover t = open();
    t.addAll();
    QStringList asked;
    // Abel is new; Bode's number belongs to Berg: Yes; Cech's to Cramer: Cancel ends the loop.
    const platform::Outcome out =
        t.store(tmp.folder(), s("D:\\KO\\"), answering({Answer::Yes, Answer::Cancel}, &asked));
    ASSERT_EQ(asked.size(), 2);
    // The old name stands as its field holds it, the new one trimmed.
    EXPECT_EQ(asked[0], s("'  2-'  schon vergeben an: \r\rAlt:     2-Berg Bert         (SV Süd)\r"
                          "Neu:  2-Bode Ben  (TTC Nord)\r\rLfd-Nr:   2-   auf neuen Datensatz "
                          "ändern ?"));
    EXPECT_EQ(out.messages[0].text,
              s("ABBRUCH  !!\r\rAusgewählte Teilnehmer ins RUV übernommen !"));
    // Yes changes Berg's number to "..." and appends Bode with the 2. Cancel leaves Cramer's row
    // alone and Cech unstored, but what was done before it stays: nothing is rolled back.
    EXPECT_EQ(ttAlle(),
              (QStringList{s("...-Berg Bert//AKA/"), s("3-Cramer Cora//AKA/"),
                           s("1-Abel Anna/Sen AK40A/Senioren 40 A/P1A"),
                           s("1-Abel Anna/AB/Gibtsnicht/P1B"), s("2-Bode Ben/A/AKA/P2A")}));
    EXPECT_TRUE(t.chosen().empty());
    EXPECT_TRUE(t.shownKo().empty()) << "Cech stays out of the list until the page opens again";
}

// No skips just the one player: Berg keeps the 2 and Bode gets no row. The loop goes on to Cech
// and ends with the normal closing message, not with ABBRUCH.
TEST_F(TakingOver, ANoLeavesTheNumberToItsHolderAndTheNextPlayerIsStillAsked) {
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{2, "Bode", "Ben"}, {3, "Cech", "Cem"}});
    holdersOfTwoAndThree();
    Takeover t = open();
    t.addAll();
    QStringList asked;
    const platform::Outcome out =
        t.store(tmp.folder(), s("D:\\KO\\"), answering({Answer::No, Answer::Yes}, &asked));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].startsWith(s("'  3-'  schon vergeben an: "))) << asked[1].toStdString();
    EXPECT_EQ(out.messages[0].text,
              s("ERLEDIGT !! \r\rAusgewählte Teilnehmer ins RUV übernommen !"));
    EXPECT_EQ(ttAlle(), (QStringList{s("2-Berg Bert//AKA/"), s("...-Cramer Cora//AKA/"),
                                     s("3-Cech Cem/A/AKA/P3A")}));
}

// Abel is on offer but was not added. The refusal must come before any question, and the row of
// Zorn shows that the table is left as it was.
TEST_F(TakingOver, StoringWithNobodyChosenIsRefusedAndWritesNothing) {
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    addTtAlle("  9-Zorn Zora", "AKA");
    Takeover t = open();
    QStringList asked;
    const platform::Outcome out = t.store(tmp.folder(), s("D:\\KO\\"), answering({}, &asked));
    EXPECT_FALSE(out.done);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, s("Es waren keine KO-Teilnehmer ausgewählt !"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(ttAlle(), (QStringList{s("9-Zorn Zora//AKA/")}));
}

TEST_F(TakingOver, TheTournamentNameComesOnlyIntoAnEmptyTournament) {
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    ko_tables::koConfig(ko, "Bezirksrangliste Nord");
    // Reads the table from disk at each call, because store() works on the file and not on the
    // settings object below.
    const auto name = [&] {
        return tables::readSetting(store::Table::load(tmp.folder().find(s("f_vari_g.dbf"))),
                                   s("TURNIERNAME"));
    };
    // The setting has to exist with an empty value first. tt_alle has no rows at the first store,
    // so the name from the knock-out configuration is taken over.
    store::Table settings(tmp.folder().tablePath(s("f_vari_g")), tables::settings());
    tables::writeSetting(settings, s("TURNIERNAME"), QString());
    settings.save();
    Takeover t = open();
    t.addAll();
    t.store(tmp.folder(), s("D:\\KO\\"), answering({}));
    EXPECT_EQ(name(), s("Bezirksrangliste Nord"));
    // A tournament with participants keeps its name.
    tables::writeSetting(settings, s("TURNIERNAME"), s("Eigener Name"));
    settings.save();
    // Bode is added so that the second store has someone to write. With Abel alone, who is
    // recognised by now, nobody would be chosen and store() would refuse before the name could
    // matter.
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}, {2, "Bode", "Ben"}});
    Takeover again = open();
    again.addAll();
    again.store(tmp.folder(), s("D:\\KO\\"), answering({}));
    EXPECT_EQ(name(), s("Eigener Name"));
}

// Checks the readers one by one on tables in a single folder, without a Takeover.
TEST(KoData, TheOtherProgramsTablesAsTheCallersReadThem) {
    TempFolder tmp;
    ko_tables::koDisz(tmp.path(), s("ko_disz.dbf"),
                      {{"E_A", "Jungen U15"}, {"E_B", ""}, {"D_A", "Doppel"}});
    const auto all = bridge::readKoDisciplines(store::Table::load(tmp.file(s("ko_disz.dbf"))));
    // The full list keeps E_B although its name is blank. The singles list drops it, and D_A as a
    // doubles discipline, which leaves E_A.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0].active);
    EXPECT_EQ(all[0].size, 16);
    const auto singles = bridge::singlesDisciplines(all);
    ASSERT_EQ(singles.size(), 1u);
    EXPECT_EQ(singles[0].code, s("E_A"));

    store::Table zeit(tmp.file(s("zeit.dbf")),
                      store::parseLayout(s("Disz C 3\nLfd_Nr N 3\nSpi C 22\nP_Nr N 3\nG_Nr1 N 3\n"
                                           "G_Nr2 N 3\nGew C 22\nErgebnis C 16\n")));
    const int r = zeit.appendBlank();
    zeit.setText(r, "Disz", s("E_A"));
    zeit.setInteger(r, "Lfd_Nr", 5);
    zeit.setText(r, "Spi", s("Abel Anna"));
    zeit.setInteger(r, "G_Nr1", 5);
    zeit.setText(r, "Gew", s("Abel Anna"));
    zeit.setText(r, "Ergebnis", s("8,-7,9,5"));
    zeit.save();
    // Saved as zeit.dbf and looked up as ZEIT.DBF: find() must not depend on the case of the name.
    const auto lines =
        bridge::readKoDrawLines(store::Table::load(tmp.folder().find(s("ZEIT.DBF"))));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].gNr1, 5);
    EXPECT_EQ(lines[0].ergebnis, s("8,-7,9,5"));

    ko_tables::koConfig(tmp.path(), "Pokal");
    EXPECT_EQ(bridge::readTournamentName(store::Table::load(tmp.file(s("koconfig.dbf")))),
              s("Pokal"));
    // The flag picks between the program's own file name and that of the external copy, which has
    // "_ext_" in front.
    for (const auto& [file, own, copy] :
         {std::tuple{bridge::KoFile::Teiln, "ko_teiln.dbf", "_ext_ko_teiln.dbf"},
          std::tuple{bridge::KoFile::Disz, "ko_disz.dbf", "_ext_ko_disz.dbf"},
          std::tuple{bridge::KoFile::Zeit, "zeit.dbf", "_ext_zeit.dbf"}}) {
        EXPECT_EQ(bridge::koFileName(file, false), s(own));
        EXPECT_EQ(bridge::koFileName(file, true), s(copy));
    }
    // A participant table without InternalNr reads it blank.
    ko_tables::koTeiln(tmp.path(), s("alt.dbf"), {{4, "Dorn", "Dirk"}},
                       ko_tables::koTeilnLayout(false));
    const auto players = bridge::readKoPlayers(store::Table::load(tmp.file(s("alt.dbf"))));
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].internalNr, QString());
    // The missing column affects the internal number alone; the entry letters are still read.
    EXPECT_EQ(players[0].entryLetters(), s("A"));
}
