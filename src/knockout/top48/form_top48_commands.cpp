// The places list of the Top48 window and what follows the clear of one sex.
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/group_panel.h"
#include "knockout/common/layouts/top48_plaetze.h"
#include "knockout/common/output_steps.h"
#include "knockout/common/places_list.h"
#include "knockout/common/popup_choice.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top48/form_top48.h"
#include "knockout/top48/top48_output_profile.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::top48 {

using engine::kTop48;
using engine::kTop48Spieler;
using engine::kTop48Tisch;

void Form_Top48::cmdPlaetze() {
    info_->hide();
    store::Table* b = bracket();
    if (!b) return;
    const auto e = engine();
    if (!e) return;
    const Sex sex = part_.sex;
    barCode8Pause_ = true;
    try {
        const QString path = work_.tablePath(QLatin1String(engine::kTop48Plaetze));
        blankPlacesList(path, sex).save();
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        if (choice.isEmpty()) {
            barCode8Pause_ = false;
            return;
        }
        store::Table places = placesList(path, *e, *b, players(), sex);
        places.save();
        if (choice == print) {
            const platform::report::TableRows rows(places);
            platform::reportOutput().preview(
                platform::report::render(layouts::top48Plaetze(), rows));
        } else {
            platform::Workbook book = placesWorkbook(places, sex);
            platform::saveAndOpen(
                book,
                platform::freshExportPath(work_.dir(), QStringLiteral("Top48_Platzierungen.xlsx")));
        }
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    endPause();
}

void Form_Top48::sexCleared() {
    part_.half = Half::Upper;
    groups_->reset(part_.sex == Sex::Women);
    chooseHalf(Half::Upper);
}

}  // namespace knockout::top48
