#include <gtest/gtest.h>

#include <QFile>

#include "followup/top/carry_over.h"
#include "groupstage/group_stage_state.h"
#include "ruv_hpt_fixture.h"

namespace {

QStringList gameScores(const store::Table& t, int row) {
    QStringList out;
    for (int k = 1; k <= 9; ++k) out << t.trimmed(row, QStringLiteral("satz_%1").arg(k));
    return out;
}

// Preliminary groups HA1, HA2 and HB and the follow-up group HA, into which the follow-up
// window carried what its players had played: game 2 (2-1) from HA1 and then HB, which played
// the same pair, so HB's 2:3 stands; game 4 (3-4) from HA2. Games 1 and 3 are open.
void carriedTournament(TournamentFolder& tournament) {
    for (const char* code : {"HA1", "HA2", "HB", "HA"}) {
        listTournamentGroup(tournament, QString::fromLatin1(code), 3);
    }
    FixtureGroup ha1(tournament.tmp, QStringLiteral("HA1"));
    ha1.game(1, 2, QStringLiteral("8,-7,9,5"));
    ha1.save();
    FixtureGroup ha2(tournament.tmp, QStringLiteral("HA2"));
    ha2.score(3, 4, 3, 0);
    ha2.save();
    FixtureGroup hb(tournament.tmp, QStringLiteral("HB"));
    hb.open(5, 6);
    hb.game(2, 1, QStringLiteral("-5,-6,7,8,-9"));
    hb.save();
    FixtureGroup ha(tournament.tmp, QStringLiteral("HA"));
    ha.open(1, 3);
    ha.open(2, 1);
    ha.open(2, 4);
    ha.open(3, 4);
    ha.save();
    store::Table target = tournament.load(QStringLiteral("HA.dbf"));
    for (const char* code : {"HA1", "HB", "HA2"}) {
        followup::carryResults(target,
                               tournament.load(QString::fromLatin1(code) + QStringLiteral(".dbf")));
    }
    target.save();
}

QString refusal(const QString& game, const QString& group) {
    return game + QStringLiteral("\n\nErgebnis wurde aus Vorrunden-Gruppe '") + group +
           QStringLiteral("' übernommen !\n\n(Ändern nur dort, danach Ergebnisse neu übernehmen.)");
}

const int kFromHB = 1;   // game 2: Spieler 2 - Spieler 1, 2:3
const int kFromHA2 = 3;  // game 4: Spieler 3 - Spieler 4, 3:0

class CarriedEntry : public GroupStageScreen {
  protected:
    void SetUp() override {
        carriedTournament(tournament);
        before = onDisk(QStringLiteral("HA"));
        ASSERT_EQ(before.intOr0(kFromHB, u"SÄTZE"), 23);
        ASSERT_TRUE(before.isTrue(kFromHB, "vorrunde"));
        ASSERT_EQ(before.intOr0(kFromHA2, u"SÄTZE"), 30);
    }
    void openAndLoad(const QString& mode = QStringLiteral("OHNE BAR-CODE")) {
        open(mode);
        load(QStringLiteral("HA"));
    }
    // The carried games as they were carried; the open ones as they are.
    void expectCarriedUnchanged(const char* what) {
        const store::Table now = onDisk(QStringLiteral("HA"));
        for (int row : {kFromHB, kFromHA2}) {
            for (const char16_t* f :
                 {u"SÄTZE", u"satz_a", u"satz_b", u"punkt_a", u"punkt_b", u"satz_diff"}) {
                EXPECT_EQ(now.intOr0(row, f), before.intOr0(row, f)) << what << " row " << row;
            }
            EXPECT_EQ(gameScores(now, row), gameScores(before, row)) << what << " row " << row;
            EXPECT_TRUE(now.isTrue(row, "vorrunde")) << what << " row " << row;
        }
    }
    store::Table before = store::Table(QString(), {});
};

}  // namespace

// Enter, Tab, Right and a click on the game number go on to the next game that is played here;
// Shift+Tab back to the one before. With none left after it the cursor stays where it is.
TEST_F(CarriedEntry, TheCursorPassesOverTheCarriedGames) {
    openAndLoad();
    EXPECT_EQ(grid()->currentRow(), 0);
    struct Case {
        const char* what;
        int from;
        std::function<void()> step;
        int to;
    };
    const Case cases[] = {
        {"Return", 0, [&] { QTest::keyClick(grid(), Qt::Key_Return); }, 2},
        {"Tab", 0, [&] { QTest::keyClick(grid(), Qt::Key_Tab); }, 2},
        {"Right", 0, [&] { QTest::keyClick(grid(), Qt::Key_Right); }, 2},
        {"game number", 0, [&] { grid()->setCurrentCell(0, groupstage::GameGrid::kGameColumn); },
         2},
        {"Shift+Tab", 2, [&] { QTest::keyClick(grid(), Qt::Key_Backtab); }, 0},
        {"Return on the last game played here", 2, [&] { QTest::keyClick(grid(), Qt::Key_Return); },
         2},
    };
    for (const Case& c : cases) {
        grid()->placeCursor(c.from);
        grid()->setFocus();
        c.step();
        EXPECT_EQ(grid()->currentRow(), c.to) << c.what;
        EXPECT_EQ(grid()->currentColumn(), groupstage::GameGrid::kScoreColumn) << c.what;
    }
    EXPECT_EQ(msgs->count(), 0);
}

