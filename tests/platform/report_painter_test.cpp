/*
 * Renders small sample documents to PDF and to images, then reads the result back to check page
 * count, paper size, embedded fonts and where the ink lies. sampleLayout and sampleRows go through
 * render to give a Document. The PDF tests send it through writePdf or a QPrinter and search the
 * raw bytes; the image tests draw it with renderPage or paintPage and probe pixels. Expected
 * places are the position in the band plus the 10 mm margin, so a change in sampleLayout has to be
 * carried into the pixel checks.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include "platform/report_engine.h"
#include "platform/report_painter.h"
#include "platform/report_printer.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

using namespace platform::report;

namespace {

// A black square at (20, 20) mm, 10 mm wide; a line of text; a line across the page.
Layout sampleLayout(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    Layout l;
    l.name = QStringLiteral("Probe");
    l.page = Layout::a4(orientation);
    // The band height decides the page counts expected below: A4 less two 10 mm margins leaves 277
    // mm upright, room for two rows, and 190 mm in landscape, room for one.
    l.detail.height = 100;
    l.detail.box({10, 10, 10, 10}, 0).filled(Qt::black);
    l.detail.field({10, 30, 150, 10}, QStringLiteral("name"))
        .withFont(QFont(QStringLiteral("Arial"), 20));
    // A second font family, so that the PDF has two different fonts to embed.
    l.detail.field({10, 45, 150, 10}, QStringLiteral("verein"))
        .withFont(QFont(QStringLiteral("Courier New"), 20));
    l.detail.line({0, 60}, {150, 60}, 1.0);
    return l;
}

MapRows sampleRows(int n) {
    MapRows rows;
    for (int i = 0; i < n; ++i) {
        rows.append({{QStringLiteral("name"), QStringLiteral("Spieler %1").arg(i)},
                     {QStringLiteral("verein"), QStringLiteral("TTC Musterstadt")}});
    }
    return rows;
}

int pdfPages(const QByteArray& pdf) {
    // [^s] keeps the /Pages node of the page tree out of the count, so that just the single /Page
    // objects match.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 turns each byte into one character, so binary streams inside the PDF do not disturb
    // the search.
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// The paper of the first page in points (A4: 595 x 842).
QSizeF mediaBox(const QByteArray& pdf) {
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto m = box.match(QString::fromLatin1(pdf));
    // Without a match the size is the invalid -1 x -1, which makes expectPaper fail.
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

void expectPaper(const QByteArray& pdf, const QSizeF& points) {
    const QSizeF got = mediaBox(pdf);
    EXPECT_NEAR(got.width(), points.width(), 1.5);
    EXPECT_NEAR(got.height(), points.height(), 1.5);
}

void expectPdf(const QByteArray& pdf, int pages) {
    EXPECT_TRUE(pdf.startsWith("%PDF-1."));
    // trimmed() drops the line end that may follow the closing marker.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdfPages(pdf), pages);
}

TEST(ReportPdf, WritesEveryPageWithTheFreeFontsEmbedded) {
    const TempFolder tmp;
    const Document doc = render(sampleLayout(), sampleRows(5));  // two rows per page
    ASSERT_EQ(doc.pageCount(), 3);
    const QString path = tmp.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(writePdf(doc, path));
    const QByteArray pdf = readFile(path);
    expectPdf(pdf, 3);
    // The layout asks for Arial and Courier New, so these names appear only if both families are
    // replaced by their Liberation counterparts.
    EXPECT_TRUE(pdf.contains("LiberationSans"));
    EXPECT_TRUE(pdf.contains("LiberationMono"));
    expectPaper(pdf, QSizeF(595.3, 841.9));
}

TEST(ReportPdf, PrinterGetsTheDocumentsPaperAndEveryPage) {
    const TempFolder tmp;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.file(QStringLiteral("druck.pdf")));
    const Document doc = render(sampleLayout(QPageLayout::Landscape), sampleRows(2));
    ASSERT_EQ(doc.pageCount(), 2);  // one row per landscape page
    ASSERT_TRUE(printDocument(doc, printer, false));
    // The test sets no paper on the printer, so landscape A4 must have come from the document.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    const QByteArray pdf = readFile(tmp.file(QStringLiteral("druck.pdf")));
    expectPdf(pdf, 2);
    expectPaper(pdf, QSizeF(841.9, 595.3));
}

bool dark(QRgb c) {
    return qGray(c) < 80;
}

int darkPixels(const QImage& image, const QRect& area) {
    int n = 0;
    // bottom() and right() of a QRect are the last pixels inside it, hence <=. The area has to lie
    // within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) n += dark(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

TEST(ReportImage, PageIsDrawnWhereTheModelSays) {
    const Document doc = render(sampleLayout(), sampleRows(1));
    const QImage page = renderPage(doc, 0, 96);
    // A4 at 96 dpi: 210 * 96 / 25.4 = 793.7 and 297 * 96 / 25.4 = 1122.5, both rounded up.
    ASSERT_EQ(page.size(), QSize(794, 1123));
    const auto px = [](qreal mm) { return qRound(mm * 96 / 25.4); };
    // The square: margin 10 + 10 mm, so 20..30 mm.
    EXPECT_TRUE(dark(page.pixel(px(25), px(25))));
    // 18 and 32 mm are columns 68 and 121, clear of the square's edges at about 76 and 113.
    EXPECT_FALSE(dark(page.pixel(px(18), px(25))));
    EXPECT_FALSE(dark(page.pixel(px(32), px(25))));
    // The text lies in its rectangle, 20 points high (about 7 mm).
    EXPECT_GT(darkPixels(page, QRect(px(20), px(40), px(60), px(10))), 200);
    // The name is short and ends before 100 mm; ink here would mean text drawn too large or in the
    // wrong place.
    EXPECT_EQ(darkPixels(page, QRect(px(100), px(40), px(60), px(10))), 0);
    // The line at 70 mm from the top.
    EXPECT_TRUE(dark(page.pixel(px(100), px(70))));
    EXPECT_FALSE(dark(page.pixel(px(100), px(72))));
    EXPECT_FALSE(dark(page.pixel(px(170), px(70))));  // it ends at 160 mm
}

TEST(ReportImage, SmallerTargetDrawsTheSamePageSmaller) {
    const Document doc = render(sampleLayout(), sampleRows(1));
    const QImage full = renderPage(doc, 0, 96);
    QImage half(full.width() / 2, full.height() / 2, QImage::Format_RGB32);
    // Same resolution as the full image, so the shrinking has to come from the target rectangle
    // alone.
    half.setDotsPerMeterX(full.dotsPerMeterX());
    half.setDotsPerMeterY(full.dotsPerMeterY());
    half.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter p(&half);
        paintPage(p, doc, 0, QRectF(0, 0, half.width(), half.height()));
    }
    const auto px = [](qreal mm) { return qRound(mm * 48 / 25.4); };
    EXPECT_TRUE(dark(half.pixel(px(25), px(25))));
    EXPECT_FALSE(dark(half.pixel(px(32), px(25))));
    // Text shrinks with the page: about a quarter of the ink.
    const int fullInk = darkPixels(full, full.rect());
    const int halfInk = darkPixels(half, half.rect());
    // With 8000 dark pixels in full size, a quarter is 2000 and anything between 1000 and 4000
    // passes; smoothed glyph edges do not scale exactly.
    EXPECT_GT(halfInk, fullInk / 8);
    EXPECT_LT(halfInk, fullInk / 2);
}

}  // namespace
