// The schedule panel and the automatic panel driven through their named controls, over a real
// bracket table in a working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "knockout/common/masked_box.h"
#include "knockout/common/window_prompts.h"
#include "knockout/top48/cont_zeitplan.h"
#include "knockout/top48/cont_zp_autom.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "store/session.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

using knockout::MaskedBox;
using namespace knockout::top48;
using platform::Answer;

namespace {

// The Top48 window as far as the panels see it: a window over whose draw they lie, its set of
// open tables and its shown part.
class SchedulePanels : public ::testing::Test {
  protected:
    // The window is shown and made active before a test runs because the boxes take typed keys
    // only with the focus. The flags belong to the whole program, so each test starts from fresh
    // ones.
    SchedulePanels() {
        window->resize(1270, 960);
        panel = new Cont_Zeitplan(bracket, window.get());
        QObject::connect(panel, &Cont_Zeitplan::closed, [this] { ++closedCount; });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        platform::flags() = platform::ProgramFlags{};
    }
    // Dropping the window first deletes the panel, its child, while the bracket and the session it
    // works on still exist; left to the members' own order, the bracket would go before the
    // window. The flags are reset last, since a panel that goes away still changes the scanner
    // hold.
    ~SchedulePanels() override {
        window.reset();
        platform::flags() = platform::ProgramFlags{};
    }

    // Without a second argument the button is looked up below the schedule panel. The automatic
    // panel's buttons need that panel, or a group inside it, passed in.
    QPushButton* button(const char* member, QWidget* in = nullptr) {
        return namedChild<QPushButton>(in ? in : panel, member);
    }
    MaskedBox* box(char kind, int round, int k, QWidget* in = nullptr) {
        // Round 1, pair 3 of kind T gives the name "T1x3". The bytes stay in a local variable so
        // that the pointer from constData() is valid during the lookup.
        const QByteArray member =
            QStringLiteral("%1%2x%3").arg(QLatin1Char(kind)).arg(round).arg(k).toLatin1();
        return namedChild<MaskedBox>(in ? in : panel, member.constData());
    }
    // Clicks into the box and types there, as the operator does.
    static void type(MaskedBox* b, const char* keys) {
        // The click lands 3 pixels from the left edge, so a box that already has the focus is
        // typed over from its first position as well.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
        QTest::keyClicks(b, QString::fromLatin1(keys));
    }
    // Loads the table from its file at each call, so it shows what was really saved. A copy taken
    // before a save does not follow it.
    store::Table table() const {
        return store::Table::load(tmp.folder().tablePath(QStringLiteral("Top48")));
    }
    // Counts the T boxes alone, one for each pair. isVisible() also depends on the parents, so a
    // closed panel gives 0 whichever round was on show.
    int visiblePairs(int round) {
        int n = 0;
        for (int k = 1; k <= pairCount(round); ++k) n += box('T', round, k)->isVisible();
        return n;
    }

