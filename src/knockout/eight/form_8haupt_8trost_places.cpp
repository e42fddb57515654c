// The places list and the certificate data of the eight-player window: both draws of the
// discipline on show, places 1-8 each; the certificates count the consolation draw on as 9-16.
#include <memory>

#include "knockout/common/certificates.h"
#include "knockout/common/places_table.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "platform/messages.h"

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
    placesCommand(eightPlacesHeader(), [this]() -> std::optional<PlacesFill> {
        std::optional<store::Table> found = participants(work_);
        if (!found) return std::nullopt;
        const auto list = std::make_shared<store::Table>(std::move(*found));
        return [this, list](store::Table& places, engine::Engine& e) {
            for (const Panel p : {Panel::Haupt, Panel::Trost}) {
                const auto h = half(p);
                if (!h) break;
                // Club and district by the player's number among the shown discipline's rows.
                fillPlaces(places,
                           halfPlaces(e, *h, list.get(), aktivD0_, engine::kEightPlayerDraws),
                           p == Panel::Trost, kPlacesPerDraw);
            }
        };
    });
}

void Form_8Haupt_8Trost::cmdUrkunden() {
    pausedCommand(
        [this] {
            const auto e = engine(nullptr, nullptr);
            const auto list = participants(work_);
            std::vector<Placed> all;
            for (const Panel p : {Panel::Haupt, Panel::Trost}) {
                const auto h = e ? half(p) : std::nullopt;
                if (!h) continue;
                for (Placed pl : halfPlaces(*e, *h, list ? &*list : nullptr, aktivD0_,
                                            engine::kEightPlayerDraws)) {
                    if (p == Panel::Trost) pl.place += kPlacesPerDraw;
                    all.push_back(pl);
                }
            }
            if (!e) return;
            // The lines go by in a small window while the file is written.
            const CertificateRun run = writeCertificatesShown(work_, all, displayDir_, this);
            // Without the participant file the file holds its header only, and nothing is told.
            if (list || run.status != CertificateRun::Status::Written)
                platform::messages().present(certificateMessage(run));
        },
        true);
}

}  // namespace knockout::eight
