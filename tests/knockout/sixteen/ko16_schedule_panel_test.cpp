// The sixteen-player schedule panel and its automatic panel driven through their named
// controls over a bracket table: rounds shown, typing, the questions before a round is left,
// the automatic plan, and the scanner held while either panel is open.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "knockout/common/masked_box.h"
#include "knockout/schedule_panel_controls.h"
#include "knockout/sixteen/cont_zeitplan.h"
#include "knockout/sixteen/cont_zp_autom.h"
#include "ko16_bench.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

using knockout::MaskedBox;
using namespace knockout::sixteen;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using platform::Answer;

namespace {

// Puts a schedule panel into a real window over a seeded bracket of discipline 7, with both draws
// filled and one match of the main draw already called. Tests press the panel's controls by name,
// queue the answers to its questions in advance, and then read the bracket file to see what was
// stored.
class Ko16Panels : public ::testing::Test {
  protected:
    Ko16Panels() {
        // The path comes before the save below, and stored() later loads the table from the same
        // path. The tests therefore see what reached the disk, not just what the bracket in memory
        // holds.
        bench.bracket.setPath(tmp.folder().tablePath(QStringLiteral("KO_Hpt_Tro")));
        bench.seedAll("H");
        bench.seedAll("D");
        // This match is no longer open, so its box stays hidden in round 1 and the automatic plan
        // has to leave its table alone.
        bench.callHand("R5", 3, "H");  // round 1, match 2
        bench.bracket.save();
        platform::flags() = platform::ProgramFlags{};
        window->resize(1270, 960);
        // The panel asks for the bracket through this function instead of keeping a pointer, so a
        // test can take the table away by clearing the open member before it uses the panel.
        panel = new Cont_Zeitplan([this] { return open ? &bench.bracket : nullptr; }, window.get());
        QObject::connect(panel, &Cont_Zeitplan::closed, [this] { ++closedCount; });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~Ko16Panels() override {
        // The window goes first, and the panels inside it with it, while the bench and the counter
        // still exist. A test may end with a panel open, so its hold on the scanner has to end
        // before the flags are replaced.
        window.reset();
        platform::flags() = platform::ProgramFlags{};
    }
    // Looks in the schedule panel unless another widget is given. The two closing buttons differ
    // only in case: Cmd_Beenden here, Cmd_beenden on the automatic panel.
    QPushButton* button(const char* member, QWidget* in = nullptr) {
        return namedChild<QPushButton>(in ? in : panel, member);
    }
    MaskedBox* box(char kind, int round, int k) { return scheduleBox(panel, kind, round, k); }
    static void type(MaskedBox* b, const char* keys) { typeIntoBox(b, keys); }
    // Loads the file again on each call, so a value counts only once it has been saved. The key
    // picks the draw, H unless stated, because both draws use the same slot names.
    QString stored(const char* slotName, const char* field, const char* key = "H") const {
        const store::Table t = store::Table::load(bench.bracket.path());
        return t.text(bench.row(slotName, key), field);
    }

    Ko16Bench bench{7};
    TempFolder tmp;
    bool open = true;
    platform::ScopedMessages messages;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Not an owning pointer: the window deletes the panel.
    Cont_Zeitplan* panel = nullptr;
    int closedCount = 0;
};

TEST_F(Ko16Panels, ARoundShowsItsOpenMatchesAndTypingIsSavedOrDropped) {
    panel->open(7, u'H');
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(box('T', 1, 1)->isVisible()) << "no round before a round button";
    button("Cmd_Runde1")->click();
    EXPECT_TRUE(box('T', 1, 1)->isVisible());
    EXPECT_FALSE(box('T', 1, 2)->isVisible()) << "R5/R7 is called";
    // The letter and the blank after it belong to the box's text, followed by two places for the
    // table number. An empty box is therefore not an empty string, and typing 12 gives "T 12".
    EXPECT_EQ(box('T', 1, 1)->text(), QStringLiteral("T   "));
    EXPECT_EQ(button("Cmd_Runde1")->styleSheet(), QStringLiteral("color: rgb(255, 0, 255);"));

    // Box k of round 1 belongs to the match that starts at slot R(4k-3), so box 3 is stored under
    // R9 and box 4 under R13.
    type(box('T', 1, 3), "12");
    type(box('Z', 1, 3), "0930");
    // Leaving for round 2 asks; No drops the typing and leaves the bracket as it was.
    messages->script(Answer::No);
    // The question is put and answered inside the click, which is why the answer is scripted
    // beforehand.
    button("Cmd_Runde2")->click();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Zeitplan von Runde 1  (Platz 1-16)   SPEICHERN ?"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Eingaben wurden nicht gespeichert !"));
    EXPECT_EQ(messages->last().defaultButton, Answer::Yes);
    EXPECT_TRUE(stored("R9", "T_1").trimmed().isEmpty());
    EXPECT_TRUE(box('T', 2, 1)->isVisible());
    // Nothing typed in round 2: "Speichern" writes nothing and says nothing.
    messages->clear();
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->count(), 0);

    // The first entries were dropped with No, so the same values are typed again, this time to be
    // saved.
    button("Cmd_Runde1")->click();
    type(box('T', 1, 3), "12");
    type(box('Z', 1, 3), "0930");
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->last().text, QStringLiteral("Erledigt !"));
    EXPECT_EQ(stored("R9", "T_1"), QStringLiteral("12"));
    EXPECT_EQ(stored("R9", "Z_1"), QStringLiteral("0930"));
    EXPECT_EQ(box('T', 1, 3)->text(), QStringLiteral("T 12")) << "the values stay shown";

    // Typing in the main draw, then the switch to the consolation draw: Yes stores into the
    // main draw, and the panel shows the remembered round for the consolation draw.
    type(box('T', 1, 4), "07");
    messages->clear();
    messages->script(Answer::Yes);
    // Leaving comes before entering: the question has to be settled while the panel still stands
    // on the main draw, or the entries would have no right place to go.
    panel->leaveDraw();
    EXPECT_EQ(messages->texts().value(0),
              QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    SPEICHERN ?"));
    panel->enterDraw(7, u'D');
    // Both draws have a slot R13, so the two reads together show that Yes wrote to the draw being
    // left and not to the one entered.
    EXPECT_EQ(stored("R13", "T_1"), QStringLiteral("07"));
    EXPECT_TRUE(stored("R13", "T_1", "D").trimmed().isEmpty());
    EXPECT_TRUE(box('T', 1, 2)->isVisible()) << "the consolation's R5/R7 is open";

    // Closing with typing asks with its own spacing.
    type(box('T', 1, 1), "01");
    messages->clear();
    messages->script(Answer::No);
    button("Cmd_Beenden")->click();
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Zeitplan von Runde 1 (Platz 1-16)    SPEICHERN ?"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(closedCount, 1);
    EXPECT_TRUE(stored("R1", "T_1", "D").trimmed().isEmpty());
}

