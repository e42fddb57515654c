#pragma once

#include <QString>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// The check of the pairs of the chosen doubles and mixed disciplines of the knock-out program
// against the service's pair entries: one row of Dopp_Fehler per pair of the draw, marked when
// the two partners do not carry the same pair id.
namespace upload {

inline const QString kDoppFehler = QStringLiteral("Dopp_Fehler");

// Reads the discipline and participant copies of the working folder, the draw file at zeitPath
// and the person rows; writes Dopp_Fehler whole.
void writeDoublesCheck(const store::WorkFolder& work, const QString& zeitPath,
                       const store::Table& persons);

}  // namespace upload
