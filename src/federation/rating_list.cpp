/*
 * Turns a semicolon-separated text file into the table named by kTtrTabelle. convertRatingList
 * reads the file into memory, lets csv_structur turn the first line into column descriptions with
 * a score, and refuses the file when the score is too low. The resulting RatingHeader ties the
 * later steps together: ratingRows and the table layout both skip its empty entries, so the n-th
 * value of a row belongs to the n-th field. Header and rows are both decoded by
 * federationFileText, and the table is saved once after the last row is in.
 */
#include "federation/rating_list.h"

#include <QFile>
#include <QStringDecoder>

#include "federation/download_import.h"
#include "federation/download_text.h"
#include "platform/outcome.h"
#include "store/cp1252.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace federation {

namespace {

// Counted in characters of the decoded text, not in bytes of the file.
constexpr int kHeaderScan = 500;

}  // namespace

// UTF-8 is tried first because its rules reject most Windows-1252 text with umlauts, whereas a
// single-byte code page has no such check and would turn UTF-8 umlauts into wrong characters.
QString federationFileText(const QByteArray& file) {
    QByteArray bytes = file;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // Stateless makes a multi-byte sequence cut off at the end of the data count as an error too,
    // so such a file is decoded with the code page instead.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return tableText(text);
    return store::cp1252::decode(bytes);
}

