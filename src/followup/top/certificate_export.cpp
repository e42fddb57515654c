/*
 * Builds two tables in memory, the long names and the final groups, and writes both to the display
 * folder. exportCertificateData first checks that the chosen source table exists, then attempts
 * both files in turn even when the first fails, and sorts their names into written and not
 * written. Those two lists decide between one error message and the confirmation. Store errors
 * inside the two write helpers become a plain false, so a locked table ends up in the message and
 * not in an exception. longNameTable and certificateGroupsTable just fill tables; writing them is
 * left to their callers.
 */
#include "followup/top/certificate_export.h"

#include <QStringList>
#include <optional>

#include "followup/top/display_copy.h"
#include "store/layout_text.h"
#include "store/store_error.h"

namespace followup {
namespace {

struct LongNameField {
    const char* name;
    int width;  // when the source lacks the field
};
// The order here is the column order of the long-name file, and the same names are looked up in
// the source.
constexpr LongNameField kLongNameFields[] = {
    {"Nachname", 30}, {"Vorname", 25}, {"Verein", 30}, {"InternalNr", 13}};

// A display file as the messages spell it; the file itself goes to the mapped folder.
QString shown(const QString& fileName) {
    // The folder in this text is fixed and does not follow displayDir.
    return QStringLiteral("\"C:\\Externe_v_Ergebnisanzeige\\") + fileName + u'"';
}

QString groupFileName(bool female) {
    return store::WorkFolder::tableFileName(certificateGroupTable(female));
}

std::optional<store::Table> loadSource(const store::WorkFolder& work, const char* file) {
    const QString path = work.find(QString::fromLatin1(file));
    // A file that is not found gives nullopt, while one that is found but cannot be read makes the
    // load throw. writeLongNames counts both as a failed try.
    if (path.isEmpty()) return std::nullopt;
    return store::Table::load(path);
}

// The long names from the source table; a failed reading or writing is tried once more after a
// short wait.
bool writeLongNames(const store::WorkFolder& work, const char* file, const QString& displayDir,
                    const shell::DisplayIo& io) {
    // Reading sits inside the loop, so a source that was locked on the first try is loaded afresh
    // on the second, 300 ms later.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) io.wait(kDisplayRetryWaitMs);
        try {
            const std::optional<store::Table> source = loadSource(work, file);
            // The single-try writer is used because this loop already repeats; with
            // writeDisplayTable there could be four write attempts.
            if (source && writeDisplayTableOnce(longNameTable(*source), displayDir,
                                                QString::fromLatin1(kLongNameFile), io))
                return true;
        } catch (const store::StoreError&) {
            // A source that cannot be read now is a failed try like a failed write.
        }
    }
    return false;
}

// The group file into the working folder, then its copy into the display folder.
bool writeGroupFile(const store::WorkFolder& work, bool female, const QString& disziplin,
                    const std::vector<CertificateGroup>& groups, const QString& displayDir,
                    const shell::DisplayIo& io) {
    try {
        store::Table table =
            certificateGroupsTable(work.path(groupFileName(female)), female, disziplin, groups);
        // The save gets one try and a store error there skips the copy; just the display copy is
        // repeated. If the copy fails, the saved file stays in the working folder although the
        // result is false.
        table.save();
        return writeDisplayTable(table, displayDir, groupFileName(female), io);
    } catch (const store::StoreError&) {
        return false;
    }
}

QString confirmation(LongNameSource source, bool female, const QString& disziplin,
                     const CertificatePage& page) {
    const QString path = shown(groupFileName(female));
    const QString klasse = disziplin.trimmed();
    // page.suffix appears in the click's text alone. Both texts name the group file but not the
    // long-name file, which has been written too by then.
    if (source == LongNameSource::Participants) {
        return u'"' + klasse + QStringLiteral("\"  und  Langtext der Spieler   nach:\n\n") + path +
               QStringLiteral(
                   "  übertragen !\n\nWeitere Verarbeitung mit Zusatzprogr.: "
                   "\"Brevanto.exe\" (ab V 2.0.2)\n\nDort 'Top16' auswählen !") +
               page.suffix +
               QStringLiteral(
                   "\n\nACHTUNG:  Bei RUV Neustart muß Datenübertragung wiederhohlt "
                   "werden.");
    }
    return klasse + QStringLiteral("  + Langtext der Spieler   nach:\n\n") + path +
           QStringLiteral(
               "\nübertragen !\n\nWeitere Verarbeitung mit Zusatzprogramm: "
               "\"Brevanto.exe\"\nDort 'Top16' auswählen ! (Ab Version 2.0.2)");
}

QString failureText(const QStringList& notWritten, const QStringList& written) {
    // If the long names went out and the group file did not, the first list holds the group file
    // and the second the long-name file. If both failed, the second list reads "(nichts)".
    QString text = QStringLiteral("FEHLER:  nicht übertragen:\n") + notWritten.join(u'\n') +
                   QStringLiteral("\n\nübertragen:\n") +
                   (written.isEmpty() ? QStringLiteral("(nichts)") : written.join(u'\n'));
    return text + QStringLiteral(
                      "\n\n(Datei vermutlich von einem anderen Programm geöffnet. Bitte dort "
                      "schließen und Vorgang wiederholen.)");
}

}  // namespace

