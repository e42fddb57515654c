#pragma once

#include <QString>
#include <vector>

#include "store/dbf_table.h"
#include "store/work_folder.h"
#include "upload/upload_row.h"

// The knock-out rows on disk, in the layout of the template gnd_ko_exp: `ko_export` holds the
// rows of the last collector, `KO_Export_ges` those of every collector of a combined run.
namespace upload {

inline const QString kKoExport = QStringLiteral("ko_export");
inline const QString kKoExportGes = QStringLiteral("KO_Export_ges");

// Replaces the table with the rows, written whole; returns the table as written.
store::Table writeKoExport(const store::WorkFolder& work, const QString& table,
                           const std::vector<UploadRow>& rows);

}  // namespace upload
