/*
 * Turns the decided places of a draw into semicolon-separated lines, writes them to a file and
 * words the outcome for the operator. writeCertificatesShown wraps writeCertificates in an echo
 * window; the latter refuses a list without a decided place, opens the file and only then has
 * certificateText build the text. The CertificateRun carries status, path and the long-name flag
 * from there to certificateMessage, which picks the message by status.
 */
#include "knockout/common/certificates.h"

#include <QSaveFile>
#include <memory>
#include <optional>

#include "groupstage/certificate_data.h"
#include "platform/echo_window.h"
#include "store/cp1252.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace knockout {

namespace {

struct LongName {
    QString name, club;
};

// The first row of Spieler_ttr, else of ttr_Tabelle, with exactly this internal number.
std::optional<LongName> longName(const store::WorkFolder& work, const QString& internalNr) {
    // The order is a ranking: a match in Spieler_ttr ends the search, and ttr_Tabelle is read only
    // when the first is missing, unreadable or without the number.
    for (const char* source : {"Spieler_ttr", "ttr_Tabelle"}) {
        if (!work.tableExists(QLatin1String(source))) continue;
        try {
            // Loaded from disk on each call, thus once per player looked up.
            const store::Table t = store::Table::load(work.tablePath(QLatin1String(source)));
            for (int r = 0; r < t.recordCount(); ++r) {
                // Only the table's side is trimmed, so internalNr has to come without surrounding
                // blanks to match.
                if (t.isDeleted(r) || t.text(r, "InternalNr").trimmed() != internalNr) continue;
                return LongName{
                    t.text(r, "Vorname").trimmed() + u' ' + t.text(r, "Nachname").trimmed(),
                    t.text(r, "Verein").trimmed()};
            }
        } catch (const store::StoreError&) {
            // An unreadable source gives no long names, as a missing one does.
        }
    }
    return std::nullopt;
}

// The mail merge splits every line at each ";" and knows no quoting: a ";" inside a name or
// club would shift the columns that follow, so it is written as ",".
QString fieldText(QString value) {
    // Works on its own copy; "TTC A; B" becomes "TTC A, B" and still fills one column.
    return value.replace(u';', u',');
}

}  // namespace

QString certificateText(const store::WorkFolder& work, const std::vector<Placed>& places,
                        bool* missingLongName) {
    QString text = QStringLiteral("Platz;Name;Verein\r");
    bool missing = false;
    for (const Placed& p : places) {
        // Only players the participant list holds: their name there, surname first.
        if (p.number <= 0 || p.listName.isEmpty()) continue;
        // An empty number must not be searched for: it would match the first row whose InternalNr
        // is blank and print a stranger's name.
        const auto found = p.internalNr.isEmpty() ? std::nullopt : longName(work, p.internalNr);
        QString name, club;
        if (found) {
            name = found->name;
            club = found->club;
        } else {
            name = groupstage::zu_urkunden(p.listName);
            club = p.club.trimmed();
            // One player without a long name is enough to set the flag, whether the number was
            // empty or just not found.
            missing = true;
        }
        // The line break stands in front of each line, which keeps the text free of a trailing
        // one. Place 1 with name "A B" and club "C" adds CR LF and then "1.;A B;C".
        text += QStringLiteral("\r\n") + QString::number(p.place) + QStringLiteral(".;") +
                fieldText(name) + u';' + fieldText(club);
    }
    // Written in both cases, so a true left from an earlier run is cleared.
    if (missingLongName) *missingLongName = missing;
    return text;
}

// The number alone counts here, while certificateText also wants a list name; places without one
// can therefore leave a file with just the header.
bool anyPlaceDecided(const std::vector<Placed>& places) {
    return std::any_of(places.begin(), places.end(), [](const Placed& p) { return p.number > 0; });
}

