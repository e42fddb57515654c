#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "bridge/definitions.h"
#include "bridge/draw_save.h"
#include "platform/outcome.h"
#include "store/session.h"

// The opening of page 4 ("2.) Gruppe (RUV) --> KO"): the stale display copy, the path test, the
// choice of the discipline file, the save folder of the draw files and the clean-up of ruv_def.
namespace bridge {

struct DefinitionsOpening {
    // Refused: the window stays on page 1 and nothing was written but the emptying of a stale
    // copy. Done: page 4 opens; the messages are its warnings.
    platform::Outcome outcome;
    std::vector<DisciplineEntry> disciplines;  // aKO_Disz
    QString pathRuvKo;                         // the draw files' folder
    bool noDisciplines = false;                // the hint Container1 shows
};

// How old a display copy of the discipline file may be before it is emptied.
inline constexpr int kStaleDays = 30;

// Empties the rows of the display folder's _ext_ko_disz.dbf when its file date lies more than
// 30 days before today (the file stays). Whether it was emptied.
bool emptyStaleDisciplineCopy(const QDate& today, int probeMs);

// The discipline file to read for the path, or empty when there is none: the display copy on a
// display path, else the program's shared copy ko_disz_ruv, else its own ko_disz.
QString disciplineFileFor(const QString& path, int probeMs);

// Runs the opening for the path in use. ruv_def is opened in the session when it exists and
// stays open; unbuilt groups are listed and deleted only when ask answers Yes.
DefinitionsOpening openDefinitions(const store::WorkFolder& work, store::Session& session,
                                   const QString& path, const QDate& today, int probeMs,
                                   const Ask& ask);

// The question about rows of groups that are not built (yet).
platform::Message unbuiltGroupsQuestion(const QStringList& groups);

}  // namespace bridge
