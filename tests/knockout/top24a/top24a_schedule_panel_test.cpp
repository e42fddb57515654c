// The variant A schedule panel and its automatic panel driven through their named controls,
// over a real bracket table in a working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "knockout/common/masked_box.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/schedule_panel_controls.h"
#include "knockout/top24a/cont_zeitplan.h"
#include "knockout/top24a/cont_zp_autom.h"
#include "knockout/top24a/top24a_schedule_bracket.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "store/session.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

using knockout::MaskedBox;
using namespace knockout::top24a;
using platform::Answer;

namespace {

// The wording used when an edited round is left through a round button; %1 takes the round number,
// so arg(1) gives "Zeitplan von Runde 1    SPEICHERN ?". Closing the panel and switching the sex
// ask in other words, which their tests spell out in full.
const QString kRoundQuestion = QStringLiteral("Zeitplan von Runde %1    SPEICHERN ?");

// The variant A window as far as the panels see it: a window over whose draw they lie, its set
// of open tables and its shown sex.
class Top24aSchedulePanels : public ::testing::Test {
  protected:
    Top24aSchedulePanels() {
        window->resize(1270, 960);
        // The fixture keeps a plain pointer and never deletes the panel itself, so the pointer
        // must not be used once the window is gone.
        panel = new Cont_Zeitplan(bracket, window.get());
        QObject::connect(panel, &Cont_Zeitplan::closed, [this] { ++closedCount; });
        window->show();
        window->activateWindow();
        // Activation arrives through the event loop, so the constructor waits for it before a test
        // sends any input. A platform that never activates the window is reported here rather than
        // in some later step that depends on focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The flags outlive the fixture object, so they are put back to their defaults before the
        // test and again in the destructor; a scanner hold from one test would otherwise show up
        // in the next.
        platform::flags() = platform::ProgramFlags{};
    }
    ~Top24aSchedulePanels() override {
        // The bracket is declared after the window and would therefore be destroyed before it.
        // Resetting the window by hand takes it down while the bracket and the session still
        // exist.
        window.reset();
        platform::flags() = platform::ProgramFlags{};
    }

    // Without a second argument the search runs in the schedule panel. Controls of the automatic
    // panel need that panel passed in, as with its "Cmd_beenden", which differs from the schedule
    // panel's "Cmd_Beenden" in one letter's case.
    QPushButton* button(const char* member, QWidget* in = nullptr) {
        return namedChild<QPushButton>(in ? in : panel, member);
    }
    MaskedBox* box(char kind, int round, int k) { return scheduleBox(panel, kind, round, k); }
    static void type(MaskedBox* b, const char* keys) { typeIntoBox(b, keys); }
    QString path() const { return tmp.folder().tablePath(QStringLiteral("Top24a_KO")); }
    // Loads the file anew on every call, so the expectations see what was really stored and not a
    // copy held open by the session. A table kept in a variable does not follow later stores.
    store::Table table() const { return store::Table::load(path()); }
    // A draw on disk, open in the window's tables, with rows changed first.
    void drawWith(const std::function<void(store::Table&)>& change) {
        // The order matters: the changed rows must be saved before the session opens the table,
        // because the session finds it by name in the folder. Records are counted from 1 in these
        // tests and rows from 0, hence the "n - 1" in the calls.
        store::Table t = knockout::engine::buildTop24aTable(path());
        change(t);
        t.save();
        session.open(QStringLiteral("Top24a_KO"));
    }
    int visiblePairs(int round) {
        int n = 0;
        // A bool adds 0 or 1 to the count. Qt reports a widget as visible only if its ancestors
        // are shown too, so with the panel closed the result is 0 whatever the round holds.
        for (int k = 1; k <= pairCount(round); ++k) n += box('T', round, k)->isVisible();
        return n;
    }

