/*
 * Drives the group print dialog through its named controls and checks what it shows, prints,
 * exports and reports. The fixture keeps a session in a temporary folder and puts recorders in
 * place of message boxes and report output, so that no test needs a printer or an operator. Groups
 * go from the choice list to the chosen list; printing or exporting copies their participants into
 * the work table Tmp_Report.dbf, and a two-letter key in each record keeps the chosen order. Tests
 * therefore open the dialog, choose groups, click a button and then look at the recorded output or
 * the work table.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "participant_rows.h"
#include "participants/participant_lists.h"
#include "participants/print_choices.h"
#include "participants/print_dialog.h"
#include "participants/print_dialog_excel.h"
#include "participants/print_work_table.h"
#include "platform/drop_list.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

using namespace participants;
using platform::RecordingReportOutput;

namespace {

// Groups B1 (3 players, typed out of start-number order), A1 (2), Ä1 (1) and one participant
// without a group.
const std::vector<ParticipantRow> kPeople = {
    {.gruppe = "B1",
     .name = "Bauer, Ben",
     .club = "TTC Xanten",
     .district = "Nord",
     .ak = "Jungen 15",
     .geboren = QDate(2010, 5, 6),
     .pkte = "3",
     .lfdnr = "02"},
    {.gruppe = "A1",
     .name = "Adler, Anna",
     .club = "TTC Musterstadt",
     .district = "Nord",
     .ak = "Jungen 15",
     .lfdnr = "01"},
    {.name = "Ohne, Otto", .club = "TTC Musterstadt", .district = "Nord", .ak = "Jungen 15"},
    {.gruppe = "B1",
     .name = "Berg, Bea",
     .club = "TTC Musterstadt",
     .district = "Nord",
     .ak = "Jungen 15",
     .lfdnr = "01"},
    {.gruppe = "Ä1",
     .name = "Ähnlich, Änne",
     .club = "TTC Musterstadt",
     .district = "Nord",
     .ak = "Jungen 15",
     .lfdnr = "01"},
    {.gruppe = "A1",
     .name = "Arndt, Axel",
     .club = "TTC Musterstadt",
     .district = "Nord",
     .ak = "Jungen 15",
     .lfdnr = "02"},
    {.gruppe = "B1",
     .name = "Brand, Bodo",
     .club = "TTC Musterstadt",
     .district = "Nord",
     .ak = "Jungen 15",
     .lfdnr = "03"},
};

struct Choice {
    QString code;
    int count;
};

// The order of the members matters: the session needs the folder, the view refers to the session,
// and the dialog is declared last so that it is destroyed before everything it uses.
class PrintDialogFixture : public ::testing::Test {
  protected:
    // The table is opened before the dialog is built, because the constructor already fills the
    // choice list from it. The default headline has blanks at both ends so that tests can see
    // which of them survive.
    void open(const std::vector<ParticipantRow>& people = kPeople,
              const QString& headline = QStringLiteral(" Stadtmeisterschaft ")) {
        openTtAlle(session_, people);
        dialog_ = std::make_unique<gr_e_druck>(view_, headline);
        dialog_->show();
    }

    template <typename T>
    T* control(const char* name) {
        return namedChild<T>(dialog_, name);
    }
    platform::DropList* auswahl() { return control<platform::DropList>("List_Auswahl"); }
    platform::DropList* gewaehlt() { return control<platform::DropList>("List_Gewaehlt"); }
    // QAbstractButton covers push buttons and tool buttons alike. Qt ignores click() on a disabled
    // button, so a test has to choose a group before it clicks a print button.
    void click(const char* name) { control<QAbstractButton>(name)->click(); }

    // Replaces the selection. The codes are compared without their padding, and a code that is not
    // in the list is passed over without an error.
    void select(platform::DropList* list, const QStringList& codes) {
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (codes.contains(list->topLevelItem(i)->text(0).trimmed())) {
                list->topLevelItem(i)->setSelected(true);
            }
        }
    }
    // Joins both columns untrimmed, so the padding of the code and the alignment of the count are
    // checked too, as in "A1  | 2".
    QStringList shown(platform::DropList* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            out.append(list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1));
        }
        return out;
    }
    QStringList chosenTrimmed() {
        QStringList out;
        for (const QString& c : dialog_->chosen()) out.append(c.trimmed());
        return out;
    }
    // The two print buttons must be enabled or disabled together, so each call checks that before
    // it answers for both.
    bool printable() {
        const bool one = control<QPushButton>("Cmd_Drucken1")->isEnabled();
        EXPECT_EQ(control<QPushButton>("Cmd_Drucken2")->isEnabled(), one);
        return one;
    }
    // Moves the groups one at a time, so the chosen order follows the codes given. Selecting
    // several at once would move them in the order of the choice list.
    void choose(const QStringList& codes) {
        for (const QString& c : codes) {
            select(auswahl(), {c});
            click("Cmd_Rechts");
        }
    }
    // Drops the rows selected in one list at a point of another (or the same) list.
    void drop(platform::DropList* from, platform::DropList* onto, QPoint at = {5, 5}) {
        // The pointer owns the drag data while both events only refer to it, so it has to live
        // until the drop has been handled.
        std::unique_ptr<QMimeData> data(from->dragData());
        // As in a real drag: the target takes the drop once it has accepted the drag entering.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        // Qt delivers drag and drop events of a scrolling view to its viewport, and the positions
        // are viewport coordinates.
        QApplication::sendEvent(onto->viewport(), &enter);
        if (!enter.isAccepted()) return;
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(onto->viewport(), &event);
    }
    const RecordingReportOutput::Output& printed() {
        EXPECT_GT(output_->count(), 0);
        return output_->last();
    }
    // Collects the items of that name over all pages in page order, so a list that runs across a
    // page break comes back whole.
    static QStringList texts(const platform::report::Document& doc, const QString& name) {
        QStringList out;
        for (const auto& page : doc.pages) {
            for (const auto& item : page.items) {
                if (item.name == name) out.append(item.text);
            }
        }
        return out;
    }

    TempFolder tmp_;
    store::Session session_{tmp_.folder()};
    ParticipantView view_{session_, {}, {}, -1};
    platform::ScopedMessages messages_;
    platform::ScopedReportOutput output_;
    std::unique_ptr<gr_e_druck> dialog_;
};

TEST(PrintWorkTable, GroupKeysRunThroughTwoLetters) {
    const std::pair<int, const char*> cases[] = {
        {0, "AA"},  {1, "AB"},  {25, "AZ"}, {26, "BA"},
        {27, "BB"}, {51, "BZ"}, {52, "CA"}, {675, "ZZ"},
    };
    // The key is the position written with two letters as digits to base 26. 27 is 1 * 26 + 1 and
    // gives "BB"; 675 is 25 * 26 + 25 and gives "ZZ", the last key two letters can hold.
    for (const auto& [position, key] : cases) EXPECT_EQ(groupKey(position), key) << position;
}

TEST(PrintChoices, SubHeadingNamesTheOnlyChosenGroup) {
    // The flag decides whether the code keeps its padding inside the brackets. No group or more
    // than one gives an empty text.
    EXPECT_EQ(subHeading({"A1  "}, false), "(A1)");
    EXPECT_EQ(subHeading({"A1  "}, true), "(A1  )");
    EXPECT_EQ(subHeading({"A1  ", "B1  "}, false), "");
    EXPECT_EQ(subHeading({"A1  ", "B1  "}, true), "");
    EXPECT_EQ(subHeading({}, true), "");
}

TEST_F(PrintDialogFixture, OpensWithTheGroupsOfTtAlleAndPrintingDisabled) {
    open();
    EXPECT_EQ(dialog_->objectName(), "gr_e_druck");
    EXPECT_TRUE(dialog_->windowTitle().isEmpty());
    EXPECT_FALSE(dialog_->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Group-code order under German collation; counts right-aligned; no row without a group.
    EXPECT_EQ(shown(auswahl()), QStringList({"A1  | 2", "Ä1  | 1", "B1  | 3"}));
    EXPECT_EQ(shown(gewaehlt()), QStringList());
    EXPECT_FALSE(printable());
    // The Excel button stays enabled without a chosen group; clicking it then brings a message
    // instead of an export.
    EXPECT_TRUE(control<QPushButton>("Cmd_Excel")->isEnabled());
    // The dialog keeps the headline as it was passed in, with the blanks at both ends.
    EXPECT_EQ(dialog_->ueberschrift(), " Stadtmeisterschaft ");

    struct Caption {
        const char* control;
        const char* caption;
        const char* tooltip;
    };
    const Caption captions[] = {
        {"Cmd_Rechts", ">", ""},
        {"Cmd_AlleRechts", ">>", ""},
        {"Cmd_Links", "<", ""},
        {"Cmd_AlleLinks", "<<", ""},
        {"Cmd_Drucken1", "DRUCKEN  1", "mit Bericht 1: ausgewählte Gruppen ausdrucken."},
        {"Cmd_Drucken2", "DRUCKEN  2", "mit Bericht 2: ausgewählte Gruppen ausdrucken."},
        {"Cmd_Excel", "Excel", "Übernahme der Daten nach Excel"},
        {"Cmd_Beenden", "Beenden", ""},
        {"Check_E1", "E", "Drucker Einstellungen"},
        {"Check_Vorschau", "", "Druck-Vorschau 'AUS'"},
    };
    for (const Caption& c : captions) {
        auto* b = control<QAbstractButton>(c.control);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption)) << c.control;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.tooltip)) << c.control;
    }
    EXPECT_EQ(control<QLabel>("Lbl_Ueberschrift")->text(), "Ausdruck der Zuordnung zur Gruppe:");
    EXPECT_EQ(control<QLabel>("Lbl_Ueberschrift")->toolTip(),
              "Sobald die Spielfolge einer Gruppe erstellt wurde, kann Teilnehmer einer 2. Gruppe "
              "neu zugeordnet werden.");
    EXPECT_EQ(control<QLabel>("Lbl_Auswahl")->text(), "Auswahl");
    EXPECT_EQ(control<QLabel>("Lbl_Gewaehlt")->text(), "Gewählt");
    EXPECT_EQ(gewaehlt()->toolTip(),
              "Ausdruck Reihenfolge ändern durch Verschieben der grauen Klötze.");
}

TEST_F(PrintDialogFixture, MoverButtonsBuildTheChosenListOnceEachAndSwitchPrinting) {
    open();
    select(auswahl(), {"B1", "A1"});
    click("Cmd_Rechts");  // in choice-list order
    EXPECT_EQ(chosenTrimmed(), QStringList({"A1", "B1"}));
    EXPECT_TRUE(printable());
    select(auswahl(), {"A1"});
    click("Cmd_Rechts");  // already chosen: nothing changes
    EXPECT_EQ(chosenTrimmed(), QStringList({"A1", "B1"}));
    click("Cmd_AlleRechts");  // only the missing one
    // The missing group is added at the end and not sorted in, so Ä1 stands after B1 here although
    // the choice list has it before.
    EXPECT_EQ(shown(gewaehlt()), QStringList({"A1  | 2", "B1  | 3", "Ä1  | 1"}));
    // Removing a row moves up the ones below it, so two neighbours show that the second is not
    // skipped.
    select(gewaehlt(), {"A1", "B1"});
    click("Cmd_Links");  // two adjacent rows
    EXPECT_EQ(chosenTrimmed(), QStringList({"Ä1"}));
    // One group left is enough to print; the buttons go off only when the list is empty.
    EXPECT_TRUE(printable());
    select(gewaehlt(), {"Ä1"});
    click("Cmd_Links");
    EXPECT_FALSE(printable());
    click("Cmd_AlleRechts");
    EXPECT_TRUE(printable());
    click("Cmd_AlleLinks");
    EXPECT_EQ(chosenTrimmed(), QStringList());
    EXPECT_FALSE(printable());
    // The choice list is never changed by choosing.
    EXPECT_EQ(shown(auswahl()), QStringList({"A1  | 2", "Ä1  | 1", "B1  | 3"}));
}

TEST_F(PrintDialogFixture, DoubleClicksAndDragsMoveGroupsBetweenTheLists) {
    open();
    // Sends the list's own signal instead of mouse events. The row is selected first, as it would
    // be after a real double click.
    auto doubleClick = [&](platform::DropList* list, int row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->clearSelection();
        item->setSelected(true);
        emit list->itemDoubleClicked(item, 0);
    };
    // Row 2 of the choice list is B1, after A1 and Ä1.
    doubleClick(auswahl(), 2);
    EXPECT_EQ(chosenTrimmed(), QStringList({"B1"}));
    EXPECT_TRUE(printable());
    doubleClick(gewaehlt(), 0);
    EXPECT_EQ(chosenTrimmed(), QStringList());
    EXPECT_FALSE(printable());

    select(auswahl(), {"A1", "B1"});
    drop(auswahl(), gewaehlt());
    EXPECT_EQ(chosenTrimmed(), QStringList({"A1", "B1"}));
    EXPECT_TRUE(printable());
    select(auswahl(), {"Ä1"});
    // The drop point is near the top of the list, yet Ä1 goes to the end: a drop from the other
    // list adds at the end and does not insert at the point.
    drop(auswahl(), gewaehlt());
    EXPECT_EQ(chosenTrimmed(), QStringList({"A1", "B1", "Ä1"}));

    // Within the chosen list: rows dragged onto the upper half of the first row go before it.
    select(gewaehlt(), {"Ä1"});
    const QRect first = gewaehlt()->visualItemRect(gewaehlt()->topLevelItem(0));
    drop(gewaehlt(), gewaehlt(), first.topLeft() + QPoint(2, 1));
    EXPECT_EQ(chosenTrimmed(), QStringList({"Ä1", "A1", "B1"}));
    // Dropped below the last row: to the end.
    select(gewaehlt(), {"Ä1", "A1"});
    // Two pixels above the lower edge lies below the three rows. The dragged rows keep their order
    // among themselves, so Ä1, A1, B1 becomes B1, Ä1, A1.
    drop(gewaehlt(), gewaehlt(), QPoint(5, gewaehlt()->viewport()->height() - 2));
    EXPECT_EQ(chosenTrimmed(), QStringList({"B1", "Ä1", "A1"}));

    // The choice list keeps its order when its own rows are dropped on it.
    select(auswahl(), {"B1"});
    drop(auswahl(), auswahl());
    EXPECT_EQ(shown(auswahl()), QStringList({"A1  | 2", "Ä1  | 1", "B1  | 3"}));

    select(gewaehlt(), {"Ä1", "B1"});
    // Dropping chosen groups on the choice list only takes them out of the chosen list; the choice
    // list gets no second row for them.
    drop(gewaehlt(), auswahl());
    EXPECT_EQ(chosenTrimmed(), QStringList({"A1"}));
    EXPECT_EQ(shown(auswahl()), QStringList({"A1  | 2", "Ä1  | 1", "B1  | 3"}));
}

TEST_F(PrintDialogFixture, TogglesShowWhatTheNextClickSwitchesTo) {
    open();
    auto* preview = control<QToolButton>("Check_Vorschau");
    auto* printer = control<QToolButton>("Check_E1");
    const QImage on(":/graphic/preview.bmp");
    const QImage off(":/graphic/preview_off.bmp");
    // Both pictures must have loaded, because two empty images would compare equal and prove
    // nothing.
    ASSERT_FALSE(on.isNull());
    ASSERT_FALSE(off.isNull());
    auto picture = [&] {
        // The icon's picture is brought to the size and format of the bitmap, since images in
        // different formats may compare unequal despite the same look.
        return preview->icon().pixmap(on.size()).toImage().convertToFormat(on.format());
    };
    EXPECT_EQ(picture(), off);
    struct Step {
        bool down;
        const QImage* picture;
        const char* previewTip;
        const char* caption;
        const char* printerTip;
    };
    // The third step repeats the first, so switching on, off and on again must give the same
    // picture and texts. The tooltip names what the next click does: while the preview toggle is
    // down it says 'EIN', although printing then goes past the preview.
    const Step steps[] = {
        {true, &on, "Vorschau 'EIN'", "A", "Ausschalten Drucker-Einstellungen"},
        {false, &off, "Vorschau 'AUS'", "E", "Einschalten Drucker-Einstellungen"},
        {true, &on, "Vorschau 'EIN'", "A", "Ausschalten Drucker-Einstellungen"},
    };
    for (const Step& s : steps) {
        preview->click();
        printer->click();
        EXPECT_EQ(preview->isChecked(), s.down);
        EXPECT_EQ(picture(), *s.picture) << s.previewTip;
        EXPECT_EQ(preview->toolTip(), s.previewTip);
        EXPECT_EQ(printer->text(), s.caption);
        EXPECT_EQ(printer->toolTip(), s.printerTip);
    }
}

TEST_F(PrintDialogFixture, PrintsTheChosenGroupsInTheirOrderByStartNumber) {
    open();
    // B1 is chosen before A1, against the order of the choice list, so the output shows which of
    // the two orders it follows.
    choose({"B1", "A1"});
    struct Case {
        const char* button;
        const char* layout;
    };
    for (const Case c :
         {Case{"Cmd_Drucken1", "Tln_allg_g_e"}, Case{"Cmd_Drucken2", "Tln_gruppe_g"}}) {
        // Both buttons print the same people in the same order; only the layout differs.
        click(c.button);
        const auto& out = printed();
        EXPECT_EQ(out.kind, RecordingReportOutput::Output::Kind::Preview) << c.button;
        EXPECT_EQ(out.size, platform::PreviewSize::Narrow);
        EXPECT_FALSE(out.printerDialog);
        EXPECT_EQ(out.document.name, c.layout);
        EXPECT_EQ(
            texts(out.document, "name"),
            QStringList({"Berg, Bea", "Bauer, Ben", "Brand, Bodo", "Adler, Anna", "Arndt, Axel"}))
            << c.button;
        // The blank at the end of the headline is gone in print, the one at the front stays.
        EXPECT_EQ(texts(out.document, "ueschr0"), QStringList{" Stadtmeisterschaft"});
        // Two groups: no sub-heading.
        EXPECT_EQ(texts(out.document, "titel").first().contains(u'('), false);
    }
    // The work table stays in the working folder, keyed by chosen position.
    const store::Table work = store::Table::load(tmp_.folder().find("Tmp_Report.dbf"));
    // Three records for B1 and two for A1. The group that was not chosen and the participant
    // without a group are left out.
    ASSERT_EQ(work.recordCount(), 5);
    QStringList fields;
    // Turns each field into name, type and width, so that one comparison covers the whole
    // structure and the order of the fields.
    for (const auto& f : work.layout())
        fields.append(QStringLiteral("%1 %2%3").arg(f.name).arg(QChar(char(f.type))).arg(f.width));
    EXPECT_EQ(fields, QStringList({"GRUPPE C4", "NAME C20", "VEREIN C14", "BEZIRK C5", "LFDNR C2",
                                   "AK C9", "PKTE C4", "GEBOREN D8", "EXP_9 C1", "EXP_10 C1"}));
    // Within a group the records keep the order of tt_alle: Bauer with start number 02 comes
    // before Berg with 01. The order by start number is made only for the output.
    EXPECT_EQ(work.text(0, "name").trimmed(), "Bauer, Ben");
    // The key is split over two fields of one letter each. B1 was chosen first and has position 0,
    // so it gets "AA"; A1 has position 1 and gets "AB".
    EXPECT_EQ(work.text(0, "Exp_9") + work.text(0, "Exp_10"), "AA");
    EXPECT_EQ(work.date(0, "geboren"), QDate(2010, 5, 6));
    EXPECT_EQ(work.text(0, "pkte"), "3   ");
    // Record 3 is the first after the three of B1, and so the first of A1.
    EXPECT_EQ(work.text(3, "gruppe"), "A1  ");
    EXPECT_EQ(work.text(3, "Exp_9") + work.text(3, "Exp_10"), "AB");

    // Preview toggle down: straight to the printer, with the printer dialog while "A" shows.
    click("Check_Vorschau");
    click("Check_E1");
    click("Cmd_Drucken1");
    EXPECT_EQ(printed().kind, RecordingReportOutput::Output::Kind::Print);
    EXPECT_TRUE(printed().printerDialog);
    // Raising the preview toggle brings the preview back, while the printer toggle stays down and
    // still asks for the printer dialog.
    click("Check_Vorschau");
    click("Cmd_Drucken2");
    EXPECT_EQ(printed().kind, RecordingReportOutput::Output::Kind::Preview);
    EXPECT_TRUE(printed().printerDialog);
    EXPECT_EQ(messages_->count(), 0);
}

TEST_F(PrintDialogFixture, OneChosenGroupIsNamedInTheSubHeading) {
    open();
    choose({"A1"});
    click("Cmd_Drucken1");
    // The first layout trims the code in the brackets, the second one prints it at its full width
    // of four.
    EXPECT_EQ(texts(printed().document, "titel"), QStringList{"Teilnehmer der Gruppen  (A1)"});
    click("Cmd_Drucken2");
    EXPECT_EQ(texts(printed().document, "titel"), QStringList{"Teilnehmer nach Gruppen  (A1  )"});
    EXPECT_EQ(texts(printed().document, "name"), QStringList({"Adler, Anna", "Arndt, Axel"}));
}

// From the 27th group on the first letter of the key changes, so this needs more than 26 groups.
// It would fail if only the second letter counted, because "BA" would then fall among the first
// groups.
TEST_F(PrintDialogFixture, TheTwentySeventhChosenGroupStillComesLast) {
    std::vector<ParticipantRow> people;
    // Codes whose collation order differs from the order in which they are chosen.
    for (int g = 27; g >= 1; --g) {
        // The start numbers are entered in descending order as well, so a correct result cannot
        // come from the order of entry.
        for (int n = 2; n >= 1; --n) {
            people.push_back({.gruppe = QStringLiteral("G%1").arg(g),
                              .name = QStringLiteral("Spieler %1-%2").arg(g).arg(n),
                              .club = "TTC Musterstadt",
                              .district = "Nord",
                              .ak = "Jungen 15",
                              .lfdnr = QStringLiteral("0%1").arg(n)});
        }
    }
    open(people);
    // Chosen against the choice list's order, so that only the keys give the order of output.
    QStringList offered;
    // The code is taken from the item's user data and not from the text shown.
    for (int i = 0; i < auswahl()->topLevelItemCount(); ++i)
        offered << auswahl()->topLevelItem(i)->data(0, Qt::UserRole).toString();
    std::reverse(offered.begin(), offered.end());
    for (const QString& code : offered) choose({code.trimmed()});
    const QStringList chosen = dialog_->chosen();
    ASSERT_EQ(chosen.size(), 27);
    // As text the codes run G1, G10 to G19, G2, G20 to G27, G3 to G9. Reversed, G9 comes first and
    // G1 last.
    EXPECT_EQ(chosen.first().trimmed(), "G9");
    click("Cmd_Drucken2");
    const QStringList names = texts(printed().document, "name");
    QStringList expected;
    for (const QString& code : chosen) {
        // mid(1) drops the G, so "G9" gives "Spieler 9-1" and "Spieler 9-2", in the order of the
        // start numbers.
        expected << QStringLiteral("Spieler %1-1").arg(code.trimmed().mid(1))
                 << QStringLiteral("Spieler %1-2").arg(code.trimmed().mid(1));
    }
    EXPECT_EQ(names, expected);
    const store::Table work = store::Table::load(tmp_.folder().find("Tmp_Report.dbf"));
    const int last = work.recordCount() - 1;
    // The last record belongs to the group at position 26, which is 1 * 26 + 0 and gives "BA".
    EXPECT_EQ(work.text(last, "Exp_9") + work.text(last, "Exp_10"), "BA");
    EXPECT_EQ(work.text(last, "gruppe"), chosen.last());
}

TEST_F(PrintDialogFixture, ExcelNeedsAChosenGroupAndHandsOverTheWorkTable) {
    open();
    std::vector<QStringList> calls;
    // The setter returns the writer that was in place. It is put back at the end, because the
    // setting outlives this test and the lambda refers to the local calls.
    const PrintDialogExcel before =
        setPrintDialogExcel([&](const store::Table& work, const std::vector<int>& rows) {
            QStringList names;
            for (int r : rows) names.append(work.text(r, "name").trimmed());
            calls.push_back(names);
        });
    click("Cmd_Excel");
    ASSERT_EQ(messages_->count(), 1);
    EXPECT_EQ(messages_->last().text, "keine Gruppe ausgewählt !");
    EXPECT_EQ(messages_->last().title, "ACHTUNG:");
    EXPECT_TRUE(calls.empty());
    // The check for a chosen group comes before the work table is built, so no file is left
    // behind.
    EXPECT_FALSE(tmp_.folder().exists("Tmp_Report.dbf"));

    choose({"A1", "B1"});
    click("Cmd_Excel");
    ASSERT_EQ(calls.size(), 1u);
    // The rows handed over are already in print order: Berg with start number 01 comes before
    // Bauer with 02, although their records stand the other way round.
    EXPECT_EQ(calls[0], QStringList({"Adler, Anna", "Arndt, Axel", "Berg, Bea", "Bauer, Ben",
                                     "Brand, Bodo"}));
    // The export does not go through the report output.
    EXPECT_EQ(output_->count(), 0);

    // Without a spreadsheet writer in place the operator is told so.
    setPrintDialogExcel({});
    click("Cmd_Excel");
    EXPECT_EQ(messages_->last().text, "„Excel“ ist in dieser Version noch nicht verfügbar.");
    // This message closes by itself after two seconds, so it does not hold up the operator.
    EXPECT_EQ(messages_->last().kind, platform::Message::Kind::Timed);
    EXPECT_EQ(messages_->last().timeoutMs, 2000);
    setPrintDialogExcel(before);
}

TEST_F(PrintDialogFixture, AWorkTableThatCannotBeWrittenIsReportedAndNothingIsPrinted) {
    open();
    // A folder with the name of the work table stands in the way, so the file cannot be created.
    ASSERT_TRUE(QDir(tmp_.path()).mkdir("Tmp_Report.dbf"));
    choose({"A1"});
    click("Cmd_Drucken1");
    EXPECT_EQ(output_->count(), 0);
    ASSERT_EQ(messages_->count(), 1);
    // The message has to name the file, so that the operator can tell what is blocked.
    EXPECT_TRUE(messages_->last().text.contains("Tmp_Report.dbf"))
        << messages_->last().text.toStdString();
}

TEST_F(PrintDialogFixture, TheMissingTournamentNameIsReadFromTheSettings) {
    struct Case {
        const char* stored;  // nullptr: no row
        const char* heading;
    };
    // A stored name is trimmed and set between single blanks. Without a stored row the heading is
    // empty and gets no blanks either.
    const Case cases[] = {{"  Bezirksrangliste  ", " Bezirksrangliste "}, {nullptr, ""}};
    for (const Case& c : cases) {
        store::Table settings = store::Table::create(tmp_.file("f_vari_g.dbf"), tables::settings());
        if (c.stored) tables::writeSetting(settings, "TURNIERNAME", c.stored);
        settings.save();
        // The settings table is not open in the session at this point, so the name comes from the
        // file in the folder.
        EXPECT_EQ(mainHeading(kTournamentNameMissing, session_), c.heading);
        // Open in the screen's session, the open table is read.
        session_.open("f_vari_g");
        tables::writeSetting(session_.get("f_vari_g"), "TURNIERNAME", "Offen");
        // The new name was written only to the open table and not saved here, so finding it shows
        // that the open table is preferred to the file.
        EXPECT_EQ(mainHeading(kTournamentNameMissing, session_), " Offen ");
        session_.get("f_vari_g").zap();
        // The table is closed again so that the next round starts by reading the file, not a table
        // left open.
        session_.close("f_vari_g");
    }
    // Only the marker for a missing name leads to the settings; a heading that was given comes
    // back unchanged, blanks included.
    EXPECT_EQ(mainHeading(" Eigene Überschrift ", session_), " Eigene Überschrift ");
    // Without any settings file the heading stays empty.
    ASSERT_TRUE(QFile::remove(tmp_.file("f_vari_g.dbf")));
    open(kPeople, kTournamentNameMissing);
    EXPECT_EQ(dialog_->ueberschrift(), "");
}

TEST_F(PrintDialogFixture, ReadsTtAlleFromTheFolderWhenTheScreenHasItClosed) {
    // Writes only the file. The dialog is built directly here because open() would also open the
    // table in the session.
    writeTtAlle(tmp_.folder(), kPeople);
    dialog_ = std::make_unique<gr_e_druck>(view_, "x");
    EXPECT_EQ(shown(auswahl()), QStringList({"A1  | 2", "Ä1  | 1", "B1  | 3"}));
    // Reading the groups must not leave the table open in a session where it was closed before.
    EXPECT_FALSE(session_.isOpen("tt_alle"));
}

TEST_F(PrintDialogFixture, OpensModallyAndClosesWithBeendenOrEscape) {
    openTtAlle(session_, kPeople);
    for (const bool escape : {false, true}) {
        bool seen = false;
        // openParticipantPrintDialog does not return until the dialog is closed, so the steps are
        // queued beforehand and run inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<gr_e_druck*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            seen = d->isModal();
            if (escape) {
                QTest::keyClick(d, Qt::Key_Escape);
            } else {
                d->findChild<QPushButton*>("Cmd_Beenden")->click();
            }
        });
        openParticipantPrintDialog(nullptr, view_, " T ", true);
        // Shows that the queued steps found a modal dialog. That the call returned at all shows
        // that the button or the Escape key closed it.
        EXPECT_TRUE(seen);
    }
    // The dialog's printer toggle starts released whatever the screen's shows.
    EXPECT_EQ(output_->count(), 0);
}

}  // namespace