    platform::ScopedMessages messages;
    // The order of these members matters: the session needs the folder, the prompts need the
    // window, and the bracket takes the session and calls back into the prompts.
    TempFolder tmp;
    store::Session session{tmp.folder()};
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    knockout::WindowPrompts prompts{window.get()};
    // Counts the new draws reported by the bracket, which shows whether a save had to build the
    // table first.
    int built = 0;
    SessionBracket bracket{
        session, [this](const knockout::engine::Question& q) { return prompts.confirm(q); },
        [this](const knockout::engine::NewDraw&) { ++built; }};
    // Owned by the window through Qt's parent link, so it must not be deleted here and is gone
    // after window.reset().
    Cont_Zeitplan* panel = nullptr;
    int closedCount = 0;
};

// No round is shown at first, yet the boxes of each round already exist and can be read while
// hidden.
TEST_F(SchedulePanels, ControlsWithTheirCaptions) {
    panel->open();
    const std::pair<const char*, const char*> captions[] = {
        {"Cmd_Runde1", "Runde 1"},
        {"Cmd_Runde5", "Runde 5"},
        {"Cmd_Beenden", "Zurück zum Hauptmenü"},
        {"Cmd_Save", "Speichern"},
        {"Cmd_Automatik", "Zeitplan-Automatik"}};
    for (const auto& [member, caption] : captions)
        EXPECT_EQ(button(member)->text(), QString::fromUtf8(caption)) << member;
    EXPECT_EQ(button("Cmd_Runde3")->toolTip(),
              QStringLiteral("Änderungen Zeitplan für noch ausstehende Spiele."));
    EXPECT_EQ(button("Cmd_Save")->toolTip(),
              QStringLiteral("Speichern der Zeitplan-Änderungen.  (Anzeige Zeitplan im Ausdruck "
                             "KO-Felder)."));
    EXPECT_EQ(button("Cmd_Automatik")->toolTip(),
              QStringLiteral("Automatisches eintragen des Zeitplans."));
    namedChild<QWidget>(panel, "Cmd_Group");
    namedChild<QWidget>(panel, "Cmd_Shape");
    // 48 pairs, all hidden until a round is shown; rounds 4 and 5 have only 8 and 4.
    for (int r = 1; r <= kRounds; ++r) {
        // Rounds 1 to 3 have 12 pairs each, so 3 x 12 + 8 + 4 gives the 48.
        for (int k = 1; k <= pairCount(r); ++k) {
            EXPECT_FALSE(box('T', r, k)->isVisible());
            // An empty box still shows its fixed characters: "T" and a space before two blank
            // positions, or a colon between two pairs of blanks.
            EXPECT_EQ(box('T', r, k)->text(), QStringLiteral("T   "));
            EXPECT_EQ(box('Z', r, k)->text(), QStringLiteral("  :  "));
            EXPECT_EQ(namedChild<QLabel>(
                          panel, QStringLiteral("L%1x%2").arg(r).arg(k).toLatin1().constData())
                          ->text(),
                      QStringLiteral("<"));
        }
    }
    // The first name past the end of rounds 4 and 5: their pairs stop at 8 and 4.
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("T4x9")), nullptr);
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("T5x5")), nullptr);
    button("Cmd_Runde4")->click();
    EXPECT_EQ(visiblePairs(4), 8);
    EXPECT_EQ(visiblePairs(1), 0);
}

// Typed, saved, shown again: the values come back from the table as they were stored.
TEST_F(SchedulePanels, EnterSaveAndReload) {
    panel->open();
    button("Cmd_Runde1")->click();
    EXPECT_EQ(visiblePairs(1), 12);
    type(box('T', 1, 3), "05");
    type(box('Z', 1, 3), "0945");
    // The leading blank counts as a typed position, so the 7 lands in the second one and is stored
    // as " 7", not as "7 ".
    type(box('T', 1, 4), " 7");
    EXPECT_EQ(box('T', 1, 3)->text(), QStringLiteral("T 05"));
    EXPECT_EQ(box('Z', 1, 3)->text(), QStringLiteral("09:45"));
    // The mark stands for typing not yet saved, and the question on leaving a round depends on it.
    EXPECT_TRUE(panel->state().marked(1));
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
    EXPECT_EQ(built, 1) << "the missing draw was built first";
    store::Table t = table();
    // A pair of round 1 takes two records and its schedule stands in the first: pair 3 is record 2
    // x 3 - 1 = 5, pair 4 is record 7. The table counts from 0, hence the "- 1".
    EXPECT_EQ(t.text(5 - 1, "T_1"), QStringLiteral("05"));
    EXPECT_EQ(t.text(5 - 1, "Z_1"), QStringLiteral("0945"));
    EXPECT_EQ(t.text(7 - 1, "T_1"), QStringLiteral(" 7"));

    button("Cmd_Runde2")->click();
    EXPECT_EQ(messages->count(), 1) << "nothing unsaved, no question";
    // Round 1 is filled from the table again, so this proves the way back from the stored "0945"
    // to "09:45". The time of pair 4 was never typed and comes back blank.
    button("Cmd_Runde1")->click();
    EXPECT_EQ(box('T', 1, 3)->text(), QStringLiteral("T 05"));
    EXPECT_EQ(box('Z', 1, 3)->text(), QStringLiteral("09:45"));
    EXPECT_EQ(box('T', 1, 4)->text(), QStringLiteral("T  7"));
    EXPECT_EQ(box('Z', 1, 4)->text(), QStringLiteral("  :  "));
}