QString certificateGroupTable(bool female) {
    // Each sex has its own file, so exporting the women's groups leaves the men's file as it is.
    return female ? QStringLiteral("Ext_Top16w_Gruppen") : QStringLiteral("Ext_Top16m_Gruppen");
}

const store::Layout& certificateGroupLayout() {
    // Parsed on first use and kept for the program's life, so the returned reference stays valid.
    // The field names must match those certificateGroupsTable sets.
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Gruppe    C 4
        Fem       L
        Pl_16     N 2
        Quali     N 2
        Disziplin C 20
    )"));
    return l;
}

store::Table certificateGroupsTable(const QString& path, bool female, const QString& disziplin,
                                    const std::vector<CertificateGroup>& groups) {
    // The path is where a later save goes. An empty group list gives a table without rows.
    store::Table table(path, certificateGroupLayout());
    for (const CertificateGroup& g : groups) {
        const int row = table.appendBlank();
        table.setText(row, "Gruppe", g.group.trimmed());
        table.setLogical(row, "Fem", female);
        // A start and a count, not a start and an end: firstPlace 5 with places 4 is stored as
        // Pl_16 = 5 and Quali = 4.
        table.setInteger(row, "Pl_16", g.firstPlace);
        table.setInteger(row, "Quali", g.places);
        // Stored as given, while the confirmation shows it trimmed.
        table.setText(row, "Disziplin", disziplin);
    }
    return table;
}

store::Table longNameTable(const store::Table& source) {
    store::Layout layout;
    for (const LongNameField& f : kLongNameFields) {
        const int at = source.fieldIndex(f.name);
        // A negative index means the source lacks the field; the column is still created, so the
        // file has the same four columns for both sources. A source whose Verein is 40 wide gives
        // 40, one without Verein gives 30.
        const int width = at >= 0 ? source.layout()[static_cast<std::size_t>(at)].width : f.width;
        layout.push_back(
            store::field(QString::fromLatin1(f.name), store::FieldType::Character, width));
    }
    store::Table names(QString::fromLatin1(kLongNameFile), layout);
    // Rows marked as deleted in the source are left out.
    names.appendFrom(source, [](const store::Table& t, int row) { return !t.isDeleted(row); });
    return names;
}

platform::Message ratingListQuestion() {
    // The file name is spelled out in this text, so a change of kLongNameFile has to be made here
    // too.
    return {platform::Message::Kind::Box,
            QStringLiteral("alle Dreval-Teiln. (Vor-, Nachname, Verein u. InterneNr\n\n"
                           "nach 'Ext_Spi_Langtext_RUV.dbf' übertragen ?"),
            {},
            platform::Icon::Question,
            platform::Buttons::YesNo,
            platform::Answer::Yes,
            0};
}

platform::Outcome exportCertificateData(const store::WorkFolder& work, LongNameSource source,
                                        bool female, const QString& disziplin,
                                        const std::vector<CertificateGroup>& groups,
                                        const CertificatePage& page, const QString& displayDir,
                                        const shell::DisplayIo& io) {
    const bool participants = source == LongNameSource::Participants;
    const char* file = participants ? kParticipantPersons : kRatingTable;
    // This check stands before both writes, so an abort leaves the files of an earlier export as
    // they are.
    if (!work.exists(QString::fromLatin1(file))) {
        return platform::refused(platform::toTell(
            participants ? QStringLiteral("Abbruch:  keine Click-tt Teilnehmer vorhanden !")
                         : page.ratingAbort));
    }
    QStringList written, notWritten;
    const auto record = [&](bool ok, const QString& fileName) {
        (ok ? written : notWritten) << shown(fileName);
    };
    // Both writes run whatever the first one returns, and nothing is rolled back: a file that was
    // written stays when the other fails, which is why the error message names it.
    record(writeLongNames(work, file, displayDir, io), QString::fromLatin1(kLongNameFile));
    record(writeGroupFile(work, female, disziplin, groups, displayDir, io), groupFileName(female));
    if (!notWritten.isEmpty()) {
        return platform::refused(platform::toTell(failureText(notWritten, written),
                                                  QStringLiteral("FEHLER:"), platform::Icon::Stop));
    }
    return {true, {platform::toTell(confirmation(source, female, disziplin, page))}};
}

}  // namespace followup