    // Members are built in the order of declaration: the folder before the session that is opened
    // on it, and the session before the bracket that reads through it. The constructor body, which
    // creates the panel, runs after all of them.
    platform::ScopedMessages messages;
    TempFolder tmp;
    store::Session session{tmp.folder()};
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Top24aBracket bracket{session};
    Cont_Zeitplan* panel = nullptr;
    int closedCount = 0;
};

// Checks the fixed texts first, then the state before any round is chosen, then a round shown with
// no table in the folder.
TEST_F(Top24aSchedulePanels, ControlsWithTheirCaptions) {
    panel->open();
    const std::pair<const char*, const char*> captions[] = {
        {"Cmd_Runde1", "Runde 1"},
        {"Cmd_Runde4", "Runde 4"},
        {"Cmd_Beenden", "Zurück zum Hauptmenü"},
        {"Cmd_Save", "Speichern"},
        {"Cmd_Automatik", "Zeitplan-Automatik"}};
    for (const auto& [member, caption] : captions)
        EXPECT_EQ(button(member)->text(), QString::fromUtf8(caption)) << member;
    EXPECT_EQ(button("Cmd_Runde2")->toolTip(),
              QStringLiteral("Änderungen Zeitplan für noch ausstehende Spiele."));
    EXPECT_EQ(button("Cmd_Save")->toolTip(),
              QStringLiteral("Speichern der Zeitplan-Änderungen.  (Anzeige Zeitplan im Ausdruck "
                             "KO-Felder)."));
    // The absent names mark the upper bounds: there is no fifth round, round 4 ends at pair 8 and
    // round 3 at pair 12. findChild answers a missing name with a null pointer, which is what is
    // expected here.
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("Cmd_Runde5")), nullptr);
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("T4x9")), nullptr);
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("T3x13")), nullptr);
    for (int r = 1; r <= kScheduleRounds; ++r)
        EXPECT_EQ(visiblePairs(r), 0) << "hidden until a round is shown";
    // Without a bracket table every pair of the round is shown, blank.
    button("Cmd_Runde4")->click();
    EXPECT_EQ(visiblePairs(4), 8);
    // The text of a box includes the fixed part of its mask: "T " and two blanks for the table
    // number, and a colon between two blank pairs for the time.
    EXPECT_EQ(box('T', 4, 8)->text(), QStringLiteral("T   "));
    EXPECT_EQ(box('Z', 4, 8)->text(), QStringLiteral("  :  "));
    EXPECT_EQ(namedChild<QLabel>(panel, "L4x8")->text(), QStringLiteral("<"));
    // The shown round is marked by the colour of its button, magenta against black for the others.
    EXPECT_EQ(button("Cmd_Runde4")->styleSheet(), QStringLiteral("color: rgb(255, 0, 255);"));
    EXPECT_EQ(button("Cmd_Runde1")->styleSheet(), QStringLiteral("color: black;"));
    EXPECT_EQ(namedChild<QLabel>(panel, "M4x1")->text(), QStringLiteral("S8 – S24  (Platz 5/6)"));
}

