/*
 * Drives real preview windows and report outputs on the desktop and reads the outcome back from
 * them. A test builds a document, from numbered pages or from one real list layout, hands it to a
 * window with setDocument and shows the window. It then looks at page numbers, geometry, child
 * widgets found by object name, grabbed pixels or a written PDF. Calls that block in a modal loop
 * get their answer from a single-shot timer started beforehand. The last test swaps the shared
 * report output for a recording one and checks that the Qt output is back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>

#include "participants/layouts/tln_allg_g_e.h"
#include "platform/preview_window.h"
#include "platform/recording_report_output.h"
#include "platform/report_engine.h"
#include "support/qt_print.h"
#include "support/report_pages.h"
#include "support/temp_folder.h"

using namespace platform;
using report::Document;

namespace {

Document pages(int n) {
    return numberedPages(n, QStringLiteral("Vorschau"));
}

// A participant list of two pages, drawn by the real layout.
Document participantList() {
    report::MapRows rows;
    // With this layout 70 rows come to two pages, which the width test asserts first. The running
    // number goes from 01 to 20 and then starts again: i = 19 gives 20, i = 20 gives 01.
    for (int i = 0; i < 70; ++i) {
        rows.append(
            {{QStringLiteral("gruppe"), QStringLiteral("A1")},
             {QStringLiteral("lfdnr"), QStringLiteral("%1").arg(i % 20 + 1, 2, 10, QChar(u'0'))},
             {QStringLiteral("name"), QStringLiteral("Öztürk, Jürgen %1").arg(i)},
             {QStringLiteral("verein"), QStringLiteral("TTC Grün-Weiß")}});
    }
    return report::render(participants::layouts::Tln_allg_g_e(), rows,
                          {{QStringLiteral("ueschr0"), QStringLiteral(" Rangliste ")}});
}

// How wide the paper is drawn in the visible part of the preview: from the first to the last
// white pixel across the viewport (the background around the pages is dark), at a few heights.
int paperWidthShown(QWidget* viewport) {
    const QImage shot = viewport->grab().toImage();
    int widest = 0;
    // Three or four heights are enough: a view 400 pixels high is read at 100, 200 and 300. More
    // than one is needed because a single line may hit the gap between two pages or ink at the
    // paper's edge.
    for (int y = shot.height() / 4; y < shot.height(); y += shot.height() / 4) {
        int first = -1, last = -1;
        for (int x = 0; x < shot.width(); ++x) {
            // Dark pixels between the first and the last white one do not matter, so text on the
            // page does not make it look narrower.
            if (qGray(shot.pixel(x, y)) <= 250) continue;
            if (first < 0) first = x;
            last = x;
        }
        // A line without any white pixel leaves first at -1 and does not count; if no line shows
        // paper, the result is 0.
        if (first >= 0) widest = qMax(widest, last - first + 1);
    }
    return widest;
}

TEST(PreviewWindow, ThePageFillsTheWidthOfTheViewOnShowAndAfterAResize) {
    const Document doc = participantList();
    ASSERT_EQ(doc.pageCount(), 2);
    PreviewForm narrow;
    Preview2_Form wide;
    for (PreviewWindow* w :
         {static_cast<PreviewWindow*>(&narrow), static_cast<PreviewWindow*>(&wide)}) {
        // The document is set before the window is shown, as the report output does it.
        w->setDocument(doc);
        w->show();
        QApplication::processEvents();
        auto* scroll = w->findChild<QScrollArea*>();
        ASSERT_TRUE(scroll);
        QWidget* viewport = scroll->viewport();
        // A gap on each side of the page, some pixels of the page's text and border aside.
        EXPECT_GE(paperWidthShown(viewport), viewport->width() - 40)
            << w->objectName().toStdString();
        // Without this check a viewport that is itself too narrow could pass the one above, since
        // that only compares the paper with the viewport.
        EXPECT_GE(viewport->width(), w->width() - 40);

        // The window has a fixed size, with minimum and maximum equal, so both limits have to
        // move; a plain resize would be held to the old size.
        w->setFixedSize(600, 500);
        QApplication::processEvents();
        // Shows that the scroll area has followed the window, so the width measured next belongs
        // to the new size and not to the old one.
        EXPECT_LT(viewport->width(), 600);
        EXPECT_GE(paperWidthShown(viewport), viewport->width() - 40)
            << w->objectName().toStdString();
        w->close();
    }
}

TEST(PreviewWindow, PagesForwardAndBackByButtonAndKey) {
    PreviewForm w;
    w.setDocument(pages(3));
    w.show();
    w.activateWindow();
    // Activation comes from the window system some time after show, so the test waits for it
    // before it sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* previous = w.findChild<QPushButton*>(QStringLiteral("Cmd_Seite_Zurueck"));
    auto* next = w.findChild<QPushButton*>(QStringLiteral("Cmd_Seite_Vor"));
    ASSERT_TRUE(previous && next);
    // Pages count from 0, so three pages run from 0 to 2. The back button is off on page 0 and the
    // forward button on page 2.
    EXPECT_EQ(w.currentPage(), 0);
    EXPECT_FALSE(previous->isEnabled());
    next->click();
    EXPECT_EQ(w.currentPage(), 1);
    // A key presses its button, which shows the press a moment before it acts.
    const auto waitForPage = [&w](int page) {
        // Looks again and again until the page is reached and gives up after 2000 ms, so the test
        // does not depend on how long the button stays pressed.
        return QTest::qWaitFor([&] { return w.currentPage() == page; }, 2000);
    };
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_TRUE(waitForPage(2));
    EXPECT_FALSE(next->isEnabled());
    QTest::keyClick(&w, Qt::Key_PageUp);
    EXPECT_TRUE(waitForPage(1));
    // A resize keeps the page in view.
    w.setFixedSize(600, 500);
    QApplication::processEvents();
    EXPECT_EQ(w.currentPage(), 1);
    previous->click();
    EXPECT_EQ(w.currentPage(), 0);
    EXPECT_TRUE(next->isEnabled());
}

TEST(PreviewSize, FollowsTheScreen) {
    struct Case {
        QSize screen;
        QSize narrow;
        QSize wide;
    };
    // The height is the screen's less 85. The narrow window is 850 wide from a screen of 850 on,
    // and 10 less than the screen below that: 849 gives 839. The wide one is also 10 less below
    // 850, then 2 less up to 1159, which gives 1157, and stays at 1160 from there on. The cases
    // stand on both sides of these borders.
    const Case cases[] = {
        {{800, 600}, {790, 515}, {790, 515}},    {{849, 700}, {839, 615}, {839, 615}},
        {{850, 700}, {850, 615}, {848, 615}},    {{1024, 768}, {850, 683}, {1022, 683}},
        {{1159, 900}, {850, 815}, {1157, 815}},  {{1160, 900}, {850, 815}, {1160, 815}},
        {{1920, 1080}, {850, 995}, {1160, 995}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(previewSize(c.screen, false), c.narrow) << c.screen.width();
        EXPECT_EQ(previewSize(c.screen, true), c.wide) << c.screen.width();
    }
}

TEST(PreviewWindow, IsAFixedFramelessTopLevelWindowAtTheCorner) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    PreviewForm narrow;
    Preview2_Form wide;
    // The casts give both windows the one pointer type that a braced list in a range-for needs.
    for (PreviewWindow* w :
         {static_cast<PreviewWindow*>(&narrow), static_cast<PreviewWindow*>(&wide)}) {
        w->show();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorschau Fenster"));
        EXPECT_TRUE(w->isWindow());
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(w->pos(), QPoint(0, 0));
        EXPECT_EQ(w->windowState(), Qt::WindowNoState);
        // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        w->close();
    }
    EXPECT_EQ(narrow.size(), previewSize(screen, false));
    EXPECT_EQ(wide.size(), previewSize(screen, true));
    EXPECT_EQ(narrow.objectName(), QStringLiteral("PreviewForm"));
    EXPECT_EQ(wide.objectName(), QStringLiteral("Preview2_Form"));
}

TEST(PreviewWindow, ShowsEveryPageOneBelowTheOther) {
    PreviewForm w;
    w.setDocument(pages(1));
    w.show();
    // Both pointers are used again after the second setDocument, so the window must update these
    // widgets and not replace them.
    auto* count = w.findChild<QLabel*>(QStringLiteral("Lbl_Seiten"));
    auto* view = w.findChild<QWidget*>(QStringLiteral("Seiten"));
    ASSERT_TRUE(count && view);
    EXPECT_EQ(count->text(), QStringLiteral("1 Seite"));
    // The height with one page is the yardstick: three pages one below the other must come to more
    // than twice as much.
    const int oneHigh = view->height();
    EXPECT_GT(oneHigh, view->width());  // a portrait page, as wide as the window allows

    w.setDocument(pages(3));
    EXPECT_EQ(count->text(), QStringLiteral("3 Seiten"));
    EXPECT_GT(view->height(), 2 * oneHigh);
    EXPECT_LE(view->width(), w.width());
    // The pages are painted: some of the view is white paper, some of it ink.
    const QImage shot = view->grab(QRect(0, 0, view->width(), oneHigh)).toImage();
    // Every second pixel in both directions is a quarter of the area, so a bound of an eighth asks
    // for half of the samples to be white. In a shot of 800 by 1000, 200,000 pixels are looked at
    // and more than 100,000 must be white.
    int white = 0, ink = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            const int g = qGray(shot.pixel(x, y));
            white += g > 250 ? 1 : 0;
            ink += g < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(white, shot.width() * shot.height() / 8);
    EXPECT_GT(ink, 0);
}

TEST(PreviewWindow, PrintsFromThePreview) {
    const TempFolder tmp;
    // The window gets only the printer's address. Declared before the window, the printer is
    // destroyed after it, and the folder last of all.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.file(QStringLiteral("vorschau.pdf")));
    PreviewForm w;
    w.setPrinter(&printer);
    w.setDocument(pages(2));
    w.show();
    // click runs the connected slots before it returns, so the file can be read on the next line.
    w.findChild<QPushButton*>(QStringLiteral("Cmd_Drucken"))->click();
    const QByteArray pdf = readFile(tmp.file(QStringLiteral("vorschau.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The character after /Page must not be an s, which leaves out the /Pages node of the PDF's
    // page tree and counts the two page objects alone.
    EXPECT_EQ(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
        2);
    EXPECT_TRUE(w.isVisible());  // the operator closes the preview himself
}

TEST(PreviewWindow, PrinterDialogComesFirstAndCancelPrintsNothing) {
    const TempFolder tmp;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.file(QStringLiteral("nie.pdf")));
    PreviewForm w;
    w.setPrinter(&printer);
    w.setPrinterDialog(true);
    w.setDocument(pages(1));
    w.show();
    bool dialogSeen = false;
    // Has to be started before print(), which does not return while the dialog is open; the timer
    // fires inside the dialog's own event loop. If another widget or none is modal then,
    // dialogSeen stays false.
    QTimer::singleShot(50, [&] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            d->reject();
        }
    });
    EXPECT_FALSE(w.print());
    EXPECT_TRUE(dialogSeen);
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("nie.pdf"))));
}

TEST(PreviewWindow, CloseButtonEndsThePreview) {
    PreviewForm w;
    w.setDocument(pages(1));
    w.show();
    // The click is handled at once, so the window is already hidden and its result set when the
    // next lines look.
    w.findChild<QPushButton*>(QStringLiteral("Cmd_Schliessen"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(QtReportOutput, PreviewWaitsUntilTheOperatorClosesIt) {
    QtReportOutput out;
    QString seen;
    int seenPages = 0;
    // preview() blocks until the window closes, so the window can only be examined from inside its
    // event loop. The captured locals outlive that, since the call returns within this test.
    // Escape is what ends the wait.
    QTimer::singleShot(50, [&] {
        if (auto* w = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget())) {
            seen = w->objectName();
            seenPages = w->document().pageCount();
            QTest::keyClick(w, Qt::Key_Escape);
        }
    });
    QElapsedTimer clock;
    clock.start();
    out.preview(pages(2), PreviewSize::Wide, false);
    // Asking for the wide size brings up the second form, and the name proves that the timer
    // really met a preview.
    EXPECT_EQ(seen, QStringLiteral("Preview2_Form"));
    EXPECT_EQ(seenPages, 2);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(RecordingReportOutput, KeepsWhatWasSentAndNeverWaits) {
    {
        // While this object lives, reportOutput() leads to the recorder; the check after the block
        // shows that the Qt output is in place again.
        ScopedReportOutput rec;
        reportOutput().preview(pages(2), PreviewSize::Wide, true);
        EXPECT_TRUE(reportOutput().print(pages(1)));
        // A print that is told to fail returns false but is recorded all the same, so the count
        // below is 3.
        rec->setPrintSucceeds(false);
        EXPECT_FALSE(reportOutput().print(pages(1), true));
        ASSERT_EQ(rec->count(), 3);
        const auto& first = rec->outputs()[0];
        EXPECT_EQ(first.kind, RecordingReportOutput::Output::Kind::Preview);
        EXPECT_EQ(first.size, PreviewSize::Wide);
        EXPECT_TRUE(first.printerDialog);
        EXPECT_EQ(first.document.pageCount(), 2);
        EXPECT_EQ(rec->last().kind, RecordingReportOutput::Output::Kind::Print);
        EXPECT_TRUE(rec->last().printerDialog);
    }
    EXPECT_NE(dynamic_cast<QtReportOutput*>(&reportOutput()), nullptr);
}

}  // namespace
