#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include "groups/game_table_builder.h"
#include "groups/group_registration.h"
#include "platform/report_document.h"
#include "platform/report_painter.h"
#include "store/dbf_table.h"
#include "tournament_folder.h"

// A working folder with built groups, as the print page and the exports find it.
struct PrintFolder {
    TournamentFolder f;
    QString display = f.tmp.path() + QStringLiteral("/anzeige");

    // A group of n players "Spieler 1".. with its game table and its tt_ausw row.
    void group(const QString& code, int players, int winning = 3) {
        addGroup(f.folder(), code, players);
        const groups::GameTableBuild b =
            groups::spiele_liste1(f.folder(), code, QStringLiteral("G_2_20ER.SYS"), false, display);
        groups::registerBuiltGroup(f.folder(), code, b.seats, winning, false);
    }
    store::Table games(const QString& code) const { return f.load(code + QStringLiteral(".dbf")); }
    // Changes the game table of a group row by row and saves it.
    template <typename F>
    void edit(const QString& code, F change) const {
        store::Table t = games(code);
        for (int r = 0; r < t.recordCount(); ++r) change(t, r);
        t.save();
    }
    // Locks every game of the player with that start number.
    void lockPlayer(const QString& code, int nr) const {
        edit(code, [nr](store::Table& t, int r) {
            if (t.intOr0(r, "nr_a") == nr || t.intOr0(r, "nr_b") == nr)
                t.setLogical(r, "sperr", true);
        });
    }
};

// The number of items an element drew on each page.
inline std::vector<int> countPerPage(const platform::report::Document& doc, const QString& name) {
    std::vector<int> counts;
    for (const auto& page : doc.pages) {
        int n = 0;
        for (const auto& item : page.items) n += item.name == name ? 1 : 0;
        counts.push_back(n);
    }
    return counts;
}

inline QStringList textsNamed(const platform::report::Document& doc, const QString& name) {
    QStringList out;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            if (item.name == name) out << item.text;
    return out;
}

// Written as a PDF file: the page count the file declares, or -1 when it was not written.
inline int pdfPageCount(const platform::report::Document& doc, const QString& path) {
    if (!platform::report::writePdf(doc, path)) return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF")) return -1;
    const qsizetype at = pdf.indexOf("/Type /Pages");
    const qsizetype count = pdf.indexOf("/Count ", at);
    if (at < 0 || count < 0) return -1;
    return pdf.mid(count + 7, 4).trimmed().split(' ').first().split('\n').first().toInt();
}

// The Code 39 texts an independent decoder (zbar) reads from an image, as a full-ASCII
// scanner types them.
inline QStringList zbarRead(const QImage& image, const QString& pngPath) {
    image.save(pngPath);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--nodbus"),
                QStringLiteral("-Sdisable"), QStringLiteral("-Scode39.enable"), pngPath});
    if (!zbar.waitForFinished(60000)) return {QStringLiteral("<zbarimg did not finish>")};
    QStringList out;
    for (const QString& raw :
         QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        QString text;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // Lowercase letters, the only shifted characters our codes hold, come as "+X".
            if (raw[i] == u'+' && i + 1 < raw.size() && raw[i + 1].isUpper())
                text += raw[++i].toLower();
            else
                text += raw[i];
        }
        out << text;
    }
    return out;
}
