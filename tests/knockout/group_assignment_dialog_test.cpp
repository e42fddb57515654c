// The group assignment dialog driven through its named controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "discipline_fixture.h"
#include "knockout/common/group_assignment_dialog.h"
#include "platform/drop_list.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/strings.h"

using knockout::DrawKind;
using knockout::Hpt_Tro_Gru_Def;
using platform::Answer;

namespace {

// Each test gets its own temporary folder holding the group list and the game tables, a session
// opened on that folder, and a recorder that takes the place of real message boxes. Tests work
// through the controls by object name and read the result back from the lists, the recorded
// messages or the saved table, so renaming a control breaks them.
class GroupDialog : public ::testing::Test {
  protected:
    GroupDialog() {
        // The flags are shared by the whole process, and a test may end with
        // Ergebnis_Eingabe_aktiv still up, as the close box test does. Without this reset the next
        // test would start from that state.
        platform::flags() = platform::ProgramFlags{};
        // The codes are stored unsorted on purpose. The dialog shows them sorted, so the row
        // numbers the tests pass on mean 0 = J13, 1 = J15, 2 = M13 and 3 = X1.
        store::Table t(tmp.file(QStringLiteral("tt_ausw.dbf")), tables::ttAusw());
        for (const char* c : {"M13", "J15", "J13", "X1"})
            t.setText(t.appendBlank(), "gruppe", s(c));
        t.save();
        // Six players make 15 games, and all of them are played, so J15 counts as complete. J13 is
        // complete too with 6 of 6, while M13 has just 1 of its 3 games played.
        games("J15", 6, 15);
        games("M13", 3, 1);
        games("J13", 4, 6);
        // X1 has no game table.
    }
    // The destructor body runs before the members are destroyed, so the dialog is gone before the
    // session and the folder it works on. After a test that closed it the pointer is null and the
    // delete does nothing.
    ~GroupDialog() override { delete dialog.data(); }

    // Writes one row for each pair of players, n * (n - 1) / 2 in all, because the dialog derives
    // the group size from the number of games. For n = 4 that gives 6 rows.
    void games(const char* code, int n, int played) {
        store::Table t(tmp.file(s(code) + QStringLiteral(".dbf")), tables::gameTable());
        int k = 0;
        for (int a = 1; a <= n; ++a) {
            for (int b = a + 1; b <= n; ++b) {
                const int r = t.appendBlank();
                // The counter moves on for unplayed rows as well, so exactly the first `played`
                // rows get a value and the rest stay blank. With `played` = 0 the table still
                // yields a size but no completeness mark.
                if (k++ < played) t.setInteger(r, u"SÄTZE", 30);
            }
        }
        t.save();
    }

    // The dialog gets no parent, so the fixture has to delete it. Pending events are processed
    // before returning, so that layout and visibility are settled when a test asks for row
    // positions or visible buttons.
    Hpt_Tro_Gru_Def* open(DrawKind kind, int number, const char* name) {
        dialog = Hpt_Tro_Gru_Def::openFor(kind, number, s(name), session, nullptr);
        QApplication::processEvents();
        return dialog;
    }
    // Looks in the dialog opened last, so open() must have come first.
    template <class T>
    T* control(const char* name) {
        return namedChild<T>(dialog.data(), name);
    }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QTreeWidget* selection() { return control<QTreeWidget>("List1"); }
    platform::DropList* haupt() { return control<platform::DropList>("Lst_Gruppen"); }
    platform::DropList* trost() { return control<platform::DropList>("Lst_Trost"); }

