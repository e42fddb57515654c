// The outputs, the schedule panel and the scanner of the sixteen-player window, driven through
// its buttons and its scanner box.
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "knockout/common/command_bar.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/schedule_panel_controls.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_report_output.h"
#include "sixteen_window_fixture.h"
#include "support/echo_watch.h"
#include "support/full_medium.h"
#include "support/scanner_input.h"

namespace sixteen_window {
namespace {

using knockout::engine::ScoreResult;
using knockout::engine::Winner;
using platform::Answer;

class Outputs : public SixteenWindowTest {
  protected:
    // Discipline 1 with its main draw filled from four groups of four.
    void fillMain() {
        disciplines({"Jungen 15"});
        groups({4, 4, 4, 4});
        assign({{"H51", "A", 4}, {"H51", "B", 4}, {"H51", "C", 4}, {"H51", "D", 4}});
        open();
        click("Cmd_HPT");
        messages->clear();
    }
    void scan(const QString& code) { typeIntoScannerBox(w.get(), code); }
    platform::ScopedReportOutput output;
    platform::ScopedDocumentOpener opener;
};

TEST_F(Outputs, TheOutputButtonsRunTheirPrograms) {
    fillMain();
    messages->script(Answer::Yes);
    click("Cmd_Schiri_Zettel");
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, QStringLiteral("Top48_schiri3"));
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?"));
    EXPECT_EQ(table(QStringLiteral("Top24Zettel")).recordCount(), 8);
    EXPECT_EQ(table(QStringLiteral("KO_Hpt_Tro")).trimmed(0, "R1"), QStringLiteral("#"));
    for (const QString& t : messages->texts())
        EXPECT_FALSE(t.contains(QStringLiteral("noch nicht verfügbar"))) << t.toStdString();

    output->clear();
    click("Cmd_Drucken");
    EXPECT_EQ(output->count(), 2);

    // The HTML page of the draw on show, its lines going by in the echo window meanwhile.
    QString proposed;
    w->setHtmlChooser([&](const QString& p) {
        proposed = p;
        return display.file(QStringLiteral("Jungen Haupt.html"));
    });
    {
        EchoWatch echo(*messages, QStringLiteral("HTML_CODE"));
        const int before = messages->count();
        click("Cmd_Htlm");
        expectHtmlEcho(echo, w.get(), display.file(QStringLiteral("jungen_haupt.html")), before,
                       *messages);
    }
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("KO__Jungen 15__Hauptrunde"));
    EXPECT_TRUE(messages->last().text.startsWith(QStringLiteral("E R L E D I G T  !!")));
    click("Cmd_Excel");
    for (const QString& t : messages->texts())
        EXPECT_FALSE(t.contains(QStringLiteral("noch nicht verfügbar"))) << t.toStdString();
    EXPECT_FALSE(w->Bar_Code8_Pause());
}

TEST_F(Outputs, TheSchedulePanelLiesOverTheDrawInPlaceOfTheCommandBar) {
    fillMain();
    click("Cmd_Zeitplan");
    knockout::SchedulePanel* panel = w->zeitplan();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cmd_Hpt_Group")->isVisible());
    EXPECT_TRUE(platform::flags().scannerHeld());
    EXPECT_TRUE(w->rect().contains(panel->geometry()));
    namedChild<QPushButton>(panel, "Cmd_Runde1")->click();
    EXPECT_TRUE(namedChild<QWidget>(panel, "T1x1")->isVisible());
    // The draw switch shows the remembered round for the other draw.
    click("Shape_fem");
    EXPECT_TRUE(panel->isVisible());
    namedChild<QPushButton>(panel, "Cmd_Beenden")->click();
    EXPECT_TRUE(namedChild<QWidget>(w.get(), "Cmd_Hpt_Group")->isVisible());
    EXPECT_FALSE(platform::flags().scannerHeld());
}

