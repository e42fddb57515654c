// The discipline picker driven through its named controls, against a stand-in window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "discipline_fixture.h"
#include "knockout/common/discipline_picker.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "support/named_child.h"
#include "support/participant_row.h"
#include "support/qt_print.h"
#include "support/strings.h"

using knockout::DrawKind;
using knockout::Hpt_Tro_AkCode;
using platform::Answer;

namespace {

// Leading blanks and the marker are kept, since the tests compare complete entries such as " 1
// Jungen 15" or "º Jungen 15".
QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Member order matters here: `window` is built on `tmp`'s folder, so `tmp` has to come first and
// outlive it. The picker is handed a reference to `window` and therefore has to be deleted before
// the fixture's members go, which `TearDown` sees to.
class Picker : public ::testing::Test {
  protected:
    // The age-class table must be on disk before a picker lists new disciplines; the 125 rows
    // expected further down come from it.
    Picker() { shell::writeAgeClassTable(tmp.folder()); }

    // Loading comes first because the picker gets its disciplines through the window. If the
    // bracket table does not exist, `load` returns early and the window keeps the list it had, at
    // first the single "-- leer --" entry.
    Hpt_Tro_AkCode* open(Hpt_Tro_AkCode::Mode mode, DrawKind kind) {
        window.load(kind);
        picker = Hpt_Tro_AkCode::openFor(mode, kind, window, nullptr);
        QApplication::processEvents();
        return picker;
    }
    // Looked up afresh through `picker` on each call, so the helper also works after a test has
    // opened another picker.
    QListWidget* list() { return namedChild<QListWidget>(picker.data(), "List1"); }
    QPushButton* button(const char* name) { return namedChild<QPushButton>(picker.data(), name); }

