#pragma once

#include <QString>
#include <vector>

#include "participants/participant_view.h"
#include "platform/excel_workbook.h"
#include "platform/path_map.h"
#include "store/dbf_table.h"

class QWidget;

// The full first names, surnames and clubs of the participants, for the certificate programs,
// which read them from a workbook in the display folder.
namespace participants {

inline constexpr const char* kLongNamesFile = "Langname_Spieler_fuer_Urkunden.xlsx";
inline constexpr const char* kPersonTable = "spieler_ttr.dbf";

// Collects every participant with a group and an internal number, asks, and writes their long
// names from spieler_ttr into the file in the folder (the display folder unless given). The old
// file is replaced only by a complete new one.
void exportLongNames(QWidget* parent, const ParticipantView& view,
                     const QString& folder = platform::displayFolder());

// A participant to look up: short name and internal number as stored.
struct NamePair {
    QString name;
    QString internalNr;
};
// The distinct pairs of the rows with a group and an internal number, by name.
std::vector<NamePair> namePairs(const store::Table& ttAlle);

struct LongName {
    QString firstName, surname, club;  // as stored, with trailing blanks
};
// For each pair in order, the first person row with exactly that number; pairs without one are
// left out.
std::vector<LongName> lookUpLongNames(const std::vector<NamePair>& pairs,
                                      const store::Table& spielerTtr);

platform::Workbook longNamesWorkbook(const std::vector<LongName>& names);

}  // namespace participants
