/*
 * Checks the print page of the groups: its list, the buttons that turn marked groups into
 * documents, and the settings for slips with barcodes. Page ties together a working folder, the
 * session, the page under test and two recorders that take the place of printer and message boxes,
 * so documents and questions can be inspected as data. Groups are built in the folder first, then
 * open() creates the session and the page and has it prepare its list. After that a test marks
 * rows, clicks buttons by object name and reads the recorded output, clearing the recorder where
 * counts must start anew.
 */
#include <gtest/gtest.h>

#include "support/named_child.h"
#include "support/qt_print.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "graphic/graphic.h"
#include "groups/collective_groups.h"
#include "groups/print_page.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "print_fixture.h"
#include "store/session.h"

using platform::Answer;
using platform::RecordingReportOutput;

namespace {

template <typename T>
T* child(QWidget& w, const char* name) {
    return namedChild<T>(&w, name);
}

// Members go in reverse order of declaration, so the page is destroyed before the session it was
// given, and both before the folder.
struct Page {
    PrintFolder p;
    std::unique_ptr<store::Session> session;
    std::unique_ptr<groups::PrintPage> page;
    platform::ScopedReportOutput output;
    platform::ScopedMessages messages;

    void open() {
        session = std::make_unique<store::Session>(p.f.folder());
        page = std::make_unique<groups::PrintPage>(*session);
        page->prepare();
    }
    QTableWidget& list() { return *child<QTableWidget>(*page, "List1"); }
    void mark(std::initializer_list<int> rows) {
        // Preparing the page leaves the first row marked, so the old selection is dropped before
        // rows are added.
        list().clearSelection();
        for (int r : rows) list().selectRow(r);
    }
    void click(const char* name) { child<QAbstractButton>(*page, name)->click(); }
    QStringList shownRows() {
        QStringList out;
        // Blanks stay in, so the expected texts also pin the column widths: code in 4 characters,
        // games in 3, sheets in 2.
        for (int r = 0; r < list().rowCount(); ++r)
            out << QStringLiteral("%1|%2|%3")
                       .arg(list().item(r, 0)->text(), list().item(r, 1)->text(),
                            list().item(r, 2)->text());
        return out;
    }
    std::vector<QString> documentNames() {
        std::vector<QString> names;
        for (const auto& o : output->outputs()) names.push_back(o.document.name);
        return names;
    }
};

}  // namespace

// The list: one row per group in code order with games to play and A4 sheets of slips; the
// hidden columns carry winning games and seat count; the first row is marked.
TEST(PrintPage, TheGroupListCountsGamesAndSheets) {
    Page t;
    // The winning games decide how many slips fit on a sheet, and a part sheet counts as a whole
    // one: 28 / 8 gives 4, 45 / 6 gives 8.
    t.p.group(QStringLiteral("B"), 8, 3);     // 28 games, 8 per sheet
    t.p.group(QStringLiteral("A1"), 10, 4);   // 45 games, 6 per sheet
    t.p.group(QStringLiteral("C"), 10, 2);    // 45 games, 10 per sheet
    // Locked games take up no sheet either: 36 at 10 per sheet need 4, where all 45 would need 5.
    t.p.lockPlayer(QStringLiteral("C"), 10);  // 9 locked: 36 left
    t.open();
    EXPECT_EQ(t.shownRows(),
              (QStringList{QStringLiteral("A1  | 45| 8"), QStringLiteral("B   | 28| 4"),
                           QStringLiteral("C   | 36| 4")}));
    EXPECT_EQ(t.page->rows().at(0).winning, QStringLiteral("4"));
    EXPECT_EQ(t.page->rows().at(0).seats, QStringLiteral("10"));
    EXPECT_TRUE(t.list().item(0, 0)->isSelected());
    EXPECT_FALSE(t.list().item(1, 0)->isSelected());
    EXPECT_TRUE(child<QLabel>(*t.page, "Lbl_Keine")->isHidden());
}

TEST(PrintPage, WithoutGroupsTheNoticeShows) {
    Page t;
    t.open();
    EXPECT_EQ(t.list().rowCount(), 0);
    // Asks isHidden() and not isVisible(), since the page itself is not shown in this test and
    // isVisible() would be false either way.
    EXPECT_FALSE(child<QLabel>(*t.page, "Lbl_Keine")->isHidden());
    EXPECT_EQ(child<QLabel>(*t.page, "Lbl_Keine")->text(),
              QStringLiteral("Noch keine Spielfolge einer Gruppe erstellt !"));
    t.click("Cmd_SpListe");
    EXPECT_EQ(t.output->count(), 0);
}

