#include "knockout/top48/top48_scan.h"

#include <vector>

#include "knockout/engine/top48_layout.h"

namespace knockout::top48 {

namespace {

using output::ForeignSheet;
using output::SheetKind;

const std::vector<ForeignSheet> kForeign = output::topForeignSheets({
    {SheetKind::Top24A, {QStringLiteral("Falsch:   Top24 Variante-A  Schiri-Zettel !"), 3000}},
    {SheetKind::Top24B, {QStringLiteral("Falsch:   Top24 Variante-B Schiri-Zettel !"), 3000}},
});

}  // namespace

std::span<const ForeignSheet> top48ForeignSheets() {
    return kForeign;
}

Top48Scan decideTop48Scan(const QString& text, const store::Table* bracket,
                          const store::Table* occupancy) {
    const output::TopScanSystem system{
        SheetKind::Top48, kForeign, &engine::top48System(), [](QChar half, QChar sex) {
            return QString(sex) + (half == u'M' ? QStringLiteral("/ob") : QStringLiteral("/un"));
        }};
    return output::decideTopScan(text, system, bracket, occupancy);
}

}  // namespace knockout::top48
