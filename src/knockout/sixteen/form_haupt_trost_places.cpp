// The places list and the certificate data of the sixteen-player window.
#include "knockout/common/certificates.h"
#include "knockout/common/layouts/hpt8_tro8_plaetze.h"
#include "knockout/common/places_table.h"
#include "knockout/common/popup_choice.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "store/store_error.h"

namespace knockout::sixteen {

namespace {

// The participant list of a draw, read from disk; nothing when it is missing.
std::optional<store::Table> participants(const store::WorkFolder& work, bool mainDraw) {
    const QString name = QLatin1String(mainDraw ? kTlnHaupt : kTlnTrost);
    if (!work.tableExists(name)) return std::nullopt;
    return store::Table::load(work.tablePath(name));
}

}  // namespace

void Form_Haupt_Trost::cmdPlaetze() {
    if (!commonStart()) return;
    if (refusedWithoutDiscipline() || !bracket()) return;
    barCode8Pause_ = true;
    try {
        const QString path = work_.tablePath(QLatin1String(kTop24Plaetze));
        // Made anew before the choice, so that a cancelled menu leaves the empty table too.
        store::Table places = blankPlaces(path);
        places.save();
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        const auto e = engine(nullptr, nullptr);
        const auto mainList = participants(work_, true);
        if (!choice.isEmpty() && e && mainList) {
            for (const bool main : {true, false}) {
                const auto half = e->partition(main ? "H" : "D", aktivD0_).ref;
                const auto list = main ? mainList : participants(work_, false);
                // Without the consolation list its places stay blank.
                if (!half || !list) break;
                fillPlaces(places, halfPlaces(*e, *half, &*list, aktivD0_), !main);
            }
            places.save();
            if (choice == print) {
                const platform::report::TableRows rows(places);
                platform::reportOutput().preview(
                    platform::report::render(layouts::hpt8Tro8Plaetze(), rows));
            } else {
                platform::Workbook book = mainConsolationPlacesWorkbook(places);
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

void Form_Haupt_Trost::cmdUrkunde() {
    if (!commonStart()) return;
    if (refusedWithoutDiscipline() || !bracket()) return;
    barCode8Pause_ = true;
    try {
        const bool main = ko48Teil_ == 0;
        const auto e = engine(nullptr, nullptr);
        const auto half = e ? e->partition(main ? "H" : "D", aktivD0_).ref : std::nullopt;
        if (half) {
            const auto list = participants(work_, main);
            const std::vector<Placed> places =
                halfPlaces(*e, *half, list ? &*list : nullptr, aktivD0_);
            // The lines go by in a small window while the file is written; it is gone again
            // before the operator is told how the run ended.
            const CertificateRun run = writeCertificatesShown(work_, places, displayDir_, this);
            platform::messages().present(certificateMessage(run));
        }
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    closeOccupancy();
    endPause();
}

}  // namespace knockout::sixteen