    // A real double click on the row of the list.
    void doubleClick(int row) {
        QListWidget* l = list();
        // A fatal assertion in a helper ends only the helper, so the calling test runs on. The -1
        // that `rowOf` gives for a missing text is stopped here.
        ASSERT_GE(row, 0);
        ASSERT_LT(row, l->count());
        // In the list of 125 age classes the row may lie outside the visible part; its rectangle
        // would then give a point that the mouse events cannot hit.
        l->scrollToItem(l->item(row));
        const QPoint at = l->visualItemRect(l->item(row)).center();
        // The events go to the viewport because item views receive the mouse there and
        // `visualItemRect` uses its coordinates. A single click precedes the double click, as with
        // a real mouse.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    // The text must match the whole entry including its prefix: "  Mädchen 15" with two blanks for
    // an unmarked class, "º Jungen 15" for a marked one.
    void doubleClick(const QString& text) { doubleClick(rowOf(text)); }
    int rowOf(const QString& text) {
        const auto found = list()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? -1 : list()->row(found.front());
    }
    // The picker closed and is gone once the event loop ran.
    bool closed() {
        // Deletions requested with `deleteLater` are carried out here, as `processEvents` alone
        // does not run them. So this is more than a query: once it returned true, `picker` is null
        // and must not be used until the next opening.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return picker.isNull();
    }

    // Covers tests that leave the picker open or stop early at an assertion. If the picker is
    // already gone, the `QPointer` is null and the delete does nothing.
    void TearDown() override { delete picker.data(); }

    platform::ScopedMessages messages;
    TempFolder tmp;
    StandInWindow window{tmp.folder()};
    QPointer<Hpt_Tro_AkCode> picker;
};

}  // namespace

TEST_F(Picker, ControlsAndOpeningForChoosing) {
    writeBracket(tmp, DrawKind::Ko16,
                 {{1, "Jungen 15", "Jungen 15"}, {2, "Mädchen 15", "Mäd. 15"}});
    open(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko16);
    EXPECT_EQ(picker->objectName(), s("Form_AkCode"));
    EXPECT_EQ(picker->windowTitle(), s("Diszipline"));
    EXPECT_FALSE(picker->isModal());
    // Registered as "Form_AkCode" but found in capitals, so the lookup has to ignore case.
    EXPECT_EQ(platform::screens().findForm(QStringLiteral("FORM_AKCODE")), picker.data());
    EXPECT_FALSE(window.infoShown);
    EXPECT_FALSE(window.menuShown);
    EXPECT_EQ(list()->parentWidget()->objectName(), s("Cont_AkCode"));
    EXPECT_EQ(list()->toolTip(), s("DblClick auf ausgewählte Disziplin !"));
    EXPECT_EQ(button("Cmd_Neufeld")->text(), s("NEU"));
    EXPECT_EQ(button("Cmd_Neufeld")->toolTip(), s("Ein neues KO-Feld einer Disziplin erstellen !"));
    EXPECT_EQ(button("Cmd_loeschen")->text(), s("Löschen"));
    EXPECT_EQ(button("Cmd_loeschen")->toolTip(), s("Löschen einer vorhandenen Disziplin."));
    EXPECT_EQ(button("Cmd_Abbr")->text(), s("Abbruch"));
    auto* check = namedChild<QCheckBox>(picker.data(), "Check1");
    EXPECT_EQ(check->text(), s("alle Diszipline z. Auswahl"));
    EXPECT_EQ(check->toolTip(),
              s("Normal nur Diszipline, von der auch eine Spielermeldung vorhanden ist."));
    // The check box belongs to the list of age classes and stays hidden while existing disciplines
    // are offered.
    EXPECT_FALSE(check->isVisible());
    EXPECT_TRUE(button("Cmd_Neufeld")->isVisible());
    EXPECT_FALSE(button("Cmd_loeschen")->isVisible());
    EXPECT_EQ(messages->count(), 0);
    EXPECT_EQ(items(list()), QStringList({s(" 1 Jungen 15"), s(" 2 Mädchen 15")}));

    // Row 1 is the second entry, discipline 2. The choice reaches the window through
    // `applyDisciplineResult`, which sets heading and number and counts one repaint.
    doubleClick(1);
    EXPECT_EQ(window.heading, s("Mädchen 15"));
    EXPECT_EQ(window.aktiv, 2);
    EXPECT_EQ(window.repaints, 1);
    EXPECT_TRUE(closed());
}

TEST_F(Picker, WithoutDisciplineTheAgeClassesOpenAtOnce) {
    // Two ways of having no discipline: no bracket table at all, then a table without rows. The
    // window's list is the empty entry both times, and the picker goes to the age classes without
    // a click on "NEU".
    for (bool file : {false, true}) {
        if (file) writeBracket(tmp, DrawKind::Ko8, {}, 0);
        messages->clear();
        open(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko8);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_EQ(messages->last().text, s("momentan noch kein KO-Feld erstellt !"));
        EXPECT_EQ(messages->last().kind, platform::Message::Kind::Timed);
        EXPECT_EQ(messages->last().timeoutMs, 1000);
        EXPECT_EQ(picker->listMode(), Hpt_Tro_AkCode::ListMode::Neu);
        EXPECT_TRUE(namedChild<QCheckBox>(picker.data(), "Check1")->isVisible());
        // No participants: every age class of the fixed list.
        EXPECT_EQ(list()->count(), 125);
        EXPECT_EQ(list()->item(0)->text(), s("  Jugend"));
        // The next pass starts without an open picker.
        delete picker.data();
    }
}

TEST_F(Picker, CreatingFromTheAgeClassesOfTheParticipants) {
    writeBracket(tmp, DrawKind::Ko8, {{1, "Jungen 15", "Jungen 15"}});
    {
        // The inner block ends this table object before the picker reads the file, and `save` puts
        // the rows on disk for it.
        store::Table t(tmp.file(QStringLiteral("tt_alle.dbf")), tables::ttAlle());
        // Participants carry the short form "Mäd. 15", while the list shows the class's name
        // "Mädchen 15". Anna is entered first, yet her class comes second, so the order is not
        // that of the participants.
        appendParticipant(t, {.name = s("Anna"), .ak = s("Mäd. 15")});
        appendParticipant(t, {.name = s("Bert"), .ak = s("Jungen 15")});
        t.save();
    }
    open(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko8);
    button("Cmd_Neufeld")->click();
    EXPECT_EQ(picker->listMode(), Hpt_Tro_AkCode::ListMode::Neu);
    // Only the classes the participants play in; the existing discipline is marked.
    EXPECT_EQ(items(list()), QStringList({s("º Jungen 15"), s("  Mädchen 15")}));
    auto* check = namedChild<QCheckBox>(picker.data(), "Check1");
    // Ticking the box lifts the restriction to the participants' classes, from 2 rows to 125;
    // unticking brings it back.
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(list()->count(), 125);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(list()->count(), 2);
    // The participant table is not kept open.
    EXPECT_EQ(window.session().find(QStringLiteral("tt_alle")), nullptr);

    // The table holds discipline 1, so the new one gets number 2 and becomes the shown discipline.
    doubleClick(s("  Mädchen 15"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, s("\"Mädchen 15\"     erstellt.     ( KO 8er )"));
    EXPECT_EQ(messages->last().title, s("Erledigt !"));
    EXPECT_EQ(window.heading, s("Mädchen 15"));
    EXPECT_EQ(window.aktiv, 2);
    // Read back from disk: the old block of 32 rows is untouched and the new one follows it. Its
    // `Spi` fields are blank, hence the two trailing blanks in "2 Mädchen 15  ".
    EXPECT_EQ(blocksOf(loadTable(tmp, QStringLiteral("KO_Hpt8_Tro8")), DrawKind::Ko8),
              QStringList({s("1 Jungen 15 d1r1 d1r32"), s("2 Mädchen 15  ")}));
    EXPECT_TRUE(closed());
}

TEST_F(Picker, AMarkedAgeClassIsRefusedAndThePickerCloses) {
    writeBracket(tmp, DrawKind::Ko16, {{1, "Jungen 15", "Jungen 15"}});
    // Taken before the picker opens, so that the comparison below would show any write to the
    // file, not just an added block.
    const QByteArray before = readFile(tmp.folder().find(QStringLiteral("KO_Hpt_Tro.dbf")));
    open(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko16);
    button("Cmd_Neufeld")->click();
    doubleClick(s("º Jungen 15"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, s("'Jungen 15  schon vorhanden !"));
    EXPECT_EQ(messages->last().timeoutMs, 1500);
    EXPECT_EQ(readFile(tmp.folder().find(QStringLiteral("KO_Hpt_Tro.dbf"))), before);
    // A refusal hands no result to the window, so nothing is repainted.
    EXPECT_EQ(window.repaints, 0);
    EXPECT_TRUE(closed());
}

TEST_F(Picker, DeletingAsksFirst) {
    // Declining, confirming after a double click, and confirming after the button, which acts on
    // the selected row.
    const struct {
        Answer answer;
        bool viaButton;
    } cases[] = {{Answer::No, false}, {Answer::Yes, false}, {Answer::Yes, true}};
    for (const auto& c : cases) {
        // Deleting changes the file and the window's list, so each case has its own folder and
        // window.
        TempFolder folder;
        writeBracket(folder, DrawKind::Ko8,
                     {{1, "Jungen 15", "Jungen 15"}, {2, "Mädchen 15", "Mäd. 15"}});
        StandInWindow caller(folder.folder());
        caller.load(DrawKind::Ko8);
        const QByteArray before =
            readFile(folder.folder().find(QStringLiteral("KO_Hpt8_Tro8.dbf")));
        // `open` would use the fixture's window, so the picker is opened directly. `closed()` at
        // the end of the pass destroys it before `caller` goes out of scope.
        picker =
            Hpt_Tro_AkCode::openFor(Hpt_Tro_AkCode::Mode::Loeschen, DrawKind::Ko8, caller, nullptr);
        EXPECT_TRUE(button("Cmd_loeschen")->isVisible());
        EXPECT_FALSE(button("Cmd_Neufeld")->isVisible());
        EXPECT_EQ(picker->listMode(), Hpt_Tro_AkCode::ListMode::Loeschen);
        EXPECT_EQ(items(list()), QStringList({s(" 1 Jungen 15"), s(" 2 Mädchen 15")}));
        messages->clear();
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        messages->script(c.answer);
        if (c.viaButton) {
            // One click only selects the first row; the deletion starts with the button.
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                              list()->visualItemRect(list()->item(0)).center());
            QTest::mouseClick(button("Cmd_loeschen"), Qt::LeftButton);
        } else {
            doubleClick(0);
        }
        ASSERT_GE(messages->count(), 1);
        EXPECT_EQ(messages->recorded()[0].text, s("'Jungen 15'   Haupt-/Trost-KO-Feld löschen ?"));
        const store::Table t = loadTable(folder, QStringLiteral("KO_Hpt8_Tro8"));
        if (c.answer == Answer::No) {
            // After "No" the question remains the sole message, the file is the same byte for byte
            // and the window hears nothing. The picker closes all the same.
            EXPECT_EQ(messages->count(), 1);
            EXPECT_EQ(readFile(folder.folder().find(QStringLiteral("KO_Hpt8_Tro8.dbf"))), before);
            EXPECT_EQ(caller.repaints, 0);
        } else {
            EXPECT_EQ(messages->last().text, s("ERLEDIGT !"));
            // The 64 rows shrink to 32: the second block moves to the front with its rows in order
            // and keeps its number 2 instead of being renumbered.
            EXPECT_EQ(blocksOf(t, DrawKind::Ko8), QStringList{s("2 Mädchen 15 d2r1 d2r32")});
            EXPECT_EQ(caller.arr.size(), 1u);
        }
        EXPECT_TRUE(closed());
    }
}

// The entry with number 0 stands for "no discipline". Neither a double click nor the button may
// ask about it, and the picker stays open for another choice.
TEST_F(Picker, TheEmptyEntryOfADeletingPickerDoesNothing) {
    writeBracket(tmp, DrawKind::Ko16, {}, 0);
    open(Hpt_Tro_AkCode::Mode::Loeschen, DrawKind::Ko16);
    EXPECT_EQ(items(list()), QStringList{s(" 0 -- leer --")});
    doubleClick(0);
    QTest::mouseClick(button("Cmd_loeschen"), Qt::LeftButton);
    EXPECT_EQ(messages->count(), 0);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(picker->isVisible());

    // Without an open bracket table the list stays empty.
    delete picker.data();
    // `fresh` is never loaded, so its session has not opened the bracket table. Its own list still
    // holds the "-- leer --" entry by default, which the picker does not show here.
    StandInWindow fresh(tmp.folder());
    picker =
        Hpt_Tro_AkCode::openFor(Hpt_Tro_AkCode::Mode::Loeschen, DrawKind::Ko16, fresh, nullptr);
    EXPECT_EQ(list()->count(), 0);
}

TEST_F(Picker, AbbruchEscAndAnotherPickerClose) {
    writeBracket(tmp, DrawKind::Ko8, {{1, "Jungen 15", "Jungen 15"}});
    open(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko8);
    QTest::mouseClick(button("Cmd_Abbr"), Qt::LeftButton);
    EXPECT_TRUE(closed());

    open(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko8);
    QTest::keyClick(picker.data(), Qt::Key_Escape);
    EXPECT_TRUE(closed());

    // At most one picker: opening another closes the first.
    open(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko8);
    // `open` overwrites `picker`, so the first one is tracked by a second `QPointer`, which turns
    // null when it is destroyed.
    QPointer<Hpt_Tro_AkCode> first = picker;
    open(Hpt_Tro_AkCode::Mode::Loeschen, DrawKind::Ko8);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(picker.isNull());
    knockout::form_akcode_schliessen();
    EXPECT_TRUE(closed());
    // None of the ways of closing may count as a choice: no repaint, and the heading is still the
    // initial one.
    EXPECT_EQ(window.repaints, 0);
    EXPECT_EQ(window.heading, s("-- leer --"));
}
