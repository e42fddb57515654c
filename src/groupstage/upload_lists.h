#pragma once

#include <memory>
#include <vector>

#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The four lists of the upload page that explain the last upload file: which games it holds,
// which it left out, which players lack the service's data and which games join two age
// classes. They read Ak_Vergleich as the last run of the writer left it.
namespace groupstage {

enum class UploadList { Taken, LeftOut, PlayersWithoutData, MixedAgeClasses, AgeClassesNotFound };
// The group-stage screen's page lists the games of its groups; the bridge window's page those of
// a combined upload, where locked games are left out and the games left out are ordered by their
// sort group (knock-out matches last).
enum class UploadPageKind { GroupStage, Bridge };

struct UploadListRun {
    std::vector<platform::Message> messages;  // shown first (a note, or the answer instead)
    std::unique_ptr<store::Table> source;     // the rows the report reads
    std::vector<int> rows;                    // in report order; empty: no report
};

// Nothing at all when no upload was written yet (Ak_Vergleich missing).
// AgeClassesNotFound is the bridge page's list of the games whose age class or type the last
// file did not find, in the order the writer stored them.
UploadListRun uploadList(const store::WorkFolder& work, UploadList list,
                         UploadPageKind kind = UploadPageKind::GroupStage);

}  // namespace groupstage
