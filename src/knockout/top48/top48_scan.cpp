/*
 * Decides what a scanned text means for the Top48 window. decideTop48Scan describes the system by
 * its own sheet kind, the notices for foreign sheets, the layout and a rule for the part key, and
 * leaves the decision to decideTopScan.
 */
#include "knockout/top48/top48_scan.h"

#include <array>

#include "knockout/engine/top48_layout.h"

namespace knockout::top48 {

namespace {

using output::falschText;
using output::ForeignSheet;
using output::SheetKind;

// Top48 itself is absent because decideTop48Scan names it as the window's own kind.
const std::array<ForeignSheet, 8> kForeign{{
    {SheetKind::ExternalKnockout,
     {falschText(9, QStringLiteral("normaler KO - Schiri-Zettel !")), 2500}},
    {SheetKind::GroupStage, {falschText(9, QStringLiteral("RUV - Schiri-Zettel !")), 2500}},
    {SheetKind::MainConsolation, {QStringLiteral("Falsch:   Haupt/Trost  Schiri-Zettel !"), 2500}},
    {SheetKind::UnknownNine, {QStringLiteral("Falscher Schiri-Zettel!"), 2500}},
    {SheetKind::Top24A, {QStringLiteral("Falsch:   Top24 Variante-A  Schiri-Zettel !"), 3000}},
    {SheetKind::Top24B, {QStringLiteral("Falsch:   Top24 Variante-B Schiri-Zettel !"), 3000}},
    {SheetKind::UnknownEight, {QStringLiteral("Falscher Schiri-Zettel!"), 2500}},
    {SheetKind::OtherLength, {QStringLiteral("Falscher Code"), 1000}},
}};

}  // namespace

std::span<const ForeignSheet> top48ForeignSheets() {
    return kForeign;
}

Top48Scan decideTop48Scan(const QString& text, const store::Table* bracket,
                          const store::Table* occupancy) {
    // The rule turns M and D into "D/ob"; any half letter but M means the lower half, which fits
    // the letters top48SheetCode writes.
    const output::TopScanSystem system{
        SheetKind::Top48, kForeign, &engine::top48System(), [](QChar half, QChar sex) {
            return QString(sex) + (half == u'M' ? QStringLiteral("/ob") : QStringLiteral("/un"));
        }};
    return output::decideTopScan(text, system, bracket, occupancy);
}

}  // namespace knockout::top48
