// The outputs of the Top24 variant A window driven through its buttons and its scanner box: the
// umpire sheets of the men printed and marked, a barcode read from the printed page and fed to
// the scanner box, which calls the match and then opens its result entry; the draws printed,
// written as an HTML page and as a spreadsheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "followup/group_wahl.h"
#include "groups/tournament_folder.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/slot_label.h"
#include "platform/program_flags.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "platform/report_painter.h"
#include "support/named_child.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"
#include "top24a_bench.h"

using knockout::engine::ScoreResult;
using knockout::engine::Winner;
using knockout::top24a::Form_Top24a;

namespace {

class Top24aOutputs : public ::testing::Test {
  protected:
    Top24aOutputs() {
        platform::flags() = platform::ProgramFlags{};
        // The men seeded in a draw on disk, as an earlier session left it.
        knockout::engine::testing::Top24aBench b;
        b.seedAll("H");
        b.bracket.setPath(t.folder().path(QStringLiteral("Top24a_KO.dbf")));
        b.bracket.save();
        followup::aWahl() = followup::buildAWahl(t.folder());
        w = std::make_unique<Form_Top24a>(t.folder(), &prompts);
        w->show();
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
    }
    ~Top24aOutputs() override {
        w.reset();
        platform::flags() = platform::ProgramFlags{};
    }
    void click(const char* button) {
        QTest::mouseClick(namedChild<QPushButton>(w.get(), button), Qt::LeftButton);
        QApplication::processEvents();
    }
    knockout::top48::SlotLabel* label(const char* slot) {
        return namedChild<knockout::top48::SlotLabel>(w.get(), slot);
    }
    void scan(const QString& code) {
        auto* box = namedChild<QLineEdit>(w.get(), "Txt_BarCode");
        box->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(box, code);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The codes zbar reads on the pages of the document.
    QStringList barcodes(const platform::report::Document& doc) {
        QStringList out;
        for (int page = 0; page < doc.pageCount(); ++page) {
            const QString png = t.folder().path(QStringLiteral("page%1.png").arg(page));
            EXPECT_TRUE(platform::report::renderPage(doc, page, 600).save(png));
            QProcess zbar;
            zbar.start(QStringLiteral("zbarimg"),
                       {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                        QStringLiteral("--nodbus"), png});
            EXPECT_TRUE(zbar.waitForFinished(120000));
            out << QString::fromLatin1(zbar.readAllStandardOutput())
                       .split(u'\n', Qt::SkipEmptyParts);
        }
        return out;
    }

    TournamentFolder t;
    platform::ScopedMessages messages;
    platform::ScopedReportOutput output;
    knockout::engine::testing::ScriptedPrompts prompts;
    std::unique_ptr<Form_Top24a> w;
};

TEST_F(Top24aOutputs, SheetsScannedBackAndTheDrawsWrittenOut) {
    click("Cmd_BarCode");
    ASSERT_TRUE(w->BarCode24_aktiv());

    messages->script(platform::Answer::Yes);
    click("Cmd_Schiri_Zettel");
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, "Top48_schiri3_Code");
    EXPECT_EQ(w->drawArea()->line(QStringLiteral("RV2"))->borderColor(), QColor(255, 0, 0));
    const QStringList codes = barcodes(output->last().document);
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
    EXPECT_EQ(label("R1")->color(), knockout::top48::kCalled);
    prompts.scores.push_back(ScoreResult{QStringLiteral("8,9,10"), Winner::A});
    scan(r1r3);
    EXPECT_EQ(label("R2")->text(), label("R1")->text());

    // Another system's sheet is refused with the window's notice.
    scan(QStringLiteral("MAABAACK"));
    EXPECT_EQ(messages->last().text, "Falsch:   Top48  Schiri-Zettel !");

    output->clear();
    click("Cmd_Drucken");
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
    click("Cmd_Htlm");
    EXPECT_EQ(chosen, t.folder().path(QStringLiteral("Top24__männlich")));
    const QByteArray page = readFile(t.folder().path(QStringLiteral("top24.html")));
    EXPECT_TRUE(page.contains("charset=windows-1252"));
    // The winner of R1/R3 in the second round's column, with the result under the pair.
    EXPECT_TRUE(page.contains(">" + label("R2")->text().toLatin1() + " "));
    EXPECT_TRUE(page.contains(">8,9,10 "));

    platform::ScopedDocumentOpener opener;
    click("Cmd_Excel");
    ASSERT_EQ(opener->opened().size(), 1);
    EXPECT_TRUE(opener->opened()[0].endsWith(QStringLiteral("Top24a__männlich.xlsx")));

    for (const QString& text : messages->texts())
        EXPECT_FALSE(text.contains(QStringLiteral("nicht verfügbar"))) << text.toStdString();
}

}  // namespace
