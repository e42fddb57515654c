// The places list of the Top windows: the places the draws of the sex on show decided, to the
// report preview or to a spreadsheet.
#include <QFrame>

#include "knockout/common/layouts/places_layout.h"
#include "knockout/common/places_list.h"
#include "knockout/common/popup_choice.h"
#include "knockout/common/top_window.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "store/store_error.h"

namespace knockout {

void TopWindow::cmdPlaetze() {
    info_->hide();
    store::Table* b = bracket();
    // The bracket and the engine are checked before the pause is set, so these early returns need
    // no endPause().
    if (!b) return;
    const auto e = engine();
    if (!e) return;
    // The first letter of the shown key decides the sex: 'D' means women, any other letter men.
    // The key must not be empty, since front() reads it unchecked.
    const bool women = shownKey().front() == 'D';
    const Sex sex = women ? Sex::Women : Sex::Men;
    const TopPlaces& list = profile_.places;
    barCode8Pause_ = true;
    try {
        const QString path = work_.tablePath(QLatin1String(list.table));
        // A blank list is saved before the operator is asked. Leaving the popup therefore still
        // leaves an emptied list on disk, and a store error shows up before the question.
        blankPlacesList(path, sex, list.rows).save();
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        if (choice.isEmpty()) {
            barCode8Pause_ = false;
            return;
        }
        // Every part of the sex, by its partition, whatever the table shows.
        store::Table places = blankPlacesList(path, sex, list.rows);
        // bracket rows of all the sex's parts feed one list, so a key without a partition only
        // leaves its places blank.
        for (const std::string& key : sexKeys(women)) {
            const auto part = engine::findPartition(*b, profile_.layout(), key).ref;
            if (!part) continue;
            for (const engine::PlaceEntry& pe : e->places(*part)) {
                // Entries without a player number or outside the decided places are dropped.
                // Places count from 1 and rows from 0: with eight decided places, place 8 goes to
                // row 7 and place 9 is skipped.
                if (pe.number <= 0 || pe.place < 1 || pe.place > list.decided) continue;
                namePlace(places, pe.place - 1, players(), pe.number, pe.name);
            }
        }
        // The filled list is saved before either output; the preview and the workbook are then
        // both made from this same table in memory.
        places.save();
        if (choice == print) {
            const platform::report::TableRows rows(places);
            platform::reportOutput().preview(
                platform::report::render(layouts::placesLayout(list.layout, list.system), rows));
        } else {
            const QString title = list.system + QStringLiteral("  Platzierungen (%1)")
                                                    .arg(women ? QStringLiteral("weiblich")
                                                               : QStringLiteral("männlich"));
            platform::Workbook book = placesWorkbook(places, title);
            platform::saveAndOpen(book, platform::freshExportPath(work_.dir(), list.exportFile));
        }
    } catch (const store::StoreError& err) {
        // A store error from any step above ends here as a message, and endPause() still runs
        // after it.
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    endPause();
}

}  // namespace knockout
