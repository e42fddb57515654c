/*
 * Builds the semicolon-separated certificate file of a group from its standings, with long names
 * looked up by internal number in up to two tables. writeCertificateData runs its checks, collects
 * the whole text in memory and only then replaces the file; its result goes to certificateMessage
 * for the operator's text. PlaceOffsets is separate: it supplies a number of places that a caller
 * can pass in as placeOffset, and it remembers between calls which state of the source file was
 * copied.
 */
#include "groupstage/certificate_data.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <optional>
#include <vector>

#include "groupstage/standings_reader.h"
#include "participants/name_alignment.h"
#include "store/cp1252.h"
#include "store/dbf_table.h"

namespace groupstage {

namespace {

// One player on the way into the file; erledigt turns true once the line is written, so the second
// pass leaves the player alone.
struct PlaceRow {
    int platz = 0;
    QString name, club, internalNr;
    bool erledigt = false;
};

struct LongName {
    QString name, club;
};

// A long-name source: spieler_ttr or ttr_tabelle, when present.
class LongNames {
  public:
    LongNames(const store::WorkFolder& work, const char* file) {
        const QString path = work.find(QString::fromLatin1(file));
        if (!path.isEmpty()) table_ = store::Table::load(path);
    }
    bool present() const { return table_.has_value(); }
    // Call this only when present() is true, since the table is used unchecked. The number must be
    // trimmed and not empty: an empty one would match the first row without a number. The first
    // match wins.
    std::optional<LongName> find(const QString& internalNr) const {
        for (int row = 0; row < table_->recordCount(); ++row) {
            if (table_->isDeleted(row)) continue;
            if (table_->text(row, "InternalNr").trimmed() == internalNr) {
                return LongName{table_->text(row, "Vorname").trimmed() + u' ' +
                                    table_->text(row, "Nachname").trimmed(),
                                table_->text(row, "Verein").trimmed()};
            }
        }
        return std::nullopt;
    }