    // Hidden columns are left out, so the expected texts describe what the user sees. Cells are
    // joined unchanged, with their padding: J13 with four players reads "J13|^| 4".
    static QStringList rows(QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                if (!list->isColumnHidden(c)) cells << list->topLevelItem(i)->text(c);
            out << cells.join(u'|');
        }
        return out;
    }
    // The rectangle is in viewport coordinates, which is why mouse and drop events go to the
    // viewport and not to the list itself.
    static QPoint centre(QTreeWidget* list, int row) {
        return list->visualItemRect(list->topLevelItem(row)).center();
    }
    static void click(QTreeWidget* list, int row, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, centre(list, row));
    }
    // The single click has to come first: an item view treats a double click on a row that was not
    // pressed before as a mere press.
    static void doubleClick(QTreeWidget* list, int row) {
        click(list, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre(list, row));
    }
    // Marks the selection rows of these groups and presses ">".
    void add(std::initializer_list<int> selectionRows) {
        // Ctrl toggles a row in an extended selection, so the clicks add up instead of replacing
        // one another. A row that was already marked would lose its mark here.
        for (int r : selectionRows) click(selection(), r, Qt::ControlModifier);
        QTest::mouseClick(button("cmdAdd"), Qt::LeftButton);
    }
    // Main count first, then consolation count, each padded to three places, as in "  4/  3".
    QString counts() {
        return control<QLabel>("Lbl_Anz")->text() + u'/' + control<QLabel>("Lbl_Anz2")->text();
    }
    // A deferred delete is not carried out by plain event processing outside an event loop, so it
    // is forced here. The guarded pointer then turns null if the dialog really was destroyed and
    // not just hidden.
    bool closed() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    platform::ScopedMessages messages;
    // Must stay above the session, which is initialised from this folder; members are built in the
    // order of their declaration.
    TempFolder tmp;
    store::Session session{tmp.folder()};
    QPointer<Hpt_Tro_Gru_Def> dialog;
};

}  // namespace

