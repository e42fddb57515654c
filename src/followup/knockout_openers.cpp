/*
 * Keeps one opener per window name in a table created on first use; storing and looking up both
 * upper-case the name, so its case never matters.
 */
#include "followup/knockout_openers.h"

#include <QHash>

namespace followup {
namespace {

QHash<QString, KnockoutOpener>& openers() {
    static QHash<QString, KnockoutOpener> table;
    return table;
}

}  // namespace

void setKnockoutOpener(const QString& windowName, KnockoutOpener opener) {
    if (opener)
        openers().insert(windowName.toUpper(), std::move(opener));
    else
        openers().remove(windowName.toUpper());
}

KnockoutOpener knockoutOpener(const QString& windowName) {
    return openers().value(windowName.toUpper());
}

}  // namespace followup
