#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <utility>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/work_folder.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"

// Small tournament folders for the tests of the reset, backup and editor screens.
namespace shellfiles {

inline QString dbf(const QString& dir, const QString& name) {
    return QDir(dir).filePath(name);
}

// The working folder P, a chosen backup folder and the display folder side by side.
struct Folders {
    TempFolder root;
    QString work = root.file(QStringLiteral("turnier"));
    QString stick = root.file(QStringLiteral("stick"));
    QString display = root.file(QStringLiteral("anzeige"));

    Folders() {
        for (const QString& d : {work, stick, display}) QDir().mkpath(d);
    }
    store::WorkFolder folder() const { return store::WorkFolder(work); }
};

// The group list; each code gets system 4.
inline void writeGroups(const QString& dir, std::initializer_list<const char*> codes) {
    store::Table t(dbf(dir, QStringLiteral("tt_ausw.dbf")), tables::ttAusw());
    for (const char* c : codes) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", QString::fromUtf8(c));
        t.setInteger(r, "gr_sys", 4);
    }
    t.save();
}

// Participants as name and group.
inline void writeParticipants(const QString& dir,
                              std::initializer_list<std::pair<const char*, const char*>> rows) {
    store::Table t(dbf(dir, QStringLiteral("tt_alle.dbf")), tables::ttAlle());
    for (const auto& [name, group] : rows) {
        const int r = t.appendBlank();
        t.setText(r, "name", QString::fromUtf8(name));
        t.setText(r, "gruppe", QString::fromUtf8(group));
        if (*group) t.setText(r, "lfdnr", QStringLiteral(" 1"));
    }
    t.save();
}

// Any small table: one text field, one row per tag.
inline void writeTable(const QString& path, std::initializer_list<const char*> tags) {
    static const store::Layout layout = store::parseLayout(QStringLiteral("tag C 12\nnr N 3\n"));
    store::Table t(path, layout);
    int n = 0;
    for (const char* tag : tags) {
        const int r = t.appendBlank();
        t.setText(r, "tag", QString::fromUtf8(tag));
        t.setInteger(r, "nr", ++n);
    }
    t.save();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The trimmed values of one field, row by row.
inline QStringList column(const QString& path, const char* field) {
    QStringList out;
    const store::Table t = store::Table::load(path);
    for (int r = 0; r < t.recordCount(); ++r) out << t.text(r, field).trimmed();
    return out;
}

inline std::map<QString, QByteArray> snapshot(const QString& dir) {
    return folderSnapshot(dir);
}

// File names of the folder, sorted, as one text for readable failures.
inline std::string files(const QString& dir) {
    return QDir(dir).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase).join(u' ').toStdString();
}

inline bool has(const QString& dir, const char* name) {
    return store::WorkFolder(dir).exists(QString::fromUtf8(name));
}

}  // namespace shellfiles