TEST_F(Ko16Panels, NoBracketTableOpen) {
    // With no bracket there are no match states that could hide a box, so all eight of round 3 are
    // shown and accept typing. Only saving then reports that no discipline is chosen.
    open = false;
    panel->open(7, u'H');
    button("Cmd_Runde3")->click();
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(box('T', 3, k)->isVisible());
    type(box('T', 3, 1), "04");
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->last().text, QStringLiteral("Noch keine Disziplin ausgewählt ! "));
}

TEST_F(Ko16Panels, TheAutomaticPlanFillsBothDraws) {
    panel->open(7, u'H');
    button("Cmd_Runde1")->click();
    button("Cmd_Automatik")->click();
    Cont_ZpAutom* automatic = panel->automatic();
    ASSERT_TRUE(automatic->isVisible());
    EXPECT_TRUE(window->rect().contains(automatic->geometry()));
    EXPECT_TRUE(window->rect().contains(panel->geometry()));
    type(namedChild<MaskedBox>(automatic, "TStart"), "0900");
    type(namedChild<MaskedBox>(automatic, "Spieldauer"), "25");
    namedChild<QRadioButton>(namedChild<QWidget>(automatic, "Option_getrennt"), "Option1")->click();
    button("Cmd_Zeitplan", automatic)->click();
    EXPECT_EQ(messages->last().text, QStringLiteral("Zeitplan eingetragen !"));
    EXPECT_FALSE(automatic->isVisible());
    EXPECT_TRUE(panel->isVisible()) << "the schedule panel stays open";
    EXPECT_FALSE(box('T', 1, 1)->isVisible()) << "with no round shown";
    EXPECT_EQ(stored("R1", "T_1"), QStringLiteral(" 1"));
    // With separate draws the rounds alternate, each 25 minutes after the one before: main round 1
    // at 0900, consolation round 1 at 0925, main round 2 at 0950 and consolation round 2 at 1015.
    EXPECT_EQ(stored("R1", "Z_1"), QStringLiteral("0900"));
    EXPECT_EQ(stored("R1", "Z_1", "D"), QStringLiteral("0925"));
    EXPECT_EQ(stored("R4", "Z_1", "D"), QStringLiteral("1015"));  // consolation round 2
    // Table 3 comes from the call in the fixture's constructor, padded to two places, and not from
    // the plan.
    EXPECT_EQ(stored("R5", "T_1"), QStringLiteral(" 3")) << "the called match keeps its table";
}

// The digits typed into the boxes must not be taken by the scanner box: the scanner is held
// while either panel is shown, and the right click on the panel only tells.
TEST_F(Ko16Panels, TheScannerIsHeldWhileAPanelIsOpen) {
    EXPECT_FALSE(platform::flags().scannerHeld());
    panel->open(7, u'H');
    EXPECT_TRUE(platform::flags().scannerHeld());
    button("Cmd_Automatik")->click();
    // The schedule panel is closed first on purpose: the hold has to survive until the second
    // panel closes too, whichever of them opened first.
    button("Cmd_Beenden")->click();
    EXPECT_TRUE(platform::flags().scannerHeld()) << "the automatic panel is still open";
    button("Cmd_beenden", panel->automatic())->click();
    EXPECT_FALSE(platform::flags().scannerHeld());

    panel->open(7, u'H');
    // The event is sent straight to the panel, so the check does not depend on where the mouse is.
    // The panel stays open to the end of the test, and the fixture's destructor takes it down.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(panel, &e);
    EXPECT_EQ(messages->last().text, QStringLiteral("Zeitplan Menü aktiv !\n\nRechts-Click erst "
                                                    "wieder aktiv wenn Zeitplan geschlossen !"));
    EXPECT_EQ(messages->last().timeoutMs, 1800);
}

}  // namespace
