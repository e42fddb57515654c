/*
 * Builds the player elements of the upload XML from the upload rows and the person table.
 * PersonIndex groups the person rows by player id. playerElements walks the upload rows, and for
 * an id not met before single() or pair() adds either the element with its written persons or a
 * message or mismatch flag. The results gather in the one PlayerElements that is passed along and
 * returned.
 */
#include "upload/player_elements.h"

#include <QSet>

#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "upload/upload_xml.h"

namespace upload {

// Row numbers stay in table order under their id, which decides who comes first and second in a
// pair. With singlesOnly, rows whose type does not begin with SINGLE are left out.
PersonIndex::PersonIndex(const store::Table& persons, bool singlesOnly) : persons_(persons) {
    for (int row = 0; row < persons.recordCount(); ++row) {
        if (persons.isDeleted(row)) continue;
        if (singlesOnly && !persons.text(row, "type").trimmed().toUpper().startsWith(u"SINGLE")) {
            continue;
        }
        rows_[persons.trimmed(row, "player")].push_back(row);
    }
}

// Null where no indexed row has the id; callers must test for this before taking a row.
const std::vector<int>* PersonIndex::rows(const QString& id) const {
    auto it = rows_.constFind(id);
    return it == rows_.constEnd() ? nullptr : &*it;
}

namespace {

QString noBlanks(QString s) {
    s.remove(u' ');
    return s;
}

// The row where an id was first met: its age group, group and the two names.
QString rowDetail(const UploadRow& r, Writer writer) {
    const int width = writer == Writer::Combined ? 30 : 11;
    return noBlanks(r.ageGroupA) + QStringLiteral("\n\n") + r.gruppe.leftJustified(width, u' ') +
           noBlanks(r.nameA) + QStringLiteral(" - ") + noBlanks(r.nameB);
}

WrittenPerson written(const store::Table& t, int row, const QString& id) {
    return {t.trimmed(row, "name"), id, t.trimmed(row, "age_group"), t.text(row, "internalnr")};
}

// The person's part, and a line for the operator when a stored value had to be escaped.
QByteArray person(PlayerElements& out, const store::Table& t, int row) {
    // personPart reports the values it had to escape through this list; they become one line per
    // person with the name in front.
    QStringList repaired;
    QByteArray part = personPart(t, row, &repaired);
    if (!repaired.isEmpty())
        out.repaired << t.trimmed(row, "name") + QStringLiteral(": ") + repaired.join(u", ");
    return part;
}

QByteArray playerTag(const char* type, const QString& id) {
    return "<player type=\"" + QByteArray(type) + "\" id=\"" + escapedValue(id) + "\" >";
}

void single(PlayerElements& out, const UploadRow& r, const QString& id, const QString& internalNr,
            const PersonIndex& persons, Writer writer) {
    const std::vector<int>* rows = persons.rows(id);
    if (!rows) {
        if (writer == Writer::GroupOnly) {
            out.messages.push_back(platform::toTell(
                QStringLiteral(" Datenfehler:   'spieler_ttr.dbf'  nicht aktuell !\n\n"
                               "Bitte mit Click-tt  XML-Teilnehmerfile neu aktualisieren"),
                QStringLiteral("Fehlerhafte UPLOAD-Datei !"), platform::Icon::Exclamation));
        } else {
            out.messages.push_back(platform::toTell(
                QStringLiteral("Datenfehler in der Einzel-Disziplin: ") + rowDetail(r, writer) +
                    QStringLiteral("\n\nBitte mit Click-tt XML-Teilnehmerfile aktualisieren !"),
                QStringLiteral("INFO:"), platform::Icon::Exclamation));
        }
        return;
    }
    const store::Table& t = persons.table();
    const int row = rows->front();
    // The stored field is read with its blanks, so the row's number is filled up or cut to 13
    // characters before the comparison: a number of 9 characters gets 4 blanks.
    if (t.text(row, "internalnr") != internalNr.leftJustified(13, u' ', true)) {
        // The download was refreshed in one place and not in the other.
        (r.knockOut && writer == Writer::Combined ? out.mismatchKnockOut : out.mismatchGroup) =
            true;
        return;
    }
    // The person's part comes back with its tag still open, so the closing is added here.
    out.elements += playerTag("single", id) + person(out, t, row) + "/></player>";
    out.persons.push_back(written(t, row, id));
}

void pair(PlayerElements& out, const UploadRow& r, const QString& id, const PersonIndex& persons) {
    const std::vector<int>* rows = persons.rows(id);
    const QString text =
        QStringLiteral("Datenfehler im Doppel oder Mixed: ") + rowDetail(r, Writer::Combined) +
        QStringLiteral("\n\nBitte mit Click-tt XML-Teilnehmerfile aktualisieren !");
    if (!rows) {
        out.messages.push_back(
            platform::toTell(text, QStringLiteral("INFO:"), platform::Icon::Exclamation));
        return;
    }
    // One person alone makes no pair: the element is left out and the case counted. With more than
    // two rows the first two are taken.
    if (rows->size() < 2) {
        ++out.incompletePairs;
        out.messages.push_back(platform::toTell(text, QStringLiteral("INFO:")));
        return;
    }
    const store::Table& t = persons.table();
    const int first = (*rows)[0];
    const int second = (*rows)[1];
    out.elements += playerTag("double", id) + person(out, t, first) + "/>" +
                    person(out, t, second) + "/></player>";
    out.persons.push_back(written(t, first, id));
    out.persons.push_back(written(t, second, id));
}

}  // namespace

PlayerElements playerElements(const std::vector<const UploadRow*>& rows, const PersonIndex& persons,
                              PlayerKind kind, Writer writer) {
    PlayerElements out;
    QSet<QString> handled;
    // Side A of all rows comes before side B, so an id that is B in row 1 and A in row 3 is
    // handled with row 3.
    for (const bool sideA : {true, false}) {
        for (const UploadRow* r : rows) {
            const QString& id = sideA ? r->playerA : r->playerB;
            if (handled.contains(id)) continue;
            // Marked before the lookup, so an id that fails gives its message once.
            handled.insert(id);
            if (kind == PlayerKind::Singles) {
                single(out, *r, id, sideA ? r->internalNrA : r->internalNrB, persons, writer);
            } else {
                pair(out, *r, id, persons);
            }
        }
    }
    return out;
}

}  // namespace upload
