// The places list of the Top24 variant B window: places 1-16 of the sex on show from the
// decided deciding matches, to the report preview or to a spreadsheet.
#include <QFrame>

#include "knockout/common/layouts/top48_plaetze.h"
#include "knockout/common/places_list.h"
#include "knockout/common/popup_choice.h"
#include "knockout/top24b/form_top24.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "store/store_error.h"

namespace knockout::top24b {

namespace {

// The list always holds 24 rows; the draws decide places 1-16, the two groups the rest.
constexpr int kListRows = 24;
constexpr int kDrawPlaces = 16;

}  // namespace

void Form_Top24::cmdPlaetze() {
    info_->hide();
    store::Table* b = bracket();
    if (!b) return;
    const auto e = engine();
    const auto p = shownPartition();
    if (!e || !p) return;
    const bool women = sex_ == Sex::Women;
    try {
        const QString path = work_.tablePath(QLatin1String(kTop24Plaetze));
        blankPlacesList(path, sex_, kListRows).save();
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        if (choice.isEmpty()) return;
        store::Table places = blankPlacesList(path, sex_, kListRows);
        // The engine reads the shown sex's rows by their partition, whatever the table shows.
        for (const engine::PlaceEntry& pe : e->places(*p)) {
            if (pe.number <= 0 || pe.place < 1 || pe.place > kDrawPlaces) continue;
            namePlace(places, pe.place - 1, players(), pe.number, pe.name);
        }
        places.save();
        if (choice == print) {
            const platform::report::TableRows rows(places);
            platform::reportOutput().preview(platform::report::render(
                layouts::placesLayout(QStringLiteral("Top24_KO_Plaetze"), QStringLiteral("TOP 24")),
                rows));
        } else {
            const QString title =
                QStringLiteral("TOP 24  Platzierungen (%1)")
                    .arg(women ? QStringLiteral("weiblich") : QStringLiteral("männlich"));
            platform::Workbook book = placesWorkbook(places, title);
            platform::saveAndOpen(
                book,
                platform::freshExportPath(work_.dir(), QStringLiteral("Top24_Platzierungen.xlsx")));
        }
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
}

}  // namespace knockout::top24b
