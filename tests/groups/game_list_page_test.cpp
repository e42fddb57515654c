/*
 * Operates the screen that builds game tables as a user would, through its lists, options and
 * buttons, and checks the result in the tournament folder. A test creates the groups, opens the
 * screen, moves groups to the chosen list and presses the OK button, then loads the group's table
 * and the group list tt_ausw.dbf from disk. Questions asked during a run are answered by the
 * message recorder, so an answer has to be scripted before the click that leads to the question.
 * The recorded texts also show whether a run was refused, asked back or reached its end.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "group_screen_fixture.h"
#include "groups/round_order.h"

namespace {

// The games of a table as "a-b" in record order.
QStringList games(const store::Table& t) {
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r) {
        out << QStringLiteral("%1-%2").arg(t.intOr0(r, "nr_a")).arg(t.intOr0(r, "nr_b"));
    }
    return out;
}

// Looks for the greatest round number and does not rely on the record order. An empty table gives
// 0.
long long lastRound(const store::Table& t) {
    long long last = 0;
    for (int r = 0; r < t.recordCount(); ++r) last = std::max(last, t.intOr0(r, "runde"));
    return last;
}

// The stored code is padded with blanks and is trimmed here, so the code passed in must have none
// at its end. Gives -1 for a group that is not registered; callers check this before using the
// row.
int auswRow(const store::Table& ausw, const QString& code) {
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (ausw.text(r, "gruppe").trimmed() == code) return r;
    }
    return -1;
}

// The groups are given as code and number of players. They are written before the screen is
// opened, so that it finds them, and the button on Page5 then leads to Page2, where the tests
// work.
struct GameListScreen : GroupScreen {
    explicit GameListScreen(std::initializer_list<std::pair<const char*, int>> groups) {
        for (const auto& [code, n] : groups) addGroup(f.folder(), QLatin1String(code), n);
        open();
        click("Page5", "Cmd_Gr_erstellen");
    }
    // Drops any earlier selection first, so the button moves just the named groups. The chosen
    // list keeps what it already held, and a code that is not in the list is passed over without
    // an error.
    void choose(std::initializer_list<const char*> codes) {
        auto* l = control<QTreeWidget>("Page2", "List1");
        l->clearSelection();
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            for (const char* c : codes) {
                if (l->topLevelItem(i)->text(0).trimmed() == QLatin1String(c)) {
                    l->topLevelItem(i)->setSelected(true);
                }
            }
        }
        click("Page2", "cmdAdd");
    }
    // The option buttons are named by the number of winning games, so 5 clicks Option5.
    void winning(int g) {
        control<QToolButton>("Page2", qPrintable(QStringLiteral("Option%1").arg(g)))->click();
    }
    bool exists(const QString& file) const { return !f.file(file).isEmpty(); }
};

}  // namespace

TEST(GameListPage, BuildsTheChosenGroupsThroughTheBuilderAndRegistersThem) {
    // One group with an odd number of players, one of twenty and one too small to build, all in
    // the same run.
    GameListScreen s({{"A5", 5}, {"G20", 20}, {"E1", 1}});
    s.click("Page2", "cmdAddall");
    EXPECT_EQ(s.rows("Page2", "List2").size(), 3);
    s.click("Page2", "Cmd_ok");

    struct Case {
        const char* code;
        int games;
        long long rounds;
        long long seats;
    };
    const store::Table ausw = s.f.load(QStringLiteral("tt_ausw.dbf"));
    // Five players are rounded up to six seats: 5 rounds and 5 * 4 / 2 = 10 games. Twenty need no
    // extra seat and play 190 games in 19 rounds.
    for (const Case c : {Case{"A5", 10, 5, 6}, Case{"G20", 190, 19, 20}}) {
        const store::Table t = s.f.load(QLatin1String(c.code) + QStringLiteral(".dbf"));
        EXPECT_EQ(t.recordCount(), c.games) << c.code;
        EXPECT_EQ(lastRound(t), c.rounds) << c.code;
        const int r = auswRow(ausw, QLatin1String(c.code));
        ASSERT_GE(r, 0) << c.code;
        EXPECT_EQ(ausw.intOr0(r, "gr_sys"), c.seats) << c.code;
        // No option was clicked, so 3 is what the screen starts with.
        EXPECT_EQ(ausw.intOr0(r, "t2_5satz"), 3) << c.code;
    }
    // A group of one is refused without a word and writes nothing.
    EXPECT_TRUE(s.f.file(QStringLiteral("E1.dbf")).isEmpty());
    EXPECT_EQ(auswRow(ausw, QStringLiteral("E1")), -1);
    // The refused group does not keep the run from reporting its end.
    EXPECT_EQ(s.msgs->last().text, QStringLiteral("--> ERLEDIGT !"));
    // The last column marks a built group with a slash, so E1 stays without one.
    EXPECT_EQ(s.rows("Page2", "List1"),
              (QStringList{QStringLiteral("A5| 5|/"), QStringLiteral("E1| 1|"),
                           QStringLiteral("G20|20|/")}));
    EXPECT_TRUE(s.rows("Page2", "List2").isEmpty());
    EXPECT_FALSE(s.control<QPushButton>("Page2", "Cmd_ok")->isEnabled());
    EXPECT_FALSE(s.f.file(QStringLiteral("tt_ausw.dbf")).isEmpty());
    // The group list goes to the display folder after the run.
    EXPECT_FALSE(store::WorkFolder(platform::displayFolder())
                     .find(QStringLiteral("Ext_tt_Ausw.dbf"))
                     .isEmpty());
}

TEST(GameListPage, TheChangedRoundOrderIsUsedOnlyWhenTheOperatorSaysYes) {
    struct Case {
        platform::Answer answer;
        const char* games;
    };
    // The schedule plays 1-4 2-3, then 1-3 2-4, then 1-2 3-4. The stored order 3, 1, 2 brings its
    // third round to the front, and a No leaves the schedule as it is.
    for (const Case c : {Case{platform::Answer::Yes, "1-2 3-4 1-4 2-3 1-3 2-4"},
                         Case{platform::Answer::No, "1-4 2-3 1-3 2-4 1-2 3-4"}}) {
        GameListScreen s({{"D", 4}});
        ASSERT_TRUE(
            groups::storeRoundOrder(s.f.folder(), QStringLiteral("G_2_20ER.SYS"), 4, {3, 1, 2}));
        s.control<QCheckBox>("Page2", "Check_runde_neu")->setChecked(true);
        // The question comes up inside the click on the OK button, so its answer must be waiting
        // by then.
        s.msgs->script(c.answer);
        s.choose({"D"});
        s.click("Page2", "Cmd_ok");
        // The first message is taken because others may follow the question during the run. The
        // code is quoted at its full width of four.
        EXPECT_EQ(s.msgs->recorded().front().text,
                  QStringLiteral("Geänderte Rundenfolge wurde aktiviert.\n\nSoll Gruppe: 'D   '  "
                                 "damit erstellt werdem ?"));
        EXPECT_EQ(games(s.f.load(QStringLiteral("D.dbf"))).join(u' '), QLatin1String(c.games));
    }
}

TEST(GameListPage, TooLargeGroupsAreRefusedForFiveWinningGames) {
    // With 19 players the group is just above the limit of 18 that holds for five winning games.
    GameListScreen s({{"N", 19}});
    s.winning(5);
    EXPECT_EQ(s.control<QLabel>("Page2", "Label_GSatz")->text(),
              QStringLiteral("5-Gewinnsätze Einstellung"));
    s.choose({"N"});
    s.click("Page2", "Cmd_ok");
    // Compares the whole list of texts, so the refusal must be the sole message and the report of
    // a finished run must not appear.
    EXPECT_EQ(s.msgs->texts(),
              QStringList{QStringLiteral("Teilnehmeranzahl zu groß !  (max = 18)")});
    EXPECT_TRUE(s.f.file(QStringLiteral("N.dbf")).isEmpty());

    // The same group is built with four winning games, which shows that the limit belongs to the
    // option and not to the group.
    s.winning(4);
    s.choose({"N"});
    s.click("Page2", "Cmd_ok");
    const store::Table ausw = s.f.load(QStringLiteral("tt_ausw.dbf"));
    ASSERT_GE(auswRow(ausw, QStringLiteral("N")), 0);
    EXPECT_EQ(ausw.intOr0(auswRow(ausw, QStringLiteral("N")), "gr_sys"), 20);
    EXPECT_EQ(ausw.intOr0(auswRow(ausw, QStringLiteral("N")), "t2_5satz"), 4);
}

TEST(GameListPage, ABuiltGroupIsKeptWhenTheOperatorSaysNo) {
    GameListScreen s({{"K", 4}, {"L", 3}});
    s.choose({"K"});
    s.click("Page2", "Cmd_ok");
    // Keeps the bytes of the first build. The file object ends with the lambda, so the file is
    // closed again before the second run.
    const QByteArray built = [&] {
        QFile file(s.f.file(QStringLiteral("K.dbf")));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // Clears the first run's messages, so that front() below is the question of the second run.
    // One answer is enough: K has a table already, while L has none that could be lost.
    s.msgs->clear();
    s.msgs->script(platform::Answer::No);
    s.choose({"K", "L"});
    s.click("Page2", "Cmd_ok");
    EXPECT_EQ(
        s.msgs->recorded().front().text,
        QStringLiteral("Gruppe: \"K   \" existiert bereits !\n\nSchon eingetragene Ergebnisse "
                       "gehen verloren !\n\nTrotzdem neu erstellen ?"));
    QFile file(s.f.file(QStringLiteral("K.dbf")));
    file.open(QIODevice::ReadOnly);
    // The No holds for K alone: its file keeps the same bytes and L is still built in the same
    // run.
    EXPECT_EQ(file.readAll(), built);
    EXPECT_FALSE(s.f.file(QStringLiteral("L.dbf")).isEmpty());
}

TEST(GameListPage, TheChosenListAndTheOkButtonFollowTheMovers) {
    GameListScreen s({{"A", 2}, {"B", 2}, {"C", 2}, {"D", 2}});
    auto* ok = s.control<QPushButton>("Page2", "Cmd_ok");
    EXPECT_FALSE(ok->isEnabled());
    s.choose({"A", "B"});
    // B is chosen a second time and must not appear twice in the list.
    s.choose({"B", "C", "D"});
    EXPECT_EQ(s.rows("Page2", "List2"), (QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                                     QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_TRUE(ok->isEnabled());
    // Rows count from 0, so this selects B, C and D and leaves A.
    s.selectRows("Page2", "List2", {1, 2, 3});
    s.click("Page2", "cmdRemove");
    EXPECT_EQ(s.rows("Page2", "List2"), QStringList{QStringLiteral("A")});
    s.click("Page2", "cmdRemoveall");
    // The button is enabled while the chosen list holds a group and goes back to disabled when the
    // last one is removed.
    EXPECT_FALSE(ok->isEnabled());
}

TEST(GameListPage, TheHubResetsTheScheduleChoice) {
    GameListScreen s({{"A", 2}});
    auto* combo = s.control<QComboBox>("Page2", "Combo_system");
    // Changes both settings away from their start values, so that the return through Page5 has
    // something to reset.
    combo->setCurrentText(QStringLiteral("EXT_2_20.SYS"));
    s.control<QCheckBox>("Page2", "Check_runde_neu")->setChecked(true);
    s.click("Page2", "CmdEndGroup");
    s.click("Page5", "Cmd_Gr_erstellen");
    EXPECT_EQ(combo->currentText(), QStringLiteral("G_2_20ER.SYS"));
    // The colour of the box has to return along with its text.
    EXPECT_EQ(combo->palette().color(QPalette::Button), QColor(222, 222, 222));
    EXPECT_FALSE(s.control<QCheckBox>("Page2", "Check_runde_neu")->isChecked());
}

// The rally-to-15 rule holds only for groups built while two winning games are chosen; once
// confirmed it stays confirmed while the screen is open.
TEST(GameListPage, TheRallyTo15RuleGoesWithTwoWinningGamesOnly) {
    GameListScreen s({{"R1", 4}, {"R2", 4}, {"R3", 4}});
    auto* label = s.control<QLabel>("Page2", "Lbl_Cfg_ClickBall");
    // The screen starts with three winning games, so this click on the label must not ask
    // anything.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(s.msgs->count(), 0);  // only with "2"
    s.winning(2);
    EXPECT_EQ(label->toolTip(), QStringLiteral("Click hier !  für Abfrage ob ClickBall Turnier !"));
    s.msgs->script(platform::Answer::Yes);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(s.msgs->last().title, QStringLiteral("Sondereinstellung !"));
    // Going to three takes the hint off the label but does not forget the Yes. R1 is built in this
    // state and gets no mark.
    s.winning(3);
    EXPECT_TRUE(label->toolTip().isEmpty());
    s.choose({"R1"});
    s.click("Page2", "Cmd_ok");
    // Back at two the label is not clicked again; R2 gets the mark from the answer given earlier.
    s.winning(2);
    s.choose({"R2"});
    s.click("Page2", "Cmd_ok");
    const store::Table ausw = s.f.load(QStringLiteral("tt_ausw.dbf"));
    EXPECT_FALSE(ausw.isTrue(auswRow(ausw, QStringLiteral("R1")), "click_ball"));
    EXPECT_TRUE(ausw.isTrue(auswRow(ausw, QStringLiteral("R2")), "click_ball"));
}