// The box accepts digits without judging the time; the range is checked when saving. A refused
// save must leave both the record and the typing as they were.
TEST_F(SchedulePanels, AnImpossibleTimeIsRefusedAndNotStored) {
    panel->open();
    button("Cmd_Runde1")->click();
    type(box('Z', 1, 2), "2599");
    button("Cmd_Save")->click();
    // An assertion that stops the test, because last() below needs a message to be there.
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“ gibt es nicht")))
        << messages->last().text.toStdString();
    EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
    // Pair 2 of round 1 is record 3, index 2.
    EXPECT_TRUE(table().isBlank(3 - 1, "Z_1"));
    EXPECT_EQ(box('Z', 1, 2)->text(), QStringLiteral("25:99")) << "the typing stays to mend";
    // Mended, it is stored.
    type(box('Z', 1, 2), "1530");
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->last().text, QStringLiteral("Erledigt !"));
    EXPECT_EQ(table().text(3 - 1, "Z_1"), QStringLiteral("1530"));
}

TEST_F(SchedulePanels, TheBoxesTakeOnlyWhatTheirMasksAllow) {
    panel->open();
    button("Cmd_Runde1")->click();
    // Keys that change nothing leave the round unmarked.
    type(box('Z', 1, 5), "x");
    // Both keys meet positions that are already blank, so the text stays the same.
    QTest::keyClick(box('Z', 1, 5), Qt::Key_Delete);
    QTest::keyClick(box('Z', 1, 5), Qt::Key_Backspace);
    // The mark follows a change of the text, not the key presses; otherwise a stray key would
    // bring up the save question.
    EXPECT_FALSE(panel->state().marked(1));
    MaskedBox* t = box('T', 1, 1);
    type(t, "a5x");
    // The "a" is refused without using up a position, the 5 takes the first one, and the "x" is
    // refused as well.
    EXPECT_EQ(t->text(), QStringLiteral("T 5 "));
    type(t, "123");
    // Typing overwrites: 1 replaces the 5, 2 fills the second position, and for 3 there is no
    // position left.
    EXPECT_EQ(t->text(), QStringLiteral("T 12")) << "two positions only";
    QTest::keyClick(t, Qt::Key_Backspace);
    // The cursor stands behind the 2, so that position is blanked and the text keeps its four
    // characters.
    EXPECT_EQ(t->text(), QStringLiteral("T 1 ")) << "a position is blanked, not removed";
    // The click that gives the focus starts at the first position, wherever it hits the box.
    MaskedBox* fresh = box('T', 1, 2);
    QTest::mouseClick(fresh, Qt::LeftButton, {}, QPoint(fresh->width() - 3, fresh->height() / 2));
    QTest::keyClicks(fresh, QStringLiteral("7"));
    EXPECT_EQ(fresh->text(), QStringLiteral("T 7 "));
    MaskedBox* z = box('Z', 1, 1);
    type(z, "9:30");
    // The 9 fills the first hour position; the colon then leaves the second one blank, so 30 goes
    // to the minutes.
    EXPECT_EQ(z->text(), QStringLiteral("9 :30")) << "the colon skips to the minutes";
    z->selectAll();
    // With the whole text selected, an ordinary line edit would now be empty.
    QTest::keyClick(z, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(z->text(), QStringLiteral("9 :30")) << "cutting would break the form";
}

// The question when the edited round is left: Yes saves, No drops the typing but keeps the
// mark, so the question comes again when the round is left once more.
TEST_F(SchedulePanels, TheSaveQuestionWhenARoundIsLeft) {
    panel->open();
    button("Cmd_Runde1")->click();
    type(box('Z', 1, 1), "0800");
    // The answer is set before the click, because the question is asked and answered while click()
    // is still running.
    messages->script(Answer::No);
    button("Cmd_Runde2")->click();
    ASSERT_EQ(messages->count(), 1);
    const platform::Message q = messages->last();
    EXPECT_EQ(q.text, QStringLiteral("Zeitplan von Runde 1  (Platz 1-24)   SPEICHERN ?"));
    EXPECT_EQ(q.title, QStringLiteral("Eingaben wurden nicht gespeichert !"));
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, Answer::Yes);
    // No does not hold the round: the next one is shown all the same.
    EXPECT_EQ(visiblePairs(2), 12);
    EXPECT_FALSE(session.isOpen(QStringLiteral("top48"))) << "No writes nothing";

    button("Cmd_Runde1")->click();
    // Round 1 still carries its mark, but only the round being left counts, and round 2 was not
    // typed into.
    EXPECT_EQ(messages->count(), 1) << "round 2 is not edited";
    EXPECT_EQ(box('Z', 1, 1)->text(), QStringLiteral("  :  ")) << "the typing was dropped";
    type(box('Z', 1, 1), "0815");
    messages->script(Answer::Yes);
    button("Cmd_Runde3")->click();
    // The first message is the question answered with No above, so the comparison starts at the
    // second.
    EXPECT_EQ(messages->texts().mid(1),
              (QStringList{QStringLiteral("Zeitplan von Runde 1  (Platz 1-24)   SPEICHERN ?"),
                           QStringLiteral("Erledigt !")}));
    EXPECT_EQ(table().text(0, "Z_1"), QStringLiteral("0815"));
    EXPECT_EQ(visiblePairs(3), 12);
}