// Every marked group in list order, each its own document, to the place the two toggles say;
// the toggles show what a click does.
TEST(PrintPage, TheTogglesSendEachGroupToPreviewOrPrinter) {
    Page t;
    t.p.group(QStringLiteral("A"), 4);
    t.p.group(QStringLiteral("B"), 4);
    t.open();
    t.mark({0, 1});
    // Checked means preview off: the first two cases below, with this button unchecked, go to the
    // preview and the other two to the printer.
    QToolButton* preview = child<QToolButton>(*t.page, "Check3");
    QToolButton* dialog = child<QToolButton>(*t.page, "Check_E3");
    EXPECT_EQ(preview->toolTip(), QStringLiteral("Vorschau ausschalten."));
    EXPECT_EQ(dialog->text(), QStringLiteral("E"));
    EXPECT_EQ(dialog->toolTip(), QStringLiteral("Einschalten Drucker-Einstellungen."));

    const struct {
        bool preview, dialog;
        RecordingReportOutput::Output::Kind kind;
    } cases[] = {{false, false, RecordingReportOutput::Output::Kind::Preview},
                 {false, true, RecordingReportOutput::Output::Kind::Preview},
                 {true, false, RecordingReportOutput::Output::Kind::Print},
                 {true, true, RecordingReportOutput::Output::Kind::Print}};
    // Once clicked, the tooltips name the state a click leaves.
    preview->click();
    EXPECT_EQ(preview->toolTip(), QStringLiteral("Vorschau 'EIN'"));
    preview->click();
    EXPECT_EQ(preview->toolTip(), QStringLiteral("Vorschau 'AUS'"));
    dialog->click();
    EXPECT_EQ(dialog->toolTip(), QStringLiteral("Ausschalten Drucker-Einstellungen"));
    dialog->click();
    EXPECT_EQ(dialog->toolTip(), QStringLiteral("Einschalten Drucker-Einstellungen"));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preview << c.dialog);
        // Clicks only where the state differs, because a click flips the toggle.
        if (preview->isChecked() != c.preview) preview->click();
        if (dialog->isChecked() != c.dialog) dialog->click();
        t.output->clear();
        t.click("Cmd_Hand");
        ASSERT_EQ(t.output->count(), 2);
        for (const auto& o : t.output->outputs()) {
            EXPECT_EQ(o.kind, c.kind);
            EXPECT_EQ(o.printerDialog, c.dialog);
        }
        EXPECT_EQ(t.output->outputs()[0].document.pages[0].find("heading")->text,
                  QStringLiteral("Gruppe: A"));
        EXPECT_EQ(t.output->outputs()[1].document.pages[0].find("heading")->text,
                  QStringLiteral("Gruppe: B"));
        // The letter names the next click: A for Ausschalten while the dialog is on, E for
        // Einschalten while it is off.
        EXPECT_EQ(dialog->text(), c.dialog ? QStringLiteral("A") : QStringLiteral("E"));
    }
}