// Typing over a carried game, also 0:0, is refused at once with the group it was played in;
// the game keeps the result that the standings count and the upload left out.
TEST_F(CarriedEntry, TypingOverACarriedGameIsRefusedNamingItsPreliminaryGroup) {
    openAndLoad();
    struct Case {
        int row;
        const char* digits;
        QString text;
    };
    const Case cases[] = {
        {kFromHB, "32",
         refusal(QStringLiteral("Spiel: 2   Spieler 2 - Spieler 1"), QStringLiteral("HB"))},
        {kFromHB, "00",
         refusal(QStringLiteral("Spiel: 2   Spieler 2 - Spieler 1"), QStringLiteral("HB"))},
        {kFromHA2, "13",
         refusal(QStringLiteral("Spiel: 4   Spieler 3 - Spieler 4"), QStringLiteral("HA2"))},
    };
    for (const Case& c : cases) {
        msgs->clear();
        typeScore(c.row, c.digits);
        ASSERT_GE(msgs->count(), 1) << c.digits;
        EXPECT_EQ(msgs->last().kind, platform::Message::Kind::Box);
        EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
        EXPECT_EQ(msgs->last().text, c.text);
        EXPECT_EQ(grid()->item(c.row, groupstage::GameGrid::kScoreColumn)->text(),
                  groupstage::scoreText(static_cast<int>(before.intOr0(c.row, u"SÄTZE"))));
        expectCarriedUnchanged(c.digits);
    }
    // Without the preliminary group's table the refusal still says where the result came from.
    QFile::remove(tournament.folder().find(QStringLiteral("HA2.dbf")));
    msgs->clear();
    typeScore(kFromHA2, "13");
    ASSERT_GE(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              QStringLiteral("Spiel: 4   Spieler 3 - Spieler 4\n\nErgebnis wurde aus der "
                             "Vorrunde übernommen !\n\n(Ändern nur in der Vorrunden-Gruppe, "
                             "danach Ergebnisse neu übernehmen.)"));
    expectCarriedUnchanged("without HA2");
}

// The square of a carried game opens no exact entry, so neither its notation nor its keypad can
// reach the game; an open game still opens it.
TEST_F(CarriedEntry, TheExactEntryDoesNotOpenOnACarriedGame) {
    openAndLoad();
    EXPECT_FALSE(entryDialogOpenedBy(
        [&] { grid()->setCurrentCell(kFromHB, groupstage::GameGrid::kExactColumn); }));
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              refusal(QStringLiteral("Spiel: 2   Spieler 2 - Spieler 1"), QStringLiteral("HB")));
    EXPECT_EQ(grid()->currentRow(), kFromHB);
    expectCarriedUnchanged("exact entry");
    EXPECT_TRUE(entryDialogOpenedBy(
        [&] { grid()->setCurrentCell(2, groupstage::GameGrid::kExactColumn); }));
}

// A scanned sheet of a carried game is refused like the other sheets that cannot be entered:
// a box that closes itself, and the scanner box ready for the next sheet.
TEST_F(CarriedEntry, AScannedSheetOfACarriedGameIsRefused) {
    openAndLoad(QStringLiteral("BAR-CODE"));
    auto* box = child<QLineEdit>("Txt_BarCode");
    EXPECT_FALSE(entryDialogOpenedBy([&] {
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("HA-E"));
        QTest::keyClick(box, Qt::Key_Return);
    }));
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().kind, platform::Message::Kind::Timed);
    EXPECT_EQ(msgs->last().timeoutMs, 3000);
    EXPECT_EQ(msgs->last().text,
              refusal(QStringLiteral("Spiel: 4   Spieler 3 - Spieler 4"), QStringLiteral("HA2")));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(child<QTimer>("Timer_BarCode")->isActive());
    expectCarriedUnchanged("scan");
}

// The state refuses a score for a carried game by itself, whoever hands it one.
TEST(CarriedGames, TheStateWritesNoScoreIntoACarriedGame) {
    TournamentFolder tournament;
    carriedTournament(tournament);
    store::Session session(tournament.folder());
    groupstage::GroupStageState state(session, QStringLiteral("OHNE BAR-CODE"));
    state.x_init(false);
    const auto& rows = state.aTT_ausw();
    const auto ha = std::find_if(rows.begin(), rows.end(), [](const groupstage::GroupListRow& g) {
        return g.gruppe == QLatin1String("HA");
    });
    ASSERT_NE(ha, rows.end());
    ASSERT_TRUE(state.loadGroup(static_cast<int>(ha - rows.begin())).loaded());
    const groupstage::GameChange change = state.commitScore(kFromHB, 30);
    EXPECT_FALSE(change.written);
    const store::Table t = tournament.load(QStringLiteral("HA.dbf"));
    EXPECT_EQ(t.intOr0(kFromHB, u"SÄTZE"), 23);
    EXPECT_EQ(t.intOr0(kFromHB, "punkt_b"), 1);
    EXPECT_EQ(state.commitScore(0, 30).typed, groupstage::TypedOutcome::Written);
}