// The first and last box of the schedule edit the rows of the shown sex, and storing builds
// the missing draw first.
TEST_F(Top24aSchedulePanels, TheBoxesEditTheRowsOfTheShownSex) {
    struct Case {
        bool women;
        int round, k, row;
        const char* table;
    };
    // The women's rows lie 64 behind the men's: pair 1 of round 1 is record 1 or 65, pair 8 of
    // round 4 is record 61 or 125. Each case types its own table number, so a value that lands in
    // the wrong row cannot pass for the right one.
    const Case cases[] = {{false, 1, 1, 1, "11"},
                          {false, 4, 8, 61, "12"},
                          {true, 1, 1, 65, "21"},
                          {true, 4, 8, 125, "22"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        panel->enterSex(c.women);
        panel->open();
        button(QStringLiteral("Cmd_Runde%1").arg(c.round).toLatin1().constData())->click();
        type(box('T', c.round, c.k), c.table);
        type(box('Z', c.round, c.k), "1245");
        // Clears the notices of the earlier cases, since the same panel and recorder serve all
        // four.
        messages->clear();
        button("Cmd_Save")->click();
        EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
        EXPECT_EQ(messages->last().timeoutMs, 1500);
        const store::Table t = table();
        // The folder starts without a table, so the first store has to create the whole draw, 64
        // records for each sex, and not just the edited row.
        EXPECT_EQ(t.recordCount(), 128);
        EXPECT_EQ(t.text(c.row - 1, "T_1"), QString::fromLatin1(c.table));
        EXPECT_EQ(t.text(c.row - 1, "Z_1"), QStringLiteral("1245"));
        // Turns the 1-based record into the 0-based row of the other sex: record 1 gives row 64,
        // which is record 65, and record 125 gives 188 % 128 = 60, which is record 61.
        EXPECT_NE(t.text((c.row + 63) % 128, "T_1"), QString::fromLatin1(c.table))
            << "the other sex's row";
    }
}

// A change marks its own round only; storing writes the shown pairs whose match is still
// pending, values round-trip as stored, and a second store without a change does nothing.
TEST_F(Top24aSchedulePanels, StoreWritesThePendingPairsOfTheMarkedRound) {
    // Pair k of round 2 starts out at records 2, 6, 10, 14 and 18 for k = 1 to 5. The first has a
    // full plan, the second a table without a time, the third is called, and the other two are
    // left blank.
    drawWith([](store::Table& t) {
        t.setText(2 - 1, "T_1", QStringLiteral(" 5"));
        t.setText(2 - 1, "Z_1", QStringLiteral("0930"));
        t.setText(6 - 1, "T_1", QStringLiteral("05"));
        t.setText(10 - 1, "Gew", QStringLiteral("<Tisch: 3"));
        t.setText(10 - 1, "T_1", QStringLiteral(" 3"));
    });
    panel->open();
    button("Cmd_Runde2")->click();
    EXPECT_EQ(visiblePairs(2), 11) << "the called match S4 is hidden";
    EXPECT_FALSE(box('T', 2, 3)->isVisible());
    // The stored number appears behind the "T " unchanged, so " 5" gives "T  5" while "05" gives
    // "T 05". The two spellings must stay distinct, or storing the round would rewrite rows nobody
    // edited.
    EXPECT_EQ(box('T', 2, 1)->text(), QStringLiteral("T  5"));
    EXPECT_EQ(box('Z', 2, 1)->text(), QStringLiteral("09:30"));
    EXPECT_EQ(box('T', 2, 2)->text(), QStringLiteral("T 05"));
    // Editing one pair marks the whole round, so the store also passes over the untouched pairs.
    // That is why their rows are compared afterwards.
    type(box('T', 2, 5), "12");
    EXPECT_TRUE(panel->state().marked(2));
    for (int r : {1, 3, 4}) EXPECT_FALSE(panel->state().marked(r)) << r;
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
    store::Table t = table();
    EXPECT_EQ(t.text(18 - 1, "T_1"), QStringLiteral("12"));
    EXPECT_EQ(t.text(2 - 1, "T_1"), QStringLiteral(" 5"));
    EXPECT_EQ(t.text(2 - 1, "Z_1"), QStringLiteral("0930"));
    EXPECT_EQ(t.text(6 - 1, "T_1"), QStringLiteral("05"));
    EXPECT_EQ(t.text(10 - 1, "T_1"), QStringLiteral(" 3")) << "the called match keeps its plan";
    EXPECT_TRUE(t.isBlank(14 - 1, "T_1")) << "an empty plan stays empty";
    EXPECT_TRUE(t.isBlank(14 - 1, "Z_1"));
    EXPECT_FALSE(panel->state().marked(2));
    // The first store removed the mark, so this click finds nothing to write and the count stays
    // at the one earlier notice.
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->count(), 1) << "a second store shows no notice";
}

// A winner's name in "Gew" takes a pair off the panel just as a call does. Only the men's rows are
// filled, so the women's rows serve as the counter-check.
TEST_F(Top24aSchedulePanels, ARoundOfDecidedMatchesShowsNoPair) {
    drawWith([](store::Table& t) {
        // scheduleRoundRows gives the men's records counted from 1; the women's would need
        // kWomenOffset added.
        for (int row : scheduleRoundRows(4)) t.setText(row - 1, "Gew", QStringLiteral("Name"));
    });
    panel->open();
    button("Cmd_Runde4")->click();
    EXPECT_EQ(visiblePairs(4), 0);
    // No round button is pressed here: entering the other sex must itself show round 4 again from
    // that sex's rows.
    panel->enterSex(true);
    EXPECT_EQ(visiblePairs(4), 8) << "the women's round is pending";
}

