#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

#include "groupstage/game_row.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

// One game of a fixture game table: the two players and the result as result entry leaves it.
struct FixtureGame {
    QString nameA, clubA, nameB, clubB;
    int saetze = 0;      // 0: not played
    QStringList scores;  // satz_1 .. as stored ("11 8")
    bool vorrunde = false;
};

// Writes a group's game table; spiel is the record number.
inline store::Table writeGameTable(const TempFolder& tmp, const QString& code,
                                   const std::vector<FixtureGame>& games) {
    store::Table t(tmp.folder().tablePath(code), tables::gameTable());
    for (const FixtureGame& g : games) {
        const int row = t.appendBlank();
        t.setInteger(row, "spiel", row + 1);
        t.setInteger(row, "runde", 1);
        t.setText(row, "gruppe", code);
        t.setText(row, "name_a", g.nameA);
        t.setText(row, "verein_a", g.clubA);
        t.setText(row, "name_b", g.nameB);
        t.setText(row, "verein_b", g.clubB);
        t.setText(row, "bezirk_a", QStringLiteral("B1"));
        if (g.saetze != 0) {
            groupstage::writeMatchScore(t, row, groupstage::MatchScore::fromSaetze(g.saetze));
        }
        for (int k = 0; k < g.scores.size(); ++k) {
            t.setText(row, groupstage::gameFieldName(k + 1), g.scores[k]);
        }
        t.setLogical(row, "vorrunde", g.vorrunde);
        t.setLogical(row, "sperr", false);
    }
    t.save();
    return t;
}

// A table as the independent reader dbfread sees it (fields and records), or an empty object
// with the reader's complaint in error.
inline QJsonObject dbfreadDump(const QString& path, QString* error) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RUV_SOURCE_DIR "/tests/store/dbfread_dump.py"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// "Name C 4" per field, as dbfread reads the descriptors.
inline QStringList dumpedFields(const QJsonObject& dump) {
    QStringList out;
    for (const QJsonValue& f : dump[u"fields"].toArray()) {
        const QJsonObject o = f.toObject();
        out << o[u"name"].toString() + u' ' + o[u"type"].toString() + u' ' +
                   QString::number(o[u"length"].toInt());
    }
    return out;
}

inline QString compact(const QJsonValue& v) {
    return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
}
