#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "followup/nomination.h"
#include "platform/messages.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Storing the nominees of a new follow-up group in tt_alle with the start numbers "01" to
// "20" in nomination order.
namespace followup {

// What has to happen before the nominees are stored under a name.
struct SaveCheck {
    std::optional<platform::Message> refusal;   // nothing is stored
    bool focusName = false;                     // the refusal is about the name box
    std::optional<platform::Message> question;  // stored only after Yes
};

// The checks before storing: nominees and a name are there, and the name is not another
// group's. Storing releases every member of a group of that name, so a name that is the
// preliminary group of a nominee is refused, and one held by members of another group is
// asked about first, naming the group. `ownNames`: the names this window stored in this
// opening, whose members are its own earlier nominees.
SaveCheck checkSave(const store::WorkFolder& work, const QString& name,
                    const std::vector<Nominee>& nominees, const QStringList& ownNames);

// The row of tt_alle that is the nominee's: of every row with his name (upper case), those
// whose club and district are his; a row without a group first, then his row in the
// preliminary group he was nominated from, then any other. Nothing when no row is his.
// (The special-system pages place their qualifiers by the same kind of look-up; the two may
// become one.)
std::optional<int> nomineeRow(const store::Table& ttAlle, const Nominee& nominee);

// Releases the members of the group `name`, then places the nominees: a row without a group
// is given the group and start number, a row in another group is copied, a nominee without a
// row gets a new row (and a message). tt_alle is written once at the end, so a failure leaves
// it as it was. The outcome's messages: the new rows, then the closing message.
platform::Outcome saveNominees(const store::WorkFolder& work, const QString& name,
                               const std::vector<Nominee>& nominees);

}  // namespace followup