CertificateRun writeCertificates(const store::WorkFolder& work, const std::vector<Placed>& places,
                                 const QString& displayDir,
                                 const std::function<void(const QString&)>& echo) {
    CertificateRun run;
    // Set before the first return, because the message for a failed write names the path.
    run.path =
        store::WorkFolder(displayDir).path(QString::fromLatin1(groupstage::kCertificateFile));
    if (!anyPlaceDecided(places)) {
        run.status = CertificateRun::Status::NoPlace;
        return run;
    }
    // QSaveFile writes to a temporary file and replaces the old one at commit(); every return
    // before that leaves the old file untouched.
    QSaveFile file(run.path);
    if (!file.open(QIODevice::WriteOnly)) {
        run.status = CertificateRun::Status::CannotWrite;
        return run;
    }
    const QString text = certificateText(work, places, &run.missingLongName);
    // The header ends in CR and the next line starts with CR LF, so splitting at LF leaves two CRs
    // on the header; remove() takes out both.
    if (echo)
        for (const QString& line : text.split(QLatin1Char('\n'))) echo(QString(line).remove(u'\r'));
    const QByteArray bytes = store::cp1252::encode(text);
    // The count is compared with the encoded bytes, not with the characters of the text. After a
    // short write commit() is not reached, and the temporary file is discarded.
    if (file.write(bytes) != bytes.size() || !file.commit())
        run.status = CertificateRun::Status::CannotWrite;
    return run;
}

CertificateRun writeCertificatesShown(const store::WorkFolder& work,
                                      const std::vector<Placed>& places, const QString& displayDir,
                                      QWidget* owner) {
    std::unique_ptr<platform::EchoWindow> echo;
    // Without a decided place nothing would be echoed, so no window flashes up before the refusal.
    if (anyPlaceDecided(places)) {
        echo = std::make_unique<platform::EchoWindow>(QStringLiteral("Serienbrief-Daten"),
                                                      QStringLiteral("Serienbrief_Daten"), owner);
        echo->show();
    }
    // The lambda holds echo by reference, which is sound because it is called only while
    // writeCertificates runs.
    const CertificateRun run =
        writeCertificates(work, places, displayDir, [&echo](const QString& line) {
            if (echo) echo->append(line);
        });
    if (echo) echo->close();
    return run;
}

platform::Message certificateMessage(const CertificateRun& run) {
    using platform::Message;
    switch (run.status) {
        case CertificateRun::Status::NoPlace:
            return {Message::Kind::Timed,
                    QStringLiteral("Noch keine Platzierung vorhanden !"),
                    {},
                    platform::Icon::Stop,
                    platform::Buttons::Ok,
                    platform::Answer::None,
                    2000};
        case CertificateRun::Status::CannotWrite:
            return {
                Message::Kind::Box,
                run.path + QStringLiteral("\nist schon geöffnet !!  Kann somit nicht überschrieben "
                                          "werden.\n\nVermutlich durch Serienbrief von WORD. Bitte "
                                          "dort Datei schließen u. Vorgang wiederhohlen."),
                {},
                platform::Icon::Stop,
                platform::Buttons::Ok,
                platform::Answer::None,
                0};
        case CertificateRun::Status::Written:
            // Success leaves the switch; its text is put together below, since it depends on the
            // long-name flag.
            break;
    }
    QString text = QStringLiteral(
        "E R L E D I G T  !!\n\n__Urkunden_Daten.csv     in:  'C:\\Externe_v_Ergebnisanzeige'   "
        "gespeichert.");
    if (run.missingLongName)
        text += QStringLiteral("\n\nACHTUNG:\nSpieler ohne gefundenen Langtext dabei !!");
    // The last value is the display time in milliseconds: the longer text with the warning stays
    // 7000, the plain one 5000.
    return {Message::Kind::Timed,
            text,
            {},
            run.missingLongName ? platform::Icon::Information : platform::Icon::None,
            platform::Buttons::Ok,
            platform::Answer::None,
            run.missingLongName ? 7000 : 5000};
}

}  // namespace knockout
