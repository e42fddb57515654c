// The outputs of the Top24 variant A window driven through its buttons and its scanner box: the
// umpire sheets of the men printed and marked, a barcode read from the printed page and fed to
// the scanner box, which calls the match and then opens its result entry; the draws printed,
// written as an HTML page and as a spreadsheet.
#include "knockout/common/draw_area.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_report_output.h"
#include "support/echo_watch.h"
#include "support/page_readers.h"
#include "support/scanner_input.h"
#include "support/xlsx_read_back.h"
#include "top24a_bench.h"
#include "top24a_window_fixture.h"

using namespace top24a_window;

namespace {

class Top24aOutputs : public top24a_window::Top24aWindowTest {
  protected:
    Top24aOutputs() {
        platform::flags() = platform::ProgramFlags{};
        // The men seeded in a draw on disk, with their player list, as an earlier session left it.
        knockout::engine::testing::Top24aBench b;
        b.seedAll("H");
        b.bracket.setPath(t.folder().path(QStringLiteral("Top24a_KO.dbf")));
        b.bracket.save();
        b.players.setPath(t.folder().path(QStringLiteral("Top24aSpieler.dbf")));
        b.players.save();
        open();
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
    }

    platform::ScopedReportOutput output;
};

// The scanner is quicker than the timer that gives the box the focus back after a read: the
// same sheet scanned again at once opens the result entry of the match it has just called.
TEST_F(Top24aOutputs, ASheetScannedRightAfterTheLastReadIsRead) {
    press("Cmd_BarCode");
    const QString r1r3 = QStringLiteral("KAABAACK");
    prompts.tables.push_back(7);
    scan(r1r3);
    ASSERT_EQ(label("R1")->color(), knockout::kCalled);
    prompts.scores.push_back(ScoreResult{QStringLiteral("8,9,10"), Winner::A});
    EXPECT_TRUE(
        scannedBeforeTheFocusIsBack(w.get(), r1r3, [this] { return prompts.scores.empty(); }));
    EXPECT_EQ(label("R2")->text(), label("R1")->text());
}

TEST_F(Top24aOutputs, SheetsScannedBackAndTheDrawsWrittenOut) {
    press("Cmd_BarCode");
    ASSERT_TRUE(w->BarCode24_aktiv());

    messages->script(platform::Answer::Yes);
    press("Cmd_Schiri_Zettel");
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, "Top48_schiri3_Code");
    EXPECT_EQ(w->drawArea()->line(QStringLiteral("RV2"))->borderColor(), QColor(255, 0, 0));
    const QStringList codes = zbarCodeList(output->last().document, t.tmp);
    EXPECT_EQ(codes.size(), 12) << codes.join(u' ').toStdString();
    // R1 against R3: the numbers 1 and 3 of the men's rows.
    QString r1r3;
    for (const QString& c : codes)
        if (c.startsWith(QStringLiteral("KAABAAC"))) r1r3 = c;
    ASSERT_FALSE(r1r3.isEmpty()) << codes.join(QStringLiteral(" ")).toStdString();
    EXPECT_TRUE(t.folder().tableExists(QStringLiteral("Top24a_KO")));
    if (t.folder().tableExists(QStringLiteral("Top24Zettel"))) {
        EXPECT_EQ(t.load(QStringLiteral("Top24Zettel.dbf")).recordCount(), 0)
            << "the sheets of the run stay in memory";
    }

    // The printed sheet read: the pair is called at the chosen table; read again, its result
    // entry opens.
    prompts.tables.push_back(7);
    scan(r1r3);
    EXPECT_EQ(label("R1")->color(), knockout::kCalled);
    prompts.scores.push_back(ScoreResult{QStringLiteral("8,9,10"), Winner::A});
    scan(r1r3);
    EXPECT_EQ(label("R2")->text(), label("R1")->text());

    // Another system's sheet is refused with the window's notice.
    scan(QStringLiteral("MAABAACK"));
    EXPECT_EQ(messages->last().text, "Falsch:   Top48  Schiri-Zettel !");

    output->clear();
    press("Cmd_Drucken");
    ASSERT_EQ(output->count(), 3);
    const QStringList pages{output->outputs()[0].document.name, output->outputs()[1].document.name,
                            output->outputs()[2].document.name};
    EXPECT_EQ(pages, (QStringList{QStringLiteral("Top24a_8-16er"), QStringLiteral("Top24a_c16er"),
                                  QStringLiteral("Top24a_4_2er")}));

    QString chosen;
    w->setHtmlChooser([&](const QString& proposed) {
        chosen = proposed;
        return t.folder().path(QStringLiteral("top24.html"));
    });
    {
        EchoWatch echo(*messages, QStringLiteral("HTML_CODE"));
        const int before = messages->count();
        press("Cmd_Htlm");
        expectHtmlEcho(echo, w.get(), t.folder().path(QStringLiteral("top24.html")), before,
                       *messages);
    }
    EXPECT_EQ(chosen, t.folder().path(QStringLiteral("Top24__männlich")));
    const QByteArray page = readFile(t.folder().path(QStringLiteral("top24.html")));
    EXPECT_TRUE(page.contains("charset=windows-1252"));
    // The winner of R1/R3 in the second round's column, with the result under the pair.
    EXPECT_TRUE(page.contains(">" + label("R2")->text().toLatin1() + "</FONT>"));
    EXPECT_TRUE(page.contains(">8,9,10 "));

    platform::ScopedDocumentOpener opener;
    press("Cmd_Excel");
    ASSERT_EQ(opener->opened().size(), 1);
    EXPECT_TRUE(opener->opened()[0].endsWith(QStringLiteral("Top24a__männlich.xlsx")));

    for (const QString& text : messages->texts())
        EXPECT_FALSE(text.contains(QStringLiteral("nicht verfügbar"))) << text.toStdString();
}

}  // namespace