TEST_F(GroupDialog, OpeningShowsTheGroupsAndTheTexts) {
    open(DrawKind::Ko8, 3, "Jungen 15");
    EXPECT_EQ(dialog->objectName(), s("FORM_GRUPPENDEF"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(platform::screens().findForm(QStringLiteral("FORM_GRUPPENDEF")), dialog.data());
    EXPECT_TRUE(platform::flags().Ergebnis_Eingabe_aktiv);
    // The group without a game table is reported once while opening, but it stays in the list with
    // a blank size.
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              s("X1.DBF   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"));
    EXPECT_EQ(messages->last().title, s("FEHLER:"));
    EXPECT_EQ(control<QLabel>("Lbl_Disziplin")->text(), s("Jungen 15"));
    // The mark in the second column needs every game played: J13 has 6 of 6 and J15 15 of 15,
    // while M13 with 1 of 3 stays blank.
    EXPECT_EQ(rows(selection()),
              QStringList({s("J13|^| 4"), s("J15|^| 6"), s("M13| | 3"), s("X1| |  ")}));
    EXPECT_EQ(selection()->toolTip(), s("Dbl-Click zum übernehmen"));
    EXPECT_EQ(selection()->parentWidget()->objectName(), s("Cont_List1"));
    EXPECT_EQ(selection()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(button("cmdAdd")->text(), s(">"));
    EXPECT_EQ(button("Cmd_Aendern")->text(), s("&Hinzufügen / Ändern"));
    EXPECT_EQ(button("Cmd_entfernen")->text(), s("markierte Gruppe  l&öschen"));
    EXPECT_EQ(button("Cmd2_entfernen")->text(), s("markierte Gruppe  l&öschen"));
    EXPECT_EQ(button("Cmd_Speichern")->text(), s("&Speichern"));
    EXPECT_EQ(button("Cmd_Abbr3")->text(), s("&Beenden"));
    EXPECT_EQ(button("Cmd_Info_Ausw")->text(), s("Info"));
    EXPECT_EQ(haupt()->toolTip(), s("DblClick zum entfernen."));
    EXPECT_EQ(trost()->toolTip(), s("DblClick zum entfernen."));
    EXPECT_EQ(control<QCheckBox>("Check_Rest_Tln")->text(), s("alle restlichen Tln."));
    EXPECT_FALSE(control<QCheckBox>("Check_Rest_Tln")->isChecked());
    EXPECT_EQ(control<QSpinBox>("Anz_Quali")->value(), 2);
    // Negative values are allowed because a consolation quota names a starting place: -3 takes the
    // players from third place on.
    EXPECT_EQ(control<QSpinBox>("Anz_Quali")->minimum(), -9);
    EXPECT_EQ(control<QSpinBox>("Anz_Quali")->maximum(), 9);
    EXPECT_EQ(control<QLineEdit>("Inp_gruppe")->maxLength(), 4);
    // The folder has no ruv_def yet, so both lists start empty and opening does not fail over it.
    EXPECT_EQ(counts(), s("  0/  0"));
    QStringList labels;
    for (QLabel* l : dialog->findChildren<QLabel*>()) labels << l->text();
    for (const char* fixed :
         {"Eingabe der Gruppen und die Anzahl der Qualifizierten.",
          "Ändern der Gruppenposition durch das Verschieben der grauen Klötze. ",
          "Spielstärkste Gruppe an Position 1, schwächste an letzte Position.",
          "(Wichtig wegen dem autom. Setzen fürs KO)", "Gruppen auswählen.",
          "Hauptrunde abhängig. (z.B: -3 = ab  3.Platz) (selbe Q-Anz oder Restl)",
          "Gruppe:", "Q-Anz.", "Hauptrunde", "Trostrunde"})
        EXPECT_TRUE(labels.contains(s(fixed))) << fixed;

    messages->clear();
    QTest::mouseClick(button("Cmd_Info_Ausw"), Qt::LeftButton);
    EXPECT_EQ(messages->last().text, s("Erklärung der Auswahl-Anzeige:\r\rSpalte 1:   Gruppe\r"
                                       "Spalte 2:   ^ = Ergebiseingabe vollständig\r"
                                       "Spalte 3:   Anzahl Spieler in dieser Gruppe"));
}

TEST_F(GroupDialog, TheHeadingOfASixteenPlayerDialogWithoutName) {
    open(DrawKind::Ko16, 1, "");
    EXPECT_EQ(control<QLabel>("Lbl_Disziplin")->text(), s("KO-Haupt / KO-Trost"));
    // Deleted by hand because the next open() overwrites the pointer, and the first dialog would
    // then be left without an owner.
    delete dialog.data();
    open(DrawKind::Ko8, 1, "");
    EXPECT_EQ(control<QLabel>("Lbl_Disziplin")->text(), s(""));
}

// The code has two digits, and the sixteen-player kind adds 50 to the number. Its discipline 50
// would need 100, and number 51 of the eight-player kind would run into the code of the other
// kind's discipline 1.
TEST_F(GroupDialog, ADisciplineBeyondTheCodeIsRefused) {
    for (const auto& [kind, number] :
         {std::pair{DrawKind::Ko16, 50}, std::pair{DrawKind::Ko8, 51}}) {
        messages->clear();
        EXPECT_EQ(Hpt_Tro_Gru_Def::openFor(kind, number, s("Damen"), session, nullptr), nullptr);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_TRUE(messages->last().text.startsWith(
            QStringLiteral("Disziplin Nr. %1 ist im KO %2 nicht möglich !")
                .arg(number)
                .arg(knockout::kindText(kind))));
        // The refusal has to come before the flag is raised, since no dialog exists that could
        // lower it again.
        EXPECT_FALSE(platform::flags().Ergebnis_Eingabe_aktiv);
    }
}

TEST_F(GroupDialog, MarkedGroupsTypedGroupsAndCounts) {
    open(DrawKind::Ko16, 2, "Jungen 15");
    // The quota field still holds its default of 2. The main list takes it as it is, and the
    // consolation list gets -(2 + 1) = -3, the first place that did not qualify.
    add({1, 2});  // J15 of six, M13 of three
    EXPECT_EQ(rows(haupt()), QStringList({s("J15| 2"), s("M13| 2")}));
    EXPECT_EQ(rows(trost()), QStringList({s("J15|-3"), s("M13|-3")}));
    // J15 has four players left but gives no more than the main quota of 2, and M13 has a single
    // one left: 2 + 1 = 3.
    EXPECT_EQ(counts(), s("  4/  3"));  // consolation as many as the main: 2 + 1
    QTest::mouseClick(control<QCheckBox>("Check_Rest_Tln"), Qt::LeftButton);
    EXPECT_EQ(counts(), s("  4/  5"));  // all remaining: 4 + 1

    // A group typed in: upper case, two blanks filled in, size twice the quota.
    messages->clear();
    auto* inp = control<QLineEdit>("Inp_gruppe");
    // Real key strokes are needed to exercise the conversion to capitals, which happens while
    // typing. The blank is left alone until the button is pressed.
    QTest::keyClicks(inp, QStringLiteral("a b1"));
    EXPECT_EQ(inp->text(), s("A B1"));
    QTest::mouseClick(button("Cmd_Aendern"), Qt::LeftButton);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              s("Leerzeichen in der Mitte wurden durch einen Unterstrich ersetzt !!"));
    EXPECT_EQ(inp->text(), s("A_B1"));
    EXPECT_EQ(rows(haupt()).last(), s("A_B1| 2"));
    EXPECT_EQ(rows(trost()).last(), s("A_B1|-3"));
    EXPECT_EQ(counts(), s("  6/  7"));  // assumed four players: 2 and 2 more

    // Refused names change nothing.
    inp->clear();
    QTest::keyClicks(inp, QStringLiteral("A-1"));
    QTest::mouseClick(button("Cmd_Aendern"), Qt::LeftButton);
    EXPECT_EQ(messages->last().text, s("Zeichen: '-'  als Gruppenname nicht erlaubt !!\r"
                                       "(Gruppename wird als FILE gespeichert.)"));
    EXPECT_EQ(haupt()->topLevelItemCount(), 3);
    // "ß" has no capital letter of its own: it stays as typed and is refused.
    inp->clear();
    QTest::keyClicks(inp, s("aß"));
    EXPECT_EQ(inp->text(), s("Aß"));
    QTest::mouseClick(button("Cmd_Aendern"), Qt::LeftButton);
    EXPECT_EQ(messages->last().text, s("Zeichen: 'ß'  als Gruppenname nicht erlaubt !!\r"
                                       "(Gruppename wird als FILE gespeichert.)"));
    EXPECT_EQ(haupt()->topLevelItemCount(), 3);

    // Marking a main row loads it; a new quota changes both rows.
    click(haupt(), 0);
    EXPECT_EQ(inp->text(), s("J15"));
    EXPECT_EQ(control<QSpinBox>("Anz_Quali")->value(), 2);
    // With quota 3 the main draw counts 3 + 2 + 2 = 7. The consolation starts at place 4 for J15,
    // which leaves 3 there, plus 1 from M13 and 2 from A_B1, so 6.
    control<QSpinBox>("Anz_Quali")->setValue(3);
    QTest::mouseClick(button("Cmd_Aendern"), Qt::LeftButton);
    EXPECT_EQ(rows(haupt()).first(), s("J15| 3"));
    EXPECT_EQ(rows(trost()).first(), s("J15|-4"));
    EXPECT_EQ(counts(), s("  7/  6"));

    // An empty field does nothing.
    const int before = messages->count();
    inp->clear();
    QTest::mouseClick(button("Cmd_Aendern"), Qt::LeftButton);
    EXPECT_EQ(messages->count(), before);
    EXPECT_EQ(haupt()->topLevelItemCount(), 3);
}

TEST_F(GroupDialog, AFullMainListStillFillsTheConsolation) {
    // Code H51 is discipline 1 of the sixteen-player kind. Two groups with a quota of 8 fill its
    // main draw exactly, and without T51 rows the consolation list starts empty.
    writeRuvDef(tmp, {{"H51", "A", 8, "", "16er"}, {"H51", "B", 8, "", "16er"}});
    {
        store::Table t = loadTable(tmp, QStringLiteral("tt_ausw"));
        // A and B sort before the groups of the fixture, which moves J13 to row 2 and J15 to row
        // 3.
        for (const char* c : {"A", "B"}) t.setText(t.appendBlank(), "gruppe", s(c));
        t.save();
    }
    games("A", 8, 0);
    games("B", 8, 0);
    open(DrawKind::Ko16, 1, "Damen");
    EXPECT_EQ(counts(), s(" 16/  0"));
    messages->clear();
    add({2});  // J13
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, s("Hauptrunde max Teiln. =  16     (gemeldet = 16 )"));
    EXPECT_EQ(messages->last().title, s("max Teilnehmer erreicht !"));
    // The full main list refuses its part with a message, while the same click still puts J13 into
    // the consolation list.
    EXPECT_EQ(rows(haupt()), QStringList({s("A| 8"), s("B| 8")}));
    EXPECT_EQ(rows(trost()), QStringList{s("J13|-3")});
    // A double click in the selection list adds as ">" does.
    doubleClick(selection(), 3);  // J15
    EXPECT_EQ(rows(trost()), QStringList({s("J13|-3"), s("J15|-3")}));
}

