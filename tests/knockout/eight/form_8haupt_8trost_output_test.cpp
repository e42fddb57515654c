// The outputs and the scanner of the eight-player window, driven through its buttons, its slot
// menus and its scanner box: every output button runs its program, the sheet entries of the
// slot menu act on the pair of their own panel, scanned sheets call and decide their match in
// the panel of their draw, and codes travel to and from the sixteen-player window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "eight_window_fixture.h"
#include "knockout/common/knockout_window.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_report_output.h"
#include "platform/scanner_router.h"
#include "support/echo_watch.h"
#include "support/scanner_input.h"

namespace eight_window {
namespace {

using knockout::engine::ScoreResult;
using knockout::engine::Winner;
using platform::Answer;

class Outputs : public EightWindowTest {
  protected:
    // Two groups of eight: their first four into the main draw, the others into the
    // consolation draw.
    void fillBoth(std::initializer_list<const char*> names = {"Jungen 15"}) {
        disciplines(names);
        groups({8, 8});
        assign({{"H01", "A", 4}, {"H01", "B", 4}, {"T01", "A", -5}, {"T01", "B", -5}});
        open();
        click("Cmd_HPT");
        click("Cmd_Trost");
        messages->clear();
    }
    // The entry of the slot menu's sheet submenu.
    void sheetEntry(Panel p, const char* slot, const char* text) {
        QMenu* m = openMenu(p, slot);
        ASSERT_NE(m, nullptr) << slot;
        QAction* sub = entry(m, QStringLiteral("Schieri-Zettel"));
        ASSERT_TRUE(sub && sub->menu());
        QAction* a = entry(sub->menu(), QString::fromUtf8(text));
        ASSERT_NE(a, nullptr) << text;
        a->trigger();
        m->close();
        QApplication::processEvents();
    }
    void scan(const QString& code) { typeIntoScannerBox(w.get(), code); }
    void noNotAvailable() {
        for (const QString& t : messages->texts())
            EXPECT_FALSE(t.contains(QStringLiteral("noch nicht verfügbar"))) << t.toStdString();
    }
    platform::ScopedReportOutput output;
    platform::ScopedDocumentOpener opener;
};

TEST_F(Outputs, TheOutputButtonsRunTheirPrograms) {
    fillBoth();
    messages->script(Answer::Yes);
    click("Cmd_Schiri_Zettel");
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, QStringLiteral("Top48_schiri3"));
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?"));
    // The first round of both draws in one batch, each marked in its own half.
    const store::Table zettel = table(QStringLiteral("Top24Zettel"));
    ASSERT_EQ(zettel.recordCount(), 8);
    EXPECT_TRUE(zettel.trimmed(0, "Gruppe").endsWith(QStringLiteral("(Haupt)")));
    EXPECT_TRUE(zettel.trimmed(7, "Gruppe").endsWith(QStringLiteral("(Trost)")));
    const store::Table marked = table(QStringLiteral("KO_Hpt8_Tro8"));
    EXPECT_EQ(marked.trimmed(0, "R1"), QStringLiteral("#"));
    EXPECT_EQ(marked.trimmed(16, "R1"), QStringLiteral("#"));

    output->clear();
    click("Cmd_Drucken");
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, QStringLiteral("Hpt8_Tro8_P1-8"));

    QString proposed;
    w->setHtmlChooser([&](const QString& p) {
        proposed = p;
        return display.file(QStringLiteral("Seite Jungen.html"));
    });
    {
        EchoWatch echo(*messages, QStringLiteral("HTML_CODE"));
        const int before = messages->count();
        click("Cmd_Htlm");
        expectHtmlEcho(echo, w.get(), display.file(QStringLiteral("seite_jungen.html")), before,
                       *messages);
    }
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("KO__Jungen 15"));
    EXPECT_TRUE(QFile::exists(display.file(QStringLiteral("seite_jungen.html"))));
    EXPECT_TRUE(messages->last().text.startsWith(QStringLiteral("E R L E D I G T  !!")));

    click("Cmd_Excel");
    ASSERT_EQ(opener->opened().size(), 1);
    EXPECT_TRUE(opener->opened().constFirst().endsWith(QStringLiteral(".xlsx")));
    noNotAvailable();
    EXPECT_FALSE(w->Bar_Code8_Pause());
}