// A player whose games are all locked is in no game list; a collective group lists the games
// of its groups as they stand now, a group without a table contributing nothing, and prints
// no raster.
TEST(PrintPage, GameListsOfNormalAndCollectiveGroups) {
    Page t;
    t.p.group(QStringLiteral("A"), 4);
    // Of the 6 games among four players, 3 involve number 4, so 3 stay, one in each of the 3
    // rounds.
    t.p.lockPlayer(QStringLiteral("A"), 4);
    t.p.group(QStringLiteral("D1"), 2);
    t.p.group(QStringLiteral("D2"), 2);
    // Two players make one game, so the last row is also the only one. With its result set, the
    // game still has to appear in the collective list.
    t.p.edit(QStringLiteral("D2"),
             [](store::Table& g, int) { g.setInteger(g.recordCount() - 1, u"SÄTZE", 30); });
    // The collective table as the TOP systems leave it: one row per source group.
    {
        store::Table c = store::Table::create(t.p.f.folder().tablePath(QStringLiteral("___1")),
                                              tables::gameTable());
        // D2, XX, D1 is not code order, and XX has no game table: the printed list has to follow
        // these rows and pass over XX.
        for (const char* g : {"D2", "XX", "D1"}) {
            const int r = c.appendBlank();
            c.setText(r, "gruppe", QLatin1String(g));
        }
        c.save();
    }
    groups::registerCollectiveGroup(t.p.f.folder(), QStringLiteral("___1"), 3);
    t.open();
    ASSERT_EQ(t.list().rowCount(), 4);
    // The collective group comes first although "_" sorts after capital letters in ASCII; A
    // follows in row 1.
    EXPECT_EQ(t.list().item(0, 0)->text(), QStringLiteral("___1"));
    EXPECT_EQ(t.page->rows().at(0).seats, QStringLiteral(" 0"));
    t.mark({0, 1});
    t.click("Cmd_SpListe");
    ASSERT_EQ(t.output->count(), 2);
    const auto& collective = t.output->outputs()[0].document;
    EXPECT_EQ(collective.name, QStringLiteral("spiel_o_erg_spezial"));
    EXPECT_EQ(collective.pages[0].find("heading")->text,
              QStringLiteral("Sammel-Spieleliste  Gruppe: ___1"));
    EXPECT_EQ(textsNamed(collective, QStringLiteral("gruppe")),
              (QStringList{QStringLiteral("D2"), QStringLiteral("D1")}));
    const auto& normal = t.output->outputs()[1].document;
    EXPECT_EQ(normal.name, QStringLiteral("spiel_o_erg"));
    EXPECT_EQ(textsNamed(normal, QStringLiteral("spiel")).size(), 3);
    EXPECT_EQ(textsNamed(normal, QStringLiteral("round")),
              (QStringList{QStringLiteral("Runde 1"), QStringLiteral("Runde 2"),
                           QStringLiteral("Runde 3")}));
    // pdfPageCount() gives -1 when no readable PDF comes out, so 1 also shows that writing worked.
    // Both documents use the same path in turn.
    for (const auto* doc : {&collective, &normal})
        EXPECT_EQ(pdfPageCount(*doc, t.p.f.tmp.path() + QStringLiteral("/list.pdf")), 1);
    EXPECT_FALSE(
        textsNamed(normal, QStringLiteral("name_a")).contains(QStringLiteral("Spieler 4")));
    EXPECT_FALSE(
        textsNamed(normal, QStringLiteral("name_b")).contains(QStringLiteral("Spieler 4")));

    t.output->clear();
    // Both rows are still marked, so the single document is the raster of A and the collective
    // group adds none.
    t.click("Cmd_Hand");
    EXPECT_EQ(t.documentNames(), std::vector<QString>{QStringLiteral("e04raster")});
    // The collective group prints its slips together: one sheet for both groups' games.
    t.output->clear();
    t.mark({0});
    t.click("Cmd_Schiri");
    ASSERT_EQ(t.output->count(), 1);
}

