#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/messages.h"
#include "store/work_folder.h"

// What the start of the bridge window's upload page finds and does: the reminder on the
// service's data, the special knock-out systems present (offered, or deleted on request), the
// knock-out program's files and the entries of the knock-out chooser.
namespace bridge {

struct SpecialSystem {
    const char* name;       // for the operator and the tests
    const char* table;      // the bracket table
    int blockRows;          // rows per discipline; 0: one bracket
    const char* blockWord;  // "16er", "8er" in the composed questions
    const char* formName;   // its window, compared whole in capitals
    const char* entry;      // the chooser's row text, 17 characters
    const char* code;       // the chooser's second column
    int listOrder;          // place among the chooser's special rows
    const char* feld816;    // its rows of Hpt_Tro_Tisch ("16er", "8er"); none for the Top systems
    std::span<const char* const> files;  // deleted with it on request
};

// In the order the page asks for them: Top48, Top24 A, Top24 B, sixteen, eight.
std::span<const SpecialSystem> specialSystems();

// The bracket table's rows; 0 when the file is missing.
int specialRows(const store::WorkFolder& work, const SpecialSystem& s);
platform::Message foundQuestion(const SpecialSystem& s, int rows);
platform::Message deleteQuestion(const SpecialSystem& s, int rows);

// Deletes the system's files (a missing one is passed over) and frees its rows of the shared
// table occupancy. The files that stayed, by name; empty when all went. remove: how a file is
// removed (Windows refuses while another program holds the file); QFile::remove when empty.
QStringList deleteSpecialSystem(const store::WorkFolder& work, const SpecialSystem& s,
                                const std::function<bool(const QString& path)>& remove = {});
platform::Message notDeletedMessage(const SpecialSystem& s, const QStringList& files);

// "Wurde im 'RUV u. KO' die Aktualisierung ...": when spieler_ttr was not changed today.
std::optional<platform::Message> updateReminder(const store::WorkFolder& work, const QDate& today);
// The groups without the "^", counted.
platform::Message incompleteGroupsMessage(int missing);

// The knock-out program's files in the folder of the path in use (Windows form, with its final
// backslash, or empty for the working folder): its own names, or the "_ext_" copies of a
// result-display folder.
struct KoUploadFiles {
    QString folder;                            // Windows form
    QString participants, draws, disciplines;  // Windows form
};
KoUploadFiles koUploadFiles(const QString& pathInUse);

platform::Message koDataMissingMessage();
platform::Message oldKoDataMessage();
// The participant file lacks the service's person number.
bool lacksInternalNr(const QString& localParticipants);

struct KoChoice {
    QString text;  // the discipline's `Bemerkung`, or a special system's row text
    QString code;
};
// The active disciplines of the discipline file (only singles when hideDoubles), then the
// accepted special systems in the chooser's order.
std::vector<KoChoice> koEntries(const QString& localDisciplines, bool hideDoubles,
                                const std::vector<const SpecialSystem*>& accepted);

}  // namespace bridge
