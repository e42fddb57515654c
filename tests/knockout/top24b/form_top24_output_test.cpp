// The outputs, the schedule panel and the slot menu's sheets of the Top24 variant B window,
// driven through its buttons over a draw an earlier session left: what each writes is read back
// by an independent reader (poppler's pdftotext, Python's html parser, openpyxl).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "followup/group_wahl.h"
#include "groups/tournament_folder.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/top24b/form_top24.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "support/echo_watch.h"
#include "support/named_child.h"
#include "support/page_readers.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"
#include "top24b_bench.h"

using knockout::top24b::Form_Top24;

namespace {

// Border colour of a pair's line once the pair is marked; the tests compare it exactly with what
// line() returns.
const QColor kRed(255, 0, 0);

// Runs each test on a real window over its own temporary folders. Buttons and slot menus are
// driven by mouse events, while questions, printouts and messages go to recorders that the tests
// read afterwards. The recorders are members, so they are in place before the constructor body
// opens the window.
class Top24bWindowOutputs : public ::testing::Test {
  protected:
    // The order matters: both tables must be saved and the group selection built from the folder
    // before the window is created, because a window opened without a draw on disk shows no slots.
    Top24bWindowOutputs() {
        // The men seeded in a draw on disk, with their player list.
        knockout::engine::testing::Top24bBench b;
        b.seedAll("H");
        b.bracket.setPath(t.folder().path(QStringLiteral("Top24_KO.dbf")));
        b.bracket.save();
        b.players.setPath(t.folder().path(QStringLiteral("Top24Spieler.dbf")));
        b.players.save();
        followup::aWahl() = followup::buildAWahl(t.folder());
        w = std::make_unique<Form_Top24>(t.folder(), &prompts, display.path());
        w->show();
        QApplication::processEvents();
    }
    // The window goes first, while the folders, prompts and recorders it was given still exist.
    // The group selection is shared by the whole process and is emptied so that the next test does
    // not inherit it.
    ~Top24bWindowOutputs() override {
        w.reset();
        followup::aWahl().clear();
    }
    // Without a second argument the whole window is searched; passing the schedule panel limits
    // the search to its own buttons. Pending events are handled before returning, so callers can
    // check the result at once.
    void click(const char* button, QWidget* in = nullptr) {
        QTest::mouseClick(namedChild<QPushButton>(in ? in : w.get(), button), Qt::LeftButton);
        QApplication::processEvents();
    }
    // A right press builds the slot's menus, and the sheet entries are then triggered directly
    // from Menu_Schiri. The entry must match the action's text exactly. A failed assertion leaves
    // only this helper, not the calling test.
    void sheetMenu(const char* slot, const QString& entry) {
        auto* l = namedChild<knockout::SlotLabel>(w.get(), slot);
        QTest::mousePress(l, Qt::RightButton, {}, l->rect().center());
        auto* m = w->findChild<QMenu*>(QStringLiteral("Menu_Schiri"));
        ASSERT_NE(m, nullptr) << slot;
        for (QAction* a : m->actions())
            if (a->text() == entry) a->trigger();
        // Deleted at once, so that the lookup after the next right press cannot find the menu of
        // an earlier slot.
        delete w->findChild<QMenu*>(QStringLiteral("Menu_Feld"));
        QApplication::processEvents();
    }
    QColor line(const char* name) const {
        return w->drawArea()->line(QLatin1String(name))->borderColor();
    }
    // Looks through the messages recorded up to this call, so it belongs at the end of a test.
    void expectNoNotice() {
        for (const QString& text : messages->texts())
            EXPECT_FALSE(text.contains(QStringLiteral("nicht verfügbar"))) << text.toStdString();
    }

