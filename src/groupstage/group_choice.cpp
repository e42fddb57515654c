/*
 * Builds the group lists that other pages choose from, reading tt_ausw anew from the work folder
 * on each call. Both list builders give rows of group code, seat count and completeness mark, but
 * evaluatedGroupRows also writes a flag back to tt_ausw while exportGroupRows only reads.
 * offerEvaluatedGroups passes the first list to a mover; the count that exportGroupRows returns
 * through missing is what missingResultsWarning turns into text.
 */
#include "groupstage/group_choice.h"

#include <QLabel>
#include <algorithm>

#include "groupstage/html_pages.h"
#include "groupstage/score_entry.h"
#include "groupstage/standings.h"
#include "platform/messages.h"
#include "platform/vertical_label.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/index_tag.h"

namespace groupstage {

namespace {

// "^" when every unlocked game of the group has its result; a vanished game table gets none.
QString completeMark(const store::WorkFolder& work, const QString& code) {
    // Loads the group's whole game table, so a list costs one table load per group in it.
    const QString path = work.find(store::WorkFolder::tableFileName(code));
    if (path.isEmpty()) return {};
    return allResultsIn(store::Table::load(path)) ? QStringLiteral("^") : QString();
}

// Padded to two characters so that the numbers line up: 8 seats give " 8", 16 give "16".
QString seatText(const store::Table& ausw, int row) {
    return QStringLiteral("%1").arg(ausw.intOr0(row, "gr_sys"), 2);
}

}  // namespace

std::vector<platform::GroupMover::Row> evaluatedGroupRows(const store::WorkFolder& work) {
    std::vector<platform::GroupMover::Row> rows;
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return rows;
    store::Table ausw = store::Table::load(path);
    for (int r = 0; r < ausw.recordCount(); ++r) {
        // Deleted rows are passed over, so their flag stays as it was.
        if (ausw.isDeleted(r)) continue;
        const QString code = ausw.trimmed(r, "gruppe");
        const bool evaluated = !code.isEmpty() && work.tableExists(standingsTableName(code));
        // Set in both directions, so a flag left from an earlier run goes out when the standings
        // table is gone.
        ausw.setLogical(r, "add", evaluated);
        if (evaluated) rows.push_back({code, seatText(ausw, r), completeMark(work, code)});
    }
    ausw.save();
    return rows;
}

bool offerEvaluatedGroups(const store::WorkFolder& work, platform::GroupMover& mover,
                          QString& name) {
    // Cleared first, so the name stays empty when there is no settings table.
    name.clear();
    if (const QString s = work.find(QLatin1String(tables::kSettings)); !s.isEmpty())
        name = turnierName(store::Table::load(s));
    const std::vector<platform::GroupMover::Row> rows = evaluatedGroupRows(work);
    mover.setAvailable(rows);
    if (!rows.empty()) return true;
    platform::messages().ask(QStringLiteral("Noch keine ausgewerteten Gruppen vorhanden !"),
                             QStringLiteral("ACHTUNG:"), platform::Icon::None,
                             platform::Buttons::Ok);
    return false;
}

std::vector<platform::GroupMover::Row> exportGroupRows(const store::WorkFolder& work,
                                                       int& missing) {
    // Set before the early return, so the caller gets 0 and not an old count when tt_ausw is
    // missing.
    missing = 0;
    std::vector<platform::GroupMover::Row> rows;
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return rows;
    const store::Table ausw = store::Table::load(path);
    std::vector<int> order;
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (!ausw.isDeleted(r) && ausw.intOr0(r, "gr_sys") > 0) order.push_back(r);
    }
    // Sorts record numbers, not records; rows with equal codes keep their stored order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return store::germanCollator().compare(ausw.text(a, "gruppe"), ausw.text(b, "gruppe")) < 0;
    });
    for (int r : order) {
        const QString code = ausw.trimmed(r, "gruppe");
        const QString mark = completeMark(work, code);
        // A group whose game table has vanished has no mark either and is counted here.
        if (mark.isEmpty()) ++missing;
        rows.push_back({code, seatText(ausw, r), mark});
    }
    return rows;
}

QString missingResultsWarning(int missing) {
    if (missing == 0) return {};
    // The number fills four places: 1 gives "   1  Gruppe ", 12 gives "  12  Gruppen ".
    return QString::number(missing).rightJustified(4, u' ') +
           (missing == 1 ? QStringLiteral("  Gruppe ") : QStringLiteral("  Gruppen ")) +
           QStringLiteral("ohne dieses Endezeichen \"^\"\n\n") +
           QStringLiteral("Ursache: endweder nicht alle Ergebnisse eingegeben,\n") +
           QStringLiteral("          oder es wurde vergessen einen fehlenden Spieler zu sperren.");
}

QWidget* evaluatedOnlyNote(QWidget* parent) {
    auto* note = new platform::VerticalLabel(
        QStringLiteral("nur Gruppen die in  Menü \"Auswertung + Ausdrucke\" aufgerufen wurden !"),
        parent);
    note->setObjectName(QStringLiteral("Label4"));
    return note;
}

}  // namespace groupstage
