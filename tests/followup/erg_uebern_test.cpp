// The follow-up window driven through its controls, as the operator uses it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "followup/carry_page.h"
#include "followup/erg_uebern.h"
#include "followup/follow_up_page.h"
#include "followup/group_wahl.h"
#include "followup/special_page.h"
#include "followup/top/top_page.h"
#include "followup_fixture.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"

using platform::Answer;

namespace {

// Drives the real window with mouse and key events over the work tables in f. The recorder in
// messages collects the message boxes and answers questions from a script, so no dialog blocks a
// test. Tables a test needs in the group list have to be written before open(), because the list
// is built at opening.
class Window : public ::testing::Test {
  protected:
    // The window is shown and its events are processed, as visibility checks and the positions of
    // list rows need widgets that are laid out.
    void open(const QString& argument = {}) {
        window = std::make_unique<followup::erg_uebern>(f.folder(), argument, nullptr, f.display());
        window->resize(1180, 860);
        window->show();
        QApplication::processEvents();
    }

    // A control of the page in front, else of the window: pages 1 and 2 both have a Cmd_Abbr.
    template <class T>
    T* child(const char* name) {
        // Object names are not unique across the pages, so the page in front is searched first and
        // the whole window after it. A control that is not found is recorded as a failure and
        // returned as null.
        T* w = window->pageFrame()->currentWidget()->findChild<T*>(QLatin1String(name));
        if (w == nullptr) w = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTreeWidget* list(const char* name) { return child<QTreeWidget>(name); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QLineEdit* grNeu() { return child<QLineEdit>("GrNeu"); }
    QWidget* panel() { return child<QWidget>("Container2"); }

    // The button is pressed by a mouse event, as by the operator. Pending events are then
    // processed, so that the effects of the click are in place before the next check.
    static void click(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The text is looked for in columns 0 and 2 and compared without padding, so "HA" finds the
    // row "HA  ". The result is -1 if no row matches, which chooseGroup() and doubleClick() turn
    // into a failure.
    static int rowOf(QTreeWidget* l, const QString& text) {
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            if (l->topLevelItem(i)->text(0).trimmed() == text ||
                l->topLevelItem(i)->text(2).trimmed() == text)
                return i;
        }
        return -1;
    }
    // The point is in coordinates of the viewport, so the events have to go to l->viewport() and
    // not to the tree itself.
    static QPoint at(QTreeWidget* l, int row) {
        return l->visualItemRect(l->topLevelItem(row)).center();
    }
    // A click on a group of the group list.
    void chooseGroup(const QString& code) {
        QTreeWidget* l = list("List1");
        const int row = rowOf(l, code);
        ASSERT_GE(row, 0) << code.toStdString();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at(l, row));
        QApplication::processEvents();
    }
    // A double click on a row of a list.
    static void doubleClick(QTreeWidget* l, int row) {
        ASSERT_GE(row, 0);
        ASSERT_LT(row, l->topLevelItemCount());
        // A real double click starts with a single one, which selects the row. Sending both gives
        // the list the same sequence as the mouse does.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at(l, row));
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at(l, row));
        QApplication::processEvents();
    }
    static QStringList column(QTreeWidget* l, int c) {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(c);
        return out;
    }
    // The box may still hold an earlier name, even a refused one, so it is emptied first. Keys are
    // sent singly, and Return confirms the name.
    void typeName(const QString& text) {
        grNeu()->clear();
        QTest::keyClicks(grNeu(), text);
        QTest::keyClick(grNeu(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Nominates the players of the given places of a group.
    void nominate(const QString& code, std::initializer_list<int> places) {
        chooseGroup(code);
        // Places count from 1 and rows from 0. Row p - 1 is taken as place p, which holds because
        // the standings are listed by place.
        for (int p : places) doubleClick(list("List3"), p - 1);
    }

    // Members are destroyed in reverse order: the window goes first, while its folder and the
    // message recorder still exist.
    FollowUpFolder f;
    platform::ScopedMessages messages;
    std::unique_ptr<followup::erg_uebern> window;
};

}  // namespace

TEST_F(Window, PlainModeShowsTheFollowUpPageAndBuildsTheGroupList) {
    // HB is written before HA, so the record order (HB, HA) differs from the order by code (HA,
    // HB) and the two lists can be told apart below.
    f.prelim(QStringLiteral("HB"), 3, 200);
    f.prelim(QStringLiteral("HA"), 4, 100);
    // The list is shared state that outlives a window, so what an earlier test left is removed
    // before opening fills it.
    followup::aWahl().clear();
    open();
    EXPECT_EQ(window->objectName(), QStringLiteral("erg_uebern"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ergebnissübernahme aus Vorrunde."));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint) << "no title bar, not movable";
    QStackedWidget* frame = window->pageFrame();
    EXPECT_EQ(frame->objectName(), QStringLiteral("PFrame"));
    ASSERT_EQ(frame->count(), 3);
    EXPECT_EQ(frame->currentWidget()->objectName(), QStringLiteral("Page1"));
    EXPECT_FALSE(window->specialMode());
    // aWahl in record order of tt_ausw, the group list by code.
    ASSERT_EQ(followup::aWahl().size(), 2u);
    EXPECT_EQ(followup::aWahl()[0].code, QStringLiteral("HB  "));
    // HB has three players but " 4" here, while the list on screen shows " 3" for it: aWahl
    // carries the group's system size, the third column its number of players.
    EXPECT_EQ(followup::aWahl()[0].grSys, QStringLiteral(" 4"));
    EXPECT_EQ(followup::aWahl()[1].mark, QStringLiteral(" "));
    EXPECT_EQ(column(list("List1"), 0),
              (QStringList{QStringLiteral("HA  "), QStringLiteral("HB  ")}));
    EXPECT_EQ(column(list("List1"), 2), (QStringList{QStringLiteral(" 4"), QStringLiteral(" 3")}));
    EXPECT_EQ(list("List1")->toolTip(), QStringLiteral("Vorhandene Gruppen zur Auswahl."));
    EXPECT_EQ(messages->count(), 0);
    EXPECT_FALSE(child<QWidget>("Container_Info1")->isVisible());
    // The captions of the three steps.
    EXPECT_EQ(button("Cmd_speichern")->text(), QStringLiteral("Teiln. der neuen Gruppe speichern"));
    EXPECT_EQ(button("Cmd_Spielfolge")->toolTip(),
              QStringLiteral("Achtung: Endrunden-Gruppe vorher speichern, sonst Fehlermeldung !"));
    EXPECT_EQ(button("Cmd_uebern")->text(), QStringLiteral("Übernahme der Vorrunden-Ergebnisse"));
    EXPECT_EQ(button("Cmd_Abbr")->text(), QStringLiteral("Beenden und zurück zum Startprogramm"));

    click(button("Cmd_Info_Ausw"));
    EXPECT_EQ(messages->texts(),
              QStringList{"Erklärung der Auswahl-Anzeige:\n\n"
                          "Spalte 1:   Gruppe\n"
                          "Spalte 2:   ^ = Ergebiseingabe vollständig\n"
                          "Spalte 3:   Anzahl Spieler in dieser Gruppe\n\n"
                          "(immer die Gruppe zuerst wählen, die mehr Teiln. hat,\n"
                          "sonst sind die Spiele der Endrunde nicht am Stück.)"});
    EXPECT_TRUE(messages->last().title.isEmpty());
    // Cleared so that the count after the next click tells of the page change alone.
    messages->clear();
    // Step 3 goes to the carry-over page, whose "Beenden und Zurück" comes back.
    click(button("Cmd_uebern"));
    EXPECT_EQ(messages->count(), 0);
    EXPECT_EQ(window->pageFrame()->currentWidget()->objectName(), QStringLiteral("Page2"));
    // Taken from the carry-over page itself, since the follow-up page has a button of the same
    // name that closes the window.
    click(window->carryPage()->findChild<QPushButton*>(QStringLiteral("Cmd_Abbr")));
    EXPECT_EQ(window->pageFrame()->currentIndex(), 0);
    QWidget* help = child<QWidget>("Container_Info2");
    click(button("Cmd_Info2"));
    EXPECT_TRUE(help->isVisible());
    click(help->findChild<QPushButton*>(QStringLiteral("Cmd_Info_Schliessen")));
    EXPECT_FALSE(help->isVisible());

    click(button("Cmd_Abbr"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Window, SpecialModeShowsTheFrameOfTheSpecialSystems) {
    f.prelim(QStringLiteral("HA"), 4, 100);
    // The group keeps its row in tt_ausw while its game table is gone, which is the state that the
    // notice at opening reports.
    f.folder().removeTable(QStringLiteral("HA"));
    open(QStringLiteral("Spezial"));
    EXPECT_TRUE(window->specialMode());
    EXPECT_EQ(window->pageFrame()->currentWidget()->objectName(), QStringLiteral("Page3"));
    // The group list is built in this mode too, so a missing game table is told at opening.
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("HA.DBF   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"));
    QStackedWidget* inner = window->specialPage()->innerFrame();
    ASSERT_EQ(inner->count(), 8);
    EXPECT_EQ(inner->currentIndex(), 0);
    QStringList captions;
    // The order of these pages matters: the inner page numbers used for the systems, such as 2 for
    // "TOP 16 spezial" and 3 for "TOP 24", are positions in this list.
    for (int i = 0; i < inner->count(); ++i) captions << inner->widget(i)->windowTitle();
    EXPECT_EQ(captions, (QStringList{"TOP Auswahl", "TOP 16 normal", "TOP 16 spezial", "TOP 24",
                                     "TOP 24 gesamt", "Top 16 4-8-4", "Top12 6-6", "leer"}));
    // The heading stays hidden until a system has been shown.
    EXPECT_FALSE(window->specialPage()->heading()->isVisible());
    QPushButton* end = button("Cmd_Beenden");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->text(), QStringLiteral("BEENDEN"));
    // A table is opened in the window's session so that closing the window can be seen to release
    // it.
    window->session().open(QStringLiteral("tt_alle"));
    click(end);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->session().isOpen(QStringLiteral("tt_alle")));
}

// For each system the page is checked to sit in its own inner frame page, then given a chosen
// class, and then brought to the front. Showing it has to set the heading and bring the class
// choice back to its start.
TEST_F(Window, TheSelectorBringsATopPageToTheFront) {
    f.prelim(QStringLiteral("HA"), 4, 100);
    // Top24 and Top24Gesamt use the same container name, so the container is looked up inside the
    // page of the system and not in the whole window.
    const struct {
        followup::TopSystem system;
        const char* caption;
        int innerPage;
        const char* container;
    } systems[] = {
        {followup::TopSystem::Top16Spezial, "TOP 16  Spezial", 2, "Cont_T16s"},
        {followup::TopSystem::Top24, "TOP 24", 3, "Cont_T24"},
        {followup::TopSystem::Top24Gesamt, "TOP 24 alle", 4, "Cont_T24"},
    };
    for (const auto& s : systems) {
        open(QStringLiteral("Spezial"));
        followup::SpecialPage* special = window->specialPage();
        followup::TopPage* page = special->page(s.system);
        ASSERT_NE(page, nullptr) << s.caption;
        EXPECT_EQ(page->parentWidget(), special->innerFrame()->widget(s.innerPage)) << s.caption;
        ASSERT_NE(page->findChild<QWidget*>(QLatin1String(s.container)), nullptr) << s.caption;
        // A class was chosen before: the selector's click of the male option empties it.
        page->findChild<QWidget*>(QStringLiteral("Option_AK"))
            ->findChild<QRadioButton*>(QStringLiteral("Option5"))
            ->click();
        // Shows that the click really filled the box; otherwise the empty box after showSystem()
        // would prove nothing.
        ASSERT_EQ(page->findChild<QLineEdit*>(QStringLiteral("Txt_Disziplin"))->text(),
                  QStringLiteral("Jungen U15"));
        special->showSystem(s.system, QString::fromUtf8(s.caption));
        QApplication::processEvents();
        EXPECT_EQ(special->innerFrame()->currentIndex(), s.innerPage) << s.caption;
        EXPECT_TRUE(special->heading()->isVisible()) << s.caption;
        EXPECT_EQ(special->heading()->objectName(), QStringLiteral("Lbl_Top_xy"));
        EXPECT_EQ(special->heading()->text(), QString::fromUtf8(s.caption));
        EXPECT_TRUE(special->findChild<QWidget*>(QStringLiteral("Shape_Top_xy"))->isVisible());
        EXPECT_EQ(page->findChild<QLineEdit*>(QStringLiteral("Txt_Disziplin"))->text(), QString());
        // The caption of Option7 shows that the male option is the one in force after the page was
        // shown.
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("Option_AK"))
                      ->findChild<QRadioButton*>(QStringLiteral("Option7"))
                      ->text(),
                  QStringLiteral("Herren"));
        EXPECT_EQ(page->state().boxes[4], QString()) << "the proposed names are gone";
        // Dropped here because open() would build the next window before it released this one, and
        // two windows would exist for a moment.
        window.reset();
    }
}

TEST_F(Window, NoGroupsGiveANoticeThatAClickHides) {
    // The left-over element shows that opening empties the list even when there is no group to put
    // in it.
    followup::aWahl() = {{QStringLiteral("OLD "), QStringLiteral(" 4"), QStringLiteral(" ")}};
    open();
    EXPECT_TRUE(followup::aWahl().empty()) << "the one element false";
    QWidget* notice = child<QWidget>("Container_Info1");
    ASSERT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->findChild<QLabel*>()->text(),
              QStringLiteral("Es gibt noch keine  Gruppen  mit Ergebnissen, die für eine neue "
                             "Zwischen- oder Endrunde ausgewählt werden können !"));
    // The notice is a plain container and click() takes buttons, so the mouse event is sent to it
    // directly.
    QTest::mouseClick(notice, Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(Window, ActivationTakesTheScannerFromEveryWindow) {
    open();
    // The claim belongs to another window's owner, so the check covers more than the release of a
    // claim of this window.
    platform::flags().claimScanner(platform::ScannerOwner::Top48);
    QEvent activate(QEvent::WindowActivate);
    // Sent by hand, so the test does not depend on the desktop really activating the window.
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_FALSE(platform::flags().BCode_T48());
    EXPECT_EQ(platform::flags().scannerOwner, platform::ScannerOwner::None);
}

// HA is played in full, while HC has locked games that leave its player count open. Both groups
// are evaluated when chosen, but the notice about missing results appears for HC alone.
TEST_F(Window, AChosenGroupIsEvaluatedOnceAndComparedWithItsPlayerCount) {
    f.prelim(QStringLiteral("HA"), 6, 100);
    f.prelim(QStringLiteral("HC"), 6, 300);
    f.play(QStringLiteral("HA"));
    f.play(QStringLiteral("HC"));
    {  // two of player 6's five games locked: 13 games fit no round robin
        store::Table t = f.load(QStringLiteral("HC.dbf"));
        int locked = 0;
        for (int r = 0; r < t.recordCount() && locked < 2; ++r) {
            if (t.intOr0(r, "nr_b") == 6 || t.intOr0(r, "nr_a") == 6) {
                t.setLogical(r, "sperr", true);
                ++locked;
            }
        }
        t.save();
    }
    open();
    // A round robin of n players has n(n-1)/2 games: 10 for five, 15 for six. The 13 games left in
    // HC match neither, so its count stays blank, although its standings still list six players.
    EXPECT_EQ(column(list("List1"), 2), (QStringList{QStringLiteral(" 6"), QStringLiteral("  ")}));
    QLabel* notice = child<QLabel>("Lbl_Ergebnisse_fehlen");
    chooseGroup(QStringLiteral("HA"));
    // Choosing the group evaluates it and stores the standings in a table of their own, ENDE_ and
    // the code, from which List3 is filled.
    ASSERT_TRUE(f.folder().tableExists(QStringLiteral("ENDE_HA")));
    EXPECT_EQ(list("List3")->topLevelItemCount(), 6);
    EXPECT_EQ(column(list("List3"), 0).first(), QStringLiteral(" 1"));
    EXPECT_EQ(column(list("List3"), 2).first().trimmed(), QStringLiteral("HA Spieler 1"));
    EXPECT_FALSE(notice->isVisible());
    chooseGroup(QStringLiteral("HC"));
    EXPECT_EQ(list("List3")->topLevelItemCount(), 6);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(
        notice->text(),
        QStringLiteral(
            "Nicht alle Ergebnisse eingegeben , oder ein fehlender Tln wurde nicht gesperrt."));
    // The mark is kept by group code; together with unchanged games it lets a later click skip the
    // evaluation.
    EXPECT_TRUE(window->followUpPage()->marks().evaluated(QStringLiteral("HC")));

    // A second click does not evaluate again while the games stay as they were.
    f.folder().removeTable(QStringLiteral("ENDE_HA"));
    // The standings of HA are swapped for a copy of those of HC. An evaluation would write HA's
    // own players over them, so unchanged bytes afterwards show that none took place.
    const QByteArray fake = readFile(f.file(QStringLiteral("ENDE_HC.dbf")));
    writeFile(f.tmp.file(QStringLiteral("ENDE_HA.dbf")), fake);
    chooseGroup(QStringLiteral("HA"));
    EXPECT_EQ(readFile(f.file(QStringLiteral("ENDE_HA.dbf"))), fake);
}

TEST_F(Window, TotallyEqualPlayersWithoutGameScoresAreToldOncePerEvaluation) {
    f.prelim(QStringLiteral("HA"), 3, 100);
    // Each beats the next 3:1: three totally equal players, no game scores typed.
    f.play(QStringLiteral("HA"), [](int, int) { return 1; });
    {
        // play() lets the lower start number win, which gives no tie, so the results are rewritten
        // as a circle. The set result, set counts, points and set difference are changed together,
        // as they describe the same game.
        store::Table t = f.load(QStringLiteral("HA.dbf"));
        for (int r = 0; r < t.recordCount(); ++r) {
            const int a = static_cast<int>(t.intOr0(r, "nr_a"));
            const int b = static_cast<int>(t.intOr0(r, "nr_b"));
            // 1 beats 2, 2 beats 3, 3 beats 1
            const bool aWins = (a == 1 && b == 2) || (a == 2 && b == 3) || (a == 3 && b == 1);
            // The tens are the sets of player A and the units those of player B: 31 is 3:1 and 13
            // is 1:3. Every player ends with one win, one defeat and 4:4 sets, so nothing but the
            // single points could part them.
            t.setInteger(r, u"SÄTZE", aWins ? 31 : 13);
            t.setInteger(r, "satz_a", aWins ? 3 : 1);
            t.setInteger(r, "satz_b", aWins ? 1 : 3);
            t.setInteger(r, "punkt_a", aWins ? 2 : 0);
            t.setInteger(r, "punkt_b", aWins ? 0 : 2);
            t.setInteger(r, "satz_diff", aWins ? 2 : -2);
        }
        t.save();
    }
    open();
    chooseGroup(QStringLiteral("HA"));
    const QString warning = QStringLiteral(
        "3 -Spieler sind total gleich.\n"
        "Es müssen deshalb die Bälle für diese Spiele ausgezählt werden.\n\n"
        "Die genaue Satzeingabe fehlt jedoch");
    ASSERT_EQ(messages->texts(), QStringList{warning});
    EXPECT_EQ(messages->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(list("List3")->topLevelItemCount(), 3) << "the standings stay as written";
    // The games have not changed since the first click, so the warning must not come again.
    chooseGroup(QStringLiteral("HA"));
    EXPECT_EQ(messages->count(), 1) << "not evaluated a second time";
    // A result typed in another window since: the group is evaluated again.
    {
        store::Table t = f.load(QStringLiteral("HA.dbf"));
        // The changed field is no result, yet it is enough: a change in the game table leads to a
        // new evaluation, and with it the warning comes a second time.
        t.setText(0, "tisch", QStringLiteral(" 4"));
        t.save();
    }
    chooseGroup(QStringLiteral("HA"));
    EXPECT_EQ(messages->count(), 2);
}

TEST_F(Window, TheNameBoxTakesCapitalsAndKeepsARefusedName) {
    open();
    typeName(QStringLiteral("a b"));
    EXPECT_EQ(grNeu()->text(), QStringLiteral("A_B"));
    EXPECT_EQ(messages->texts(),
              QStringList{"Leerzeichen in der Mitte wurden durch einen Unterstrich ersetzt !!"});
    messages->clear();
    // The blank is in the third place here and was in the second above. The replacement is the
    // same, but the message has another wording, so both are checked.
    typeName(QStringLiteral("ab c"));
    EXPECT_EQ(grNeu()->text(), QStringLiteral("AB_C"));
    EXPECT_EQ(messages->texts(),
              QStringList{"Das Leerzeichen in der Mitte wird durch einen Unterstrich ersetzt !!"});
    messages->clear();
    typeName(QStringLiteral("a.1"));
    EXPECT_EQ(grNeu()->text(), QStringLiteral("A.1")) << "the box keeps a refused name";
    EXPECT_EQ(messages->texts(), QStringList{"Zeichen: '.'  als Gruppenname nicht erlaubt !!\n"
                                             "(Gruppename wird als FILE gespeichert.)"});
    // Nothing goes on with a refused name: at most the refusal again as the box is left.
    messages->clear();
    // Clicking another control takes the focus from the name box, which may check the name again.
    // The loop therefore accepts no message at all or repeats of the refusal, but nothing else.
    click(button("Cmd_speichern"));
    click(button("Cmd_Spielfolge"));
    for (const QString& text : messages->texts())
        EXPECT_TRUE(text.startsWith(QStringLiteral("Zeichen: '.'"))) << text.toStdString();
    // With a refused name the game list panel must not open, and the text stays in the box for the
    // operator to correct.
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(grNeu()->text(), QStringLiteral("A.1"));
}

// Two groups of twelve are needed to pass the limit: 12 nominees from HA1 and 8 from HA2 make 20,
// and the ninth of HA2 would be the twenty-first.
TEST_F(Window, TheTwentyFirstNomineeIsRefused) {
    f.prelim(QStringLiteral("HA1"), 12, 100);
    f.prelim(QStringLiteral("HA2"), 12, 200);
    open();
    nominate(QStringLiteral("HA1"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    QLabel* setzNr = child<QLabel>("Lab_SetzNr");
    EXPECT_TRUE(setzNr->isVisible());
    nominate(QStringLiteral("HA2"), {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_FALSE(setzNr->isVisible()) << "more than 16";
    EXPECT_EQ(list("List4")->topLevelItemCount(), 20);
    EXPECT_EQ(messages->count(), 0);
    // Row 8 is place 9 of HA2, the first player of that group not yet nominated.
    doubleClick(list("List3"), 8);
    EXPECT_EQ(messages->texts(), QStringList{"maximale Gruppengröße = 20  überschritten !"});
    EXPECT_EQ(list("List4")->topLevelItemCount(), 20);
    // A refused nominee must not be marked in the standings either, or the list and the marks
    // would disagree.
    EXPECT_EQ(column(list("List3"), 1)[8], QStringLiteral(" "));
    // Withdrawn in the nominee list: the mark in the standings goes.
    doubleClick(list("List4"), 19);
    // The last nominee was place 8 of HA2, whose standings are still shown, so the mark in row 7
    // has to go.
    EXPECT_EQ(column(list("List3"), 1)[7], QStringLiteral(" "));
    // The remaining nominees move up after a withdrawal, so three double clicks on row 0 remove
    // places 1 to 3 of HA1. That leaves 20 - 1 - 3 = 16, and Lab_SetzNr is shown again.
    for (int i = 0; i < 3; ++i) doubleClick(list("List4"), 0);
    EXPECT_TRUE(setzNr->isVisible());
    // Back to the first group: the marks of its remaining nominees.
    chooseGroup(QStringLiteral("HA1"));
    EXPECT_EQ(column(list("List3"), 1).mid(0, 4),
              (QStringList{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                           QStringLiteral("*")}));
    // This button empties the nominees and the standings together.
    click(window->findChild<QWidget*>(QStringLiteral("Cont_ueb1"))
              ->findChild<QPushButton*>(QStringLiteral("Command1")));
    EXPECT_EQ(list("List4")->topLevelItemCount(), 0);
    EXPECT_EQ(list("List3")->topLevelItemCount(), 0);
    EXPECT_EQ(list("List1")->topLevelItemCount(), 2) << "the group list stays";
}

// Covers three outcomes for a name that is already in use: the question answered with No, the
// outright refusal of the nominees' own preliminary group, and the question answered with Yes.
TEST_F(Window, ANameHeldByAnotherGroupIsAskedAboutBeforeItsMembersAreReleased) {
    f.prelim(QStringLiteral("HA1"), 4, 100);
    f.prelim(QStringLiteral("HB"), 3, 200);
    open();
    nominate(QStringLiteral("HA1"), {1, 2});
    typeName(QStringLiteral("hb"));
    // The members of the groups are stored in tt_alle, so equal bytes show that no player was
    // moved.
    const QByteArray before = readFile(f.file(QStringLiteral("tt_alle.dbf")));
    // The answer has to be in place before the click, because the question is raised and answered
    // while the click is handled.
    messages->script(Answer::No);
    click(button("Cmd_speichern"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("Gruppe: 'HB'  gibt es schon")));
    EXPECT_EQ(readFile(f.file(QStringLiteral("tt_alle.dbf"))), before) << "No keeps group HB";
    EXPECT_FALSE(window->followUpPage()->gruStored());

    // The preliminary group of the nominees is refused outright.
    typeName(QStringLiteral("ha1"));
    messages->clear();
    click(button("Cmd_speichern"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.startsWith(QStringLiteral("Gruppe: 'HA1'  ist die")));
    EXPECT_EQ(readFile(f.file(QStringLiteral("tt_alle.dbf"))), before);

    typeName(QStringLiteral("hb"));
    messages->clear();
    messages->script(Answer::Yes);
    click(button("Cmd_speichern"));
    // Yes releases the three former members of HB. The group then consists of the two nominees,
    // numbered in the order they were chosen.
    EXPECT_EQ(f.members(QStringLiteral("HB")), (QStringList{QStringLiteral("01 HA1 Spieler 1"),
                                                            QStringLiteral("02 HA1 Spieler 2")}));
    EXPECT_TRUE(window->followUpPage()->gruStored());
    // Stored by this window: saving again under that name asks nothing.
    messages->clear();
    click(button("Cmd_speichern"));
    // A single message, and it is the success text: the question is left out because this window
    // stored the group itself.
    EXPECT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.startsWith(QStringLiteral("E R L E D I G T")));
}

TEST_F(Window, TheGameListPanelWarnsPresetsAndAsksBeforeReplacing) {
    f.prelim(QStringLiteral("HA1"), 4, 100);
    open();
    QString roundOrderFile;
    // Stands in place of the real dialog and notes the file it was asked to edit, so no modal
    // window waits for input.
    window->setRoundOrderDialog([&](const QString& file, QWidget*) { roundOrderFile = file; });
    click(button("Cmd_Spielfolge"));
    EXPECT_EQ(messages->texts(), QStringList{"Kein Name für die Endrunden-Gruppe eingegeben !"});
    EXPECT_FALSE(panel()->isVisible());

    nominate(QStringLiteral("HA1"), {1, 2, 3});
    // The nominees now have a name but are not saved. That brings a warning and yet opens the
    // panel, unlike the missing name above.
    typeName(QStringLiteral("ha"));
    messages->clear();
    click(button("Cmd_Spielfolge"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(
        messages->last().text,
        QStringLiteral("Falls die Teilnehmer der Endrunde nicht gespeichert wurden (Pkt 1.),\n"
                       "kann Spielfolge nicht erstellt werden !"));
    EXPECT_EQ(messages->last().title, QStringLiteral("ACHTUNG:"));
    ASSERT_TRUE(panel()->isVisible());
    auto* combo = panel()->findChild<QComboBox*>(QStringLiteral("Combo_system"));
    // The colour of the box goes with the chosen schedule file: this one for EXT_2_20.SYS, grey
    // for G_2_20ER.SYS, which the box falls back to below.
    EXPECT_EQ(combo->currentText(), QStringLiteral("EXT_2_20.SYS"));
    EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(255, 191, 191));
    EXPECT_EQ(panel()->findChild<QLabel*>(QStringLiteral("Lab_Gruppe"))->text(),
              QStringLiteral("HA"));
    click(panel()->findChild<QPushButton*>(QStringLiteral("Cmd_Runde_neu")));
    EXPECT_EQ(roundOrderFile, QStringLiteral("EXT_2_20.SYS"));

    // Without its file the special schedule cannot be chosen.
    ASSERT_TRUE(f.folder().remove(QStringLiteral("EXT_2_20.SYS")));
    messages->clear();
    // Setting the index in code does not send activated(), which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("G_2_20ER.SYS"));
    EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(222, 222, 222));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Es fehlt ihnen das System-File: 'Ext_2_20.sys'.\n\n"
                             "Vermutlich wurden beim letzten Update nicht alle Files entpackt !"));

    // Nominees not saved yet: nothing to build.
    messages->clear();
    click(panel()->findChild<QPushButton*>(QStringLiteral("Cmd_Liste_erstellen")));
    EXPECT_EQ(messages->texts(), QStringList{"Spieleliste konnte nicht erstellt werden !!"});
    // The failed attempt must not leave an empty game table behind, as a later one would then ask
    // about overwriting it.
    EXPECT_FALSE(f.folder().tableExists(QStringLiteral("HA")));

    click(panel()->findChild<QPushButton*>(QStringLiteral("Cmd_Abbr")));
    EXPECT_FALSE(panel()->isVisible());
    // Saving the nominees is what the failed attempt lacked. The order is save, open the panel,
    // build; the schedule chosen below is one whose file is still in the folder.
    click(button("Cmd_speichern"));
    click(button("Cmd_Spielfolge"));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    click(panel()->findChild<QPushButton*>(QStringLiteral("Cmd_Liste_erstellen")));
    ASSERT_TRUE(f.folder().tableExists(QStringLiteral("HA")));
    EXPECT_FALSE(panel()->isVisible());

    // Once more: No keeps the table.
    f.play(QStringLiteral("HA"));
    // Read after the games were played, so a rebuilt list, which has no results, would differ from
    // it.
    const QByteArray played = readFile(f.file(QStringLiteral("HA.dbf")));
    click(button("Cmd_Spielfolge"));
    // Cleared after the panel was opened, so a message from opening it is not mixed with the
    // question.
    messages->clear();
    messages->script(Answer::No);
    click(panel()->findChild<QPushButton*>(QStringLiteral("Cmd_Liste_erstellen")));
    EXPECT_EQ(messages->texts(), QStringList{"\"HA  \"   schon vorhanden. Überschreiben ?"});
    EXPECT_EQ(readFile(f.file(QStringLiteral("HA.dbf"))), played);
    // After No the panel stays open for another choice, while a list that was built closes it.
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(Window, FromPlayedPreliminaryGroupsToTheFollowUpGroupAndItsGameList) {
    // Two preliminary groups of six, built and played by the program's own functions: the
    // lower start number always wins, so the places are the start numbers.
    f.prelim(QStringLiteral("HA1"), 6, 100);
    f.prelim(QStringLiteral("HA2"), 6, 200);
    f.play(QStringLiteral("HA1"));
    // The function gives the sets lost by the winner, as the constant 1 elsewhere stands for 3:1.
    // Here the pairs differ: players 1 and 2 give 0, 1 and 3 give 1, 2 and 3 give 2, so a result
    // carried to the wrong game would show.
    f.play(QStringLiteral("HA2"), [](int a, int b) { return (a + b) % 3; });
    open();
    // Both groups have their results complete, which the second column marks with ^.
    EXPECT_EQ(column(list("List1"), 1), (QStringList{QStringLiteral("^"), QStringLiteral("^")}));

    nominate(QStringLiteral("HA1"), {1, 2, 3});
    EXPECT_EQ(column(list("List3"), 1).mid(0, 4),
              (QStringList{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"),
                           QStringLiteral(" ")}));
    nominate(QStringLiteral("HA2"), {1, 2, 3});
    // The third column shows where a nominee comes from, as the padded group code and the place.
    // The list keeps the order of nomination, which later becomes the order of the start numbers.
    EXPECT_EQ(column(list("List4"), 2),
              (QStringList{"HA1  1", "HA1  2", "HA1  3", "HA2  1", "HA2  2", "HA2  3"}));
    typeName(QStringLiteral("ha"));
    click(button("Cmd_speichern"));
    EXPECT_EQ(messages->texts(),
              QStringList{"E R L E D I G T    Spieler wurden der Gruppe: 'HA  zugeordnet !\n\n"
                          "Es kann jetzt der Spielfolge-Ablauf erstellt werden !"});
    EXPECT_EQ(f.members(QStringLiteral("HA")),
              (QStringList{"01 HA1 Spieler 1", "02 HA1 Spieler 2", "03 HA1 Spieler 3",
                           "04 HA2 Spieler 1", "05 HA2 Spieler 2", "06 HA2 Spieler 3"}));
    EXPECT_EQ(f.members(QStringLiteral("HA1")).size(), 6) << "the preliminary rows stay";

    messages->clear();
    click(button("Cmd_Spielfolge"));
    EXPECT_EQ(messages->count(), 0) << "stored: no warning";
    click(panel()->findChild<QToolButton*>(QStringLiteral("Option4")));
    click(panel()->findChild<QPushButton*>(QStringLiteral("Cmd_Liste_erstellen")));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().title, QStringLiteral("ERLEDIGT !"));

    const store::Table games = f.load(QStringLiteral("HA.dbf"));
    // Six players meet once each: 6 * 5 / 2 = 15 games.
    ASSERT_EQ(games.recordCount(), 15);
    // The schedule for two preliminary groups plays the pairs inside each half first: the
    // last rounds pair only players of different preliminary groups.
    for (int r = 0; r < games.recordCount(); ++r) {
        // Start numbers 1 to 3 went to the nominees of HA1 and 4 to 6 to those of HA2, so a and b
        // tell the preliminary group of each side.
        const bool a = games.intOr0(r, "nr_a") <= 3;
        const bool b = games.intOr0(r, "nr_b") <= 3;
        EXPECT_EQ(games.trimmed(r, "gruppe"), QStringLiteral("HA"));
        EXPECT_EQ(games.intOr0(r, "ok"), 3);
        if (games.intOr0(r, "runde") >= 4) {
            EXPECT_NE(a, b) << "game " << r + 1;
        }
    }
    EXPECT_EQ(games.trimmed(0, "name_a").left(3), QStringLiteral("HA1"));
    const store::Table ausw = f.load(QStringLiteral("tt_ausw.dbf"));
    // The two preliminary groups and the new one, whose row was appended last and is therefore row
    // 2.
    ASSERT_EQ(ausw.recordCount(), 3);
    EXPECT_EQ(ausw.text(2, "gruppe"), QStringLiteral("HA  "));
    EXPECT_EQ(ausw.intOr0(2, "gr_sys"), 6);
    EXPECT_EQ(ausw.intOr0(2, "t2_5satz"), 4);
    // Building the list also puts copies for the display into its folder, under the table names
    // with Ext_ in front.
    const store::WorkFolder display(f.display());
    EXPECT_TRUE(display.exists(QStringLiteral("Ext_HA.dbf")));
    EXPECT_TRUE(display.exists(QStringLiteral("Ext_tt_Ausw.dbf")));

    // Step 3: the games the qualifiers played among themselves come over from both groups.
    click(button("Cmd_uebern"));
    QWidget* page2 = window->carryPage();
    ASSERT_EQ(window->pageFrame()->currentWidget(), page2);
    auto* w1 = page2->findChild<QTreeWidget*>(QStringLiteral("List_w1"));
    auto* w2 = page2->findChild<QTreeWidget*>(QStringLiteral("List_w2"));
    ASSERT_NE(w1->currentItem(), nullptr);
    EXPECT_EQ(w1->currentItem()->text(0), QStringLiteral("HA  ")) << "the name box's group";
    // The reference for the table on disk: carrying results over changes what the page holds, and
    // the file follows with Cmd_Ok.
    const QByteArray unsaved = readFile(f.file(QStringLiteral("HA.dbf")));
    // The target group is chosen in the first list before the sources are taken from the second.
    doubleClick(w1, rowOf(w1, QStringLiteral("HA")));
    messages->clear();
    doubleClick(w2, rowOf(w2, QStringLiteral("HA1")));
    doubleClick(w2, rowOf(w2, QStringLiteral("HA2")));
    // Three qualifiers of a group played 3 * 2 / 2 = 3 games among themselves, so each source
    // group brings three results.
    EXPECT_EQ(messages->texts(),
              (QStringList{"  3   Ergebnisse übernommen !", "  3   Ergebnisse übernommen !"}));
    EXPECT_EQ(readFile(f.file(QStringLiteral("HA.dbf"))), unsaved) << "not before Speichern";
    messages->clear();
    click(page2->findChild<QPushButton*>(QStringLiteral("Cmd_Ok")));
    EXPECT_EQ(messages->texts(), QStringList{"HA.DBF    gespeichert !"});
    const store::Table carried = f.load(QStringLiteral("HA.dbf"));
    ASSERT_EQ(carried.recordCount(), 15);
    int count = 0;
    for (int r = 0; r < carried.recordCount(); ++r) {
        const QString a = carried.trimmed(r, "name_a");
        const QString b = carried.trimmed(r, "name_b");
        EXPECT_EQ(carried.intOr0(r, "spiel"), games.intOr0(r, "spiel")) << "record numbers stay";
        // Player names begin with the code of their preliminary group, as in "HA1 Spieler 2", so
        // different beginnings mean a game not played before. It has to stay without a result and
        // without the mark.
        if (a.left(3) != b.left(3)) {
            EXPECT_EQ(carried.intOr0(r, u"SÄTZE"), 0)
                << a.toStdString() << " - " << b.toStdString();
            EXPECT_FALSE(carried.isTrue(r, "vorrunde"));
            continue;
        }
        ++count;
        const store::Table source = f.load(a.left(3) + QStringLiteral(".dbf"));
        // The preliminary game may have the two players on opposite sides, so the pair is looked
        // for both ways round.
        for (int s = 0; s < source.recordCount(); ++s) {
            const long long saetze = source.intOr0(s, u"SÄTZE");
            if (source.trimmed(s, "name_a") == a && source.trimmed(s, "name_b") == b) {
                EXPECT_EQ(carried.intOr0(r, u"SÄTZE"), saetze);
            }
            if (source.trimmed(s, "name_a") == b && source.trimmed(s, "name_b") == a) {
                // With the sides exchanged the two digits change places: 31 becomes (31 % 10) * 10
                // + 31 / 10 = 13.
                EXPECT_EQ(carried.intOr0(r, u"SÄTZE"), (saetze % 10) * 10 + saetze / 10);
            }
        }
        EXPECT_TRUE(carried.isTrue(r, "vorrunde"));
    }
    // Three games from each of two groups. The count also makes sure that the checks inside the
    // loop were reached.
    EXPECT_EQ(count, 6);
    click(page2->findChild<QPushButton*>(QStringLiteral("Cmd_Abbr")));
    EXPECT_EQ(window->pageFrame()->currentWidget(), window->followUpPage());
}

TEST_F(Window, AGameTableOrStandingsTableThatCannotBeReadIsNamedAndNothingIsWritten) {
    f.prelim(QStringLiteral("HA"), 4, 100);
    f.prelim(QStringLiteral("HB"), 4, 200);
    f.play(QStringLiteral("HB"));
    // Written after the group was set up, so tt_ausw still lists HA while its game table is no
    // table at all.
    writeFile(f.file(QStringLiteral("HA.dbf")), QByteArray("kein dBase", 10));
    open();
    ASSERT_EQ(messages->count(), 1);
    // Kept as a copy, because last() will refer to a later message when the texts are compared.
    const platform::Message damaged = messages->last();
    EXPECT_TRUE(damaged.text.contains(QStringLiteral("HA.dbf"), Qt::CaseInsensitive))
        << damaged.text.toStdString();
    EXPECT_EQ(damaged.title, QStringLiteral("FEHLER:"));
    // The unreadable group stays in the list with a blank count and HB still gets its 4, so one
    // damaged table does not stop the building of the list.
    EXPECT_EQ(column(list("List1"), 2), (QStringList{QStringLiteral("  "), QStringLiteral(" 4")}));
    chooseGroup(QStringLiteral("HA"));
    EXPECT_EQ(messages->count(), 2);
    EXPECT_EQ(messages->last().text, damaged.text) << "told again when chosen";
    EXPECT_EQ(list("List3")->topLevelItemCount(), 0);
    EXPECT_FALSE(f.folder().tableExists(QStringLiteral("ENDE_HA")));

    chooseGroup(QStringLiteral("HB"));
    EXPECT_EQ(list("List3")->topLevelItemCount(), 4);
    // The standings are damaged after a good evaluation, while the games stay the same. Choosing
    // HB again therefore reads the stored table instead of writing a new one, and the damaged file
    // has to be left as it is.
    writeFile(f.file(QStringLiteral("ENDE_HB.dbf")), QByteArray("kaputt", 6));
    messages->clear();
    chooseGroup(QStringLiteral("HB"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("ENDE_HB"), Qt::CaseInsensitive))
        << messages->last().text.toStdString();
    EXPECT_EQ(list("List3")->topLevelItemCount(), 0);
    EXPECT_EQ(readFile(f.file(QStringLiteral("ENDE_HB.dbf"))), QByteArray("kaputt"));
}

TEST_F(Window, TheGameListPanelHidesWhenAnotherControlTakesTheFocus) {
    f.prelim(QStringLiteral("HA1"), 4, 100);
    open();
    window->activateWindow();
    // Focus changes reach the widgets while their window is active, so the test cannot go on
    // before the window has become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    typeName(QStringLiteral("ha"));
    click(button("Cmd_Spielfolge"));
    ASSERT_TRUE(panel()->isVisible());
    panel()->findChild<QPushButton*>(QStringLiteral("Cmd_Liste_erstellen"))->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(panel()->isVisible()) << "the focus within the panel";
    // List1 lies outside the panel, so this is the move that has to hide it.
    list("List1")->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(panel()->isVisible());
}
