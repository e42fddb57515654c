#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/messages.h"

// The start-number proposal of a round-robin group: an order of the members in which players of
// one club meet as early as possible, keeping the clubs of the first two members where it can.
namespace groups {

// Settings key of f_vari_g for the support address named when a proposal fails.
inline constexpr const char* kSupportMailKey = "SUPPORTMAIL";

// Members with equal keys belong to one club; an empty key is a member without a club, who is a
// club of its own.
QString clubKey(const QString& club);

struct StartNumberProposal {
    // True when the member list is to be rewritten with `order`; false leaves it as it was.
    bool changed = false;
    // Per start number (index 0 = number 1) the member's row in the list as given, -1 for a
    // number that got no member.
    std::vector<int> order;
    // Rows of the list as given that got no number; the operator has been told. A list with such
    // rows must not become the start numbers.
    std::vector<int> unplaced;
    // What the operator is to be shown, in order.
    std::vector<platform::Message> messages;

    bool complete() const { return unplaced.empty(); }
};

// The proposal for the members' clubs, given in the current list order (row r holds start
// number r + 1). supportEmail goes into the message of a failed proposal.
StartNumberProposal lfdnr_autom(const QStringList& clubs, const QString& supportEmail);

}  // namespace groups