// The question before the slips comes once per group with results; "Yes" is preselected.
TEST(PrintPage, TheSlipQuestionAndTheBarcodeSwitch) {
    Page t;
    t.p.group(QStringLiteral("A"), 4);
    t.p.edit(QStringLiteral("A"), [](store::Table& g, int r) {
        // A value in this field makes the first game count as played, which is what brings up the
        // question.
        if (r == 0) g.setInteger(r, u"SÄTZE", 31);
    });
    t.open();
    // One answer is scripted for the first question; the second click on Cmd_Schiri further down
    // runs without a script.
    t.messages->script(Answer::No);
    t.click("Cmd_Schiri");
    ASSERT_EQ(t.messages->count(), 1);
    const platform::Message& m = t.messages->last();
    EXPECT_EQ(m.title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(m.text, QStringLiteral("Sollen Schiri-Zettel übersprungen werden,\n\nbei denen "
                                     "schon ein Ergebniss eingegeben wurde ?"));
    EXPECT_EQ(m.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(m.defaultButton, Answer::Yes);
    ASSERT_EQ(t.output->count(), 1);
    EXPECT_EQ(t.output->last().document.name, QStringLiteral("label_schiri3"));
    // No means nothing is skipped: all 6 games of four players get a slip, and they fit on one
    // sheet of 8.
    EXPECT_EQ(countPerPage(t.output->last().document, QStringLiteral("slip")), std::vector<int>{6});

    // The picture check below brings both images to one pixel format first, since equal pictures
    // in different formats can compare as unequal.
    QCheckBox* box = child<QCheckBox>(*t.page, "Check_BarCode");
    // The switch shows its own picture.
    EXPECT_EQ(box->icon().pixmap(48, 24).toImage().convertToFormat(QImage::Format_RGB32),
              graphicPixmap("barcode1.gif").toImage().convertToFormat(QImage::Format_RGB32));
    QLabel* on = child<QLabel>(*t.page, "Lbl_BarCode");
    EXPECT_TRUE(on->isHidden());
    box->click();
    EXPECT_FALSE(on->isHidden());
    EXPECT_EQ(on->text(), QStringLiteral("EIN"));
    t.output->clear();
    t.click("Cmd_Schiri");  // answered "Yes" by default
    ASSERT_EQ(t.output->count(), 1);
    EXPECT_EQ(t.output->last().document.name, QStringLiteral("Label_schiri3_Code"));
    // The played game is skipped this time, so 5 of the 6 remain.
    EXPECT_EQ(countPerPage(t.output->last().document, QStringLiteral("barcode")),
              std::vector<int>{5});
}

// Ctrl+Alt+right click: on the switch the resolution chooser, on "EIN" the bar width; leaving
// the page hides the chooser.
TEST(PrintPage, HiddenBarcodeSettings) {
    Page t;
    t.open();
    t.page->show();
    QCheckBox* box = child<QCheckBox>(*t.page, "Check_BarCode");
    QGroupBox* chooser = child<QGroupBox>(*t.page, "Cont_dpi");
    // The modifiers have to match exactly: Ctrl alone and Ctrl+Alt+Shift both leave the chooser
    // hidden.
    const auto secret = Qt::ControlModifier | Qt::AltModifier;
    EXPECT_TRUE(chooser->isHidden());
    QTest::mouseClick(box, Qt::RightButton, Qt::ControlModifier);
    EXPECT_TRUE(chooser->isHidden());
    // The same gesture as everywhere else in the program: a further key held is another click.
    QTest::mouseClick(box, Qt::RightButton, secret | Qt::ShiftModifier);
    EXPECT_TRUE(chooser->isHidden());
    QTest::mouseClick(box, Qt::RightButton, secret);
    EXPECT_FALSE(chooser->isHidden());
    // Choosing a resolution closes the chooser, so the gesture has to be repeated before the
    // second choice.
    child<QRadioButton>(*t.page, "Opt_dpi4")->click();
    EXPECT_EQ(t.page->barcodeSettings().dpi, 1200);
    EXPECT_TRUE(chooser->isHidden());
    QTest::mouseClick(box, Qt::RightButton, secret);
    child<QRadioButton>(*t.page, "Opt_dpi1")->click();
    EXPECT_EQ(t.page->barcodeSettings().dpi, 300);
    EXPECT_TRUE(chooser->isHidden());

    // Turns the barcode on, which shows the "EIN" label that takes the next clicks.
    box->click();
    QLabel* on = child<QLabel>(*t.page, "Lbl_BarCode");
    QTest::mouseClick(on, Qt::RightButton, secret);
    // The factor starts at 3, and the gesture switches it to 4 and back.
    EXPECT_EQ(t.page->barcodeSettings().factor, 4);
    QTest::mouseClick(on, Qt::RightButton, secret);
    EXPECT_EQ(t.page->barcodeSettings().factor, 3);
    // Counted over the whole test, so the resolution choices above gave no message.
    ASSERT_EQ(t.messages->count(), 2);
    EXPECT_EQ(
        t.messages->texts(),
        (QStringList{QStringLiteral("BarCode-Strichbreite von 3 auf 4 umgeschaltet !  (=breiter)"),
                     QStringLiteral("BarCode-Strichbreite zurück von 4 auf 3 !  (=normal)")}));
    EXPECT_EQ(t.messages->last().timeoutMs, 2000);
    EXPECT_EQ(t.messages->last().title, QString());

    QSignalSpy back(t.page.get(), &groups::PrintPage::backToHub);
    // Opened again so that the page is left with the chooser showing.
    QTest::mouseClick(box, Qt::RightButton, secret);
    t.click("Command1");
    EXPECT_TRUE(chooser->isHidden());
    QTest::keyClick(t.page.get(), Qt::Key_Escape);
    // One signal comes from Command1 and one from Escape.
    EXPECT_EQ(back.count(), 2);
}
