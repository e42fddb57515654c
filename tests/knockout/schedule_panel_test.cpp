// The schedule panel and the automatic panel of each knock-out system driven through their
// named controls, over the system's bracket table in a working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "knockout/common/auto_schedule_panel.h"
#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/schedule_panel_controls.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "schedule_systems.h"
#include "support/named_child.h"
#include "support/typed_keys.h"

using knockout::MaskedBox;
using platform::Answer;
using namespace schedule_testing;

namespace {

const QColor kYellow(255, 255, 185);
const QColor kRose(255, 222, 200);

// The window as far as the panels see it: a window over whose draw they lie, its set of open
// tables and its shown view.
class SchedulePanels : public ::testing::TestWithParam<ScheduleSystem> {
  protected:
    SchedulePanels() {
        window->resize(1270, 960);
        panel = new knockout::SchedulePanel(s.schedule(), *f.bracket, window.get());
        QObject::connect(panel, &knockout::SchedulePanel::closed, [this] { ++closedCount; });
        QObject::connect(panel, &knockout::SchedulePanel::planWritten, [this] { ++written; });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        platform::flags() = platform::ProgramFlags{};
    }
    ~SchedulePanels() override {
        window.reset();
        platform::flags() = platform::ProgramFlags{};
    }

    QPushButton* button(const char* member, QWidget* in = nullptr) {
        return namedChild<QPushButton>(in ? in : panel, member);
    }
    QPushButton* roundButton(int round) {
        return button(QStringLiteral("Cmd_Runde%1").arg(round).toLatin1().constData());
    }
    MaskedBox* box(char kind, int round, int k) { return scheduleBox(panel, kind, round, k); }
    static void type(MaskedBox* b, const char* keys) { typeIntoBox(b, keys); }
    QWidget* automatic() { return panel->automatic(); }
    QRadioButton* option(const char* group, const char* member) {
        return namedChild<QRadioButton>(namedChild<QWidget>(automatic(), group), member);
    }
    int rounds() const { return int(s.pairs.size()); }
    int pairs(int round) const { return s.pairs.at(std::size_t(round - 1)); }
    int lastView() const { return int(s.keys.size()) - 1; }
    int visiblePairs(int round) {
        int n = 0;
        for (int k = 1; k <= pairs(round); ++k) n += box('T', round, k)->isVisible();
        return n;
    }
    store::Table table() const { return f.load(); }
    QString stored(int view, int round, int k, const char* field) const {
        return table().text(f.pairRow(view, round, k), field);
    }
    // The draw the sixteen-player window always has open; a Top system builds its own.
    void drawForSixteen() {
        if (!s.buildsDraw) f.makeDraw();
    }
    void showView(int view) {
        panel->leaveView();
        panel->enterView(view);
    }

    const ScheduleSystem& s = GetParam();
    platform::ScopedMessages messages;
    ScheduleFolder f{GetParam()};
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    knockout::SchedulePanel* panel = nullptr;
    int closedCount = 0;
    int written = 0;
};

TEST_P(SchedulePanels, ControlsWithTheirCaptions) {
    panel->open();
    const QString last = QStringLiteral("Runde %1").arg(rounds());
    EXPECT_EQ(roundButton(1)->text(), QStringLiteral("Runde 1"));
    EXPECT_EQ(roundButton(rounds())->text(), last);
    EXPECT_EQ(button("Cmd_Beenden")->text(), QStringLiteral("Zurück zum Hauptmenü"));
    EXPECT_EQ(button("Cmd_Save")->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(button("Cmd_Automatik")->text(), QStringLiteral("Zeitplan-Automatik"));
    for (int r = 1; r <= rounds(); ++r)
        EXPECT_EQ(roundButton(r)->toolTip(),
                  QStringLiteral("Änderungen Zeitplan für noch ausstehende Spiele."));
    EXPECT_EQ(button("Cmd_Save")->toolTip(),
              QStringLiteral("Speichern der Zeitplan-Änderungen.  (Anzeige Zeitplan im Ausdruck "
                             "KO-Felder)."));
    EXPECT_EQ(button("Cmd_Automatik")->toolTip(),
              QStringLiteral("Automatisches eintragen des Zeitplans."));
    namedChild<QWidget>(panel, "Cmd_Group");
    namedChild<QWidget>(panel, "Cmd_Shape");
    // Every pair hidden until a round is shown.
    for (int r = 1; r <= rounds(); ++r) {
        for (int k = 1; k <= pairs(r); ++k) {
            EXPECT_FALSE(box('T', r, k)->isVisible());
            EXPECT_EQ(box('T', r, k)->text(), QStringLiteral("T   "));
            EXPECT_EQ(box('Z', r, k)->text(), QStringLiteral("  :  "));
            EXPECT_EQ(namedChild<QLabel>(
                          panel, QStringLiteral("L%1x%2").arg(r).arg(k).toLatin1().constData())
                          ->text(),
                      QStringLiteral("<"));
            EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("M%1x%2").arg(r).arg(k)) != nullptr,
                      s.captions);
        }
        EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("T%1x%2").arg(r).arg(pairs(r) + 1)),
                  nullptr);
    }
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("Cmd_Runde%1").arg(rounds() + 1)), nullptr);
    // Without a bracket table every pair of the round is shown, blank.
    roundButton(rounds())->click();
    EXPECT_EQ(visiblePairs(rounds()), pairs(rounds()));
    EXPECT_EQ(visiblePairs(1), 0);
    EXPECT_EQ(box('T', rounds(), pairs(rounds()))->text(), QStringLiteral("T   "));
    EXPECT_EQ(roundButton(rounds())->styleSheet(), QStringLiteral("color: rgb(255, 0, 255);"));
    EXPECT_EQ(roundButton(1)->styleSheet(), QStringLiteral("color: black;"));
}