    TournamentFolder t;
    TempFolder display, pdf;
    platform::ScopedMessages messages;
    platform::ScopedReportOutput output;
    knockout::engine::testing::ScriptedPrompts prompts;
    std::unique_ptr<Form_Top24> w;
};

// The batch of the eight first-round pairs, marked on Yes; a single sheet of a marked pair
// prints without asking, and the mark goes from either slot of the pair.
TEST_F(Top24bWindowOutputs, UmpireSheetsFromTheBarAndTheSlotMenu) {
    // The question comes up while the click is being handled, so its answer has to be queued
    // beforehand.
    messages->script(platform::Answer::Yes);
    click("Cmd_Schiri_Zettel");
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, QStringLiteral("Top48_schiri3"));
    const QString sheets = pdfText(output->last().document, pdf);
    // Sixteen places make eight pairs, and the title stands once on each sheet, so counting titles
    // counts sheets.
    EXPECT_EQ(sheets.count(QStringLiteral("TOP24m Plätze 1-16")), 8) << sheets.toStdString();
    EXPECT_EQ(sheets.count(QStringLiteral("Runde 1")), 8);
    const store::Table zettel = t.load(QStringLiteral("Top24Zettel.dbf"));
    ASSERT_EQ(zettel.recordCount(), 8);
    EXPECT_EQ(zettel.trimmed(0, "Gruppe"), QStringLiteral("TOP24m  Plätze 1-16"));
    EXPECT_TRUE(zettel.trimmed(0, "BarCode").isEmpty());
    // A pair's line carries the number of its winner slot: R1 and R3 lead to R2, hence RV2. The
    // three samples are the first, second and last pair.
    for (const char* l : {"RV2", "RV6", "RV30"}) EXPECT_EQ(line(l), kRed) << l;

    // Marked: nothing is asked again; the single sheet from R3 is the pair's of R1.
    const int asked = messages->count();
    sheetMenu("R3", QStringLiteral("Direkt drucken"));
    ASSERT_EQ(output->count(), 2);
    EXPECT_TRUE(pdfText(output->last().document, pdf).contains(QStringLiteral("Platz 1-16")));
    const store::Table single = t.load(QStringLiteral("Top24Zettel.dbf"));
    // The eight rows of the batch are gone, since the sheet table holds just the latest print.
    ASSERT_EQ(single.recordCount(), 1);
    EXPECT_EQ(single.trimmed(0, "Gruppe"), QStringLiteral("TOP24m  Platz  1-16"));
    EXPECT_EQ(single.intOr0(0, "sRecno"), 1);
    EXPECT_EQ(messages->count(), asked);
    sheetMenu("R3", QStringLiteral("Markierung entfernen"));
    // Only the line of the pair pressed loses its mark; RV6 shows that the neighbouring pair keeps
    // its own.
    EXPECT_NE(line("RV2"), kRed);
    EXPECT_EQ(line("RV6"), kRed);
    expectNoNotice();
}

// The printout's two pages, the HTML page and the spreadsheet of the men.
TEST_F(Top24bWindowOutputs, TheDrawsPrintedAndWrittenOut) {
    click("Cmd_Drucken");
    ASSERT_EQ(output->count(), 2);
    EXPECT_EQ(output->outputs()[0].document.name, QStringLiteral("Top24_16_4_P1-8"));
    EXPECT_EQ(output->outputs()[1].document.name, QStringLiteral("Top24_16_4_P9-16"));
    const QString first = pdfText(output->outputs()[0].document, pdf);
    EXPECT_TRUE(first.contains(QStringLiteral("männlich"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Teil 1")));

    QString proposed;
    // Stands in for the file dialog: it records the proposed path and returns a name with capitals
    // and a blank, which the export turns into mein_feld.html.
    w->setHtmlChooser([&](const QString& p) {
        proposed = p;
        return t.folder().path(QStringLiteral("Mein Feld.html"));
    });
    {
        EchoWatch echo(*messages, QStringLiteral("HTML_CODE"));
        const int before = messages->count();
        click("Cmd_Htlm");
        expectHtmlEcho(echo, w.get(), t.folder().path(QStringLiteral("mein_feld.html")), before,
                       *messages);
    }
    EXPECT_EQ(proposed, t.folder().path(QStringLiteral("Top24__männlich")));
    const QString page = t.folder().path(QStringLiteral("mein_feld.html"));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RUV_SOURCE_DIR "/tests/support/html_check.py"), page});
    // Must stop the test here: output of a failed run would parse to an empty object, whose
    // missing fault list would pass the next check.
    ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0)
        << p.readAllStandardError().toStdString();
    const QJsonObject parsed = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_TRUE(parsed[u"faults"].toArray().isEmpty());
    QStringList labels;
    // Cells are trimmed first, and the blank after "Platz" keeps out longer words such as
    // "Platzierung".
    for (const auto v : parsed[u"cells"].toArray())
        if (v.toString().trimmed().startsWith(QStringLiteral("Platz ")))
            labels << v.toString().trimmed();
    EXPECT_EQ(labels.size(), 8) << labels.join(u'|').toStdString();

    // Has to exist before the click, so that the workbook's path is recorded when the export opens
    // it.
    platform::ScopedDocumentOpener opener;
    click("Cmd_Excel");
    ASSERT_EQ(opener->opened().size(), 1);
    EXPECT_TRUE(opener->opened()[0].endsWith(QStringLiteral("Top24__männlich.xlsx")));
    const XlsxReadBack x = readXlsx(opener->opened()[0]);
    EXPECT_EQ(x.text(QStringLiteral("B38")), QStringLiteral("Verlierer aus Hauptrunde"));
    EXPECT_TRUE(x.page[u"header"].toString().contains(QStringLiteral("(männlich)")));
    expectNoNotice();
}

