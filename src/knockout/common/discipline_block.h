#pragma once

#include <QString>
#include <functional>

#include "knockout/common/discipline_kind.h"
#include "store/dbf_table.h"

// The bracket rows of a new discipline (`ko_Feld_Neu2`). The discipline picker only decides the
// number, name and age class; how the block is built is the bracket engine's.
namespace knockout {

// Appends the discipline's block of blockRows(kind) rows behind the rows of the open bracket
// table, every row with `D_0` = number, `Bemerkung` = name and `Ak` = ak; adds nothing when
// rows of that number are there already. The caller saves the table.
using DisciplineBlockBuilder = std::function<void(store::Table& bracket, DrawKind kind, int number,
                                                  const QString& name, const QString& ak)>;

// The builder the picker uses unless it is given another: the bracket engine's block of the
// kind's layout, every row of both draws as freshly built.
void appendDisciplineBlock(store::Table& bracket, DrawKind kind, int number, const QString& name,
                           const QString& ak);

}  // namespace knockout