// Closing with No keeps the typing and the mark: after reopening "Speichern" stores it.
TEST_F(SchedulePanels, BackWithNoKeepsTheTyping) {
    panel->open();
    button("Cmd_Runde5")->click();
    type(box('T', 5, 4), "16");
    // With No the panel still closes; the answer decides only about saving.
    messages->script(Answer::No);
    button("Cmd_Beenden")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(closedCount, 1);
    panel->open();
    // Opening again does not read the round from the table, or the unsaved 16 would be gone.
    EXPECT_EQ(box('T', 5, 4)->text(), QStringLiteral("T 16"));
    button("Cmd_Save")->click();
    // The mark outlived the closing, so the save reaches the table: pair 4 of round 5 is record
    // 75.
    EXPECT_EQ(table().text(75 - 1, "T_1"), QStringLiteral("16"));
}

// The view switch asks its own question and saves into the part shown so far; the round is
// then shown for the new part.
TEST_F(SchedulePanels, TheViewSwitchAsksAndShowsTheRoundForTheNewPart) {
    // The draw must exist first so that a value can be planted in the part that is shown later.
    ASSERT_NE(bracket.ensure().table, nullptr);
    {
        store::Table* t = bracket.open();
        // The men's lower half starts 80 records after the upper half, so its first pair is record
        // 81, index 80.
        t->setText(80 + 1 - 1, "T_1", QStringLiteral("11"));
        t->save();
    }
    panel->open();
    button("Cmd_Runde1")->click();
    type(box('T', 1, 1), "03");
    messages->script(Answer::Yes);
    // leavePart() comes first, while the panel still points at the old part, so that a save goes
    // there. Its false means the switch must not go on to enterPart().
    ASSERT_TRUE(panel->leavePart());
    panel->enterPart({Sex::Men, Half::Lower});
    // The save cleared the mark, so showing the round for the new part brings no second question.
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    "
                                          "SPEICHERN ?"),
                           QStringLiteral("Erledigt !")}));
    EXPECT_EQ(table().text(0, "T_1"), QStringLiteral("03")) << "saved into places 1-24";
    EXPECT_EQ(box('T', 1, 1)->text(), QStringLiteral("T 11")) << "places 25-48 shown";
    EXPECT_EQ(visiblePairs(1), 12);

    // No drops the typing; the round's own question comes again, and its yes writes nothing.
    messages->clear();
    type(box('T', 1, 2), "04");
    // The answers are used up in order: No goes to the switch's question, Yes to the round's own.
    messages->script({Answer::No, Answer::Yes});
    ASSERT_TRUE(panel->leavePart());
    panel->enterPart({Sex::Women, Half::Lower});
    // The round's question still names places 25-48, the part being left. "Erledigt !" follows
    // although the boxes are blank by then.
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    "
                                          "SPEICHERN ?"),
                           QStringLiteral("Zeitplan von Runde 1  (Platz 25-48)   SPEICHERN ?"),
                           QStringLiteral("Erledigt !")}));
    const store::Table t = table();
    // Pair 2 is the third record of a part. Both the part left (offset 80) and the part entered
    // (offset 240) are checked, so the dropped 04 can't have landed in either.
    EXPECT_TRUE(t.isBlank(80 + 3 - 1, "T_1"));
    EXPECT_TRUE(t.isBlank(240 + 3 - 1, "T_1"));
    EXPECT_EQ(box('T', 1, 2)->text(), QStringLiteral("T   "));
}

