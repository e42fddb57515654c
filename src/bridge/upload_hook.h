#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/messages.h"
#include "platform/outcome.h"
#include "store/work_folder.h"

// The upload page hands its choice to the combined upload writer, which reads the knock-out
// systems' tables and lives after the bridge; the program puts it in place at start.
namespace bridge {

// The knock-out program's files as the upload page found them (local paths).
struct KoProgramFiles {
    QString folder;  // its data folder, where its own spieler_ttr may lie
    QString participants, disciplines, draws;
};

struct CombinedChoice {
    QStringList disciplines;  // the knock-out entries: a special system's text or a `Bemerkung`
    QStringList groups;       // group codes in list order
    std::optional<KoProgramFiles> koProgram;  // none: the page never set the paths
};

// What the writer asks of the operator on its way.
struct CombinedDialogs {
    std::function<void(const std::vector<platform::Message>&)> tell;  // shown at once
    std::function<bool(const platform::Message& question)> confirm;
    std::function<QString(const QString& proposed)> chooseFile;  // empty: cancelled
};

using CombinedUploadWriter = std::function<platform::Outcome(
    const store::WorkFolder& work, const CombinedChoice& choice, const CombinedDialogs& dialogs)>;

// The writer the page calls; empty until one is put in place.
const CombinedUploadWriter& combinedUploadWriter();
// Puts a writer in place (an empty function: none) and returns the one before.
CombinedUploadWriter setCombinedUploadWriter(CombinedUploadWriter writer);

}  // namespace bridge
