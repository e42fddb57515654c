// Follow-up groups from standings: the group list, the name check, the nomination and the
// storing of the nominees in tt_alle.
#include <gtest/gtest.h>

#include <QFile>

#include "followup/follow_up_name.h"
#include "followup/nomination.h"
#include "followup/nominee_save.h"
#include "followup/prelim_groups.h"
#include "followup/top/evaluation_marks.h"
#include "followup_fixture.h"
#include "groupstage/start_auswertung.h"
#include "support/full_medium.h"

using followup::Nominee;

namespace {

// Sets sperr on the first rows, in record order, where the player is on either side, and stops
// once `games` rows are locked. Asking for more games than the player has locks those he has,
// without an error.
void lockGames(const FollowUpFolder& f, const QString& code, int player, int games) {
    store::Table t = f.load(code + QStringLiteral(".dbf"));
    for (int r = 0; r < t.recordCount() && games > 0; ++r) {
        if (t.intOr0(r, "nr_a") == player || t.intOr0(r, "nr_b") == player) {
            t.setLogical(r, "sperr", true);
            --games;
        }
    }
    t.save();
}

// Registers a group in tt_ausw only and builds no game table. The code goes in unpadded, and the
// group list is expected to return it padded to four characters.
void addAuswRow(const FollowUpFolder& f, const QString& code, int seats) {
    store::Table t = f.load(QStringLiteral("tt_ausw.dbf"));
    const int r = t.appendBlank();
    t.setText(r, "gruppe", code);
    t.setInteger(r, "gr_sys", seats);
    t.setInteger(r, "t2_5satz", 3);
    t.save();
}

}  // namespace

// A round robin of n players has n(n-1)/2 games, so 15 games give 6 players and 190 give 20. 13
// and 14 lie between the totals for 5 and 6 players (10 and 15) and give 0. 210 would fit 21
// players, but the answer stops at 20 and is 0 as well.
TEST(PlayerCount, IsTheRoundRobinThatHasThatManyUnlockedGames) {
    const struct {
        int games;
        int players;
    } cases[] = {{0, 0},  {1, 2},  {3, 3},    {6, 4},    {10, 5}, {13, 0},
                 {15, 6}, {14, 0}, {153, 18}, {190, 20}, {210, 0}};
    for (const auto& c : cases) EXPECT_EQ(followup::playerCount(c.games), c.players) << c.games;
}

TEST(PrelimGroups, ListedByCodeWithCompletenessAndPlayerCount) {
    FollowUpFolder f;
    // The groups are created in descending order, so the ascending result below shows that the
    // list is sorted by code and does not follow record order.
    f.prelim(QStringLiteral("HC"), 6, 300);
    f.prelim(QStringLiteral("HB"), 6, 200);
    f.prelim(QStringLiteral("HA"), 6, 100);
    // HA stays unplayed and gets a blank mark. HC is played in full before two of its games are
    // locked, so it keeps "^" although its count is blank: the mark and the count are independent.
    f.play(QStringLiteral("HB"));
    f.play(QStringLiteral("HC"));
    // Six players make 15 games. Locking all five of player 6 leaves 10, which is the round robin
    // of 5 players, hence the count " 5".
    lockGames(f, QStringLiteral("HA"), 6, 5);  // player 6 no longer plays: 10 games left
    lockGames(f, QStringLiteral("HC"), 6, 2);  // only two of his games: 13, no round robin
    addAuswRow(f, QStringLiteral("HD"), 4);    // listed, but without a game table

    // Collects one message for each listed group whose game table is absent. Such a group still
    // stays in the list, with tableMissing() set and a blank count.
    std::vector<platform::Message> missing;
    const auto groups = followup::buildPrelimGroups(f.folder(), missing);
    // Has to be an ASSERT, because the loop below indexes four groups without a further check.
    ASSERT_EQ(groups.size(), 4u);
    const struct {
        const char* code;
        const char* mark;
        const char* count;
        bool missing;
    } expected[] = {{"HA  ", " ", " 5", false},
                    {"HB  ", "^", " 6", false},
                    {"HC  ", "^", "  ", false},
                    {"HD  ", " ", "  ", true}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(groups[i].code, QLatin1String(e.code)) << i;
        EXPECT_EQ(groups[i].mark(), QLatin1String(e.mark)) << e.code;
        EXPECT_EQ(groups[i].countText(), QLatin1String(e.count)) << e.code;
        EXPECT_EQ(groups[i].tableMissing(), e.missing) << e.code;
    }
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].text,
              QStringLiteral("HD.DBF   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"));
    EXPECT_EQ(missing[0].title, QStringLiteral("FEHLER:"));
}