// "Direkt drucken" and "Markierung entfernen" act on the pair of the panel they are chosen in.
TEST_F(Outputs, TheSlotMenusSheetEntriesActOnTheirOwnPanel) {
    fillBoth();
    messages->script(Answer::Yes);
    sheetEntry(T, "R3", "Direkt drucken");
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(table(QStringLiteral("Top24Zettel")).trimmed(0, "Name_a"), text(T, "R1"));
    EXPECT_EQ(table(QStringLiteral("KO_Hpt8_Tro8")).trimmed(16, "R1"), QStringLiteral("#"));
    EXPECT_TRUE(table(QStringLiteral("KO_Hpt8_Tro8")).trimmed(0, "R1").trimmed().isEmpty());

    messages->script(Answer::Yes);
    sheetEntry(H, "R1", "Direkt drucken");
    sheetEntry(T, "R1", "Markierung entfernen");
    const store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
    EXPECT_TRUE(b.trimmed(16, "R1").trimmed().isEmpty());
    EXPECT_EQ(b.trimmed(0, "R1"), QStringLiteral("#"));
    noNotAvailable();
}

// A scanned consolation sheet calls its pair from the consolation panel, the next scan of it
// enters the winner; other systems' sheets are refused with their notice.
TEST_F(Outputs, ScannedSheetsCallAndDecideTheirMatchInTheirPanel) {
    fillBoth();
    click("Cmd_BarCode");
    ASSERT_TRUE(w->Bar_Code8_Aktiv());
    const QString code = knockout::eight::barcode_schiri(1, 17, 18, u'D', 1);
    prompts.tables.push_back(3);
    scan(code);
    EXPECT_EQ(label(T, "R1")->color(), knockout::kCalled);
    EXPECT_NE(label(H, "R1")->color(), knockout::kCalled);
    const store::Table occ = table(QStringLiteral("Hpt_Tro_Tisch"));
    EXPECT_EQ(occ.intOr0(2, "SpiNr1"), 17);
    EXPECT_EQ(occ.trimmed(2, "D_1"), QStringLiteral("D"));
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_BC_Aufruf_anz")->isVisible());
    // The table choice of a scanned call opens at its fixed place.
    ASSERT_EQ(prompts.popupPlaces.size(), 1u);
    EXPECT_TRUE(prompts.popupPlaces[0].fixed);
    EXPECT_EQ(prompts.popupPlaces[0].row, 3);
    EXPECT_EQ(prompts.popupPlaces[0].column, 40);

    prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::A});
    scan(code);
    EXPECT_EQ(prompts.scores.size(), 0u) << "the score dialog was not asked";
    EXPECT_EQ(text(T, "R2"), text(T, "R1"));
    EXPECT_TRUE(text(H, "R2").isEmpty());

    messages->clear();
    scan(QStringLiteral("NAABAACR"));
    ASSERT_GE(messages->count(), 1);
    EXPECT_EQ(messages->last().text, QStringLiteral("FALSCH:  Schiri-Zettel vom Top48 Turnier !"));
    scan(QStringLiteral("AB-ABAACA"));
    EXPECT_EQ(messages->last().text, QStringLiteral("Falscher Code"));
    noNotAvailable();
}

// The scanner is quicker than the timer that gives the box the focus back after a read: the
// same sheet scanned again at once enters the winner of the match it has just called.
TEST_F(Outputs, ASheetScannedRightAfterTheLastReadIsRead) {
    fillBoth();
    click("Cmd_BarCode");
    const QString code = knockout::eight::barcode_schiri(1, 17, 18, u'D', 1);
    prompts.tables.push_back(3);
    scan(code);
    ASSERT_EQ(label(T, "R1")->color(), knockout::kCalled);
    prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::A});
    EXPECT_TRUE(
        scannedBeforeTheFocusIsBack(w.get(), code, [this] { return prompts.scores.empty(); }));
    EXPECT_EQ(text(T, "R2"), text(T, "R1"));
}

// A sheet of a match at a table in the consolation draw of a discipline not on show: the window
// shows that discipline with both its draws and enters the result in the consolation panel.
TEST_F(Outputs, AScanOfAnotherDisciplineShowsItAndDecidesInItsPanel) {
    fillBoth({"Jungen 15", "Mädchen 13"});
    click("Cmd_BarCode");
    const QString code = knockout::eight::barcode_schiri(1, 19, 20, u'D', 1);
    prompts.tables.push_back(6);
    scan(code);
    ASSERT_EQ(label(T, "R5")->color(), knockout::kCalled);
    const QString upper = text(T, "R5");

    // The picker's choice of the other discipline.
    knockout::DisciplineResult chosen;
    chosen.shown = knockout::Discipline{QStringLiteral("Mädchen 13"), 2, {}};
    w->applyDisciplineResult(chosen);
    ASSERT_TRUE(text(T, "R5").isEmpty());
    prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::A});
    scan(code);
    EXPECT_EQ(w->Aktiv_D_0(), 1);
    EXPECT_EQ(w->Ueberschrift().trimmed(), QStringLiteral("Jungen 15"));
    EXPECT_EQ(prompts.scores.size(), 0u) << "the score dialog was not asked";
    EXPECT_EQ(text(T, "R6"), upper);
    EXPECT_FALSE(text(H, "R1").isEmpty()) << "the main draw is on show too";
}