// Typed, saved, shown again: the values come back from the table as they were stored. A change
// marks its own round only, and a second "Speichern" without a change does nothing.
TEST_P(SchedulePanels, EnterSaveAndReload) {
    drawForSixteen();
    panel->open();
    roundButton(1)->click();
    EXPECT_EQ(visiblePairs(1), pairs(1));
    type(box('T', 1, 3), "05");
    type(box('Z', 1, 3), "0945");
    type(box('T', 1, 4), " 7");
    EXPECT_EQ(box('T', 1, 3)->text(), QStringLiteral("T 05"));
    EXPECT_EQ(box('Z', 1, 3)->text(), QStringLiteral("09:45"));
    EXPECT_TRUE(panel->state().marked(1));
    for (int r = 2; r <= rounds(); ++r) EXPECT_FALSE(panel->state().marked(r)) << r;
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
    EXPECT_EQ(messages->last().timeoutMs, 1500);
    EXPECT_EQ(f.built, s.buildsDraw ? 1 : 0) << "the missing draw was built first";
    EXPECT_EQ(written, 1);
    EXPECT_EQ(stored(0, 1, 3, "T_1"), QStringLiteral("05"));
    EXPECT_EQ(stored(0, 1, 3, "Z_1"), QStringLiteral("0945"));
    EXPECT_EQ(stored(0, 1, 4, "T_1"), QStringLiteral(" 7"));
    EXPECT_TRUE(table().isBlank(f.pairRow(0, 1, 5), "T_1")) << "an empty plan stays empty";
    EXPECT_EQ(box('T', 1, 3)->text(), QStringLiteral("T 05")) << "the values stay shown";
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->count(), 1) << "a second store shows no notice";
    EXPECT_EQ(written, 1);

    roundButton(2)->click();
    EXPECT_EQ(messages->count(), 1) << "nothing unsaved, no question";
    roundButton(1)->click();
    EXPECT_EQ(box('T', 1, 3)->text(), QStringLiteral("T 05"));
    EXPECT_EQ(box('Z', 1, 3)->text(), QStringLiteral("09:45"));
    EXPECT_EQ(box('T', 1, 4)->text(), QStringLiteral("T  7"));
    EXPECT_EQ(box('Z', 1, 4)->text(), QStringLiteral("  :  "));
}