// A refusal and a name exclude each other: refused text yields an empty name. Blank input yields
// neither, so a caller has to treat an empty name without a refusal as "nothing typed"; checkSave
// answers that case with its own text.
TEST(FollowUpName, IsCheckedAsAGroupCodeWithTheTextsOfTheNameBox) {
    const QString file = QStringLiteral("\n(Gruppename wird als FILE gespeichert.)");
    const struct {
        // Holds UTF-8 and is decoded before the call. Upper-casing comes before the character
        // check, so "ně" is refused for 'Ě', while 'ß' is reported as itself and not as "SS".
        const char* typed;
        const char* name;
        QString refusal;
        // Goes with an accepted name that was altered. In these cases the three-character "a b"
        // gets the plural wording and the four-character inputs get the singular one, even "a  b"
        // with its two blanks.
        const char* notice;
    } cases[] = {
        {"", "", {}, ""},
        {"   ", "", {}, ""},
        {"ha", "HA", {}, ""},
        {" ha1 ", "HA1", {}, ""},
        {"___1", "___1", {}, ""},  // not reserved here
        {"a b", "A_B", {}, "Leerzeichen in der Mitte wurden durch einen Unterstrich ersetzt !!"},
        {"ab c",
         "AB_C",
         {},
         "Das Leerzeichen in der Mitte wird durch einen Unterstrich ersetzt !!"},
        {"a bc",
         "A_BC",
         {},
         "Das Leerzeichen in der Mitte wird durch einen Unterstrich ersetzt !!"},
        {"a  b",
         "A__B",
         {},
         "Das Leerzeichen in der Mitte wird durch einen Unterstrich ersetzt !!"},
        {"zeit", "",
         QStringLiteral("Wort: 'ZEIT'  als Gruppenname wegen KO-File nicht erlaubt !!\n"
                        "('zeit.dbf' ist das Hauptdatenfile vom KO-Progr.)"),
         ""},
        {"____", "", QStringLiteral("Zeichen: '____'  als Gruppenname nicht erlaubt !!") + file,
         ""},
        {"a-1", "", QStringLiteral("Zeichen: '-'  als Gruppenname nicht erlaubt !!") + file, ""},
        {"a/b", "", QStringLiteral("Zeichen: '/'  als Gruppenname nicht erlaubt !!") + file, ""},
        {"..", "", QStringLiteral("Zeichen: '.'  als Gruppenname nicht erlaubt !!") + file, ""},
        {"aß", "", QStringLiteral("Zeichen: 'ß'  als Gruppenname nicht erlaubt !!") + file, ""},
        {"ně", "", QStringLiteral("Zeichen: 'Ě'  als Gruppenname nicht erlaubt !!") + file, ""},
        {"äöü", "ÄÖÜ", {}, ""},
    };
    // All three fields are compared in each case, so an accepted name is also shown to carry no
    // refusal, and a refused one no notice.
    for (const auto& c : cases) {
        const followup::FollowUpName r = followup::checkFollowUpName(QString::fromUtf8(c.typed));
        EXPECT_EQ(r.refusal, c.refusal) << c.typed;
        EXPECT_EQ(r.name, QString::fromUtf8(c.name)) << c.typed;
        EXPECT_EQ(r.notice, QString::fromUtf8(c.notice)) << c.typed;
    }
}

