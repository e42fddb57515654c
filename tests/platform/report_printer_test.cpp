/*
 * Checks what happens to a print job when the system has no printer: the operator is asked, may
 * pick a PDF file instead, and is told how it ended. NoPrinter replaces the printer check and the
 * save dialog for the length of a scope, while ScopedMessages answers the questions from a script
 * and records them. Both have to be in place before printDocument, QtReportOutput or the preview
 * is called. Each test then compares the return value, the recorded messages and the files on
 * disk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/preview_window.h"
#include "platform/recording_messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_printer.h"
#include "support/qt_print.h"
#include "support/report_pages.h"
#include "support/temp_folder.h"

using namespace platform;
using report::Document;

namespace {

// Compared character for character with the recorded question, including the line breaks and the
// blank before the question mark.
const QString kNoPrinter = QStringLiteral(
    "Es ist kein Drucker eingerichtet.\n\nSollen die Seiten als PDF-Datei gespeichert werden ?");

Document pages(int n) {
    // The title given here comes back as the file name suggested in the save dialog,
    // Spieleliste.pdf.
    return numberedPages(n, QStringLiteral("Spieleliste"));
}

int pdfPages(const QString& path) {
    return QString::fromLatin1(readFile(path))
        .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
}

// No printer on the system, and a save dialog that answers with the given name and notes what
// it was offered.
class NoPrinter {
  public:
    // Each install call hands back the hook that was there before, which is kept for the
    // destructor. The chooser captures this, so the object must stay in place while it is
    // installed.
    explicit NoPrinter(QString answer = {}) : answer_(std::move(answer)) {
        check_ = report::installPrinterCheck([](bool) { return false; });
        chooser_ = report::installPdfFileChooser([this](QWidget*, const QString& suggested) {
            offered << suggested;
            return answer_;
        });
    }
    ~NoPrinter() {
        // Puts the earlier hooks back, so that later tests do not meet a chooser that points to a
        // dead object.
        report::installPrinterCheck(std::move(check_));
        report::installPdfFileChooser(std::move(chooser_));
    }
    QStringList offered;

  private:
    QString answer_;
    report::PrinterCheck check_;
    report::PdfFileChooser chooser_;
};

TEST(PrintWithoutPrinter, TellsTheOperatorAndOffersAPdfFile) {
    const TempFolder tmp;
    struct Case {
        const char* what;
        Answer answer;     // to the question
        // In the declined case a name is set all the same: if the dialog were opened by mistake,
        // nein.pdf would be written and found below.
        QString fileName;  // from the save dialog, empty: cancelled
        bool printed;
        QString written;  // the file that holds the pages afterwards
    };
    const Case cases[] = {
        {"declined", Answer::No, tmp.file(QStringLiteral("nein.pdf")), false, {}},
        {"dialog cancelled", Answer::Yes, {}, false, {}},
        {"saved", Answer::Yes, tmp.file(QStringLiteral("liste.pdf")), true,
         tmp.file(QStringLiteral("liste.pdf"))},
        {"saved, suffix added", Answer::Yes, tmp.file(QStringLiteral("ohne")), true,
         tmp.file(QStringLiteral("ohne.pdf"))},
    };
    for (const Case& c : cases) {
        ScopedMessages rec;
        // Only the question gets a scripted answer; the closing message in the saved cases just
        // has an OK button.
        rec->script(c.answer);
        NoPrinter none(c.fileName);
        QPrinter printer(QPrinter::HighResolution);
        EXPECT_EQ(report::printDocument(pages(2), printer, false), c.printed) << c.what;
        // One message is the question alone; the second, after a successful save, names the file.
        ASSERT_EQ(rec->count(), c.printed ? 2 : 1) << c.what;
        const Message& question = rec->recorded().first();
        EXPECT_EQ(question.text, kNoPrinter);
        EXPECT_EQ(question.title, QStringLiteral("ACHTUNG:"));
        EXPECT_EQ(question.buttons, Buttons::YesNo);
        // Nothing came out of a printer: the operator is told where the pages went.
        if (c.printed) {
            EXPECT_EQ(rec->last().text, QStringLiteral("Gedruckt in die Datei: ") +
                                            QDir::toNativeSeparators(c.written))
                << c.what;
            EXPECT_EQ(rec->last().title, QStringLiteral("INFO:"));
            EXPECT_EQ(rec->last().buttons, Buttons::Ok);
        }
        // The dialog opens after a Yes only, and then once, even if it is cancelled.
        EXPECT_EQ(none.offered, c.answer == Answer::Yes
                                    ? QStringList{QStringLiteral("Spieleliste.pdf")}
                                    : QStringList{})
            << c.what;
        // The file is looked up under its final name: the answer "ohne" has to end up as ohne.pdf
        // with both pages in it.
        if (!c.written.isEmpty()) {
            EXPECT_EQ(pdfPages(c.written), 2) << c.what;
        }
        EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("nein.pdf"))));
    }
}

TEST(PrintWithoutPrinter, APdfThatCannotBeWrittenIsTold) {
    const TempFolder tmp;
    ScopedMessages rec;
    rec->script(Answer::Yes);
    // The folder fehlt is not created, so opening the file for writing fails.
    const QString path = tmp.file(QStringLiteral("fehlt/liste.pdf"));
    NoPrinter none(path);
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_FALSE(report::printDocument(pages(1), printer, true));
    ASSERT_EQ(rec->count(), 2);
    // The path appears just as the chooser returned it, without the native separators used in the
    // success message.
    EXPECT_EQ(rec->last().text,
              QStringLiteral("Die PDF-Datei\n%1\nkonnte nicht geschrieben werden.").arg(path));
    EXPECT_EQ(rec->last().icon, Icon::Stop);
}

// Each way of printing asks once: straight to the printer, and from the preview.
TEST(PrintWithoutPrinter, EveryPrintPathAsksOnce) {
    for (bool printerDialog : {false, true}) {
        ScopedMessages rec;
        // Two answers, one for the direct print and one for the click in the preview. Both are No,
        // so the save dialog is not reached.
        rec->script({Answer::No, Answer::No});
        NoPrinter none;
        QtReportOutput out;
        EXPECT_FALSE(out.print(pages(1), printerDialog));
        EXPECT_EQ(rec->count(), 1);

        PreviewForm w;
        w.setPrinterDialog(printerDialog);
        w.setDocument(pages(1));
        w.show();
        // click() runs the button's handler before it returns, so the message count can be checked
        // straight away.
        w.findChild<QPushButton*>(QStringLiteral("Cmd_Drucken"))->click();
        EXPECT_EQ(rec->count(), 2);
        EXPECT_EQ(rec->texts(), (QStringList{kNoPrinter, kNoPrinter}));
    }
}

TEST(PrintWithoutPrinter, APrinterThatWritesAFileNeedsNone) {
    const TempFolder tmp;
    ScopedMessages rec;
    // The check reports no printer here too; the job must go through because the printer already
    // writes to a file.
    NoPrinter none;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.file(QStringLiteral("datei.pdf")));
    EXPECT_TRUE(report::printDocument(pages(3), printer, false));
    EXPECT_EQ(rec->count(), 0);
    EXPECT_EQ(pdfPages(tmp.file(QStringLiteral("datei.pdf"))), 3);
}

TEST(PrinterAvailable, FollowsTheInstalledCheckAndFallsBackToTheSystem) {
    // Taken before a check is installed, as the value to compare with after the restore.
    const bool system = report::printerAvailable(false);
    // The installed check returns its own argument, so the two results below differ only if
    // printerAvailable passes the flag on.
    report::PrinterCheck before =
        report::installPrinterCheck([](bool printerDialog) { return printerDialog; });
    EXPECT_FALSE(report::printerAvailable(false));
    EXPECT_TRUE(report::printerAvailable(true));
    // Reached even if the expectations above fail, since EXPECT does not leave the test; the check
    // must not outlive it.
    report::installPrinterCheck(std::move(before));
    EXPECT_EQ(report::printerAvailable(false), system);
}

}  // namespace