// The first and the last box of the schedule edit the rows of the view shown.
TEST_P(SchedulePanels, TheBoxesEditTheRowsOfTheViewShown) {
    drawForSixteen();
    for (int v = 0; v <= lastView(); ++v) {
        for (const auto& [round, k] : {std::pair{1, 1}, std::pair{rounds(), pairs(rounds())}}) {
            SCOPED_TRACE(
                QStringLiteral("view %1 round %2 pair %3").arg(v).arg(round).arg(k).toStdString());
            panel->enterView(v);
            panel->open();
            roundButton(round)->click();
            const QByteArray tableKeys = QString::number(10 + v).toLatin1();
            type(box('T', round, k), tableKeys.constData());
            type(box('Z', round, k), "1245");
            messages->clear();
            button("Cmd_Save")->click();
            EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
            EXPECT_EQ(stored(v, round, k, "T_1"), QString::fromLatin1(tableKeys));
            EXPECT_EQ(stored(v, round, k, "Z_1"), QStringLiteral("1245"));
            for (int other = 0; other <= lastView(); ++other) {
                if (other == v) continue;
                EXPECT_NE(stored(other, round, k, "T_1"), QString::fromLatin1(tableKeys));
            }
        }
    }
    EXPECT_EQ(table().recordCount(), s.layout().totalRows() * (s.id == System::Sixteen ? 2 : 1));
}

// The program's own check of a typed time where the system has it: refused and not stored, the
// typing left to mend. Without it the time is stored as typed.
TEST_P(SchedulePanels, AnImpossibleTime) {
    drawForSixteen();
    panel->open();
    roundButton(1)->click();
    type(box('Z', 1, 4), "2599");
    button("Cmd_Save")->click();
    ASSERT_EQ(messages->count(), 1);
    if (!s.checksTime) {
        EXPECT_EQ(messages->last().text, QStringLiteral("Erledigt !"));
        EXPECT_EQ(stored(0, 1, 4, "Z_1"), QStringLiteral("2599"));
        return;
    }
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“ gibt es nicht")))
        << messages->last().text.toStdString();
    EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
    EXPECT_TRUE(table().isBlank(f.pairRow(0, 1, 4), "Z_1"));
    EXPECT_EQ(box('Z', 1, 4)->text(), QStringLiteral("25:99")) << "the typing stays to mend";
    EXPECT_TRUE(panel->state().marked(1));
    // Mended, it is stored.
    type(box('Z', 1, 4), "1530");
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->last().text, QStringLiteral("Erledigt !"));
    EXPECT_EQ(stored(0, 1, 4, "Z_1"), QStringLiteral("1530"));
}

TEST_P(SchedulePanels, TheBoxesTakeOnlyWhatTheirMasksAllow) {
    panel->open();
    roundButton(1)->click();
    // Keys that change nothing leave the round unmarked.
    type(box('Z', 1, 5), "x");
    QTest::keyClick(box('Z', 1, 5), Qt::Key_Delete);
    QTest::keyClick(box('Z', 1, 5), Qt::Key_Backspace);
    EXPECT_FALSE(panel->state().marked(1));
    MaskedBox* t = box('T', 1, 1);
    type(t, "a5x");
    EXPECT_EQ(t->text(), QStringLiteral("T 5 "));
    type(t, "123");
    EXPECT_EQ(t->text(), QStringLiteral("T 12")) << "two positions only";
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(t->text(), QStringLiteral("T 1 ")) << "a position is blanked, not removed";
    // The click that gives the focus starts at the first position, wherever it hits the box.
    MaskedBox* fresh = box('T', 1, 2);
    QTest::mouseClick(fresh, Qt::LeftButton, {}, QPoint(fresh->width() - 3, fresh->height() / 2));
    QTest::keyClicks(fresh, QStringLiteral("7"));
    EXPECT_EQ(fresh->text(), QStringLiteral("T 7 "));
    MaskedBox* z = box('Z', 1, 1);
    type(z, "9:30");
    EXPECT_EQ(z->text(), QStringLiteral("9 :30")) << "the colon skips to the minutes";
    z->selectAll();
    QTest::keyClick(z, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(z->text(), QStringLiteral("9 :30")) << "cutting would break the form";
    // Digits of other scripts are no digits of a table number or a time, and the tables could
    // not hold them.
    for (MaskedBox* other : {box('T', 1, 3), box('Z', 1, 3)}) {
        const QString shown = other->text();
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(3, other->height() / 2));
        keys(other, QString::fromUtf8("５٣"));
        EXPECT_EQ(other->text(), shown) << other->objectName().toStdString();
    }
}