// A switch while the panel is closed asks nothing but resets the panel.
TEST_F(SchedulePanels, TheViewSwitchWithThePanelClosed) {
    panel->open();
    button("Cmd_Runde1")->click();
    type(box('T', 1, 1), "03");
    // No leaves the typing and its mark in the closed panel, so the switch below does have
    // something it could ask about.
    messages->script(Answer::No);
    button("Cmd_Beenden")->click();
    messages->clear();
    EXPECT_TRUE(panel->leavePart());
    panel->enterPart({Sex::Women, Half::Upper});
    EXPECT_EQ(messages->count(), 0);
    panel->open();
    EXPECT_EQ(visiblePairs(1), 0) << "reset, and no round shown again while closed";
    // The reset clears what is shown but not the mark, so the two must not be taken for one state.
    EXPECT_TRUE(panel->state().marked(1));
}

// A refused save keeps the window on its part.
TEST_F(SchedulePanels, TheViewSwitchStaysWhenTheSaveIsRefused) {
    panel->open();
    button("Cmd_Runde1")->click();
    type(box('Z', 1, 1), "2599");
    messages->script(Answer::Yes);
    // Yes was answered, but the save failed on the time. enterPart() is not called after a false,
    // and the typing stays in the box to be corrected.
    EXPECT_FALSE(panel->leavePart());
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“")));
    EXPECT_EQ(box('Z', 1, 1)->text(), QStringLiteral("25:99"));
}

// The message is a timed one that goes away after 1.8 seconds and needs no answer.
TEST_F(SchedulePanels, TheRightClickIsRefusedWhileThePanelIsOpen) {
    panel->open();
    button("Cmd_Runde1")->click();
    QWidget* caption = namedChild<QWidget>(panel, "M1x1");
    // The event carries the same point twice, once within the caption and once on the screen, and
    // is sent directly to the caption.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), caption->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(caption, &e);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Zeitplan Menü aktiv !\n\nRechts-Click erst wieder aktiv wenn "
                             "Zeitplan geschlossen !"));
    EXPECT_EQ(messages->last().timeoutMs, 1800);
    EXPECT_EQ(messages->last().kind, platform::Message::Kind::Timed);
}

// While either panel is open the scanner is held, whatever way it closes.
TEST_F(SchedulePanels, ThePanelsHoldTheScannerWhileOpen) {
    // The automatic panel can be fetched before it has been shown; at this point it holds nothing.
    Cont_ZpAutom* automatic = panel->automatic();
    EXPECT_FALSE(platform::flags().scannerHeld());
    panel->open();
    EXPECT_TRUE(platform::flags().scannerHeld());
    button("Cmd_Automatik")->click();
    EXPECT_TRUE(automatic->isVisible());
    // No round was typed into, so the panel closes without a question and needs no scripted
    // answer.
    button("Cmd_Beenden")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(platform::flags().scannerHeld()) << "the automatic panel is still open";
    // The two closing buttons differ in name by one capital letter, and this one is looked up in
    // the automatic panel.
    button("Cmd_beenden", automatic)->click();
    EXPECT_FALSE(platform::flags().scannerHeld());
    // A plan that ends the automatic panel releases it too; the window closing does as well.
    panel->open();
    button("Cmd_Automatik")->click();
    // Nothing has been typed here, so the plan runs with a blank start time, which is accepted.
    button("Cmd_Zeitplan", automatic)->click();
    EXPECT_FALSE(automatic->isVisible());
    // The schedule panel is still open and keeps its own hold.
    EXPECT_TRUE(platform::flags().scannerHeld());
    window->close();
    // Closing the window hides the panel without its own button being used, so the hold has to
    // follow visibility rather than the button. That is also why showing the window takes the hold
    // again.
    EXPECT_FALSE(platform::flags().scannerHeld());
    window->show();
    EXPECT_TRUE(platform::flags().scannerHeld()) << "the panel is open again with its window";
    window.reset();
    EXPECT_FALSE(platform::flags().scannerHeld());
}

