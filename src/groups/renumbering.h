#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/messages.h"
#include "store/dbf_table.h"

// Making the order of a group's member list its start numbers.
namespace groups {

// One row of a member list: the five values shown and the participant's row in tt_alle.
struct MemberRow {
    QString name, club, district, ak, ttr;
    int ttAlleRow = -1;  // from 0; the record number is one more
};

inline constexpr int kMaxGroupSize = 20;

// lfdnr_erneuern: the rows from the first on, up to the first without a name (at most 20), give
// their participants the start numbers "01", "02", ... in list order; tt_alle is saved at once.
// Returns the rows written, which become the group's member array. A list in which a member
// follows an empty row (an incomplete proposal) or that names a row of tt_alle twice or not at
// all is refused (nullopt; incompleteOrderMessage() says so) and nothing is written. Throws
// store::StoreError when tt_alle cannot be written.
std::optional<std::vector<MemberRow>> lfdnr_erneuern(store::Table& ttAlle,
                                                     const std::vector<MemberRow>& rows);

// The message for a list that lfdnr_erneuern refused.
platform::Message incompleteOrderMessage();

}  // namespace groups
