#pragma once

#include "knockout/common/age_class_cursor.h"
#include "knockout/common/discipline_block.h"
#include "knockout/common/discipline_host.h"
#include "knockout/common/discipline_kind.h"
#include "platform/outcome.h"

namespace knockout {

// Creates a discipline of the chosen age class in the host's bracket table (created when its
// file is missing): numbered 1 in an empty list, else the last row's number + 1; built by
// `build` and saved. The result appends it to the host's list and shows it. Refused, with
// nothing changed and no result, for the separator row (silently), a name that is a discipline
// already, a table that holds no whole number of disciplines, and a number beyond the
// group-definition code.
DisciplineEdit createDiscipline(DisciplineHost& host, DrawKind kind, const AgeClassRow& row,
                                const DisciplineBlockBuilder& build = appendDisciplineBlock);

}  // namespace knockout