// Goes through captions and defaults first, then a full plan with checks in the men's and the
// women's parts.
TEST_F(SchedulePanels, TheAutomaticPanel) {
    panel->open();
    button("Cmd_Runde2")->click();
    // Left unsaved on purpose, to show below that the plan replaces it.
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
    // Both groups contain an Option1 and an Option2, so the buttons must be looked up inside their
    // group.
    QWidget* sexes = namedChild<QWidget>(a, "Option_mw");
    QWidget* sharing = namedChild<QWidget>(a, "Option_getrennt");
    EXPECT_EQ(namedChild<QRadioButton>(sexes, "Option1")->text(), QStringLiteral("mänl"));
    EXPECT_TRUE(namedChild<QRadioButton>(sexes, "Option1")->isChecked());
    EXPECT_EQ(namedChild<QRadioButton>(sexes, "Option2")->text(), QStringLiteral("weibl"));
    EXPECT_EQ(namedChild<QRadioButton>(sharing, "Option1")->text(),
              QStringLiteral("m/w  starten getrennt.             ( T1-T24 )"));
    EXPECT_TRUE(namedChild<QRadioButton>(sharing, "Option1")->isChecked());
    EXPECT_EQ(namedChild<QRadioButton>(sharing, "Option2")->text(),
              QStringLiteral("m/w       \"   gleichzeitig.  (T1-T12  u.  T13-T24)"));
    QWidget* commands = namedChild<QWidget>(a, "Commandgroup1");
    EXPECT_EQ(button("Cmd_Zeitplan", commands)->text(), QStringLiteral("Zeitplan eintragen"));
    EXPECT_EQ(button("Cmd_Zeitplan", commands)->toolTip(),
              QStringLiteral("ACHTUNG:   Alle Handeingaben werden überschrieben !!"));
    EXPECT_EQ(button("Cmd_beenden", commands)->text(), QStringLiteral("Beenden"));
    auto* start = namedChild<MaskedBox>(a, "TStart");
    auto* minutes = namedChild<MaskedBox>(a, "Spieldauer");
    EXPECT_EQ(start->text(), QStringLiteral("  :  ")) << "no default";
    // The hours are fixed at 00, so only the two minute positions can be typed into: "20" makes 20
    // minutes per match.
    EXPECT_EQ(minutes->text(), QStringLiteral("00:  "));

    // Women first, at the same time: women places 1-24 on tables 1-12 from 23:30.
    type(start, "2330");
    type(minutes, "20");
    namedChild<QRadioButton>(sexes, "Option2")->click();
    namedChild<QRadioButton>(sharing, "Option2")->click();
    button("Cmd_Zeitplan", commands)->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Zeitplan eingetragen !")})
        << "the typing in the schedule panel is dropped without a question";
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(visiblePairs(2), 0) << "a round button shows the new plan";
    const store::Table t = table();
    // The women's places 1-24 begin after 160 records. The table number is stored right-aligned in
    // two positions, as " 1".
    EXPECT_EQ(t.text(160 + 1 - 1, "T_1"), QStringLiteral(" 1"));
    EXPECT_EQ(t.text(160 + 1 - 1, "Z_1"), QStringLiteral("2330"));
    // The women were chosen first and have tables 1-12, so the men's first pair starts at table
    // 13.
    EXPECT_EQ(t.text(1 - 1, "T_1"), QStringLiteral("13"));
    // Slot 4 begins three match lengths after the start: 23:30 plus 3 x 20 minutes is 24:30. The
    // hours count on past 24 instead of starting again at 00, which keeps the times in order.
    EXPECT_EQ(t.text(240 + 2 - 1, "Z_1"), QStringLiteral("2430")) << "slot 4, past midnight";
    button("Cmd_Runde2")->click();
    EXPECT_EQ(box('T', 2, 1)->text(), QStringLiteral("T 13"));
    // Two match lengths after the start: 23:30 plus 40 minutes. The box shows the men's places
    // 1-24, and the earlier 09 has given way to 13.
    EXPECT_EQ(box('Z', 2, 1)->text(), QStringLiteral("24:10"));
    // The inputs keep their values while the window is open.
    button("Cmd_Automatik")->click();
    EXPECT_EQ(start->text(), QStringLiteral("23:30"));
}

// The start time is checked before anything is built or written.
TEST_F(SchedulePanels, TheAutomaticPanelRefusesAnImpossibleStart) {
    panel->open();
    button("Cmd_Automatik")->click();
    Cont_ZpAutom* a = panel->automatic();
    type(namedChild<MaskedBox>(a, "TStart"), "2599");
    button("Cmd_Zeitplan", a)->click();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“")));
    EXPECT_TRUE(a->isVisible()) << "open to mend";
    // The refusal comes before the missing draw is built, so not even an empty table is left in
    // the folder.
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Top48")));
}

}  // namespace
