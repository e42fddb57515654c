#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/outcome.h"
#include "store/field.h"
#include "upload/player_elements.h"
#include "upload/upload_row.h"

namespace store {
class Table;
class WorkFolder;
}  // namespace store

// The results upload file: the download's header and start tags written back as they came, per
// competition its players and matches. The file is assembled whole in memory and reaches the
// disk in one rename, so a failed run never leaves half a file.
namespace upload {

struct Assembly {
    bool done = false;  // false: a start tag could not be rebuilt, nothing is to be written
    QByteArray bytes;
    std::vector<WrittenPerson> persons;
    int incompletePairs = 0;
    std::vector<platform::Message> messages;
};

// Builds the file from Tournament (in record order) and the candidate rows, and marks Ak_Tour 3
// on the rows it writes and on the carried-over games of a competition it found. withRound:
// rounds take part in the order of a competition's matches.
Assembly assembleUpload(const store::Table& tournament, std::vector<UploadRow>& rows,
                        const PersonIndex& persons, Writer writer, bool withRound = true);

inline const QString kUploadFileName = QStringLiteral("Turnier_Ergebnisse.xml");
inline const QString kComparisonTable = QStringLiteral("Ak_Vergleich");

// Ak_Vergleich's layout: that of the game tables with `gruppe` of the given width (11 for the
// group-only writer, 30 for the combined one), then the marks the pages' lists read.
store::Layout comparisonLayout(int gruppeWidth);
// Appends the games of the groups (in this order) whose `sperr` is false, each group's game
// table in table order, with its sort group and an empty type read as singles.
void appendGroupGames(const store::WorkFolder& work, store::Table& comparison,
                      const QStringList& groups);
// The end of both writers: the file at path in one rename, then the marks into Ak_Vergleich and
// the persons into Players. Not done, and the work tables untouched, when the file could not be
// written.
platform::Outcome storeUpload(const store::WorkFolder& work, store::Table& comparison,
                              const std::vector<UploadRow>& rows, Assembly& file,
                              const QString& path);
// "E R L E D I G T  !!" with the file's path: said only once the file is on disk.
platform::Message doneMessage(const QString& path);
platform::Message noTournamentMessage();

// The group-only writer refuses an empty choice before it asks for the file.
platform::Outcome checkGroupChoice(const QStringList& groups);

// The group-only writer: the games of the groups (in this order) into the file at path, with
// Ak_Vergleich and Players for the page's lists. "E R L E D I G T  !!" only once the file is on
// disk.
platform::Outcome writeGroupUpload(const store::WorkFolder& work, const QStringList& groups,
                                   const QString& path);

// The click of the page's writer button: the choice checked, the file asked for (an empty
// answer ends the click without a message), then written.
platform::Outcome runGroupUpload(const store::WorkFolder& work, const QStringList& groups,
                                 const std::function<QString(const QString&)>& chooseFile);

}  // namespace upload
