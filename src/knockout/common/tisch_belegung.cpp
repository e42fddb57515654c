/*
 * Keeps one table window over an occupancy table that two knock-out systems share, so the owning
 * form is decided per row and not per window. open() looks for the bound window first and creates
 * one only when none is bound and the table exists.
 */
#include "knockout/common/tisch_belegung.h"

#include "platform/screen_registry.h"
#include "shell/table_defs.h"

namespace knockout {

Tisch_Belegung::Tisch_Belegung(const store::WorkFolder& work)
    : TableWindow(work, QLatin1String(tables::kHptTroTisch),
                  QStringLiteral("Tischbelegung  Spezial KO"), true,
                  PauseEnds{.middleClick = true, .doubleClick = false, .focusLoss = true}) {}

Tisch_Belegung* Tisch_Belegung::open(const store::WorkFolder& work) {
    Tisch_Belegung* window = instance();
    if (!window) {
        if (!work.exists(QLatin1String(tables::kHptTroTisch))) return nullptr;
        window = new Tisch_Belegung(work);
        platform::screens().bind(QLatin1String(kTischanzeigeSpezial), window);
    }
    window->show();
    return window;
}

Tisch_Belegung* Tisch_Belegung::instance() {
    return platform::screens().windowAs<Tisch_Belegung>(QLatin1String(kTischanzeigeSpezial));
}

// Anything but exactly "16er" goes to the eight-player form, an empty feld816 included.
QString Tisch_Belegung::ownerForm(const ShownTable& table) const {
    return QLatin1String(table.partition.feld816 == u"16er" ? kFormHauptTrost : kForm8Haupt8Trost);
}

}  // namespace knockout