  private:
    std::optional<store::Table> table_;
};

// Keeps the order of the standings. A place text that is no number becomes 0.
std::vector<PlaceRow> placeRows(const std::vector<PlacedPlayer>& places) {
    std::vector<PlaceRow> rows;
    rows.reserve(places.size());
    for (const PlacedPlayer& p : places)
        rows.push_back({p.platz.trimmed().toInt(), p.name, p.club, p.internalNr.trimmed(), false});
    return rows;
}

}  // namespace

QString zu_urkunden(const QString& input) {
    // The "-" must stand at index 3 and a number must lead, so "  7-Berg, Anna" loses its first
    // four characters while "Abc-Berg" stays whole.
    QString name = input;
    // A running number of the knock-out program stands before the first "-"; whatever follows
    // the digits up to the "-" goes with it ("12a-Berg").
    if (name.indexOf(u'-') == 3 && participants::leadingNumber(name) > 0) name = name.mid(4);
    name = name.trimmed();
    // Tried before the plain blank, because "von Berg, Anna" would otherwise be split after "von".
    if (const qsizetype at = name.indexOf(QLatin1String(", ")); at >= 0) {
        return name.mid(at + 2).trimmed() + u' ' + name.left(at);
    }
    if (const qsizetype at = name.indexOf(u' '); at >= 0) {
        return name.mid(at + 1).trimmed() + u' ' + name.left(at);
    }
    // Reached only by a name without a blank, such as "Berg,Anna". A comma at the very end has no
    // first name behind it, so "Berg," is returned unchanged.
    if (const qsizetype at = name.indexOf(u','); at >= 0 && at < name.size() - 1) {
        return name.mid(at + 1).trimmed() + u' ' + name.left(at);
    }
    return name;
}

int PlaceOffsets::urkunde_9_16_top16(const store::WorkFolder& work, const QString& group,
                                     const QDateTime& now, const QString& displayDir) {
    const QString path = store::WorkFolder(displayDir).find(QStringLiteral("Platz_Top16_24.dbf"));
    if (path.isEmpty()) return 0;
    const QDateTime written = QFileInfo(path).lastModified();
    // A file from before yesterday counts as left over from another event and gives no offset.
    if (written.date() < now.date().addDays(-1)) return 0;
    const QString localName = QStringLiteral("tt_Platz_neu.dbf");
    const QString fileTime = written.time().toString(QStringLiteral("HH:mm:ss"));
    if (fileTime != ftime_platz16_24_) {
        // The TOP screens may be writing the file just now: each step gets a second try.
        std::optional<store::Table> source;
        for (int attempt = 0; attempt < 2 && !source; ++attempt) {
            if (attempt > 0) QThread::msleep(100);
            try {
                // When load throws, source stays empty, and that is what sends the loop into its
                // second attempt.
                source.emplace(store::Table::load(path));
            } catch (const std::exception&) {
            }
        }
        if (!source) {
            // The earlier copy goes as well, so that no outdated places stay behind.
            work.remove(localName);
            return 0;
        }
        bool copied = false;
        for (int attempt = 0; attempt < 2 && !copied; ++attempt) {
            if (attempt > 0) QThread::msleep(300);
            try {
                source->copyTo(work.path(localName));
                copied = true;
            } catch (const std::exception&) {
            }
        }
        // The new time has not been stored yet, so the next call tries to copy again.
        if (!copied) return 0;
    }
    if (!work.exists(localName)) return 0;
    // Stored only once the local copy exists; from then on calls with the same file time skip the
    // copying and read the local table.
    ftime_platz16_24_ = fileTime;
    try {
        const store::Table t = store::Table::load(work.path(localName));
        for (int row = 0; row < t.recordCount(); ++row) {
            if (!t.isDeleted(row) && t.text(row, "Gruppe").trimmed() == group.trimmed()) {
                return static_cast<int>(t.intOr0(row, "Platz"));
            }
        }
    } catch (const std::exception&) {
        return 0;
    }
    return 0;
}

CertificateResult writeCertificateData(const store::WorkFolder& work, const QString& group,
                                       int placeOffset, const QString& displayDir) {
    // The status starts as Written and is changed only by a failure.
    CertificateResult r;
    r.group = group.trimmed();
    r.path = store::WorkFolder(displayDir).path(QString::fromLatin1(kCertificateFile));

    const auto places = readStandingsTable(work, r.group);
    if (!places) {
        r.status = CertificateResult::Status::NoStandings;
        return r;
    }
    std::vector<PlaceRow> rows = placeRows(*places);
    const bool anyInternalNr = std::any_of(
        rows.begin(), rows.end(), [](const PlaceRow& p) { return !p.internalNr.isEmpty(); });
    // A single player with an internal number is enough to go on; the others are written with
    // their own names.
    if (!anyInternalNr) {
        r.status = CertificateResult::Status::NoInternalNumbers;
        return r;
    }

    QString text = QStringLiteral("Platz;Name;Verein\r");
    // Adds one row and marks the player as done. Place 3 with an offset of 8 is written as "11.;";
    // the line break stands in front, so the text does not end with one.
    const auto line = [&](PlaceRow& p, const QString& name, const QString& club) {
        text += QStringLiteral("\r\n") + QString::number(p.platz + placeOffset) +
                QStringLiteral(".;") + name + u';' + club;
        p.erledigt = true;
    };
    // Falls back to the name from the standings, turned by zu_urkunden, and sets the flag that
    // adds the warning to the success message.
    const auto ownLine = [&](PlaceRow& p) {
        line(p, zu_urkunden(p.name), p.club.trimmed());
        r.missingLongName = true;
    };

    const LongNames spielerTtr(work, "Spieler_ttr.dbf");
    // A player whose number is not found here stays open for the second table. Such rows come
    // after those already written: if only place 2 is missing here, the file lists 1, 3, 2.
    if (spielerTtr.present()) {
        for (PlaceRow& p : rows) {
            if (p.internalNr.isEmpty()) {
                ownLine(p);
            } else if (const auto found = spielerTtr.find(p.internalNr)) {
                line(p, found->name, found->club);
            }
        }
    }
    const LongNames ttrTabelle(work, "ttr_Tabelle.dbf");
    // Finishes whatever is still open, which is every row when the first table is absent. After
    // this loop each player has exactly one line.
    for (PlaceRow& p : rows) {
        if (p.erledigt) continue;
        if (ttrTabelle.present() && !p.internalNr.isEmpty()) {
            if (const auto found = ttrTabelle.find(p.internalNr)) {
                line(p, found->name, found->club);
                continue;
            }
        }
        ownLine(p);
    }

    // Written aside and renamed over the old file, so that a failure keeps the old one.
    QSaveFile file(r.path);
    const QByteArray bytes = store::cp1252::encode(text);
    // The order matters: each step runs only if the one before it succeeded, and a short write
    // counts as a failure. Without commit, QSaveFile drops its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        r.status = CertificateResult::Status::CannotWrite;
    }
    return r;
}

QString certificateMessage(const CertificateResult& r) {
    using S = CertificateResult::Status;
    // Failures return at once, so the hint about missing long names is added only to the success
    // text.
    switch (r.status) {
        case S::NoStandings:
            return QStringLiteral("Gruppe ") + r.group +
                   QStringLiteral(": keine Auswertung vorhanden !");
        case S::NoInternalNumbers:
            return QStringLiteral("ABBRUCH: keine Langtext-Daten aus Click-tt vorhanden !");
        case S::CannotWrite:
            return r.path + QStringLiteral(
                                "\nist schon geöffnet !!  Kann somit nicht überschrieben "
                                "werden.\n\nVermutlich durch Serienbrief von WORD. Bitte dort "
                                "Datei schließen u. Vorgang wiederhohlen.");
        case S::Written:
            break;
    }
    QString m = QStringLiteral(
        "E R L E D I G T  !!\n\n__Urkunden_Daten.csv     in:  'C:\\Externe_v_Ergebnisanzeige'   "
        "gespeichert.");
    if (r.missingLongName) {
        m += QStringLiteral(
            "\n\nACHTUNG:\nSpieler ohne gefundenen Langtext dabei !!\n   eventuell wurde der "
            "Vorname gekürzt !\n  (fehlt die Click-tt Aktualisierung ?");
    }
    return m;
}

}  // namespace groupstage