// A save of the schedule's typing that cannot be written keeps the draw on show when the draw
// switch asks for it, and keeps the panel open when a button closes it first; the button then
// does nothing more.
TEST_F(Outputs, ARefusedSaveOfTheScheduleKeepsTheDrawAndThePanel) {
    fillMain();
    click("Cmd_Zeitplan");
    knockout::SchedulePanel* panel = w->zeitplan();
    namedChild<QPushButton>(panel, "Cmd_Runde1")->click();
    knockout::MaskedBox* time = scheduleBox(panel, 'Z', 1, 1);
    typeIntoBox(time, "0930");
    const QString typed = time->text();
    messages->clear();
    {
        FileSizeLimit limit(4096);
        messages->script(Answer::Yes);
        click("Shape_fem");
        EXPECT_EQ(w->ko_48_teil(), 0) << "the main draw stays on show";
        EXPECT_TRUE(namedChild<QRadioButton>(w.get(), "Option1")->isChecked());
        EXPECT_EQ(time->text(), typed);
        EXPECT_TRUE(time->isVisible());

        output->clear();
        messages->script(Answer::Yes);
        click("Cmd_Drucken");
        EXPECT_TRUE(panel->isVisible()) << "open with the typing";
        EXPECT_EQ(output->count(), 0) << "the button did nothing more";
    }
    EXPECT_TRUE(table(QStringLiteral("KO_Hpt_Tro")).isBlank(0, "Z_1"));
}

// A scanned sheet calls its ready pair, then enters the winner of the called match; a sheet of
// another system is refused with its notice.
TEST_F(Outputs, ScannedSheetsCallAndDecideTheirMatch) {
    fillMain();
    click("Cmd_BarCode");
    ASSERT_TRUE(w->Bar_Code8_Aktiv());
    const QString code = knockout::sixteen::barcode_schiri(1, 1, 2, u'H', 1);
    prompts.tables.push_back(3);
    scan(code);
    EXPECT_EQ(label("R1")->color(), knockout::kCalled);
    EXPECT_EQ(table(QStringLiteral("Hpt_Tro_Tisch")).intOr0(2, "SpiNr1"), 1);
    // The scanned call's table popup opens at the window's fixed place, not at the mouse.
    ASSERT_EQ(prompts.popupPlaces.size(), 1u);
    EXPECT_TRUE(prompts.popupPlaces.back().fixed);
    EXPECT_EQ(prompts.popupPlaces.back().row, 4);
    EXPECT_EQ(prompts.popupPlaces.back().column, 93);

    prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::A});
    scan(code);
    EXPECT_EQ(prompts.scores.size(), 0u) << "the score dialog was asked";
    EXPECT_EQ(text("R2"), text("R1"));
    // A call from the slot menu afterwards opens its popup at the mouse again.
    prompts.tables.push_back(4);
    menu("R5", QStringLiteral("Spiel Aufruf Hand !"));
    ASSERT_EQ(prompts.popupPlaces.size(), 2u);
    EXPECT_FALSE(prompts.popupPlaces.back().fixed);

    messages->clear();
    scan(QStringLiteral("NAABAACR"));
    ASSERT_GE(messages->count(), 1);
    EXPECT_EQ(messages->last().text, QStringLiteral("FALSCH:  Schiri-Zettel vom Top48 Turnier !"));
    // An eight-player code while that window is not open.
    scan(QStringLiteral("ABAABAACA"));
    EXPECT_EQ(messages->last().text, QStringLiteral("8er Haupt/Trost noch nicht gestartet !"));
}

// The scanner is quicker than the timer that gives the box the focus back after a read: the
// same sheet scanned again at once enters the winner of the match it has just called.
TEST_F(Outputs, ASheetScannedRightAfterTheLastReadIsRead) {
    fillMain();
    click("Cmd_BarCode");
    const QString code = knockout::sixteen::barcode_schiri(1, 1, 2, u'H', 1);
    prompts.tables.push_back(3);
    scan(code);
    ASSERT_EQ(label("R1")->color(), knockout::kCalled);
    prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::A});
    EXPECT_TRUE(
        scannedBeforeTheFocusIsBack(w.get(), code, [this] { return prompts.scores.empty(); }));
    EXPECT_EQ(text("R2"), text("R1"));
}

}  // namespace
}  // namespace sixteen_window
