// The places list of the Top24 variant A window.
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/group_panel.h"
#include "knockout/common/layouts/top48_plaetze.h"
#include "knockout/common/output_steps.h"
#include "knockout/common/part_paint.h"
#include "knockout/common/places_list.h"
#include "knockout/common/popup_choice.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_board.h"
#include "knockout/top24a/top24a_commands.h"
#include "knockout/top24a/top24a_output_profile.h"
#include "knockout/top24a/top24a_tables.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::top24a {

namespace {

constexpr int kPlaces = 24;

QString sexWord(Sex sex) {
    return sex == Sex::Men ? QStringLiteral("männlich") : QStringLiteral("weiblich");
}

}  // namespace

// The places list of the sex on show.

void Form_Top24a::makePlacesList() {
    const auto e = engine();
    store::Table* b = bracket();
    const auto p = shownPartition();
    const QString path = work_.tablePath(QLatin1String(kTop24aPlaetze));
    store::Table t = blankPlacesList(path, sex_, kPlaces);
    if (e && b && p) {
        for (const engine::PlaceEntry& entry : e->places(*p)) {
            if (entry.number <= 0 || entry.place < 1 || entry.place > kPlaces) continue;
            namePlace(t, entry.place - 1, players(), entry.number, entry.name);
        }
    }
    t.save();
}

void Form_Top24a::cmdPlaetze() {
    info_->hide();
    if (!bracket()) return;
    try {
        blankPlacesList(work_.tablePath(QLatin1String(kTop24aPlaetze)), sex_, kPlaces).save();
        barCode8Pause_ = true;
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        if (choice.isEmpty()) {
            barCode8Pause_ = false;
            return;
        }
        makePlacesList();
        const store::Table places =
            store::Table::load(work_.tablePath(QLatin1String(kTop24aPlaetze)));
        if (choice == print) {
            const platform::report::TableRows rows(places);
            platform::reportOutput().preview(
                platform::report::render(layouts::placesLayout(QStringLiteral("Top24a_KO_Plaetze"),
                                                               QStringLiteral("TOP 24")),
                                         rows));
        } else {
            platform::Workbook book = placesWorkbook(
                places, QStringLiteral("TOP 24  Platzierungen (%1)").arg(sexWord(sex_)));
            platform::saveAndOpen(
                book, platform::freshExportPath(work_.dir(),
                                                QStringLiteral("Top24a_Platzierungen.xlsx")));
        }
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    endPause();
}

}  // namespace knockout::top24a
