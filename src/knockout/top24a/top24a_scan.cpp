/*
 * Decides what a scanned text means for the variant A window. The decision itself is made by the
 * shared scan code; this code supplies the window's own sheet kind, its layout, the notices for
 * foreign sheets and the rule that turns a code into a sex.
 */
#include "knockout/top24a/top24a_scan.h"

#include <array>

#include "knockout/engine/top24a_layout.h"

namespace knockout::top24a {

namespace {

using output::falschText;
using output::ForeignSheet;
using output::SheetKind;

// The array size is fixed at 8, so it has to grow with any added entry.
const std::array<ForeignSheet, 8> kForeign{{
    {SheetKind::ExternalKnockout,
     {falschText(9, QStringLiteral("normaler KO - Schiri-Zettel !")), 2500}},
    {SheetKind::GroupStage, {falschText(9, QStringLiteral("RUV - Schiri-Zettel !")), 2500}},
    {SheetKind::MainConsolation, {QStringLiteral("Falsch:   Haupt/Trost  Schiri-Zettel !"), 2500}},
    {SheetKind::UnknownNine, {QStringLiteral("Falscher Schiri-Zettel!"), 2500}},
    {SheetKind::Top24B, {QStringLiteral("Falsch:   Top24 Variante-B  Schiri-Zettel !"), 3000}},
    {SheetKind::Top48, {QStringLiteral("Falsch:   Top48  Schiri-Zettel !"), 2500}},
    {SheetKind::UnknownEight, {QStringLiteral("Falscher Schiri-Zettel!"), 2500}},
    {SheetKind::OtherLength, {QStringLiteral("Falscher Code"), 1000}},
}};

}  // namespace

// The span views the static array and stays valid for the whole run; callers own nothing.
std::span<const ForeignSheet> top24aForeignSheets() {
    return kForeign;
}

Top24aScan decideTop24aScan(const QString& text, const store::Table* bracket,
                            const store::Table* occupancy) {
    // The part key is the second character alone, so 'D' gives "D"; the first character is
    // ignored.
    const output::TopScanSystem system{SheetKind::Top24A, kForeign, &engine::top24aSystem(),
                                       [](QChar, QChar sex) { return QString(sex); }};
    return output::decideTopScan(text, system, bracket, occupancy);
}

}  // namespace knockout::top24a
