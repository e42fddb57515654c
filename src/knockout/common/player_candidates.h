#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "knockout/common/picker_caller.h"
#include "platform/messages.h"
#include "store/dbf_table.h"

// The candidate list of the player picker: the participants of tt_alle that do not stand in the
// draw yet, filtered by the discipline's age class and sorted as the operator chooses.
namespace knockout {

// The work cursor `cursor_Spieler`: one row per participant row, the columns the list shows
// (Name, Verein, Ak, TTR, Geb_Jahr), the ones a placement takes over, and `Spi_vorh` (placed).
const store::Layout& candidateRecord();

// The six sort options of the list, 1-6, and the value the caller remembers for each ("1" to
// "4", "0" for unsorted, "6").
inline constexpr int kSortOptions = 6;
inline constexpr int kSortAk = 3;
QString rememberedSort(int option);
// The option to apply again on opening; nothing for "", "NONE" or "0".
std::optional<int> sortToReapply(const QString& remembered);

struct CandidateList {
    store::Table cursor{QStringLiteral("cursor_Spieler"), candidateRecord()};
    std::vector<int> shown;  // cursor rows not yet placed, in list order
    std::vector<platform::Message> messages;
    bool akSortEnabled = true;
};

// Builds the list from the participant table (nullptr: there is none) and the caller's bracket
// table (nullptr: not built yet). The bracket table is only read. With the age-class filter on
// (main/consolation callers only) the candidates are the participants whose age group is the
// heading's discipline.
CandidateList buildCandidates(const CallerTraits& traits, const PickerView& view,
                              const QString& heading, bool ageFilter, const store::Table* ttAlle,
                              const store::Table* bracket);

// Puts the shown rows in the order of the option (1-6).
void sortCandidates(CandidateList& list, int option);

}  // namespace knockout
