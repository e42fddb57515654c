/*
 * Drives the page that estimates how long the tournament will last, through its real widgets and
 * with tables on disk. SetUp writes the groups and opens the screen; enterPage() then fixes the
 * clock, clicks through to the page and leaves in msgs just what the opening itself said. From
 * there fields are changed and left, or the timer's signal is fired by hand, so nothing waits for
 * real time. Results are read from labels, recorded messages and the saved settings.
 */
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "groupstage/duration_page.h"
#include "ruv_hpt_fixture.h"
#include "shell/table_defs.h"

namespace {

// A message service whose box stays open while the page's timer ticks twice, as it would
// when the operator leaves the box standing for a minute.
class SlowOperator : public platform::RecordingMessages {
  public:
    QTimer* timer = nullptr;
    bool tickedWhileOpen = false;
    int open = 0;
    int mostOpen = 0;

    // Raising open before the recording and lowering it afterwards makes nesting visible: a second
    // box opened by one of the ticks would put mostOpen at 2. The check for open == 1 lets the
    // outermost box alone fire ticks, so nested boxes cannot recurse without end.
    platform::Answer present(const platform::Message& m) override {
        ++open;
        mostOpen = std::max(mostOpen, open);
        if (timer && open == 1) {
            // Read before the ticks are fired, so it tells whether the page stopped its timer
            // before putting up the box.
            tickedWhileOpen = timer->isActive();
            // Ticks already waiting in the event queue still come.
            QMetaObject::invokeMethod(timer, "timeout");
            QMetaObject::invokeMethod(timer, "timeout");
        }
        const platform::Answer a = RecordingMessages::present(m);
        --open;
        return a;
    }
};

const QString kStartMissing = QStringLiteral("Bitte Turnierbeginn eintragen !");

// J15 has a 3:1 (four games), a 3:0 and an open game; J18 is locked and not counted.
class DurationPageTest : public GroupStageScreen {
  protected:
    // J15 alone gives 3 games, 1 of them open, and 4 + 3 = 7 sets. With J18 counted as well it
    // would be 4 games and 2 open ones.
    void SetUp() override {
        listGroup(QStringLiteral("J15"), 3);
        listGroup(QStringLiteral("J18"), 3, true);
        FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
        g.game(1, 2, QStringLiteral("8,-7,9,5"));
        g.game(3, 4, QStringLiteral("5,5,5"));
        g.open(1, 3);
        g.save();
        FixtureGroup locked(tournament.tmp, QStringLiteral("J18"));
        locked.open(1, 2);
        locked.save();
        open();
    }

    groupstage::DurationPage* page() { return child<groupstage::DurationPage>("Page6"); }
    QString text(const char* label) { return onPage<QLabel>("Page6", label)->text(); }

    // The clock must be set before the page opens, because opening already shows the time and
    // compares the stored day. The lambda holds its own copy of now, so it stays valid after this
    // call returns.
    void enterPage(const QDateTime& now) {
        page()->setClock([now] { return now; });
        child<QPushButton>("Cmd_Sonstiges")->click();
        msgs->clear();
        child<QPushButton>("Cmd_Turnierdauer")->click();
    }
    // Sends the event straight to the widget; its handler has run when sendEvent() returns, and
    // the real keyboard focus does not move.
    void leaveField(QWidget* w) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
    }
    QString stored() {
        return tables::readSetting(tournament.load(QLatin1String(tables::kSettings)),
                                   QStringLiteral("TURNIERDAUER"));
    }
    int startMessages() { return static_cast<int>(msgs->texts().count(kStartMissing)); }

    const QDateTime at11{QDate(2026, 12, 27), QTime(11, 0)};
};

}  // namespace

