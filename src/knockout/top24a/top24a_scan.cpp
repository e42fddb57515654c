#include "knockout/top24a/top24a_scan.h"

#include <vector>

#include "knockout/engine/top24a_layout.h"

namespace knockout::top24a {

namespace {

using output::ForeignSheet;
using output::SheetKind;

const std::vector<ForeignSheet> kForeign = output::topForeignSheets({
    {SheetKind::Top24B, {QStringLiteral("Falsch:   Top24 Variante-B  Schiri-Zettel !"), 3000}},
    {SheetKind::Top48, {QStringLiteral("Falsch:   Top48  Schiri-Zettel !"), 2500}},
});

}  // namespace

std::span<const ForeignSheet> top24aForeignSheets() {
    return kForeign;
}

Top24aScan decideTop24aScan(const QString& text, const store::Table* bracket,
                            const store::Table* occupancy) {
    const output::TopScanSystem system{SheetKind::Top24A, kForeign, &engine::top24aSystem(),
                                       [](QChar, QChar sex) { return QString(sex); }};
    return output::decideTopScan(text, system, bracket, occupancy);
}

}  // namespace knockout::top24a