// toggle() returns a message only when it refuses, so EXPECT_FALSE on it means the click was
// accepted, whether it nominated or withdrew the player.
TEST(Nomination, TakesTwentyPlayersAtMostAndKeepsTheMarksOfEveryGroup) {
    followup::Nomination n;
    // Builds the standings of one group. The key is the code padded to four characters plus the
    // place in two, such as "HA1  1" or "HA1 12", so equal places in different groups still have
    // different keys.
    const auto standings = [](const QString& code, int players) {
        std::vector<followup::StandingLine> lines;
        for (int p = 1; p <= players; ++p) {
            followup::StandingLine l;
            l.place = QString::number(p).rightJustified(2);
            l.name = QStringLiteral("%1 Spieler %2").arg(code).arg(p);
            l.key = code.leftJustified(4) + QString::number(p).rightJustified(2);
            lines.push_back(l);
        }
        return lines;
    };
    n.showStandings(standings(QStringLiteral("HA1"), 12));
    for (int p = 0; p < 12; ++p) EXPECT_FALSE(n.toggle(p));
    EXPECT_TRUE(n.setzNrVisible());
    n.showStandings(standings(QStringLiteral("HA2"), 12));
    // 12 nominees from HA1 and 8 from HA2 fill the limit of 20 exactly, so the next click has to
    // be the refused one.
    for (int p = 0; p < 8; ++p) EXPECT_FALSE(n.toggle(p));
    ASSERT_EQ(n.nominees().size(), 20u);
    EXPECT_FALSE(n.setzNrVisible()) << "the start numbers beside the list go up to 16 only";
    const auto refusal = n.toggle(8);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, QStringLiteral("maximale Gruppengröße = 20  überschritten !"));
    EXPECT_TRUE(refusal->title.isEmpty());
    EXPECT_EQ(n.nominees().size(), 20u);
    // The refused player must not look nominated: neither the list nor his mark changes.
    EXPECT_FALSE(n.standings()[8].marked);

    // Back to the first group: its nominees are marked again.
    n.showStandings(standings(QStringLiteral("HA1"), 12));
    EXPECT_TRUE(n.standings()[11].marked);
    // A second double click withdraws; a withdrawal in the nominee list clears the mark.
    EXPECT_FALSE(n.toggle(11));
    // 19 nominees are left here. The next withdrawal takes the first in the list, HA1's player 1,
    // whose line is in the standings being shown, so his mark can be checked at index 0.
    EXPECT_FALSE(n.standings()[11].marked);
    n.withdraw(0);
    EXPECT_FALSE(n.standings()[0].marked);
    ASSERT_EQ(n.nominees().size(), 18u);
    EXPECT_EQ(n.nominees()[0].name, QStringLiteral("HA1 Spieler 2"));
    // Takes out HA1's players 2 and 3. 18 - 2 = 16 nominees remain, the highest number at which
    // the start numbers are visible again.
    for (int i = 0; i < 2; ++i) n.withdraw(0);
    EXPECT_TRUE(n.setzNrVisible());
    // The order dragged in the list becomes the order of the start numbers.
    std::vector<QString> keys;
    // Inserting at the front reverses the list. What remains is HA1's players 4 to 11 followed by
    // HA2's 1 to 8, so HA2's player 8 comes first and HA1's player 4 last.
    for (const Nominee& x : n.nominees()) keys.insert(keys.begin(), x.key);
    n.reorder(keys);
    EXPECT_EQ(n.nominees()[0].name, QStringLiteral("HA2 Spieler 8"));
    EXPECT_EQ(n.nominees().back().name, QStringLiteral("HA1 Spieler 4"));
}

namespace {

// Only a row with a group gets a start number, "03". That differs from the "01" expected after
// saving, so a number left over from the old row would show up.
ParticipantRow row(const char* gruppe, const char* name, const char* club, const char* district,
                   const char* id) {
    ParticipantRow p;
    p.gruppe = QString::fromUtf8(gruppe);
    if (!p.gruppe.isEmpty()) p.lfdnr = QStringLiteral("03");
    p.name = QString::fromUtf8(name);
    p.club = QString::fromUtf8(club);
    p.district = QString::fromUtf8(district);
    p.player = QString::fromUtf8(id);
    return p;
}

// The key starts with the preliminary group, padded to four characters. saveNominees has that
// group to tell the nominee's own preliminary row from his row in another group.
Nominee abel(const char* group = "HA1") {
    return {QStringLiteral("Abel, Anton"), QStringLiteral("TTC Nord"), QStringLiteral("B1"),
            QStringLiteral(" 3"), QString::fromUtf8(group).leftJustified(4) + QStringLiteral(" 1")};
}

// Expected ahead of the success message, and only when no row matches name, club and district.
const QString kNotFound = QStringLiteral(
    "'Abel, Anton, TTC Nord' in allg. Teilnehmer-Datei\n"
    "nicht gefunden. Deshalb Datensatz neu angelegt !");

}  // namespace

