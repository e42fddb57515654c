#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "bridge/qualifiers.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The draw file KO_<code> that the knock-out program reads with "Extern erstellte Felder
// aufnehmen": one row per draw position in position order, empty positions as byes, its fields
// those of the other program's draw rows.
namespace bridge {

// The 30 fields, in order; the first 22 are those of tq_gnd.
const store::Layout& drawLayout();
QString drawTableName(const QString& code);  // "KO_" + code

// 1 + the trailing zero bits of the position, at most 8 (the field has one digit).
int malOf(int position);

// The person list of the participant import, by `internalnr`.
struct Person {
    QString surname, firstName, club;
};
std::optional<Person> findPerson(const store::Table& spielerTtr, const QString& internalNr);

// Builds the draw of `size` positions from the seeded qualifiers and writes it as KO_<code> in
// the working folder, replacing an older one. Qualifiers without a position are not placed; the
// result names them. Throws store::StoreError when the file cannot be written.
struct DrawBuild {
    store::Table table;
    std::vector<QualifierRow> unplaced;
};
DrawBuild buildDrawFile(const store::WorkFolder& work, const QString& code,
                        const std::vector<QualifierRow>& rows, int size);

// The name under which the knock-out program recognises the draw: code, "__", the description
// with blanks as "_", in capitals, "/" as "_", ".DBF". Every other character that cannot stand
// in a file name, and every control character, becomes "_" as well. No value for a name that
// would begin with a dot or hold "..".
std::optional<QString> copyFileName(const QString& code, const QString& description);

// The message of step 4 for a name copyFileName refuses.
QString refusedCopyNameText(const QString& code, const QString& description);

}  // namespace bridge