TEST_F(GroupDialog, RemovingReorderingAndTheSharedRemoveButton) {
    open(DrawKind::Ko8, 1, "Jungen 15");
    add({0, 1, 2});
    // The two remove buttons take turns: the visible one belongs to the list in which a row was
    // marked last.
    EXPECT_TRUE(button("Cmd_entfernen")->isVisible());
    EXPECT_FALSE(button("Cmd2_entfernen")->isVisible());
    click(trost(), 1);
    EXPECT_FALSE(button("Cmd_entfernen")->isVisible());
    EXPECT_TRUE(button("Cmd2_entfernen")->isVisible());
    QTest::mouseClick(button("Cmd2_entfernen"), Qt::LeftButton);
    // Removing a group from one list leaves its row in the other, so the lists may hold different
    // groups from here on.
    EXPECT_EQ(rows(trost()), QStringList({s("J13|-3"), s("M13|-3")}));
    EXPECT_EQ(rows(haupt()), QStringList({s("J13| 2"), s("J15| 2"), s("M13| 2")}));
    doubleClick(haupt(), 0);
    EXPECT_EQ(rows(haupt()), QStringList({s("J15| 2"), s("M13| 2")}));
    EXPECT_TRUE(button("Cmd_entfernen")->isVisible());

    // M13 dragged to the top of the main list.
    click(haupt(), 1);
    // The events below merely point to this data, so it has to outlive both of them.
    std::unique_ptr<QMimeData> data(haupt()->dragData());
    // Slightly above the middle of the first row, so that the drop inserts M13 in front of J15.
    const QPoint top = centre(haupt(), 0) - QPoint(0, 4);
    QDragEnterEvent enter(top, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    // The enter event comes before the drop as in a real drag, and the list must accept it,
    // otherwise the drop would prove nothing.
    QApplication::sendEvent(haupt()->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(top, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(haupt()->viewport(), &drop);
    EXPECT_EQ(rows(haupt()), QStringList({s("M13| 2"), s("J15| 2")}));

    QTest::mouseClick(button("Cmd_Speichern"), Qt::LeftButton);
    EXPECT_EQ(messages->last().text, s("gespeichert !"));
    EXPECT_EQ(messages->last().timeoutMs, 900);
    // Rows are saved in the order of the lists, main before consolation, so the dragged M13 now
    // leads. The note in the T rows records that the box for all remaining players is not ticked.
    EXPECT_EQ(ruvDefRows(tmp),
              QStringList({s("H01 M13 2  8er"), s("H01 J15 2  8er"),
                           s("T01 J13 -3 Trost = Q-Anz 8er"), s("T01 M13 -3 Trost = Q-Anz 8er")}));
    // Saving keeps the dialog open and resets the changed state, so leaving right afterwards would
    // ask nothing.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->assignment().changed());

    // A click in one list that takes the other list's marking away counts as a change.
    click(trost(), 0);
    click(haupt(), 0);
    EXPECT_TRUE(dialog->assignment().changed());
}

TEST_F(GroupDialog, BeendenAsksToSaveOnlyAfterAChange) {
    // H52 belongs to the sixteen-player kind with the same number 2; it is there to show that
    // saving the eight-player kind leaves it alone.
    writeRuvDef(tmp, {{"H02", "J15", 2, "", "8er"},
                      {"T02", "J15", -3, "Trost = Q-Anz", "8er"},
                      {"H52", "M13", 1, "", "16er"}});
    const QByteArray before = readFile(tmp.folder().find(QStringLiteral("ruv_def.dbf")));
    // Unchanged: no question; Esc acts as "Beenden".
    open(DrawKind::Ko8, 2, "Jungen 15");
    EXPECT_EQ(rows(haupt()), QStringList{s("J15| 2")});
    EXPECT_FALSE(control<QCheckBox>("Check_Rest_Tln")->isChecked());
    messages->clear();
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    EXPECT_EQ(messages->count(), 0);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(platform::flags().Ergebnis_Eingabe_aktiv);
    // Leaving the dialog also has to release the tables it opened in the session.
    EXPECT_EQ(session.find(QStringLiteral("ruv_def")), nullptr);
    EXPECT_EQ(session.find(QStringLiteral("tt_ausw")), nullptr);

    // No must come before Yes: it is compared with the bytes read at the start, and Yes rewrites
    // the file.
    for (Answer answer : {Answer::No, Answer::Yes}) {
        open(DrawKind::Ko8, 2, "Jungen 15");
        add({0});
        messages->clear();
        // The answer is queued before the click because the question is answered while the click
        // is still being handled.
        messages->script(answer);
        QTest::mouseClick(button("Cmd_Abbr3"), Qt::LeftButton);
        ASSERT_GE(messages->count(), 1);
        // The first message is checked, not the last, since a save after Yes may add a message of
        // its own.
        EXPECT_EQ(messages->recorded()[0].text, s("Eingaben speichern ?"));
        EXPECT_EQ(messages->recorded()[0].title, s("Speichern ?"));
        EXPECT_EQ(messages->recorded()[0].icon, platform::Icon::Question);
        EXPECT_EQ(messages->recorded()[0].buttons, platform::Buttons::YesNo);
        EXPECT_TRUE(closed());
        if (answer == Answer::No) {
            EXPECT_EQ(readFile(tmp.folder().find(QStringLiteral("ruv_def.dbf"))), before);
        } else {
            // The foreign H52 row moves to the front because the rows of this discipline are
            // removed and written again behind it. J13, added last, follows J15 in both lists.
            EXPECT_EQ(ruvDefRows(tmp),
                      QStringList({s("H52 M13 1  16er"), s("H02 J15 2  8er"), s("H02 J13 2  8er"),
                                   s("T02 J15 -3 Trost = Q-Anz 8er"),
                                   s("T02 J13 -3 Trost = Q-Anz 8er")}));
        }
    }
}

TEST_F(GroupDialog, TheCloseBoxSavesNothingAndAsksNothing) {
    open(DrawKind::Ko8, 1, "Jungen 15");
    add({0});
    messages->clear();
    // Unlike "Beenden", closing the window drops the added group without a question, and no
    // ruv_def file is created.
    dialog->close();
    EXPECT_EQ(messages->count(), 0);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("ruv_def")));
    // Until a scanner timer finds the dialog gone.
    EXPECT_TRUE(platform::flags().Ergebnis_Eingabe_aktiv);
}