// The question when the edited round is left: No writes nothing and drops the typing, Yes
// stores; the shown round's own button asks too and reloads the round. Whether a No keeps the
// round's mark, so that the question comes again when the round is left once more, is the
// system's.
TEST_P(SchedulePanels, TheQuestionWhenARoundIsLeft) {
    drawForSixteen();
    panel->open();
    roundButton(1)->click();
    type(box('Z', 1, 1), "0800");
    messages->script(Answer::No);
    roundButton(2)->click();
    ASSERT_EQ(messages->count(), 1);
    const platform::Message q = messages->last();
    EXPECT_EQ(q.text, s.roundQuestions[0].arg(1));
    EXPECT_EQ(q.title, QStringLiteral("Eingaben wurden nicht gespeichert !"));
    EXPECT_EQ(q.icon, platform::Icon::Stop);
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, Answer::Yes);
    if (s.buildsDraw) {
        EXPECT_FALSE(f.tmp.folder().tableExists(f.table())) << "No writes nothing";
    } else {
        EXPECT_TRUE(table().isBlank(f.pairRow(0, 1, 1), "Z_1")) << "No writes nothing";
    }
    EXPECT_EQ(visiblePairs(2), pairs(2));

    roundButton(1)->click();
    EXPECT_EQ(messages->count(), 1) << "round 2 is not edited";
    EXPECT_EQ(box('Z', 1, 1)->text(), QStringLiteral("  :  ")) << "the typing was dropped";
    // Left once more: the question again only where the mark stayed.
    messages->clear();
    if (s.markStaysAfterNo) messages->script(Answer::No);
    roundButton(3)->click();
    EXPECT_EQ(messages->count(), s.markStaysAfterNo ? 1 : 0);
    roundButton(1)->click();
    EXPECT_EQ(messages->count(), s.markStaysAfterNo ? 1 : 0) << "round 3 is not edited";

    messages->clear();
    type(box('Z', 1, 1), "0815");
    messages->script(Answer::Yes);
    roundButton(1)->click();
    EXPECT_EQ(messages->texts(), (QStringList{s.roundQuestions[0].arg(1), "Erledigt !"}));
    EXPECT_EQ(stored(0, 1, 1, "Z_1"), QStringLiteral("0815"));
    EXPECT_EQ(box('Z', 1, 1)->text(), QStringLiteral("08:15")) << "reloaded from the table";
    EXPECT_EQ(visiblePairs(1), pairs(1));
    // Yes when another round is pressed: stored, and that round shown.
    messages->clear();
    type(box('T', 1, 1), "06");
    messages->script(Answer::Yes);
    roundButton(3)->click();
    EXPECT_EQ(messages->texts(), (QStringList{s.roundQuestions[0].arg(1), "Erledigt !"}));
    EXPECT_EQ(stored(0, 1, 1, "T_1"), QStringLiteral("06"));
    EXPECT_EQ(visiblePairs(3), pairs(3));
}

// A round whose matches are all called or decided shows no pair; the same round of the other
// view is still to be played.
TEST_P(SchedulePanels, ARoundOfDecidedMatchesShowsNoPair) {
    f.makeDraw();
    f.change([&](store::Table& t) {
        for (int k = 1; k <= pairs(rounds()); ++k)
            t.setText(f.pairRow(0, rounds(), k), "Gew", QStringLiteral("Name"));
    });
    panel->open();
    roundButton(rounds())->click();
    EXPECT_EQ(visiblePairs(rounds()), 0);
    panel->enterView(1);
    EXPECT_EQ(visiblePairs(rounds()), pairs(rounds())) << "the other view's round is pending";
}

// Closing asks in its own words. No keeps the typing and the mark where the panel opens as it
// was left, and after reopening "Speichern" stores it; where it opens with no round shown, No
// drops the typing.
TEST_P(SchedulePanels, CloseWithNo) {
    drawForSixteen();
    panel->open();
    const int r = rounds();
    roundButton(r)->click();
    type(box('T', r, pairs(r)), "16");
    messages->script(Answer::No);
    button("Cmd_Beenden")->click();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, s.closeQuestions[0].arg(r));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(closedCount, 1);
    panel->open();
    if (!s.opensAsLeft) {
        EXPECT_FALSE(box('T', r, pairs(r))->isVisible()) << "no round before a round button";
        EXPECT_FALSE(panel->state().marked(r));
        button("Cmd_Save")->click();
        EXPECT_TRUE(table().isBlank(f.pairRow(0, r, pairs(r)), "T_1"));
        return;
    }
    EXPECT_EQ(box('T', r, pairs(r))->text(), QStringLiteral("T 16"));
    EXPECT_TRUE(panel->state().marked(r));
    button("Cmd_Save")->click();
    EXPECT_EQ(stored(0, r, pairs(r), "T_1"), QStringLiteral("16"));
}

