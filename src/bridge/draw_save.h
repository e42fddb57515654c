#pragma once

#include <QString>
#include <functional>

#include "platform/messages.h"
#include "store/work_folder.h"

// Step 4 of page 4: the draw file of the chosen discipline saved under the name the knock-out
// program recognises, into its folder (or the display folder), onto a chosen medium or onto
// drive A:.
namespace bridge {

enum class SaveTarget { HardDisk = 1, Medium = 2, Floppy = 3 };

// A question or a notice for the operator, answered by the caller.
using Ask = std::function<platform::Answer(const platform::Message&)>;
// The save dialog: title and proposed path (of this machine); the chosen path, empty when the
// operator cancels.
using SaveChooser = std::function<QString(const QString& title, const QString& proposed)>;

struct DrawSave {
    explicit DrawSave(store::WorkFolder folder) : work(std::move(folder)) {}

    store::WorkFolder work;
    QString code;       // the chosen discipline; empty = none
    QString heading;    // its description as page 4 shows it
    QString pathRuvKo;  // the first target's folder (Windows form, final "\")
    SaveTarget target = SaveTarget::HardDisk;
    QString machineName;  // this computer's network name
    SaveChooser chooseFile;
};

// Runs step 4 and tells the operator through ask; true when a copy was written.
bool saveDraw(const DrawSave& s, const Ask& ask);

// What page 4's note on the first target reads for that folder; empty for the other targets.
QString hardDiskNote(SaveTarget target, const QString& pathRuvKo);

// The message of a copy that failed, as the medium handler shows it.
platform::Message diskErrorMessage(const QString& file = {});

}  // namespace bridge
