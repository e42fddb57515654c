#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/outcome.h"
#include "store/work_folder.h"

// The upload page starts the results service's upload writer, which reads the knock-out tables
// too and so lives after the group stage; the program puts it in place at start.
namespace groupstage {

// Asks for the file's name with the proposed name; an empty answer cancels.
using UploadFileChooser = std::function<QString(const QString& proposed)>;
// Writes the upload of the groups (in list order) after asking for the file.
using GroupUploadWriter = std::function<platform::Outcome(
    const store::WorkFolder& work, const QStringList& groups, const UploadFileChooser& choose)>;

// The writer the page calls; empty until one is put in place.
const GroupUploadWriter& groupUploadWriter();
// Puts a writer in place (an empty function: none) and returns the one before.
GroupUploadWriter setGroupUploadWriter(GroupUploadWriter writer);

}  // namespace groupstage