namespace {

QStringList lines(const QString& text) {
    QString t = text;
    // The pair must go first: replacing single CRs before it would turn one CR LF into two line
    // breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

RatingHeader headerOf(const QString& firstLine) {
    QStringList names;
    if (firstLine.size() < kHeaderScan) {
        names = firstLine.split(u';');
    } else {
        // Only the names that end within the scanned part of the header are taken.
        names = firstLine.left(kHeaderScan).split(u';');
        // The last piece may be a name cut in the middle. If character 500 is itself a separator,
        // that piece is empty and no name is lost.
        names.removeLast();
    }
    RatingHeader h;
    QStringList taken;
    for (const QString& name : names) {
        std::optional<RatingColumn> c = ratingColumn(name);
        if (c) {
            // The score is added before the duplicate check: TTR and Q-TTR in one header give 200
            // points, yet the second column ends up as an empty entry and its values are not
            // taken.
            h.score += c->score;
            // A second column for the same field cannot stand in the table beside the first.
            if (taken.contains(c->field))
                c.reset();
            else
                taken << c->field;
        }
        // Unrecognised and repeated columns are pushed as empty entries, because ratingRows uses
        // the index here as the position of the value in a data line.
        h.columns.push_back(c);
    }
    return h;
}

bool blankWhenEmpty(const QString& field) {
    return field == u"TTR" || field == u"InternalNr";
}

}  // namespace

std::optional<RatingColumn> ratingColumn(const QString& headerName) {
    struct Known {
        const char* name;
        const char* field;
        int width;
        int score;
    };
    static const Known known[] = {
        {"Vorname", "Vorname", 20, 100},      {"Nachname", "Nachname", 30, 100},
        {"Geburtsjahr", "Geb_Jahr", 4, 100},  {"TTR", "TTR", 4, 100},
        {"TTRWert", "TTR", 4, 100},           {"Q-TTR", "TTR", 4, 100},
        {"InterneNr", "InternalNr", 13, 100}, {"Verein", "Verein", 30, 50},
        {"VereinName", "Verein", 30, 50},     {"Geschlecht", "Sex", 1, 10},
        {"Bezirk", "Bezirk", 15, 10},         {"Region", "Bezirk", 15, 10},
        {"Verband", "Verband", 20, 1},
    };
    const QString name = headerName.trimmed();
    for (const Known& k : known) {
        const QString n = QString::fromLatin1(k.name);
        // The space keeps longer names apart: "TTR neu" matches the entry TTR, while "TTRWert"
        // does not and needs its own. The comparison is case-sensitive.
        if (name == n || name.startsWith(n + u' '))
            return RatingColumn{QString::fromLatin1(k.field), k.width, k.score};
    }
    return std::nullopt;
}

// An empty file gives one unrecognised column with an empty name and the score 0, which
// convertRatingList refuses.
RatingHeader csv_structur(const QByteArray& file) {
    return headerOf(lines(federationFileText(file)).value(0));
}

std::vector<QStringList> ratingRows(const QByteArray& file, const RatingHeader& header) {
    const QStringList all = lines(federationFileText(file));
    std::vector<QStringList> rows;
    for (qsizetype l = 1; l < all.size(); ++l) {
        if (all[l].trimmed().isEmpty()) continue;
        const QStringList values = all[l].split(u';');
        QStringList row;
        for (std::size_t c = 0; c < header.columns.size(); ++c) {
            if (!header.columns[c]) continue;
            const QString& field = header.columns[c]->field;
            const qsizetype at = static_cast<qsizetype>(c);
            // value() yields an empty string when the line has fewer parts than the header, so a
            // short line still produces a full row.
            QString v = values.value(at);
            if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"')) v = v.mid(1, v.size() - 2);
            // An empty value between two separators shows as "-", except where a blank
            // means "none": the rating and the identity.
            const bool inner = at > 0 && at < values.size() - 1;
            // In "a;;b" the middle value becomes "-", while in "a;b;" the value after the last
            // separator stays empty. fillMissingDistricts later looks for this "-" in Bezirk.
            if (v.isEmpty() && inner && !blankWhenEmpty(field)) v = QStringLiteral("-");
            if (field == u"TTR" && v.startsWith(u'-')) v.clear();
            row << v;
        }
        rows.push_back(row);
    }
    return rows;
}

platform::Outcome convertRatingList(const store::WorkFolder& work, const QString& path) {
    using platform::toTell;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return platform::refused(
            toTell(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden !").arg(path),
                   QStringLiteral("ABBRUCH:"), platform::Icon::Stop));
    }
    const QByteArray file = f.readAll();
    const RatingHeader header = csv_structur(file);
    if (header.score < kRatingScoreEnough) {
        return platform::refused(toTell(QStringLiteral("Falsches oder Fehlerhaftes File gewählt !"),
                                        QStringLiteral("ABBRUCH:"), platform::Icon::Stop));
    }
    platform::Outcome outcome;
    // One TTR column, Vorname, Nachname and Geburtsjahr at 100 each reach 400; Verein (50),
    // Geschlecht (10), Bezirk (10) and Verband (1) bring that to 471. InterneNr is needed for
    // neither sum, so its absence alone gives no warning.
    if (header.score < kRatingScoreComplete) {
        outcome.messages.push_back(
            toTell(QStringLiteral("Nicht alle Felder gefunden. Allerdings die Wichtigsten !"),
                   QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    store::Layout layout;
    QStringList listed;
    for (const auto& c : header.columns) {
        if (!c) continue;
        layout.push_back(store::field(c->field, store::FieldType::Character, c->width));
        listed << (c->field == u"InternalNr" ? QStringLiteral("InterneNr") : c->field);
    }
    try {
        store::Table t(work.tablePath(QString::fromLatin1(kTtrTabelle)), layout);
        for (const QStringList& row : ratingRows(file, header)) {
            const int r = t.appendBlank();
            for (int c = 0; c < row.size(); ++c) t.setText(r, c, row[c]);
        }
        t.save();
    } catch (const store::StoreError& e) {
        // A warning about incomplete fields added above stays in the list, ahead of this error.
        outcome.done = false;
        outcome.messages.push_back(
            toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Exclamation));
        return outcome;
    }
    outcome.messages.push_back(toTell(
        QStringLiteral(" ERLEDIGT:  Neue CSV-Datei mit den TTR Werten umgewandelt ! \n\n( %1 )")
            .arg(listed.join(QStringLiteral(", "))),
        QStringLiteral("INFO:"), platform::Icon::Information));
    return outcome;
}

}  // namespace federation
