#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "store/dbf_table.h"
#include "store/field.h"
#include "store/work_folder.h"

// The work table Tmp_Report of the participant print dialog: the participants of the chosen
// groups, each row marked with its group's position in the choice so that the tag Gru_Nr
// yields chosen group order, then start number.
namespace participants {

inline constexpr const char* kTmpReport = "Tmp_Report";
inline constexpr const char* kGruNrTag = "Gru_Nr";

// The key of the group at that position of the choice (from 0): "AA", "AB" … "AZ", "BA" …
// Two letters cover 676 groups.
QString groupKey(int position);

// gruppe, name, verein, bezirk, lfdnr, ak, pkte and geboren as in tt_alle, then Exp_9 and
// Exp_10, the two letters of the group key.
const store::Layout& tmpReportLayout();

// Writes Tmp_Report anew in the working folder with every row of tt_alle whose group is one of
// the chosen codes (compared at full width), group by group in the order chosen, and returns it
// with the tag Gru_Nr. Throws store::StoreError when the file cannot be written.
store::Table buildTmpReport(const store::WorkFolder& folder, const store::Table& ttAlle,
                            const QStringList& chosenCodes);

// The rows of the work table in the order of its tag Gru_Nr.
std::vector<int> reportOrder(const store::Table& tmpReport);

}  // namespace participants
