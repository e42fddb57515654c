/*
 * Turns the imported participants into a list of certificate lines and writes it as one file into
 * the display folder. The caller first checks allPlayersCsvOffered and asks allPlayersCsvQuestion;
 * writeAllPlayersCsv itself does neither. It then loads the table, builds the lines, encodes them
 * and replaces the file, and each way out returns an outcome with a message for the user.
 */
#include "followup/top/all_players_csv.h"

#include <QDir>

#include "followup/top/certificate_export.h"
#include "groupstage/certificate_data.h"
#include "store/cp1252.h"
#include "store/store_error.h"

namespace followup {
namespace {

// Where open files can be replaced, an office program that holds the file open for a mail merge
// marks it only by its lock file beside it.
bool heldByOfficeProgram(const QString& dir, const QString& name) {
    // Lock files follow different naming habits, so three names are tried. The last one replaces
    // the first two characters of the name instead of preceding them, which gives
    // "~$Urkunden_Daten_alle_Spieler.csv" here.
    const QDir folder(dir);
    return folder.exists(QStringLiteral(".~lock.") + name + u'#') ||
           folder.exists(QStringLiteral("~$") + name) ||
           folder.exists(QStringLiteral("~$") + name.mid(2));
}

}  // namespace

QStringList allPlayersCsvLines(const store::Table& spielerTtr) {
    // Adding a tag changes the table, so a copy is sorted and the caller's table stays untouched.
    store::Table persons = spielerTtr;
    // The tag supplies both order and selection: the key puts sex before surname, and the filter
    // drops deleted rows and those whose Type0 does not begin with "Einzel".
    persons.addTag({QStringLiteral("sex_name"),
                    [](const store::Table& t, int row) {
                        return t.text(row, "sex") + t.text(row, "Nachname");
                    },
                    false, false,
                    [](const store::Table& t, int row) {
                        return !t.isDeleted(row) && t.text(row, "Type0").startsWith(u"Einzel");
                    }});
    // The header is always present, so a table without singles players still gives one line.
    QStringList lines{QStringLiteral("Platz;Name;Verein")};
    for (const int row : persons.order(u"sex_name").rows) {
        lines << QStringLiteral("0.;") + persons.text(row, "Vorname").trimmed() + u' ' +
                     persons.text(row, "Nachname").trimmed() + u';' +
                     persons.text(row, "Verein").trimmed();
    }
    return lines;
}

QByteArray allPlayersCsvBytes(const QStringList& lines) {
    // The line break stands before each player line, so the header's own carriage return is
    // followed by another one: header, CR, CR LF, first player. With no players the text is the
    // header and one CR.
    QString text = lines.value(0) + u'\r';
    for (qsizetype i = 1; i < lines.size(); ++i) text += QStringLiteral("\r\n") + lines[i];
    return store::cp1252::encode(text);
}

bool allPlayersCsvOffered(const store::WorkFolder& work) {
    return work.exists(QString::fromLatin1(kParticipantPersons));
}

platform::Message allPlayersCsvQuestion() {
    return {platform::Message::Kind::Box,
            QStringLiteral("alle eingelesenen Click-TT Teilnehmer \nVorname, Nachname, Verein\n\n"
                           "nach '__Urkunden_Daten_alle_Spieler.csv' übertragen ?"),
            {},
            platform::Icon::Question,
            platform::Buttons::YesNo,
            platform::Answer::None,
            0};
}

AllPlayersCsv writeAllPlayersCsv(const store::WorkFolder& work, const QString& displayDir,
                                 const shell::DisplayIo& io) {
    AllPlayersCsv csv;
    const QString name = QString::fromLatin1(kAllPlayersCsv);
    try {
        csv.lines = allPlayersCsvLines(
            store::Table::load(work.find(QString::fromLatin1(kParticipantPersons))));
    } catch (const store::StoreError& e) {
        // When the table cannot be read, the lines stay empty and the display folder has not been
        // touched.
        csv.outcome = platform::refused(
            platform::toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop));
        return csv;
    }
    const store::WorkFolder display(displayDir);
    // The lock check comes first and skips the replacement when it finds a lock. A held file and a
    // failed write end in the same message, and csv.lines is already filled in both cases although
    // nothing was written.
    if (heldByOfficeProgram(displayDir, name) ||
        shell::replaceDisplayFile(display, name, allPlayersCsvBytes(csv.lines), io) !=
            shell::WriteOutcome::Written) {
        groupstage::CertificateResult held;
        held.status = groupstage::CertificateResult::Status::CannotWrite;
        held.path = display.path(name);
        csv.outcome = platform::refused(
            platform::toTell(groupstage::certificateMessage(held), {}, platform::Icon::Stop));
        return csv;
    }
    csv.outcome = {true,
                   {{platform::Message::Kind::Timed,
                     QStringLiteral("E R L E D I G T  !!\n\n__Urkunden_Daten_alle_Spieler.csv     "
                                    "in:  'C:\\Externe_v_Ergebnisanzeige'   gespeichert."),
                     {},
                     platform::Icon::None,
                     platform::Buttons::Ok,
                     platform::Answer::None,
                     5000}}};
    return csv;
}

}  // namespace followup
