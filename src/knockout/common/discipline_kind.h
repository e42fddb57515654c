#pragma once

#include <QString>
#include <optional>

// The two main and consolation knock-out systems, which share the discipline picker and the
// group assignment. They differ by bracket table, block size and group-definition code.
namespace knockout {

enum class DrawKind { Ko8, Ko16 };

// "8er" or "16er": the text the windows, `Hpt_Tro_Tisch` and `ruv_def` keep.
QString kindText(DrawKind kind);
// `KO_Hpt8_Tro8` or `KO_Hpt_Tro`.
QString bracketTableName(DrawKind kind);
// Rows one discipline occupies in the bracket table: 32 or 96.
int blockRows(DrawKind kind);
// Players one draw of a discipline takes: 8 or 16.
int drawCapacity(DrawKind kind);

// The highest discipline number whose group-definition code still fits two digits without
// meeting the other system's codes: 50 ("01".."50") or 49 ("51".."99").
int highestDiscipline(DrawKind kind);
// The two digits behind "H" and "T" in `ruv_def`: the number itself for 8er, the number plus 50
// for 16er; nothing for a number outside 1..highestDiscipline.
std::optional<QString> disciplineCode(DrawKind kind, int number);
// Why a discipline of that number cannot be kept.
QString numberBeyondCodeText(DrawKind kind, int number);

}  // namespace knockout