// Yes stores, No drops the typing and keeps the mark, so the question comes again; the shown
// round's own button asks too and reloads the round.
TEST_F(Top24aSchedulePanels, TheQuestionWhenARoundIsLeft) {
    panel->open();
    button("Cmd_Runde1")->click();
    type(box('Z', 1, 1), "0800");
    // The answer has to be queued before the click, because the question is raised and answered
    // while the click is being handled.
    messages->script(Answer::No);
    button("Cmd_Runde2")->click();
    ASSERT_EQ(messages->count(), 1);
    const platform::Message q = messages->last();
    EXPECT_EQ(q.text, kRoundQuestion.arg(1));
    EXPECT_EQ(q.title, QStringLiteral("Eingaben wurden nicht gespeichert !"));
    EXPECT_EQ(q.icon, platform::Icon::Stop);
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, Answer::Yes);
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Top24a_KO"))) << "No writes nothing";
    EXPECT_EQ(visiblePairs(2), 12);

    // Round 1 still carries its mark, yet the click asks nothing, since the question depends on
    // the round being left, and that is round 2.
    button("Cmd_Runde1")->click();
    EXPECT_EQ(messages->count(), 1) << "round 2 is not edited";
    EXPECT_EQ(box('Z', 1, 1)->text(), QStringLiteral("  :  ")) << "the typing was dropped";
    type(box('Z', 1, 1), "0815");
    messages->script(Answer::Yes);
    button("Cmd_Runde1")->click();
    // mid(1) skips the question already answered with No, leaving the new question and the notice
    // of the store that follows Yes.
    EXPECT_EQ(messages->texts().mid(1),
              (QStringList{kRoundQuestion.arg(1), QStringLiteral("Erledigt !")}));
    EXPECT_EQ(table().text(0, "Z_1"), QStringLiteral("0815"));
    EXPECT_EQ(box('Z', 1, 1)->text(), QStringLiteral("08:15")) << "reloaded from the table";
}

// Closing asks with the places; No keeps the typing and the mark, and after reopening
// "Speichern" stores it.
TEST_F(Top24aSchedulePanels, CloseWithNoKeepsTheTyping) {
    panel->open();
    button("Cmd_Runde3")->click();
    type(box('T', 3, 12), "24");
    messages->script(Answer::No);
    button("Cmd_Beenden")->click();
    ASSERT_EQ(messages->count(), 1);
    // The closing question adds the range of places, so kRoundQuestion does not fit here.
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Zeitplan von Runde 3  (Platz 1-24)   SPEICHERN ?"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(closedCount, 1);
    panel->open();
    // Reopening must not reload the boxes: no table has been stored yet, so "24" can only come
    // from the typing that was kept.
    EXPECT_EQ(box('T', 3, 12)->text(), QStringLiteral("T 24"));
    // No further typing comes before this click, so the store works only because the mark outlived
    // the closing. Pair 12 of round 3 is record 63.
    button("Cmd_Save")->click();
    EXPECT_EQ(table().text(63 - 1, "T_1"), QStringLiteral("24"));
}

// The sex switch asks its own question and stores for the sex shown so far; the round is then
// shown for the other sex. After No the round's own question comes, and its Yes stores nothing.
TEST_F(Top24aSchedulePanels, TheSexSwitch) {
    drawWith([](store::Table& t) { t.setText(65 - 1, "T_1", QStringLiteral("11")); });
    panel->open();
    button("Cmd_Runde1")->click();
    type(box('T', 1, 1), "03");
    messages->script(Answer::Yes);
    // The switch takes two steps in a fixed order: leaveSex settles the typing while the old sex
    // is still current, and enterSex then shows the round for the new one. Swapping them would
    // store the men's "03" in the women's row.
    ASSERT_TRUE(panel->leaveSex());
    panel->enterSex(true);
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    "
                                          "SPEICHERN ?"),
                           QStringLiteral("Erledigt !")}));
    EXPECT_EQ(table().text(0, "T_1"), QStringLiteral("03")) << "stored for the men";
    EXPECT_EQ(box('T', 1, 1)->text(), QStringLiteral("T 11")) << "the women's round shown";
    // The background of the boxes shows the operator which sex is being edited; the men's colour
    // is checked after switching back.
    EXPECT_EQ(box('T', 1, 1)->palette().color(QPalette::Base), QColor(255, 222, 200));

    messages->clear();
    type(box('T', 1, 2), "04");
    // The answers are used up in order, No for the question of the sex switch and Yes for the
    // question of the round that follows it.
    messages->script({Answer::No, Answer::Yes});
    ASSERT_TRUE(panel->leaveSex());
    panel->enterSex(false);
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    "
                                          "SPEICHERN ?"),
                           kRoundQuestion.arg(1), QStringLiteral("Erledigt !")}));
    const store::Table t = table();
    // Pair 2 of round 1 is record 3 for the men and 67 for the women. Both are checked, so the
    // dropped "04" can have reached neither sex.
    EXPECT_TRUE(t.isBlank(3 - 1, "T_1"));
    EXPECT_TRUE(t.isBlank(67 - 1, "T_1"));
    EXPECT_EQ(box('T', 1, 1)->palette().color(QPalette::Base), QColor(255, 255, 185));
    EXPECT_FALSE(panel->state().marked(1));
}

