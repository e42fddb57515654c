#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <cmath>

// A written workbook read back by an independent reader (openpyxl under the system Python,
// where Debian installs it): its first sheet's cells with their looks, the column widths set,
// the row heights and the page set-up, as JSON (see support/xlsx_dump.py).
struct XlsxReadBack {
    QJsonObject cells, widths, heights, page;

    bool has(const QString& ref) const { return cells.contains(ref); }
    QJsonObject cell(const QString& ref) const { return cells[ref].toObject(); }
    // The value of a cell: a text, a number, or empty for an empty or missing cell.
    QJsonValue value(const QString& ref) const {
        const QJsonValue v = cells[ref].toObject()[u"v"];
        return v.isUndefined() ? QJsonValue() : v;
    }
    QString text(const QString& ref) const { return value(ref).toString(); }
    bool bold(const QString& ref) const { return cell(ref)[u"bold"].toBool(); }
    double size(const QString& ref) const { return cell(ref)[u"size"].toDouble(); }
    QString border(const QString& ref, const char* side) const {
        return cell(ref)[QLatin1String(side)].toString();
    }
    // The width as the file holds it (the shown width plus the cell margin); 0 when the column
    // has no width of its own.
    double width(const QString& column) const { return widths[column].toDouble(); }
    // The shown width in pixels of the default font (7 per character, 5 of margin); -1 when the
    // column has no width of its own.
    int widthPixels(const QString& column) const {
        if (!widths.contains(column)) return -1;
        return static_cast<int>(std::lround(width(column) * 7)) - 5;
    }
};

// The pixels a width given in characters comes to.
inline int pixelsOf(double characters) {
    return static_cast<int>(characters * 7 + 0.5);
}

inline XlsxReadBack readXlsx(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RUV_SOURCE_DIR "/tests/support/xlsx_dump.py"), path});
    XlsxReadBack r;
    if (!p.waitForStarted() || !p.waitForFinished(60000)) {
        ADD_FAILURE() << "the workbook reader does not run";
        return r;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "the workbook reader fails on " << path.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return r;
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    r.cells = o[u"cells"].toObject();
    r.widths = o[u"widths"].toObject();
    r.heights = o[u"heights"].toObject();
    r.page = o[u"page"].toObject();
    return r;
}