// The view switch asks its own question and saves into the view shown so far; the round is then
// shown for the new view, in its colour. After a No the round's own question comes where the
// mark stays, and its Yes writes nothing, since every pair is hidden at that moment.
TEST_P(SchedulePanels, TheViewSwitch) {
    drawForSixteen();
    if (s.buildsDraw) {
        ASSERT_NE(f.bracket->ensure().table, nullptr);
    }
    f.change([&](store::Table& t) {
        t.setText(f.pairRow(1, 1, 1), "T_1", QStringLiteral("11"));
        t.setText(f.pairRow(0, 1, 2), "Gew", QStringLiteral("<Tisch:  3"));
    });
    panel->open();
    roundButton(1)->click();
    EXPECT_FALSE(box('T', 1, 2)->isVisible()) << "called in the first view";
    type(box('T', 1, 1), "03");
    messages->script(Answer::Yes);
    ASSERT_TRUE(panel->leaveView());
    panel->enterView(1);
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    "
                                          "SPEICHERN ?"),
                           QStringLiteral("Erledigt !")}));
    EXPECT_EQ(stored(0, 1, 1, "T_1"), QStringLiteral("03")) << "saved into the first view";
    EXPECT_EQ(box('T', 1, 1)->text(), QStringLiteral("T 11")) << "the second view shown";
    EXPECT_EQ(visiblePairs(1), pairs(1)) << "its second match is open";
    EXPECT_EQ(box('T', 1, 1)->palette().color(QPalette::Base), s.women[1] ? kRose : kYellow);
    EXPECT_EQ(panel->state().highlightedRound(), 1);

    messages->clear();
    type(box('T', 1, 2), "04");
    messages->script({Answer::No, Answer::Yes});
    const int next = lastView() == 1 ? 0 : lastView();
    ASSERT_TRUE(panel->leaveView());
    panel->enterView(next);
    QStringList expected{
        QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    SPEICHERN ?")};
    if (s.markStaysAfterNo)
        expected << s.roundQuestions.at(std::size_t(next)).arg(1) << QStringLiteral("Erledigt !");
    EXPECT_EQ(messages->texts(), expected);
    EXPECT_TRUE(table().isBlank(f.pairRow(1, 1, 2), "T_1"));
    EXPECT_TRUE(table().isBlank(f.pairRow(next, 1, 2), "T_1"));
    EXPECT_EQ(box('T', 1, 2)->text(), QStringLiteral("T   "));
    EXPECT_EQ(box('T', 1, 1)->palette().color(QPalette::Base),
              s.women[std::size_t(next)] ? kRose : kYellow);
    EXPECT_FALSE(panel->state().marked(1));
}

// A switch while the panel is closed asks nothing but resets the panel.
TEST_P(SchedulePanels, TheViewSwitchWithThePanelClosed) {
    drawForSixteen();
    panel->open();
    roundButton(1)->click();
    type(box('T', 1, 1), "03");
    messages->script(Answer::No);
    button("Cmd_Beenden")->click();
    messages->clear();
    EXPECT_TRUE(panel->leaveView());
    panel->enterView(lastView());
    EXPECT_EQ(messages->count(), 0);
    panel->open();
    EXPECT_EQ(visiblePairs(1), 0) << "reset, and no round shown again while closed";
    EXPECT_EQ(panel->state().marked(1), s.markStaysAfterNo);
}

TEST_P(SchedulePanels, TheRightClickShowsTheNotice) {
    panel->open();
    roundButton(1)->click();
    std::vector<QWidget*> targets{panel};
    if (s.captions) targets.push_back(namedChild<QWidget>(panel, "M1x1"));
    for (QWidget* target : targets) {
        messages->clear();
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2),
                            target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &e);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_EQ(messages->last().text,
                  QStringLiteral("Zeitplan Menü aktiv !\n\nRechts-Click erst wieder aktiv wenn "
                                 "Zeitplan geschlossen !"));
        EXPECT_EQ(messages->last().timeoutMs, 1800);
        EXPECT_EQ(messages->last().kind, platform::Message::Kind::Timed);
    }
}

