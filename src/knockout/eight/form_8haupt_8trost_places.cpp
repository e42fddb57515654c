// The places list and the certificate data of the eight-player window: both draws of the
// discipline on show, places 1-8 each; the certificates count the consolation draw on as 9-16.
#include "knockout/common/certificates.h"
#include "knockout/common/layouts/hpt8_tro8_plaetze.h"
#include "knockout/common/places_table.h"
#include "knockout/common/popup_choice.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "store/store_error.h"

namespace knockout::eight {

namespace {

constexpr int kPlacesPerDraw = 8;

// The participant file of both draws, read from disk; nothing when it is missing.
std::optional<store::Table> participants(const store::WorkFolder& work) {
    const QString name = QLatin1String(kTlnHpt8Tro8);
    if (!work.tableExists(name)) return std::nullopt;
    return store::Table::load(work.tablePath(name));
}

}  // namespace

void Form_8Haupt_8Trost::cmdPlaetze() {
    commonStart();
    if (refusedWithoutDiscipline() || !bracket()) return;
    barCode8Pause_ = true;
    try {
        const QString path = work_.tablePath(QLatin1String(kTop24Plaetze));
        // Made anew before the choice, so that a cancelled menu leaves the empty table too.
        store::Table places = blankPlaces(path, kPlacesPerDraw);
        places.save();
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        const auto e = engine(nullptr, nullptr);
        const auto list = participants(work_);
        if (!choice.isEmpty() && e && list) {
            for (const Panel p : {Panel::Haupt, Panel::Trost}) {
                const auto h = half(p);
                if (!h) break;
                // Club and district by the player's number among the shown discipline's rows.
                fillPlaces(places, halfPlaces(*e, *h, &*list, aktivD0_, engine::kEightPlayerDraws),
                           p == Panel::Trost, kPlacesPerDraw);
            }
            places.save();
            if (choice == print) {
                const platform::report::TableRows rows(places);
                platform::reportOutput().preview(
                    platform::report::render(layouts::hpt8Tro8Plaetze(), rows));
            } else {
                platform::Workbook book =
                    mainConsolationPlacesWorkbook(places, eightPlacesHeader());
                platform::saveAndOpen(book, platform::freshExportPath(
                                                work_.dir(), QStringLiteral("KO_Plaetze.xlsx")));
            }
        }
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    closeOccupancy();
    endPause();
}

void Form_8Haupt_8Trost::cmdUrkunden() {
    commonStart();
    if (refusedWithoutDiscipline() || !bracket()) return;
    barCode8Pause_ = true;
    try {
        const auto e = engine(nullptr, nullptr);
        const auto list = participants(work_);
        std::vector<Placed> all;
        for (const Panel p : {Panel::Haupt, Panel::Trost}) {
            const auto h = e ? half(p) : std::nullopt;
            if (!h) continue;
            for (Placed pl :
                 halfPlaces(*e, *h, list ? &*list : nullptr, aktivD0_, engine::kEightPlayerDraws)) {
                if (p == Panel::Trost) pl.place += kPlacesPerDraw;
                all.push_back(pl);
            }
        }
        if (e) {
            // The lines go by in a small window while the file is written.
            const CertificateRun run = writeCertificatesShown(work_, all, displayDir_, this);
            // Without the participant file the file holds its header only, and nothing is told.
            if (list || run.status != CertificateRun::Status::Written)
                platform::messages().present(certificateMessage(run));
        }
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    closeOccupancy();
    feld_anzeigen();
    endPause();
}

}  // namespace knockout::eight
