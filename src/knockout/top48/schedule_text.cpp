#include "knockout/top48/schedule_text.h"

#include "knockout/engine/top48_work_tables.h"

namespace knockout::top48 {
QString tableProblem(const QString& tableBox) {
    const QString t = storedTable(tableBox);
    if (t.trimmed().isEmpty()) return {};
    // A number outside the tables is kept: the call by schedule then leaves that match to a call
    // by hand.
    if (!digitsOrBlanks(t))
        return QStringLiteral("Den Tisch „%1“ gibt es nicht: geplant werden die Tische 1 bis %2.")
            .arg(t.trimmed())
            .arg(engine::kTop48Tables);
    return {};
}

}  // namespace knockout::top48