// While either panel is open the scanner is held, whatever way it closes.
TEST_P(SchedulePanels, ThePanelsHoldTheScannerWhileOpen) {
    drawForSixteen();
    EXPECT_FALSE(platform::flags().scannerHeld());
    panel->open();
    EXPECT_TRUE(platform::flags().scannerHeld());
    button("Cmd_Automatik")->click();
    EXPECT_TRUE(automatic()->isVisible());
    button("Cmd_Beenden")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(platform::flags().scannerHeld()) << "the automatic panel is still open";
    button("Cmd_beenden", automatic())->click();
    EXPECT_FALSE(automatic()->isVisible());
    EXPECT_FALSE(platform::flags().scannerHeld());
    // A plan that ends the automatic panel releases it too; the window closing does as well.
    panel->open();
    button("Cmd_Automatik")->click();
    button("Cmd_Zeitplan", automatic())->click();
    EXPECT_FALSE(automatic()->isVisible());
    EXPECT_TRUE(platform::flags().scannerHeld());
    window->close();
    EXPECT_FALSE(platform::flags().scannerHeld());
    window->show();
    EXPECT_TRUE(platform::flags().scannerHeld()) << "the panel is open again with its window";
    window.reset();
    EXPECT_FALSE(platform::flags().scannerHeld());
}

// The automatic panel's controls; a plan with the second view first and both at once reaches
// the table, the typing in the schedule panel is dropped without a question and the panel
// shows no pair until a round button is pressed.
TEST_P(SchedulePanels, TheAutomaticPanel) {
    drawForSixteen();
    panel->open();
    roundButton(2)->click();
    type(box('T', 2, 1), "09");
    button("Cmd_Automatik")->click();
    QWidget* a = automatic();
    ASSERT_TRUE(a->isVisible());
    EXPECT_TRUE(panel->isVisible()) << "the schedule panel stays";
    EXPECT_TRUE(window->rect().contains(a->geometry()));
    EXPECT_TRUE(window->rect().contains(panel->geometry()));
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Zeitplan Automatik"},
        {"Label2", "Turnierstart:"},
        {"Label3", "Zeit pro Spiel:"},
        {"Label4", "Turnierbeginn mit Tisch 1- .. "}};
    for (const auto& [member, text] : labels)
        EXPECT_EQ(namedChild<QLabel>(a, member)->text(), QString::fromUtf8(text)) << member;
    EXPECT_EQ(option("Option_mw", "Option1")->text(), QStringLiteral("mänl"));
    EXPECT_TRUE(option("Option_mw", "Option1")->isChecked());
    EXPECT_EQ(option("Option_mw", "Option2")->text(), QStringLiteral("weibl"));
    EXPECT_EQ(option("Option_getrennt", "Option1")->text(), s.separateCaption);
    EXPECT_EQ(option("Option_getrennt", "Option2")->text(), s.simultaneousCaption);
    EXPECT_EQ(option("Option_getrennt", "Option2")->isChecked(), s.simultaneousChosen);
    QWidget* commands = namedChild<QWidget>(a, "Commandgroup1");
    EXPECT_EQ(button("Cmd_Zeitplan", commands)->text(), QStringLiteral("Zeitplan eintragen"));
    EXPECT_EQ(button("Cmd_Zeitplan", commands)->toolTip(),
              QStringLiteral("ACHTUNG:   Alle Handeingaben werden überschrieben !!"));
    EXPECT_EQ(button("Cmd_beenden", commands)->text(), QStringLiteral("Beenden"));
    auto* start = namedChild<MaskedBox>(a, "TStart");
    auto* minutes = namedChild<MaskedBox>(a, "Spieldauer");
    EXPECT_EQ(start->text(), QStringLiteral("  :  ")) << "no default";
    EXPECT_EQ(minutes->text(), QStringLiteral("00:  "));

    type(start, "2330");
    type(minutes, "20");
    option("Option_mw", "Option2")->click();
    option("Option_getrennt", "Option2")->click();
    button("Cmd_Zeitplan", commands)->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Zeitplan eingetragen !")})
        << "the typing in the schedule panel is dropped without a question";
    EXPECT_EQ(messages->last().icon, platform::Icon::Question);
    EXPECT_EQ(messages->last().timeoutMs, 2000);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(visiblePairs(2), 0) << "a round button shows the new plan";
    EXPECT_FALSE(panel->state().marked(2));
    EXPECT_EQ(written, 1);
    // The second sex (draw) plays first on the tables from 1, the first one beside it.
    const int firstPlayed = s.id == System::Top48 ? 2 : 1;
    const QString beside = s.id == System::Top48 || s.id == System::Top24a ? QStringLiteral("13")
                                                                           : QStringLiteral(" 9");
    EXPECT_EQ(stored(firstPlayed, 1, 1, "T_1"), QStringLiteral(" 1"));
    EXPECT_EQ(stored(firstPlayed, 1, 1, "Z_1"), QStringLiteral("2330"));
    EXPECT_EQ(stored(0, 1, 1, "T_1"), beside);
    EXPECT_EQ(stored(0, 1, 1, "Z_1"), QStringLiteral("2330"));
    EXPECT_EQ(stored(0, 2, 1, "Z_1"),
              s.id == System::Top48 ? QStringLiteral("2410") : QStringLiteral("2350"));
    if (s.id == System::Top48) {
        EXPECT_EQ(stored(3, 2, 1, "Z_1"), QStringLiteral("2430")) << "slot 4, past midnight";
    }
    roundButton(2)->click();
    EXPECT_EQ(box('T', 2, 1)->text(), QStringLiteral("T ") + beside);
    EXPECT_EQ(box('Z', 2, 1)->text(), knockout::timeBoxText(stored(0, 2, 1, "Z_1")));
    // The inputs keep their values while the window is open.
    button("Cmd_Automatik")->click();
    EXPECT_EQ(start->text(), QStringLiteral("23:30"));
}