TEST_F(DurationPageTest, OpeningCountsTheUnlockedGroupsAndAsksForTheStart) {
    enterPage(at11);
    EXPECT_FALSE(child<QWidget>("CmdHptGroup")->isVisible());
    EXPECT_TRUE(page()->isVisible());
    auto* timer = page()->findChild<QTimer*>(QStringLiteral("Timer1"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);
    EXPECT_EQ(startMessages(), 1);
    EXPECT_EQ(text("Lbl_zCount"), QStringLiteral("    3"));
    EXPECT_EQ(text("Lbl_fehlSpiele"), QStringLiteral("    1"));
    EXPECT_EQ(text("Lbl_sperr"), QStringLiteral("   0"));
    EXPECT_EQ(text("Lbl_gesSaetze"), QStringLiteral("    7"));
    EXPECT_TRUE(onPage<QLabel>("Page6", "Lbl_3")->isEnabled());
    EXPECT_TRUE(onPage<QLabel>("Page6", "Lbl_4")->isEnabled());
    EXPECT_FALSE(onPage<QLabel>("Page6", "Lbl_5")->isEnabled());
    EXPECT_EQ(onPage<QLineEdit>("Page6", "zeit_aktuell")->text(), QStringLiteral("11:00"));
    EXPECT_TRUE(text("Lbl_Ende2").isEmpty());
    // The row is there for the saves to come.
    store::Table settings = tournament.load(QLatin1String(tables::kSettings));
    int rows = 0;
    for (int r = 0; r < settings.recordCount(); ++r)
        rows += settings.trimmed(r, "zweck") == QLatin1String("TURNIERDAUER");
    EXPECT_EQ(rows, 1);
}

TEST_F(DurationPageTest, LeavingStartOrTablesStoresTodaysValues) {
    // The stored value is the day, a semicolon, the start in four characters and the tables in
    // two. 8 tables therefore give "0900 8", and an empty start is kept as four blanks so that the
    // table count stays in its place.
    struct Case {
        const char* start;
        int tables;
        const char* expected;
    } cases[] = {
        {"0900", 8, "27.12.26;0900 8"},
        {"", 12, "27.12.26;    12"},
    };
    enterPage(at11);
    auto* start = onPage<QLineEdit>("Page6", "TBeginn");
    auto* tische = onPage<QSpinBox>("Page6", "Sp_Tische");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        start->setText(QString::fromLatin1(c.start));
        tische->setValue(c.tables);
        leaveField(tische);
        EXPECT_EQ(stored(), QString::fromLatin1(c.expected));
    }
}

