#pragma once

#include <QString>
#include <vector>

#include "bridge/definitions.h"
#include "bridge/qualifiers.h"
#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Step 2 of page 4 as one run: the discipline's groups evaluated, their qualifiers collected into
// TLN_<code>, seeded, and the draw file KO_<code> built from them.
namespace bridge {

struct CollectionRun {
    std::vector<platform::Message> messages;  // for the operator, in order
    bool drawBuilt = false;                   // KO_<code> holds the new draw
    int size = 0;
    std::vector<QualifierRow> qualifiers;  // with their positions
};

// ruvDef: the window's open ruv_def, or nullptr when there is none; its evaluation marks and
// `sf_a_b` are written back. Throws store::StoreError when a table cannot be read or written.
CollectionRun collectAndBuild(const store::WorkFolder& work, store::Table* ruvDef,
                              const QString& code, const std::vector<ListedGroup>& listing);

}  // namespace bridge