// The program's own check of a typed time: an impossible one is refused, nothing is stored and
// the window stays on its sex.
TEST_F(Top24aSchedulePanels, AnImpossibleTimeIsRefused) {
    panel->open();
    button("Cmd_Runde1")->click();
    type(box('Z', 1, 2), "2599");
    messages->script(Answer::Yes);
    // A false result means the switch must not go on, so enterSex is not called. Yes alone is not
    // enough; the store has to succeed as well.
    EXPECT_FALSE(panel->leaveSex());
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“ gibt es nicht")))
        << messages->last().text.toStdString();
    EXPECT_TRUE(table().isBlank(3 - 1, "Z_1"));
    EXPECT_TRUE(panel->state().marked(1));
    EXPECT_EQ(box('Z', 1, 2)->text(), QStringLiteral("25:99")) << "the typing stays to mend";
}

TEST_F(Top24aSchedulePanels, TheRightClickShowsTheNotice) {
    panel->open();
    button("Cmd_Runde1")->click();
    QWidget* caption = namedChild<QWidget>(panel, "M1x1");
    // The event carries a local and a global position, so the point is mapped to the screen.
    // sendEvent delivers at once and does not take ownership, which allows an event on the stack.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), caption->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(caption, &e);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Zeitplan Menü aktiv !\n\nRechts-Click erst wieder aktiv wenn "
                             "Zeitplan geschlossen !"));
    EXPECT_EQ(messages->last().timeoutMs, 1800);
}

// Both panels hold the scanner, so whichever closes last has to release it. The schedule panel is
// closed first here, because a plain flag cleared by either panel would already fail at that
// point.
TEST_F(Top24aSchedulePanels, ThePanelsHoldTheScannerWhileOpen) {
    Cont_ZpAutom* automatic = panel->automatic();
    EXPECT_FALSE(platform::flags().scannerHeld());
    panel->open();
    EXPECT_TRUE(platform::flags().scannerHeld());
    button("Cmd_Automatik")->click();
    button("Cmd_Beenden")->click();
    EXPECT_TRUE(platform::flags().scannerHeld()) << "the automatic panel is still open";
    button("Cmd_beenden", automatic)->click();
    EXPECT_FALSE(automatic->isVisible());
    EXPECT_FALSE(platform::flags().scannerHeld());
}

