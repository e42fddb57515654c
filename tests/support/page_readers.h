#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/report_painter.h"
#include "support/temp_folder.h"

// What independent readers find in the pages of a report: the text poppler's reader finds in
// their PDF, and the Code 39 texts zbar reads in a page drawn at the sheets' resolution.

inline QString pdfText(const platform::report::Document& doc, const TempFolder& tmp) {
    const QString pdf = tmp.file(doc.name + QStringLiteral(".pdf"));
    if (!platform::report::writePdf(doc, pdf)) {
        ADD_FAILURE() << "no PDF";
        return {};
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext fails";
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QSet<QString> zbarCodes(const platform::report::Document& doc, int page,
                               const TempFolder& tmp) {
    const QString png = tmp.file(QStringLiteral("page%1.png").arg(page));
    EXPECT_TRUE(platform::report::renderPage(doc, page, 600).save(png));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--nodbus"),
                QStringLiteral("-Sdisable"), QStringLiteral("-Scode39.enable"), png});
    if (!zbar.waitForFinished(120000)) return {};
    QSet<QString> out;
    for (const QString& t :
         QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        out.insert(t.trimmed());
    return out;
}

// Every code zbar reads on the pages of the document, page after page, of any symbology.
inline QStringList zbarCodeList(const platform::report::Document& doc, const TempFolder& tmp) {
    QStringList out;
    for (int page = 0; page < doc.pageCount(); ++page) {
        const QString png = tmp.file(QStringLiteral("page%1.png").arg(page));
        EXPECT_TRUE(platform::report::renderPage(doc, page, 600).save(png));
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                               QStringLiteral("--nodbus"), png});
        EXPECT_TRUE(zbar.waitForFinished(120000));
        out << QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    return out;
}