// "Zeitplan" puts the panel in place of the bar; a saved round reaches the draw's table and
// its printout; closing shows the bar again.
TEST_F(Top24bWindowOutputs, TheSchedulePanelInPlaceOfTheBar) {
    click("Cmd_Zeitplan");
    knockout::SchedulePanel* panel = w->schedulePanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cmd_Hpt_Group")->isVisible());
    // The round is chosen first, because its input fields must be visible before they can be
    // clicked.
    click("Cmd_Runde1", panel);
    auto* table = namedChild<knockout::MaskedBox>(panel, "T1x1");
    auto* time = namedChild<knockout::MaskedBox>(panel, "Z1x1");
    ASSERT_TRUE(table->isVisible());
    // Clicking three pixels from the left edge puts the cursor at the start of the mask, so the
    // typed digits fill it from the first position.
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(3, table->height() / 2));
    QTest::keyClicks(table, QStringLiteral("12"));
    QTest::mouseClick(time, Qt::LeftButton, {}, QPoint(3, time->height() / 2));
    QTest::keyClicks(time, QStringLiteral("0930"));
    click("Cmd_Save", panel);
    const store::Table b = t.load(QStringLiteral("Top24_KO.dbf"));
    EXPECT_EQ(b.trimmed(0, "T_1"), QStringLiteral("12"));
    // The table stores the bare digits; the colon is added for display, so 0930 is printed below
    // as 09:30 Uhr.
    EXPECT_EQ(b.trimmed(0, "Z_1"), QStringLiteral("0930"));
    click("Cmd_Beenden", panel);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(namedChild<QWidget>(w.get(), "Cmd_Hpt_Group")->isVisible());

    click("Cmd_Drucken");
    ASSERT_GE(output->count(), 1);
    EXPECT_TRUE(pdfText(output->outputs()[0].document, pdf).contains(QStringLiteral("09:30 Uhr")));
    expectNoNotice();
}

// A save of the typed round that is refused keeps the men on show, with the typing.
TEST_F(Top24bWindowOutputs, ARefusedSaveKeepsTheSex) {
    click("Cmd_Zeitplan");
    knockout::SchedulePanel* panel = w->schedulePanel();
    click("Cmd_Runde2", panel);
    auto* time = namedChild<knockout::MaskedBox>(panel, "Z2x1");
    QTest::mouseClick(time, Qt::LeftButton, {}, QPoint(3, time->height() / 2));
    // The mask accepts any digits, so hour 25 and minute 99 can be typed and are refused only on
    // saving.
    QTest::keyClicks(time, QStringLiteral("2599"));
    // Answers the question that changing the sex raises about the unsaved round; Yes starts the
    // save that is then refused.
    messages->script(platform::Answer::Yes);
    QWidget* sexes = namedChild<QWidget>(w.get(), "Option_M_W");
    QTest::mouseClick(namedChild<QRadioButton>(sexes, "Option2"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w->sex(), Form_Top24::Sex::Men);
    // The click had already moved the choice to Option2, so the window has to set the button back
    // as well as keep its draw.
    EXPECT_TRUE(namedChild<QRadioButton>(sexes, "Option1")->isChecked());
    EXPECT_EQ(time->text(), QStringLiteral("25:99"));
    EXPECT_TRUE(time->isVisible()) << "the men's round 2 stays on show";
}

}  // namespace
