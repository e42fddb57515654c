/*
 * Checks how a group's participants and a schedule file become a table of games, and how the built
 * group is entered in the group list. The builder writes the table to the tournament folder with a
 * copy in the display folder, and returns an outcome with the numbers of seats, games and rounds.
 * Registration is a second step that takes the seats from that result, so a build alone leaves
 * tt_ausw.dbf without a row. Refusals come back as data and are shown by the fixture. Several
 * tests compare whole files byte by byte to show that a table was replaced, copied or left alone.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDir>
#include <QFile>
#include <set>

#include "groups/game_table_builder.h"
#include "groups/group_registration.h"
#include "groups/round_order.h"
#include "platform/outcome.h"
#include "platform/recording_messages.h"
#include "shell/schedule_tables.h"
#include "tournament_folder.h"

using groups::BuildOutcome;
using groups::spiele_liste1;

namespace {

// The schedule used unless a test names another; the second one plays the games within each half
// of the group first.
const QString kNormal = QStringLiteral("G_2_20ER.SYS");
const QString kExtra = QStringLiteral("EXT_2_20.SYS");

// Each object brings a tournament folder of its own. display is set from f, so f has to stay
// declared before it, and it lies within the temporary folder.
struct Built {
    TournamentFolder f;
    QString display = f.tmp.path() + QStringLiteral("/anzeige");
    // Creates the display folder before the first build, which writes its copy there.
    Built() { QDir().mkpath(display); }
    // changed corresponds to the tick box for the operator's own round order. A test that counts
    // messages must set up its recorder before calling this, as a refusal is presented at once.
    groups::GameTableBuild build(const QString& code, bool changed = false,
                                 const QString& file = kNormal) {
        // Shown as the game-list page shows it.
        groups::GameTableBuild b = spiele_liste1(f.folder(), code, file, changed, display);
        // A refusal is set when there is something to tell the operator. A group that is merely
        // too small has none, so nothing is shown for it.
        if (b.refusal) platform::messages().present(*b.refusal);
        return b;
    }
};

// The games of a table as "a-b", in record order.
QStringList games(const store::Table& t) {
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r)
        out << QStringLiteral("%1-%2").arg(t.intOr0(r, "nr_a")).arg(t.intOr0(r, "nr_b"));
    return out;
}

// One number per record. Tests join them without a separator, which stays readable while the
// rounds have one digit.
QStringList rounds(const store::Table& t) {
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r) out << QString::number(t.intOr0(r, "runde"));
    return out;
}

// Compares the untrimmed field with the code padded to four characters, so a row counts as found
// only if the code was stored at full width. Gives -1 when there is none.
int auswRow(const store::Table& ausw, const QString& code) {
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (ausw.text(r, "gruppe") == code.leftJustified(4, u' ')) return r;
    }
    return -1;
}

}  // namespace

// Game numbers are record numbers without gaps, the bye seat plays no listed game, every two
// players meet once, rounds run 1 .. seats - 1 in order of play.
TEST(GameTableBuilder, EveryGroupSizeGetsItsWholeRoundRobin) {
    // Seats are the players rounded up to an even number, games are n * (n - 1) / 2 and rounds are
    // seats - 1. Seven players thus take 8 seats and play 21 games in 7 rounds.
    struct Case {
        int players, seats, games, rounds;
    };
    for (const Case c :
         {Case{2, 2, 1, 1}, Case{5, 6, 10, 5}, Case{7, 8, 21, 7}, Case{20, 20, 190, 19}}) {
        Built b;
        addGroup(b.f.folder(), QStringLiteral("A1"), c.players);
        // The code is passed with its blanks, as the group field holds it, yet the file loaded
        // below is "A1.dbf".
        const auto result = b.build(QStringLiteral("A1  "));
        ASSERT_EQ(result.outcome, BuildOutcome::Built) << c.players;
        EXPECT_EQ(result.seats, c.seats);
        EXPECT_EQ(result.games, c.games);
        EXPECT_EQ(result.rounds, c.rounds);
        const store::Table t = b.f.load(QStringLiteral("A1.dbf"));
        ASSERT_EQ(t.recordCount(), c.games);
        // The smaller number goes first, so 2-5 and 5-2 would be the same entry. If the set is as
        // large as the table, no two players meet twice.
        std::set<std::pair<long long, long long>> pairs;
        long long lastRound = 1;
        std::set<long long> roundsSeen;
        for (int r = 0; r < t.recordCount(); ++r) {
            EXPECT_EQ(t.intOr0(r, "spiel"), r + 1);
            const long long a = t.intOr0(r, "nr_a"), bb = t.intOr0(r, "nr_b");
            // The upper limit is the number of players, not of seats: with seven players a game
            // against seat 8 would fail here.
            EXPECT_TRUE(a >= 1 && a <= c.players && bb >= 1 && bb <= c.players) << a << "-" << bb;
            pairs.insert({std::min(a, bb), std::max(a, bb)});
            // Rounds may repeat from one record to the next but not go back, so the games of a
            // round stay together.
            EXPECT_GE(t.intOr0(r, "runde"), lastRound);
            lastRound = t.intOr0(r, "runde");
            roundsSeen.insert(lastRound);
            // The number in the name follows the player's number, which shows that names and clubs
            // were taken from the right participant.
            EXPECT_EQ(t.trimmed(r, "name_a"), QStringLiteral("Spieler %1").arg(a));
            EXPECT_EQ(t.trimmed(r, "verein_b"), QStringLiteral("Verein %1").arg(bb));
        }
        EXPECT_EQ(static_cast<int>(pairs.size()), c.games);
        // As many different rounds as expected, with seats - 1 as the greatest and, since
        // lastRound starts at 1, none below 1, leave no room for a gap.
        EXPECT_EQ(static_cast<int>(roundsSeen.size()), c.rounds);
        EXPECT_EQ(*roundsSeen.rbegin(), c.seats - 1);

        // Registers with the seats the builder returned, not with the number of players; five
        // players are entered as 6.
        ASSERT_TRUE(groups::registerBuiltGroup(b.f.folder(), QStringLiteral("A1  "), result.seats,
                                               3, false));
        const store::Table ausw = b.f.load(QStringLiteral("tt_ausw.dbf"));
        ASSERT_EQ(ausw.recordCount(), 1);
        EXPECT_EQ(ausw.intOr0(0, "gr_sys"), c.seats);
    }
}

TEST(GameTableBuilder, SixSeatsPlayInTheScheduleOrder) {
    Built b;
    addGroup(b.f.folder(), QStringLiteral("B"), 6);
    ASSERT_TRUE(b.build(QStringLiteral("B")).built());
    const store::Table t = b.f.load(QStringLiteral("B.dbf"));
    // Three games to a round, so that each of the six seats plays once: 1-6 2-5 3-4 is the first
    // round and 1-2 3-5 4-6 the fifth.
    EXPECT_EQ(games(t).join(u' '),
              QStringLiteral("1-6 2-5 3-4 1-5 2-4 3-6 1-4 2-3 5-6 1-3 2-6 4-5 1-2 3-5 4-6"));
    EXPECT_EQ(rounds(t).join(QString()), QStringLiteral("111222333444555"));
}

TEST(GameTableBuilder, AGroupOfOneOrNoneIsNotBuilt) {
    for (int n : {0, 1}) {
        Built b;
        addGroup(b.f.folder(), QStringLiteral("C1"), n);
        // Set up before the build so that it would catch a message; a group that is too small is
        // passed over silently, unlike a refused one.
        platform::ScopedMessages messages;
        const auto result = b.build(QStringLiteral("C1"));
        EXPECT_EQ(result.outcome, BuildOutcome::TooFew);
        EXPECT_FALSE(result.built());
        EXPECT_EQ(messages->count(), 0);
        EXPECT_FALSE(b.f.folder().tableExists(QStringLiteral("C1")));
        EXPECT_FALSE(QFile::exists(b.display + QStringLiteral("/Ext_C1.dbf")));
        // The group list exists but stays empty, and neither the table nor its display copy is
        // written.
        EXPECT_EQ(b.f.load(QStringLiteral("tt_ausw.dbf")).recordCount(), 0);
    }
}

TEST(GameTableBuilder, TheChangedRoundOrderDecidesWhichRoundIsPlayedWhen) {
    Built b;
    addGroup(b.f.folder(), QStringLiteral("D"), 4);
    // The list names the schedule's rounds in the order they are to be played: its third round
    // first, then the first and the second.
    ASSERT_TRUE(groups::storeRoundOrder(b.f.folder(), kNormal, 4, {3, 1, 2}));
    ASSERT_TRUE(b.build(QStringLiteral("D"), true).built());
    store::Table t = b.f.load(QStringLiteral("D.dbf"));
    EXPECT_EQ(games(t).join(u' '), QStringLiteral("1-2 3-4 1-4 2-3 1-3 2-4"));
    // The rounds are numbered as they are played. The schedule's third round is stored as round 1,
    // so the numbers still rise through the table.
    EXPECT_EQ(rounds(t).join(QString()), QStringLiteral("112233"));
    // Record 2 opens the second round played, 1-4, and is game 3: game numbers follow the changed
    // order too.
    EXPECT_EQ(t.intOr0(2, "spiel"), 3);

    // Without the box ticked the stored order is not used.
    ASSERT_TRUE(b.build(QStringLiteral("D"), false).built());
    t = b.f.load(QStringLiteral("D.dbf"));
    EXPECT_EQ(games(t).join(u' '), QStringLiteral("1-4 2-3 1-3 2-4 1-2 3-4"));

    // A group of 7 plays the order stored for 8 seats.
    addGroup(b.f.folder(), QStringLiteral("E"), 7);
    // The order is stored by the number of seats, so the group of seven looks it up under 8.
    // Reversed, it begins with the schedule's round 7.
    ASSERT_TRUE(groups::storeRoundOrder(b.f.folder(), kNormal, 8, {7, 6, 5, 4, 3, 2, 1}));
    ASSERT_TRUE(b.build(QStringLiteral("E"), true).built());
    t = b.f.load(QStringLiteral("E.dbf"));
    // Round 7 of the 8-seat circle: 1-2 3-7 4-6 5-8, the game against seat 8 left out.
    EXPECT_EQ(games(t).mid(0, 3).join(u' '), QStringLiteral("1-2 3-7 4-6"));
}

TEST(GameTableBuilder, AnUnchangedRoundOrderGivesTheNormalTable) {
    Built b;
    addGroup(b.f.folder(), QStringLiteral("F"), 9);
    ASSERT_TRUE(b.build(QStringLiteral("F"), false).built());
    const QByteArray normal = readFile(b.f.file(QStringLiteral("F.dbf")));
    // No order was stored before, so asking for the changed one has to give the same bytes as the
    // plain build.
    ASSERT_TRUE(b.build(QStringLiteral("F"), true).built());
    EXPECT_EQ(readFile(b.f.file(QStringLiteral("F.dbf"))), normal);
}

TEST(GameTableBuilder, TheTwoHalvesScheduleKeepsTheHalvesApartFirst) {
    Built b;
    addGroup(b.f.folder(), QStringLiteral("G"), 8);
    ASSERT_TRUE(b.build(QStringLiteral("G"), false, kExtra).built());
    const store::Table t = b.f.load(QStringLiteral("G.dbf"));
    for (int r = 0; r < t.recordCount(); ++r) {
        // True when both players are from 1 to 4 or both from 5 to 8. Four players need three
        // rounds among themselves, so 1-3 has to fall in rounds 1 to 3, and a game such as 1-5 in
        // round 4 or later.
        const bool sameHalf = (t.intOr0(r, "nr_a") <= 4) == (t.intOr0(r, "nr_b") <= 4);
        EXPECT_EQ(sameHalf, t.intOr0(r, "runde") <= 3) << r;
    }
}

TEST(GameTableBuilder, RowsCarryThePlayersAndStartWithoutResults) {
    Built b;
    // Berg is entered first but has the number 02. Finding Adler as player A below shows that the
    // seats do not follow the order of entry.
    addParticipants(b.f.folder(), {{.gruppe = "A1",
                                    .name = "Berg",
                                    .club = "TTC Nord",
                                    .district = "Süd",
                                    .ttr = "1200",
                                    .player = "P2",
                                    .lfdnr = "02",
                                    .ageGroup = "Jungen 15"},
                                   {.gruppe = "A1",
                                    .name = "Adler",
                                    .club = "SV Ost",
                                    .district = "West",
                                    .ttr = "1100",
                                    .player = "P1",
                                    .lfdnr = "01",
                                    .ageGroup = "Jungen 15"}});
    ASSERT_TRUE(b.build(QStringLiteral("A1  ")).built());
    // The file and every row's group are named by the code without trailing blanks.
    EXPECT_TRUE(QFile::exists(b.f.tmp.file(QStringLiteral("A1.dbf"))));
    const store::Table t = b.f.load(QStringLiteral("A1.dbf"));
    // Header size and field count pin the layout of the table, so a field added to it or dropped
    // from it fails here.
    EXPECT_EQ(t.headerSize(), 1640);
    EXPECT_EQ(t.fieldCount(), 42);
    ASSERT_EQ(t.recordCount(), 1);
    // Pairs of field and expected text, read trimmed. The empty ones have to be there as fields
    // but hold nothing before the game is played.
    const struct {
        const char* field;
        const char* value;
    } fields[] = {
        {"gruppe", "A1"},
        {"name_a", "Adler"},
        {"name_b", "Berg"},
        {"verein_a", "SV Ost"},
        {"verein_b", "TTC Nord"},
        {"bezirk_a", "West"},
        {"bezirk_b", "Süd"},
        {"player_a", "P1"},
        {"player_b", "P2"},
        {"ak_group_a", "Jungen 15"},
        {"internr_b", "NUP2"},
        {"geb_jahr_a", "2010"},
        {"tisch", ""},
        {"zeit", ""},
        {"satz_1", ""},
        {"satz_9", ""},
        {"type0", ""},
        {"barcode", ""},
    };
    for (const auto& f : fields)
        EXPECT_EQ(t.trimmed(0, f.field), QString::fromUtf8(f.value)) << f.field;
    // Read untrimmed this time: the code fills its field of four with blanks, although the file
    // name has none.
    EXPECT_EQ(t.text(0, "gruppe"), QStringLiteral("A1  "));
    for (const char* f : {"SÄTZE", "satz_a", "satz_b", "punkt_a", "punkt_b", "satz_diff"})
        EXPECT_EQ(t.integer(0, QString::fromUtf8(f)), 0) << f;
    for (const char* f : {"sperr", "m_satz", "vorrunde"}) EXPECT_EQ(t.logical(0, f), false) << f;
    // Both players have an id and the same age group, which gives the full value; the next test
    // goes through the combinations.
    EXPECT_EQ(t.intOr0(0, "ok"), 3);
    // The display copy is the table.
    EXPECT_EQ(readFile(b.display + QStringLiteral("/Ext_A1.dbf")),
              readFile(b.f.file(QStringLiteral("A1.dbf"))));
}

// The value is a sum: 1 when both player ids are there, and 2 when both age groups are there and
// equal. Two ids with different age groups give 1, one id with equal age groups gives 2. Two empty
// age groups are equal as texts but still do not earn the 2.
TEST(GameTableBuilder, ReadinessForTheResultExport) {
    const struct {
        const char *playerA, *playerB, *ageA, *ageB;
        int ok;
    } cases[] = {
        {"P1", "P2", "Jungen 15", "Jungen 15", 3},
        {"P1", "P2", "Jungen 15", "", 1},
        {"P1", "P2", "", "", 1},
        {"", "", "Jungen 15", "Jungen 15", 2},
        {"P1", "", "Jungen 15", "Jungen 15", 2},
        {"", "", "Jungen 15", "", 0},
        {"P1", "P2", "Jungen 15", "Mädchen 15", 1},
        {"", "", "", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groups::readiness(QString::fromUtf8(c.playerA), QString::fromUtf8(c.playerB),
                                    QString::fromUtf8(c.ageA), QString::fromUtf8(c.ageB)),
                  c.ok)
            << c.playerA << "/" << c.playerB << "/" << c.ageA << "/" << c.ageB;
    }
}

TEST(GameTableBuilder, RebuildingReplacesTheResultsAndKeepsTheGroupListRow) {
    Built b;
    addGroup(b.f.folder(), QStringLiteral("H"), 4);
    ASSERT_TRUE(b.build(QStringLiteral("H")).built());
    {
        store::Table t = b.f.load(QStringLiteral("H.dbf"));
        // Enters a 3:1 in the first game, which the rebuild below must wipe out.
        t.setInteger(0, "SÄTZE", 31);
        t.save();
        ASSERT_TRUE(groups::registerBuiltGroup(b.f.folder(), QStringLiteral("H"), 4, 3, false));
        store::Table ausw = b.f.load(QStringLiteral("tt_ausw.dbf"));
        // These three fields are not among the values passed to registration. They are given
        // values of their own here, so that a row written afresh would be noticed.
        ausw.setLogical(0, "gr_sp", true);
        ausw.setLogical(0, "add", true);
        ausw.setText(0, "sort", QStringLiteral("xyz"));
        ausw.save();
    }
    ASSERT_TRUE(b.build(QStringLiteral("H")).built());
    EXPECT_EQ(b.f.load(QStringLiteral("H.dbf")).intOr0(0, "SÄTZE"), 0);
    // Registers the group again with other values. The single row has to be updated in place:
    // winning games and the rally rule change, while the fields set by hand stay.
    ASSERT_TRUE(groups::registerBuiltGroup(b.f.folder(), QStringLiteral("H"), 4, 2, true));
    const store::Table ausw = b.f.load(QStringLiteral("tt_ausw.dbf"));
    ASSERT_EQ(ausw.recordCount(), 1);
    EXPECT_TRUE(ausw.isTrue(0, "gr_sp"));
    EXPECT_TRUE(ausw.isTrue(0, "add"));
    EXPECT_EQ(ausw.text(0, "sort"), QStringLiteral("xyz"));
    EXPECT_EQ(ausw.intOr0(0, "t2_5satz"), 2);
    EXPECT_TRUE(ausw.isTrue(0, "click_ball"));
}

// The mark needs both two winning games and the confirmation; a confirmation with three has no
// effect. The cases share one folder, so the first adds the row and the later ones rewrite it. The
// second case therefore also shows that a mark once set is taken back.
TEST(GameTableBuilder, RegistrationWritesWinningGamesAndTheRallyTo15Rule) {
    const struct {
        int winning;
        bool confirmed;
        bool clickBall;
    } cases[] = {{2, true, true}, {2, false, false}, {3, true, false}, {5, false, false}};
    Built b;
    for (const auto& c : cases) {
        ASSERT_TRUE(groups::registerBuiltGroup(b.f.folder(), QStringLiteral("K"), 6, c.winning,
                                               c.confirmed));
        const store::Table ausw = b.f.load(QStringLiteral("tt_ausw.dbf"));
        const int r = auswRow(ausw, QStringLiteral("K"));
        ASSERT_GE(r, 0);
        EXPECT_EQ(ausw.intOr0(r, "t2_5satz"), c.winning);
        EXPECT_EQ(ausw.isTrue(r, "click_ball"), c.clickBall) << c.winning << c.confirmed;
        // A row that registration adds itself starts with both flags false, which is the state the
        // previous test changes by hand.
        EXPECT_EQ(ausw.logical(r, "gr_sp"), false);
        EXPECT_EQ(ausw.logical(r, "add"), false);
    }
    // Six winning games are refused: show() reports the one message and gives false, and L gets no
    // row.
    platform::ScopedMessages messages;
    EXPECT_FALSE(
        platform::show(groups::registerBuiltGroup(b.f.folder(), QStringLiteral("L"), 6, 6, false)));
    EXPECT_EQ(messages->count(), 1);
    EXPECT_EQ(auswRow(b.f.load(QStringLiteral("tt_ausw.dbf")), QStringLiteral("L")), -1);

    // The display copy of the group list is made by a call of its own, after the registrations,
    // and must equal the list as it then stands.
    EXPECT_TRUE(groups::copyGroupListToDisplay(b.f.folder(), b.display));
    EXPECT_EQ(readFile(b.display + QStringLiteral("/Ext_tt_Ausw.dbf")),
              readFile(b.f.file(QStringLiteral("tt_ausw.dbf"))));
}

// A schedule file that lacks a round (or names one round twice in the operator's order) would
// give a table without whole rounds; the group keeps its previous table and the operator is told.
TEST(GameTableBuilder, AnIncompleteScheduleKeepsThePreviousTable) {
    // Two ways to lack a round: a row gone from the schedule file itself, or an operator's order
    // that names one round twice.
    enum Fault { MissingRow, DoubledRound };
    for (Fault fault : {MissingRow, DoubledRound}) {
        Built b;
        addGroup(b.f.folder(), QStringLiteral("M1"), 5);
        ASSERT_TRUE(b.build(QStringLiteral("M1")).built());
        {
            store::Table t = b.f.load(QStringLiteral("M1.dbf"));
            // A 3:0 entered after the build sets the kept table apart from a freshly built one.
            // The display copy was written before it, so the two files differ and each is compared
            // with its own earlier bytes.
            t.setInteger(0, "SÄTZE", 30);
            t.save();
        }
        const QByteArray before = readFile(b.f.file(QStringLiteral("M1.dbf")));
        const QByteArray displayBefore = readFile(b.display + QStringLiteral("/Ext_M1.dbf"));
        if (fault == MissingRow) {
            store::Table sys = b.f.load(kNormal);
            // Takes the third row out of the block for six seats. Marking it deleted is not enough
            // to remove it; pack() drops the record and save() writes the shortened schedule.
            sys.setDeleted(shell::scheduleBlockFirstRow(6) + 2, true);
            sys.pack();
            sys.save();
        } else {
            // Round 2 is named twice and round 3 is missing. Storing such an order succeeds, so it
            // falls to the builder to notice it.
            ASSERT_TRUE(groups::storeRoundOrder(b.f.folder(), kNormal, 6, {1, 2, 2, 4, 5}));
        }
        platform::ScopedMessages messages;
        // The stored order is read only when asked for, so the flag is set for that fault alone.
        const auto result = b.build(QStringLiteral("M1"), fault == DoubledRound);
        EXPECT_EQ(result.outcome, BuildOutcome::Refused) << fault;
        ASSERT_EQ(messages->count(), 1);
        EXPECT_TRUE(messages->last().text.contains(QStringLiteral("'M1'")))
            << qPrintable(messages->last().text);
        // The message names 6 players although the group has five, because the schedule is looked
        // up by seats.
        EXPECT_EQ(messages->last().text,
                  QStringLiteral("Spielfolge für Gruppe: 'M1'  nicht erstellt !\n\n"
                                 "Im System-File 'G_2_20ER.SYS' fehlen Runden für 6 Spieler (oder "
                                 "sind doppelt).\nEine schon vorhandene Spielfolge der Gruppe "
                                 "bleibt unverändert."));
        EXPECT_EQ(readFile(b.f.file(QStringLiteral("M1.dbf"))), before);
        EXPECT_EQ(readFile(b.display + QStringLiteral("/Ext_M1.dbf")), displayBefore);
    }
}

TEST(GameTableBuilder, AMissingScheduleFileBuildsNothing) {
    Built b;
    addGroup(b.f.folder(), QStringLiteral("N"), 4);
    // Only the schedule asked for is removed. The normal one is still there and must not be used
    // in its place.
    QFile::remove(b.f.file(kExtra));
    platform::ScopedMessages messages;
    EXPECT_EQ(b.build(QStringLiteral("N"), false, kExtra).outcome, BuildOutcome::Refused);
    EXPECT_EQ(messages->count(), 1);
    EXPECT_FALSE(b.f.folder().tableExists(QStringLiteral("N")));
}

// The code becomes a file name: codes that could not have passed the group-name check (from a
// foreign backup, say) are refused before any file is touched.
TEST(GameTableBuilder, ACodeThatCannotBeAFileNameIsRefused) {
    // A character that is not allowed, a reserved word, a blank within the code, and a code of
    // blanks alone. The messages quote the code trimmed, so the last one shows an empty pair of
    // quotes.
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"../x", "Zeichen: '.'  im Gruppennamen nicht erlaubt !!"},
        {"ZEIT",
         "Wort: 'ZEIT'  als Gruppenname wegen KO-File nicht erlaubt !!\n"
         "('zeit.dbf' ist das Hauptdatenfile vom KO-Progr.)"},
        {"A B", "Gruppenname: 'A B'  nicht erlaubt !!\n(Gruppename wird als FILE gespeichert.)"},
        {"    ", "Gruppenname: ''  nicht erlaubt !!\n(Gruppename wird als FILE gespeichert.)"},
    };
    for (const auto& c : cases) {
        Built b;
        const QString code = QString::fromUtf8(c.code);
        // Four participants are entered under the code, so the group is large enough and the
        // refusal can come from the code alone.
        addGroup(b.f.folder(), code, 4);
        platform::ScopedMessages messages;
        const groups::GameTableBuild built = b.build(code);
        EXPECT_EQ(built.outcome, BuildOutcome::Refused) << c.code;
        // Checks the refusal as returned by the builder first, then the same text as the fixture
        // presented it.
        ASSERT_TRUE(built.refusal) << c.code;
        EXPECT_EQ(built.refusal->text, QString::fromUtf8(c.message));
        ASSERT_EQ(messages->count(), 1) << c.code;
        EXPECT_EQ(messages->last().text, QString::fromUtf8(c.message));
        // Looks for a table under the plain name and under the trimmed code, in any case of
        // letters, and afterwards in the parent folder, where "../x" would lead.
        const QStringList files = QDir(b.f.tmp.path()).entryList(QDir::Files);
        EXPECT_FALSE(files.contains(QStringLiteral("x.dbf"), Qt::CaseInsensitive));
        EXPECT_FALSE(files.contains(code.trimmed() + QStringLiteral(".dbf"), Qt::CaseInsensitive));
        EXPECT_FALSE(QFile::exists(b.f.tmp.path() + QStringLiteral("/../x.dbf")));
    }
}
