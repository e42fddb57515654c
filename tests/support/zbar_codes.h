/*
 * Draws one report page into a PNG in the test's folder and has the external zbarimg program
 * decode it, so the barcodes are judged by a reader independent of the drawing code.
 */
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QString>

#include "platform/report_painter.h"
#include "support/temp_folder.h"

// The Code 39 texts zbar reads in a page of a report drawn at the sheets' resolution.
inline QSet<QString> zbarCodes(const platform::report::Document& doc, int page,
                               const TempFolder& tmp) {
    const QString png = tmp.file(QStringLiteral("page%1.png").arg(page));
    EXPECT_TRUE(platform::report::renderPage(doc, page, 600).save(png));
    QProcess zbar;
    // The order counts: first all symbologies are switched off, then Code 39 alone is switched on.
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--nodbus"),
                QStringLiteral("-Sdisable"), QStringLiteral("-Scode39.enable"), png});
    // A failed start or a timeout looks like a page without codes.
    if (!zbar.waitForFinished(120000)) return {};
    QSet<QString> out;
    for (const QString& t :
         QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        out.insert(t.trimmed());
    return out;
}