// A candidate row must agree in name, club and district. Among those, a row without a group is
// taken over in place; failing that, the row of the preliminary group is copied; with no
// candidate, a new row is added.
TEST(SaveNominees, FindsTheNomineesRowAmongAllHisNamesakes) {
    // Expected: the identity of the row the new member is, or "" for a new bare row; and
    // whether the row was copied (the old row keeps its group).
    const struct {
        const char* what;
        // Table contents before the save, in record order. The identities R0 and R1 follow that
        // order, so `member` tells which row was chosen.
        std::vector<ParticipantRow> rows;
        const char* member;
        bool copied;
    } cases[] = {
        {"a row without a group is his",
         {row("", "Abel, Anton", "TTC Nord", "B1", "R0")},
         "R0",
         false},
        {"his row in the preliminary group is copied",
         {row("HA1", "Abel, Anton", "TTC Nord", "B1", "R0")},
         "R0",
         true},
        {"the name is compared in upper case",
         {row("", "ABEL, ANTON", "TTC Nord", "B1", "R0")},
         "R0",
         false},
        {"a namesake of another club coming first in name order",
         {row("", "Abel, Anton", "SV Süd", "B1", "R0"),
          row("HA1", "Abel, Anton", "TTC Nord", "B1", "R1")},
         "R1",
         true},
        {"namesakes of other clubs and districts only",
         {row("", "Abel, Anton", "SV Süd", "B1", "R0"),
          row("", "Abel, Anton", "TTC Nord", "B9", "R1")},
         "",
         false},
        {"a row without a group before his preliminary row",
         {row("HA1", "Abel, Anton", "TTC Nord", "B1", "R0"),
          row("", "Abel, Anton", "TTC Nord", "B1", "R1")},
         "R1",
         false},
        {"his preliminary group's row before another group's",
         {row("HX", "Abel, Anton", "TTC Nord", "B1", "R0"),
          row("HA1", "Abel, Anton", "TTC Nord", "B1", "R1")},
         "R1",
         true},
        {"no row of that name", {row("", "Becker, Ben", "TTC Nord", "B1", "R0")}, "", false},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that rows and members of one case cannot become
        // candidates in the next.
        FollowUpFolder f;
        f.addRows(c.rows);
        const platform::Outcome done =
            followup::saveNominees(f.folder(), QStringLiteral("HA"), {abel()});
        ASSERT_TRUE(done.done) << c.what;
        const store::Table t = f.ttAlle();
        const bool bare = QString::fromLatin1(c.member).isEmpty();
        // Taking over a row without a group adds no record; a copy or a new bare row adds one. Two
        // rows with a copy give 2 + 1 = 3.
        const int expectedRows = static_cast<int>(c.rows.size()) + (bare || c.copied ? 1 : 0);
        ASSERT_EQ(t.recordCount(), expectedRows) << c.what;
        // Stays -1 if no row joined the group. The ASSERT after the loop stops the test before
        // that value is used as a record number.
        int member = -1;
        for (int r = 0; r < t.recordCount(); ++r) {
            if (t.trimmed(r, "gruppe") == u"HA") member = r;
        }
        ASSERT_GE(member, 0) << c.what;
        // Start numbers follow the order of the nominees, so a single nominee gets "01" whatever
        // the source row held.
        EXPECT_EQ(t.text(member, "lfdnr"), QStringLiteral("01")) << c.what;
        EXPECT_EQ(t.trimmed(member, "player"), QLatin1String(c.member)) << c.what;
        EXPECT_EQ(t.trimmed(member, "verein"), QStringLiteral("TTC Nord")) << c.what;
        EXPECT_EQ(t.trimmed(member, "bezirk"), QStringLiteral("B1")) << c.what;
        if (c.copied) {
            // The copy is appended, so the records before it are the original rows in their old
            // order and can be compared with c.rows index by index. The group is read untrimmed
            // here, hence the padding to four.
            EXPECT_EQ(member, expectedRows - 1) << c.what;
            for (int r = 0; r + 1 < t.recordCount(); ++r)
                EXPECT_EQ(t.text(r, "gruppe"), c.rows[r].gruppe.leftJustified(4)) << c.what;
        }
        QStringList texts;
        for (const platform::Message& m : done.messages) texts << m.text;
        QStringList expected;
        if (bare) expected << kNotFound;
        expected << QStringLiteral(
            "E R L E D I G T    Spieler wurden der Gruppe: 'HA  zugeordnet !\n\n"
            "Es kann jetzt der Spielfolge-Ablauf erstellt werden !");
        // Compares the whole list, so the order counts and an extra message fails the case too.
        EXPECT_EQ(texts, expected) << c.what;
    }
}