TEST_F(DurationPageTest, AStartGivesTheComputedEndAndComesBackTheSameDayOnly) {
    enterPage(at11);
    // This field gets no focus event of its own: leaving the start stores the table count as well,
    // and the reopened page shows it.
    onPage<QSpinBox>("Page6", "Sp_Tische")->setValue(11);
    auto* start = onPage<QLineEdit>("Page6", "TBeginn");
    start->setText(QStringLiteral("0900"));
    msgs->clear();
    leaveField(start);
    EXPECT_EQ(startMessages(), 0);
    // 3 games of 22 minutes on 11 tables: 6 minutes after the start.
    EXPECT_EQ(text("Lbl_Ende2"), QStringLiteral(" 9:06"));
    EXPECT_FALSE(onPage<QLabel>("Page6", "Lbl_Stunden_txt2")->isVisible());
    onPage<QPushButton>("Page6", "Command1")->click();
    EXPECT_FALSE(page()->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    EXPECT_TRUE(child<QWidget>("CmdHptGroup")->isVisible());

    // The stored day decides. On the 27th the start and the 11 tables come back; on the 28th the
    // entry is a day old, so the start is blank, which a masked field returns as the bare colon,
    // and the tables stand at 12.
    struct Case {
        QDateTime now;
        QString start;
        int tables;
    } cases[] = {
        {at11, QStringLiteral("09:00"), 11},
        {at11.addDays(1), QStringLiteral(":"), 12},
    };
    for (const Case& c : cases) {
        open();
        enterPage(c.now);
        EXPECT_EQ(onPage<QLineEdit>("Page6", "TBeginn")->text(), c.start);
        EXPECT_EQ(onPage<QSpinBox>("Page6", "Sp_Tische")->value(), c.tables);
    }
}

TEST_F(DurationPageTest, EveryTickReadsTheGamesAnewAndAsksAgainWithoutStart) {
    enterPage(at11);
    {
        // The change is saved to the file before the tick. Locking one of the three games moves
        // the count from 3 to 2 and the locked ones from 0 to 1.
        store::Table t = tournament.load(QStringLiteral("J15.dbf"));
        t.setLogical(2, "sperr", true);
        t.save();
    }
    auto* timer = page()->findChild<QTimer*>(QStringLiteral("Timer1"));
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(text("Lbl_zCount"), QStringLiteral("    2"));
    EXPECT_EQ(text("Lbl_sperr"), QStringLiteral("   1"));
    EXPECT_EQ(startMessages(), 2);
}

TEST_F(DurationPageTest, MinutesPerGameStepByHalvesBetweenFiveAndNinetyNineAndAHalf) {
    enterPage(at11);
    auto* minutes = onPage<QDoubleSpinBox>("Page6", "Sp_Minuten");
    EXPECT_EQ(minutes->value(), 22.0);
    minutes->stepBy(1);
    EXPECT_EQ(minutes->value(), 22.5);
    // Three half steps down from 5.5 would give 4.0 and are cut at 5.0. In the same way three
    // steps up from 99.0 would give 100.5 and end at 99.5.
    minutes->setValue(5.5);
    minutes->stepBy(-3);
    EXPECT_EQ(minutes->value(), 5.0) << "the arrows stop at 5.0";
    minutes->setValue(2.0);  // typed
    EXPECT_EQ(minutes->value(), 2.0);
    // A value already below the arrows' lower end is not pulled up to 5.0 by a step down.
    minutes->stepBy(-1);
    EXPECT_EQ(minutes->value(), 2.0);
    minutes->setValue(99.0);
    minutes->stepBy(3);
    EXPECT_EQ(minutes->value(), 99.5);
}

TEST_F(DurationPageTest, OneStartBoxAtATimeWhileTheTimerWaits) {
    enterPage(at11);
    SlowOperator slow;
    slow.timer = page()->findChild<QTimer*>(QStringLiteral("Timer1"));
    // slow lives in this test's stack frame, so the former service has to be put back before the
    // test ends.
    platform::Messages* before = platform::installMessages(&slow);
    QMetaObject::invokeMethod(slow.timer, "timeout");
    platform::installMessages(before);
    // Three ticks arrive, one fired here and two from inside the box, yet one message is recorded:
    // ticks are ignored while the box stands.
    EXPECT_EQ(slow.texts(), QStringList{kStartMissing});
    EXPECT_EQ(slow.mostOpen, 1);
    EXPECT_FALSE(slow.tickedWhileOpen) << "the timer waits while the box is open";
    EXPECT_TRUE(slow.timer->isActive()) << "and runs again when it is closed";
    EXPECT_EQ(slow.timer->interval(), 30000);
}

TEST_F(DurationPageTest, TypedMinutesRunFromOneToNinetyNineAndTheStartHasItsMask) {
    enterPage(at11);
    auto* minutes = onPage<QDoubleSpinBox>("Page6", "Sp_Minuten");
    struct Case {
        double typed;
        bool acceptable;
    } cases[] = {{1.0, true}, {99.0, true}, {99.5, false}, {0.5, false}, {22.5, true}};
    for (const Case& c : cases) {
        // The text is built with the box's own locale, because validate() expects that decimal
        // sign. It takes text and position by reference, hence the two variables.
        QString text = minutes->locale().toString(c.typed, 'f', 1);
        int pos = static_cast<int>(text.size());
        EXPECT_EQ(minutes->validate(text, pos) == QValidator::Acceptable, c.acceptable) << c.typed;
    }
    minutes->setValue(99.0);
    minutes->stepBy(1);
    EXPECT_EQ(minutes->value(), 99.5) << "the arrows reach 99.5";
    EXPECT_EQ(onPage<QLineEdit>("Page6", "TBeginn")->inputMask(), QStringLiteral("##:##"));
}
