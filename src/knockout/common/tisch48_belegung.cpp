/*
 * Picks the occupancy table, the caption and the owning form of one shared table window from the
 * system name passed in. Both choices use the same prefix test, so the table read and the form
 * that gets a menu action stay matched. open() binds the window it creates; later calls show that
 * window with the system it was created for.
 */
#include "knockout/common/tisch48_belegung.h"

#include "platform/screen_registry.h"

namespace knockout {
namespace {

// Upper-casing makes the prefix test blind to case: "Top48" and "top48" give true, while "Top24a"
// and an empty name give false and fall to the Top24a side.
bool isTop48(const QString& system) {
    return system.toUpper().startsWith(u"TOP48");
}

QString tableOf(const QString& system) {
    return isTop48(system) ? QStringLiteral("Top48Tisch.dbf") : QStringLiteral("Top24aTisch.dbf");
}

}  // namespace

Tisch48_Belegung::Tisch48_Belegung(const store::WorkFolder& work, const QString& system)
    : TableWindow(work, tableOf(system),
                  isTop48(system) ? QStringLiteral("Tischbelegung  Top48  KO")
                                  : QStringLiteral("Tischbelegung  Top24  KO"),
                  false, PauseEnds{.middleClick = false, .doubleClick = true, .focusLoss = false}),
      system_(system) {}

Tisch48_Belegung* Tisch48_Belegung::open(const store::WorkFolder& work, const QString& system) {
    Tisch48_Belegung* window = instance();
    if (!window) {
        // Only the system's own table: the other system's table beside it is no stand-in.
        if (!work.exists(tableOf(system))) return nullptr;
        window = new Tisch48_Belegung(work, system);
        platform::screens().bind(QLatin1String(kTischanzeige48Spezial), window);
    }
    window->show();
    return window;
}

Tisch48_Belegung* Tisch48_Belegung::instance() {
    return platform::screens().windowAs<Tisch48_Belegung>(QLatin1String(kTischanzeige48Spezial));
}

QString Tisch48_Belegung::ownerForm(const ShownTable&) const {
    return QLatin1String(isTop48(system_) ? kFormTop48 : kFormTop24a);
}

}  // namespace knockout