TEST(SaveNominees, ASecondSaveUnderTheSameNameStartsAgain) {
    FollowUpFolder f;
    f.prelim(QStringLiteral("HA1"), 4, 100);
    // Matches what prelim("HA1", 4, 100) writes: the same name, "Verein k" and district B(100 +
    // k). If one of them differed, the save would add bare rows instead of copying. The key is
    // built for one-digit k only.
    const auto nominee = [](int k) {
        return Nominee{QStringLiteral("HA1 Spieler %1").arg(k), QStringLiteral("Verein %1").arg(k),
                       QStringLiteral("B%1").arg(100 + k), QString::number(k).rightJustified(2),
                       QStringLiteral("HA1  ") + QString::number(k)};
    };
    ASSERT_TRUE(followup::saveNominees(f.folder(), QStringLiteral("HA"), {nominee(1), nominee(2)}));
    EXPECT_EQ(f.members(QStringLiteral("HA")), (QStringList{QStringLiteral("01 HA1 Spieler 1"),
                                                            QStringLiteral("02 HA1 Spieler 2")}));
    ASSERT_TRUE(followup::saveNominees(f.folder(), QStringLiteral("HA"), {nominee(4), nominee(1)}));
    // The copies of the first save stay as rows without a group; the second save takes the
    // group-less copy of player 1 again and copies player 4 from his preliminary row.
    EXPECT_EQ(f.members(QStringLiteral("HA")), (QStringList{QStringLiteral("01 HA1 Spieler 4"),
                                                            QStringLiteral("02 HA1 Spieler 1")}));
    // Neither save takes members away from the preliminary group, because its rows are copied and
    // not reassigned.
    EXPECT_EQ(f.members(QStringLiteral("HA1")).size(), 4);
    // 4 preliminary rows and 2 copies make 6 after the first save. The second reuses player 1's
    // copy and adds one for player 4, giving 7; player 2's copy remains without a group.
    EXPECT_EQ(f.ttAlle().recordCount(), 7);
}

// checkSave answers with a refusal, a question or neither. Its last argument lists the names this
// window has already stored. A group among them is not asked about again.
TEST(SaveNominees, AskBeforeTheMembersOfAnotherGroupAreReleased) {
    FollowUpFolder f;
    f.prelim(QStringLiteral("HA1"), 4, 100);
    f.prelim(QStringLiteral("HB"), 3, 200);
    const std::vector<Nominee> nominees{{QStringLiteral("HA1 Spieler 1"),
                                         QStringLiteral("Verein 1"), QStringLiteral("B101"),
                                         QStringLiteral(" 1"), QStringLiteral("HA1  1")}};

    // Another group of that name: asked first, naming it; No is the default.
    followup::SaveCheck c = followup::checkSave(f.folder(), QStringLiteral("HB"), nominees, {});
    // HB has members, but the only nominee comes from HA1, so this is a question the user may
    // answer with Yes and not a refusal.
    EXPECT_FALSE(c.refusal);
    ASSERT_TRUE(c.question);
    EXPECT_EQ(c.question->text,
              QStringLiteral("ACHTUNG:\n\nGruppe: 'HB'  gibt es schon  (3 Teilnehmer).\n"
                             "Beim Speichern verlieren diese Teilnehmer ihre Gruppe.\n\n"
                             "Trotzdem unter diesem Namen speichern ?"));
    EXPECT_EQ(c.question->buttons, platform::Buttons::YesNo);
    EXPECT_EQ(c.question->defaultButton, platform::Answer::No);
    // A name stored by this window before is its own group: no question.
    c = followup::checkSave(f.folder(), QStringLiteral("HB"), nominees, {QStringLiteral("HB")});
    EXPECT_FALSE(c.question);
    EXPECT_FALSE(c.refusal);
    // The preliminary group of a nominee: refused, the name box named.
    c = followup::checkSave(f.folder(), QStringLiteral("HA1"), nominees, {});
    // HA1 has members as well, but the nominee's key names it as his preliminary group, and that
    // turns the question into a refusal.
    ASSERT_TRUE(c.refusal);
    EXPECT_TRUE(c.focusName);
    EXPECT_EQ(c.refusal->text,
              QStringLiteral("Gruppe: 'HA1'  ist die Vorrunden-Gruppe nominierter Spieler !!\n\n"
                             "Beim Speichern verlören ihre Teilnehmer die Gruppe.\n"
                             "(Einen anderen Namen für die Endrunde eingeben.)"));
    // A free name, and the two refusals that need no other group: no nominees, no name.
    EXPECT_FALSE(followup::checkSave(f.folder(), QStringLiteral("HA"), nominees, {}).question);
    c = followup::checkSave(f.folder(), QStringLiteral("HA"), {}, {});
    ASSERT_TRUE(c.refusal);
    EXPECT_EQ(c.refusal->text, QStringLiteral("Noch keine Endrunden-Teilnehmer nominiert !"));
    c = followup::checkSave(f.folder(), QStringLiteral("  "), nominees, {});
    ASSERT_TRUE(c.refusal);
    // A name of blanks only counts as missing, and focusName points the caller to the field to
    // correct.
    EXPECT_TRUE(c.focusName);
    EXPECT_EQ(c.refusal->text, QStringLiteral("Neuer Gruppenname für die Endrunde fehlt noch !,"));
    c = followup::checkSave(f.folder(), QStringLiteral("A/B"), nominees, {});
    ASSERT_TRUE(c.refusal);
    // The text comes from the name check and continues with the line about the file name, so only
    // its start is compared.
    EXPECT_TRUE(c.refusal->text.startsWith(QStringLiteral("Zeichen: '/'")));
}