// A sixteen-player sheet scanned here goes to the sixteen-player window, told when that window
// is not open; an eight-player sheet scanned there comes to this window, which calls the pair.
TEST_F(Outputs, CodesAreHandedOverBetweenTheTwoWindows) {
    fillBoth();
    click("Cmd_BarCode");
    const QString code16 = knockout::sixteen::barcode_schiri(51, 1, 2, u'H', 1);
    platform::scannerRouter().withdraw(QLatin1String(knockout::kFormHauptTrost));
    messages->clear();
    scan(code16);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, QStringLiteral("16er Haupt/Trost noch nicht gestartet !"));
    EXPECT_EQ(messages->last().timeoutMs, 2000);

    QStringList seen;
    int sixteenWindow = 0;
    platform::scannerRouter().enroll(QLatin1String(knockout::kFormHauptTrost),
                                     {[&] { seen << QStringLiteral("activate"); },
                                      [&](const QString& c) { seen << c; }, &sixteenWindow});
    messages->clear();
    scan(code16);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("activate"), code16}));
    EXPECT_EQ(messages->count(), 0);
    platform::scannerRouter().withdraw(QLatin1String(knockout::kFormHauptTrost), &sixteenWindow);

    // The sixteen-player window's hand-over reaches this window, which takes the scanner.
    platform::flags().claimScanner(platform::ScannerOwner::MainConsolation16);
    prompts.tables.push_back(4);
    EXPECT_FALSE(knockout::output::handOverScan(knockout::sixteen::ko16Scan(),
                                                knockout::eight::barcode_schiri(1, 1, 2, u'H', 1)));
    EXPECT_TRUE(platform::flags().BCode_8er());
    EXPECT_EQ(label(H, "R1")->color(), knockout::kCalled);
    EXPECT_EQ(table(QStringLiteral("Hpt_Tro_Tisch")).intOr0(3, "SpiNr1"), 1);
}

// Both windows open: a sixteen-player sheet scanned here is called in the sixteen-player
// window, which then owns the scanner; an eight-player sheet scanned there comes back here.
TEST_F(Outputs, BothWindowsOpenHandTheirCodesToEachOther) {
    store::Table b16(work().path(QStringLiteral("KO_Hpt_Tro.dbf")),
                     knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation));
    knockout::appendDisciplineBlock(b16, knockout::DrawKind::Ko16, 1, QStringLiteral("Herren"),
                                    QStringLiteral("J15"));
    b16.save();
    fillBoth();
    assign({{"H51", "A", 8}, {"H51", "B", 8}});
    knockout::engine::testing::ScriptedPrompts prompts16;
    auto w16 =
        std::make_unique<knockout::sixteen::Form_Haupt_Trost>(work(), &prompts16, display.path());
    w16->show();
    QApplication::processEvents();
    namedChild<QAbstractButton>(w16.get(), "Cmd_HPT")->click();
    QApplication::processEvents();
    click("Cmd_BarCode");
    ASSERT_TRUE(platform::flags().BarCode8_16aktiv);

    prompts16.tables.push_back(5);
    scan(knockout::sixteen::barcode_schiri(1, 1, 2, u'H', 1));
    EXPECT_TRUE(prompts16.tables.empty()) << "the sixteen-player window chose no table";
    EXPECT_TRUE(platform::flags().BCode_16er());
    const store::Table occ = table(QStringLiteral("Hpt_Tro_Tisch"));
    EXPECT_EQ(occ.intOr0(4, "SpiNr1"), 1);
    EXPECT_EQ(occ.trimmed(4, "Feld_8_16"), QStringLiteral("16er"));

    prompts.tables.push_back(6);
    typeIntoScannerBox(w16.get(), knockout::eight::barcode_schiri(1, 17, 18, u'D', 1));
    EXPECT_TRUE(prompts.tables.empty()) << "this window chose no table";
    EXPECT_TRUE(platform::flags().BCode_8er());
    EXPECT_EQ(label(T, "R1")->color(), knockout::kCalled);
    EXPECT_EQ(table(QStringLiteral("Hpt_Tro_Tisch")).trimmed(5, "Feld_8_16"),
              QStringLiteral("8er"));
    w16.reset();
    noNotAvailable();
}

}  // namespace
}  // namespace eight_window
