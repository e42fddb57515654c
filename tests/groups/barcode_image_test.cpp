#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <functional>

#include "groups/umpire_barcode.h"
#include "platform/barcode_image.h"
#include "platform/report_engine.h"
#include "platform/report_painter.h"
#include "platform/report_table_rows.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using platform::BarcodeStyle;
using platform::code39ExtendedImage;

namespace {

bool isDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The Code 39 texts zbar finds in the image file, sorted and joined by "|". zbar gives the
// characters as they stand in the symbol, pairs of Code 39 Extended included: what a scanner
// without full-ASCII decoding types.
QString zbarTexts(const QString& png) {
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--nodbus"),
                QStringLiteral("-Sdisable"), QStringLiteral("-Scode39.enable"), png});
    if (!zbar.waitForFinished(60000)) return QStringLiteral("<zbarimg did not finish>");
    QStringList texts =
        QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    texts.sort();
    return texts.join(u'|');
}

// Code 39 Extended read as a full-ASCII scanner reads it: a shift character ("$", "%", "/",
// "+") and a capital letter stand for one character.
QString fullAscii(const QString& raw) {
    static const QString percent = QStringLiteral("\x1b\x1c\x1d\x1e\x1f;<=>?[\\]^_{|}~\x7f") +
                                   QChar(0) + QStringLiteral("@`\x7f\x7f\x7f");
    static const QString slash = QStringLiteral("!\"#$%&'()*+,-./");
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        const bool shift = c == u'$' || c == u'%' || c == u'/' || c == u'+';
        if (!shift || i + 1 >= raw.size() || !raw[i + 1].isUpper()) {
            out += c;
            continue;
        }
        const int k = raw[++i].unicode() - u'A';
        if (c == u'+') out += QChar(u'a' + k);
        if (c == u'$') out += QChar(1 + k);
        if (c == u'%') out += percent[k];
        if (c == u'/') out += k < slash.size() ? slash[k] : QChar(u':');  // "/Z" is ":"
    }
    return out;
}

QString readBack(const QString& joined, const std::function<QString(const QString&)>& f) {
    QStringList out;
    for (const QString& t : joined.split(u'|', Qt::SkipEmptyParts)) out << f(t);
    out.sort();
    return out.join(u'|');
}

QString scanned(const QString& text) {
    const groups::ScanResult r = groups::evaluateScan(text);
    return QStringLiteral("%1/%2").arg(r.gruppe).arg(r.spiel);
}

}  // namespace

TEST(BarcodeImage, BarsFromTheLeftEdgeWithoutText) {
    const QImage narrow = code39ExtendedImage(QStringLiteral("Ab-BC"));
    ASSERT_FALSE(narrow.isNull());
    EXPECT_EQ(narrow.height(), 60);
    EXPECT_EQ(narrow.dotsPerMeterX(), qRound(600 / 0.0254));
    EXPECT_TRUE(isDark(narrow, 0, 30));
    EXPECT_TRUE(isDark(narrow, narrow.width() - 1, 30));
    // No text under the bars: every row of pixels is the first one.
    for (int y = 1; y < narrow.height(); ++y) {
        for (int x = 0; x < narrow.width(); ++x)
            ASSERT_EQ(isDark(narrow, x, y), isDark(narrow, x, 0)) << x << "," << y;
    }

    const QImage wide = code39ExtendedImage(QStringLiteral("Ab-BC"), {4, 60, 1200});
    EXPECT_EQ(wide.width() * 3, narrow.width() * 4);
    EXPECT_EQ(wide.height(), 60);
    EXPECT_EQ(wide.dotsPerMeterX(), qRound(1200 / 0.0254));

    EXPECT_TRUE(code39ExtendedImage(QString()).isNull());
    EXPECT_TRUE(code39ExtendedImage(QStringLiteral("xÄ-B")).isNull());
}

// Umpire sheets of a collective table drawn on a page, read back by zbar: the exact code texts,
// and the same games through the scanner input in both forms.
TEST(BarcodeImage, SheetBarcodesReadBackByAnIndependentDecoder) {
    TempFolder tmp;
    store::Table game(tmp.file(QStringLiteral("___1.dbf")), tables::gameTable());
    struct Sheet {
        const char* gruppe;
        int spiel;
    };
    const Sheet sheets[] = {{"A1", 12}, {"J15A", 7}, {"M11A", 105}, {"H_1", 190}, {"ÄÖ2", 1}};
    for (const Sheet& s : sheets) {
        const int row = game.appendBlank();
        game.setText(row, "gruppe", QString::fromUtf8(s.gruppe));
        game.setInteger(row, "spiel", s.spiel);
    }
    groups::writeSheetCodes(game);

    namespace report = platform::report;
    report::Layout layout;
    layout.detail.height = 30;
    layout.detail.field({0, 0, 60, 6}, QStringLiteral("gruppe"));
    layout.detail.image({0, 10, 40, 2.54}, [](const report::Context& c) {
        return code39ExtendedImage(c.text(QStringLiteral("barcode")).trimmed());
    });
    const report::TableRows rows(game);
    const report::Document doc = report::render(layout, rows);
    const QString png = tmp.file(QStringLiteral("sheet.png"));
    ASSERT_TRUE(report::renderPage(doc, 0, 600).save(png));

    QStringList codes;
    QStringList games;
    for (int row = 0; row < game.recordCount(); ++row) {
        codes << game.trimmed(row, "barcode");
        games << QStringLiteral("%1/%2")
                     .arg(game.trimmed(row, "gruppe"))
                     .arg(game.intOr0(row, "spiel"));
    }
    codes.sort();
    games.sort();

    const QString raw = zbarTexts(png);
    EXPECT_EQ(readBack(raw, fullAscii), codes.join(u'|'));
    // The group-stage scanner input, fed as either kind of scanner types the sheets.
    EXPECT_EQ(readBack(raw, scanned), games.join(u'|'));
    EXPECT_EQ(readBack(readBack(raw, fullAscii), scanned), games.join(u'|'));
}
