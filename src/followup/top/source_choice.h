#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Choosing the preliminary groups of a TOP page: the list its combos offer, and the choice
// saved per system, sex and class in Spezial_tt.
namespace followup {

// One row of the combos' list: code, seat count as two characters, and a blank mark column.
struct WahlRow {
    QString code, grSys, mark;
};

// aWahl, built from the group list when the screen opens. Without groups the list is the single
// value false, which a combo shows as ".F.".
struct AWahl {
    std::vector<WahlRow> rows;
    bool isFalse() const { return rows.empty(); }
};
AWahl buildAWahl(const store::Table& ttAusw);
inline constexpr const char* kFalseShown = ".F.";

// The value of a combo as the page uses it: ".F." chooses nothing.
QString comboValue(const QString& shown);

struct ChoiceKey {
    QString system;  // turnierart: "TOP24", "TOP24ges", "TOP16s" ..
    QString klasse;  // the class caption
    bool female = false;
};

// The saved codes of the key, one per combo (empty where nothing is saved). Rows beyond the
// number of combos are not read; a saved code that may not name a group leaves its combo empty.
QStringList loadChoice(const store::Table& spezialTt, const ChoiceKey& key, int combos);

// Saves the combos' values in the first rows of the key, appending the missing ones; other
// rows, the key's further ones included, stay. Without a class nothing is written.
platform::Outcome saveChoice(const store::WorkFolder& work, const ChoiceKey& key,
                             const QStringList& values);

}  // namespace followup
