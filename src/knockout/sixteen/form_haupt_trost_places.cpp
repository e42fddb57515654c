// The places list and the certificate data of the sixteen-player window.
#include <memory>

#include "knockout/common/certificates.h"
#include "knockout/common/places_table.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "platform/messages.h"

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
    placesCommand(sixteenPlacesHeader(), [this]() -> std::optional<PlacesFill> {
        std::optional<store::Table> found = participants(work_, true);
        if (!found) return std::nullopt;
        const auto mainList = std::make_shared<store::Table>(std::move(*found));
        return [this, mainList](store::Table& places, engine::Engine& e) {
            for (const bool main : {true, false}) {
                const auto half = e.partition(main ? "H" : "D", aktivD0_).ref;
                const auto list =
                    main ? std::optional<store::Table>(*mainList) : participants(work_, false);
                // Without the consolation list its places stay blank.
                if (!half || !list) break;
                fillPlaces(places, halfPlaces(e, *half, &*list, aktivD0_), !main);
            }
        };
    });
}

void Form_Haupt_Trost::cmdUrkunde() {
    pausedCommand([this] {
        const bool main = ko48Teil_ == 0;
        const auto e = engine(nullptr, nullptr);
        const auto half = e ? e->partition(main ? "H" : "D", aktivD0_).ref : std::nullopt;
        if (!half) return;
        const auto list = participants(work_, main);
        const std::vector<Placed> places = halfPlaces(*e, *half, list ? &*list : nullptr, aktivD0_);
        // The lines go by in a small window while the file is written; it is gone again before
        // the operator is told how the run ended.
        const CertificateRun run = writeCertificatesShown(work_, places, displayDir_, this);
        platform::messages().present(certificateMessage(run));
    });
}

}  // namespace knockout::sixteen