// With every match called or decided nothing is written and the file stays as it was.
TEST_P(SchedulePanels, TheAutomaticPanelWithNothingToPlan) {
    f.makeDraw();
    f.change([&](store::Table& t) {
        for (int v = 0; v <= lastView(); ++v)
            for (int r = 1; r <= rounds(); ++r)
                for (int k = 1; k <= pairs(r); ++k)
                    t.setText(f.pairRow(v, r, k), "Gew", QStringLiteral("Name"));
    });
    const QByteArray before = f.bytes();
    panel->open();
    button("Cmd_Automatik")->click();
    type(namedChild<MaskedBox>(automatic(), "TStart"), "0900");
    button("Cmd_Zeitplan", automatic())->click();
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Turnier schon beendet, kein Eintrag mehr möglich !")});
    EXPECT_FALSE(automatic()->isVisible());
    EXPECT_EQ(f.bytes(), before);
    EXPECT_EQ(written, 0);
    // A round whose matches are all decided shows no pair.
    roundButton(rounds())->click();
    EXPECT_EQ(visiblePairs(rounds()), 0);
}

INSTANTIATE_TEST_SUITE_P(Systems, SchedulePanels, ::testing::ValuesIn(systems()), systemName);

// The systems that check what is typed: a refused save keeps the window on its view, and an
// impossible start leaves the automatic panel open to mend.
class CheckingPanels : public SchedulePanels {};

TEST_P(CheckingPanels, TheViewSwitchStaysWhenTheSaveIsRefused) {
    panel->open();
    roundButton(1)->click();
    type(box('Z', 1, 2), "2599");
    messages->script(Answer::Yes);
    EXPECT_FALSE(panel->leaveView());
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“ gibt es nicht")))
        << messages->last().text.toStdString();
    EXPECT_EQ(box('Z', 1, 2)->text(), QStringLiteral("25:99"));
    EXPECT_TRUE(panel->state().marked(1));
    EXPECT_TRUE(table().isBlank(f.pairRow(0, 1, 2), "Z_1"));
}

TEST_P(CheckingPanels, TheAutomaticPanelRefusesAnImpossibleStart) {
    panel->open();
    button("Cmd_Automatik")->click();
    type(namedChild<MaskedBox>(automatic(), "TStart"), "2599");
    button("Cmd_Zeitplan", automatic())->click();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“")));
    EXPECT_TRUE(automatic()->isVisible()) << "open to mend";
    EXPECT_FALSE(f.tmp.folder().tableExists(f.table()));
}

std::vector<ScheduleSystem> checkingSystems() {
    std::vector<ScheduleSystem> out;
    for (const ScheduleSystem& s : systems())
        if (s.checksTime) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Systems, CheckingPanels, ::testing::ValuesIn(checkingSystems()),
                         systemName);

}  // namespace
