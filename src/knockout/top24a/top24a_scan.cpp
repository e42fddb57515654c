#include "knockout/top24a/top24a_scan.h"

#include <array>

#include "knockout/engine/partition.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/output/pair_search.h"
#include "knockout/output/sheet_code.h"

namespace knockout::top24a {

namespace {

using output::falschText;
using output::ForeignSheet;
using output::SheetKind;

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

Top24aScan refuse(const QString& text, int ms) {
    Top24aScan s;
    s.action = Top24aScan::Action::Refuse;
    s.notice = {text, ms};
    return s;
}

// A variant A code whose numbers and draw letter are sound: the pair at its table, or the pair
// in the draw.
Top24aScan actOn(int first, int second, QChar letter, const store::Table* bracket,
                 const store::Table* occupancy) {
    Top24aScan s;
    s.restartMs = 200;
    if (!bracket) return s;
    const QChar sex = output::sexOfLetter(letter);
    s.sexKey = QString(sex);
    if (occupancy) {
        if (const auto feld = output::tableOfPair(*occupancy, sex, first, second)) {
            if (const auto slot = engine::SlotName::parse(feld->toStdString())) {
                s.action = Top24aScan::Action::ResultEntry;
                s.slot = *slot;
            }
            return s;
        }
    }
    const auto part =
        engine::findPartition(*bracket, engine::top24aSystem(), s.sexKey.toStdString()).ref;
    if (!part) return s;
    const output::FoundPair p =
        output::findPairByNumbers(*bracket, *part, output::drawOfLetter(letter), first, second);
    if (p.kind == output::FoundPair::Kind::None) return s;
    s.action = p.kind == output::FoundPair::Kind::Ready ? Top24aScan::Action::Call
                                                        : Top24aScan::Action::ChangeWinner;
    s.slot = p.slot;
    s.nameA = p.nameA;
    s.nameB = p.nameB;
    return s;
}

}  // namespace

std::span<const ForeignSheet> top24aForeignSheets() {
    return kForeign;
}

Top24aScan decideTop24aScan(const QString& text, const store::Table* bracket,
                            const store::Table* occupancy) {
    const QString t = text.trimmed();
    const SheetKind kind = output::classifySheet(t);
    if (kind == SheetKind::Empty) return {};
    if (kind != SheetKind::Top24A) {
        const output::ScanNotice n = output::foreignNotice(kForeign, kind);
        return refuse(n.text, n.ms);
    }
    const int first = output::lettersNumber(QStringView(t).mid(1, 3));
    const int second = output::lettersNumber(QStringView(t).mid(4, 3));
    if (first == 0 || second == 0) return refuse(QStringLiteral("Code Fehler !"), 1500);
    const QChar letter = t[7];
    if (output::sexOfLetter(letter).isNull())
        return refuse(QStringLiteral("Falscher Code !"), 2500);
    return actOn(first, second, letter, bracket, occupancy);
}

}  // namespace knockout::top24a