// Women first, separately: the plan reaches the table, the called match keeps its values, the
// typing in the schedule panel is dropped and the panel shows no pair.
TEST_F(Top24aSchedulePanels, TheAutomaticPanel) {
    drawWith([](store::Table& t) {
        // Record 73 is a women's match already called to table 9, and record 8 belongs to no match
        // of the schedule. Their values differ from anything the plan would enter, so overwriting
        // them would show.
        t.setText(73 - 1, "Gew", QStringLiteral("<Tisch: 9"));
        t.setText(73 - 1, "T_1", QStringLiteral(" 9"));
        t.setText(73 - 1, "Z_1", QStringLiteral("0905"));
        t.setText(8 - 1, "T_1", QStringLiteral("77"));
    });
    panel->open();
    button("Cmd_Runde2")->click();
    type(box('T', 2, 1), "09");
    button("Cmd_Automatik")->click();
    Cont_ZpAutom* a = panel->automatic();
    ASSERT_TRUE(a->isVisible());
    EXPECT_TRUE(panel->isVisible()) << "the schedule panel stays";
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Zeitplan Automatik"},
        {"Label2", "Turnierstart:"},
        {"Label3", "Zeit pro Spiel:"},
        {"Label4", "Turnierbeginn mit Tisch 1- .. "}};
    for (const auto& [member, text] : labels)
        EXPECT_EQ(namedChild<QLabel>(a, member)->text(), QString::fromUtf8(text)) << member;
    // Both groups name their buttons Option1 and Option2, so each is looked up inside its own
    // group; a search from the panel would be ambiguous.
    QWidget* sexes = namedChild<QWidget>(a, "Option_mw");
    QWidget* sharing = namedChild<QWidget>(a, "Option_getrennt");
    EXPECT_EQ(namedChild<QRadioButton>(sexes, "Option1")->text(), QStringLiteral("mänl"));
    EXPECT_TRUE(namedChild<QRadioButton>(sexes, "Option1")->isChecked());
    EXPECT_EQ(namedChild<QRadioButton>(sharing, "Option1")->text(),
              QStringLiteral("m/w  starten getrennt.             ( T1-T12 )"));
    EXPECT_TRUE(namedChild<QRadioButton>(sharing, "Option1")->isChecked());
    EXPECT_EQ(namedChild<QRadioButton>(sharing, "Option2")->text(),
              QStringLiteral("m/w       \"   gleichzeitig.  (T1-T12  u.  T13-T24)"));
    auto* start = namedChild<MaskedBox>(a, "TStart");
    auto* minutes = namedChild<MaskedBox>(a, "Spieldauer");
    EXPECT_EQ(start->text(), QStringLiteral("  :  ")) << "no default";
    EXPECT_EQ(minutes->text(), QStringLiteral("00:  "));

    type(start, "1000");
    // The hour part of the duration is fixed at "00:" by the mask, so the two digits typed are the
    // minutes.
    type(minutes, "15");
    namedChild<QRadioButton>(sexes, "Option2")->click();
    button("Cmd_Zeitplan", a)->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Zeitplan eingetragen !")})
        << "the typing in the schedule panel is dropped without a question";
    EXPECT_EQ(messages->last().icon, platform::Icon::Question);
    EXPECT_EQ(messages->last().timeoutMs, 2000);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(visiblePairs(2), 0);
    EXPECT_FALSE(panel->state().marked(2));
    const store::Table t = table();
    // With 15 minutes a match and the women first, the sexes take turns: women's round 1 at 10:00,
    // men's at 10:15, and so on. Women's round 4 comes after six such steps, 10:00 + 6 x 15
    // minutes = 11:30.
    EXPECT_EQ(t.text(65 - 1, "Z_1"), QStringLiteral("1000"));
    EXPECT_EQ(t.text(103 - 1, "T_1"), QStringLiteral("12"));
    EXPECT_EQ(t.text(1 - 1, "Z_1"), QStringLiteral("1015"));
    EXPECT_EQ(t.text(125 - 1, "Z_1"), QStringLiteral("1130"));
    EXPECT_EQ(t.text(73 - 1, "T_1"), QStringLiteral(" 9")) << "the called match";
    EXPECT_EQ(t.text(73 - 1, "Z_1"), QStringLiteral("0905"));
    EXPECT_EQ(t.text(8 - 1, "T_1"), QStringLiteral("77")) << "no match of the schedule";
    // The panel shows no pair after the plan is written, so a round has to be chosen again before
    // its boxes hold the new values.
    button("Cmd_Runde1")->click();
    EXPECT_EQ(box('T', 1, 1)->text(), QStringLiteral("T  1"));
    EXPECT_EQ(box('Z', 1, 1)->text(), QStringLiteral("10:15"));
    button("Cmd_Automatik")->click();
    EXPECT_EQ(start->text(), QStringLiteral("10:00")) << "the inputs keep their values";
}

// With every match called or decided nothing is written; an impossible start is refused and
// leaves the panel open to mend.
TEST_F(Top24aSchedulePanels, TheAutomaticPanelWritesNothingOrRefuses) {
    panel->open();
    button("Cmd_Automatik")->click();
    Cont_ZpAutom* a = panel->automatic();
    type(namedChild<MaskedBox>(a, "TStart"), "2599");
    button("Cmd_Zeitplan", a)->click();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“")));
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Top24a_KO")));

    // The draw is created only now, since the refused start above had to be seen leaving the
    // folder without a table.
    drawWith([](store::Table& t) {
        for (int r = 1; r <= kScheduleRounds; ++r)
            for (int row : scheduleRoundRows(r))
                for (int offset : {0, kWomenOffset})
                    t.setText(offset + row - 1, "Gew", QStringLiteral("Name"));
    });
    // Reading inside a lambda closes the file before the panel works on the table.
    const QByteArray before = [&] {
        QFile f(path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    type(namedChild<MaskedBox>(a, "TStart"), "0900");
    button("Cmd_Zeitplan", a)->click();
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Turnier schon beendet, kein Eintrag mehr möglich !"));
    EXPECT_FALSE(a->isVisible());
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing the bytes covers every record and field at once, not just the plan columns.
    EXPECT_EQ(f.readAll(), before);
}

}  // namespace