// tt_alle must be replaced completely or not at all: a write that breaks off must not leave
// released or half-assigned members behind.
TEST(SaveNominees, AFailedWriteLeavesTheParticipantsAsTheyWere) {
    FollowUpFolder f;
    f.prelim(QStringLiteral("HA1"), 4, 100);
    const QString path = f.file(QStringLiteral("tt_alle.dbf"));
    // Read after the group is set up and before the limit applies. The comparison at the end is by
    // bytes, so even a changed header would be noticed.
    const QByteArray before = readFile(path);
    platform::Outcome done;
    {
        // Limits files to 256 bytes, too few for tt_alle, so the save fails while writing. The
        // inner block keeps the limit to the save alone, and `done` is declared outside it to
        // outlive the block.
        const FileSizeLimit full(256);
        done = followup::saveNominees(
            f.folder(), QStringLiteral("HA"),
            {{QStringLiteral("HA1 Spieler 1"), QStringLiteral("Verein 1"), QStringLiteral("B101"),
              QStringLiteral(" 1"), QStringLiteral("HA1  1")}});
    }
    EXPECT_FALSE(done.done);
    ASSERT_EQ(done.messages.size(), 1u) << "no success message after a failed write";
    EXPECT_EQ(done.messages[0].title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(readFile(path), before);
}

TEST(EvaluationMarks, AGroupIsEvaluatedAgainOnlyWhenItsGamesChanged) {
    FollowUpFolder f;
    f.prelim(QStringLiteral("HA1"), 4, 100);
    followup::EvaluationMarks marks;
    // Padded to four characters as table codes are. evaluated() is asked with the unpadded "HA1"
    // below and must find the same group.
    const QString code = QStringLiteral("HA1 ");
    EXPECT_FALSE(marks.isCurrent(f.folder(), code));
    // The evaluation comes first and mark() after it, so that the mark records the state of the
    // games the standings were made from. 4 is the number of seats and 3 the winning games.
    groupstage::start_auswertung(f.folder(), code, 4, 3);
    marks.mark(f.folder(), code);
    EXPECT_TRUE(marks.evaluated(QStringLiteral("HA1")));
    EXPECT_TRUE(marks.isCurrent(f.folder(), code));
    f.play(QStringLiteral("HA1"));
    EXPECT_FALSE(marks.isCurrent(f.folder(), code)) << "results came in since";
    groupstage::start_auswertung(f.folder(), code, 4, 3);
    marks.mark(f.folder(), code);
    EXPECT_TRUE(marks.isCurrent(f.folder(), code));
    // The games are unchanged here, so this shows that a mark alone is not enough: the standings
    // table ENDE_HA1 must still exist.
    ASSERT_TRUE(f.folder().removeTable(QStringLiteral("ENDE_HA1")));
    EXPECT_FALSE(marks.isCurrent(f.folder(), code)) << "the standings are gone";
}
