#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

// An HTML page as Python's own HTML parser reads it (support/html_check.py): the declared
// character set, what the parser found wrong, the texts of the cells and the tags met.
struct ParsedPage {
    QString charset;
    QStringList faults, cells;
    QJsonObject tags;
};

inline ParsedPage parseHtml(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RUV_SOURCE_DIR "/tests/support/html_check.py"), path});
    ParsedPage out;
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "the HTML reader fails: " << p.readAllStandardError().toStdString();
        return out;
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    out.charset = o[u"charset"].toString();
    for (const auto v : o[u"faults"].toArray()) out.faults << v.toString();
    for (const auto v : o[u"cells"].toArray()) out.cells << v.toString().trimmed();
    out.tags = o[u"tags"].toObject();
    return out;
}
