#include "knockout/top48/top48_scan.h"

#include <array>

#include "knockout/engine/partition.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/output/pair_search.h"
#include "knockout/output/sheet_code.h"

namespace knockout::top48 {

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
    {SheetKind::Top24A, {QStringLiteral("Falsch:   Top24 Variante-A  Schiri-Zettel !"), 3000}},
    {SheetKind::Top24B, {QStringLiteral("Falsch:   Top24 Variante-B Schiri-Zettel !"), 3000}},
    {SheetKind::UnknownEight, {QStringLiteral("Falscher Schiri-Zettel!"), 2500}},
    {SheetKind::OtherLength, {QStringLiteral("Falscher Code"), 1000}},
}};

Top48Scan refuse(const QString& text, int ms) {
    Top48Scan s;
    s.action = Top48Scan::Action::Refuse;
    s.notice = {text, ms};
    return s;
}

// A Top48 code whose numbers and draw letter are sound: the pair at its table, or the pair in
// the draw.
Top48Scan actOn(QChar half, int first, int second, QChar letter, const store::Table* bracket,
                const store::Table* occupancy) {
    Top48Scan s;
    s.restartMs = 200;
    if (!bracket) return s;
    const QChar sex = output::sexOfLetter(letter);
    s.partKey = QString(sex) + (half == u'M' ? QStringLiteral("/ob") : QStringLiteral("/un"));
    if (occupancy) {
        if (const auto feld = output::tableOfPair(*occupancy, sex, first, second)) {
            if (const auto slot = engine::SlotName::parse(feld->toStdString())) {
                s.action = Top48Scan::Action::ResultEntry;
                s.slot = *slot;
            }
            return s;
        }
    }
    const auto part =
        engine::findPartition(*bracket, engine::top48System(), s.partKey.toStdString()).ref;
    if (!part) return s;
    const output::FoundPair p =
        output::findPairByNumbers(*bracket, *part, output::drawOfLetter(letter), first, second);
    if (p.kind == output::FoundPair::Kind::None) return s;
    s.action = p.kind == output::FoundPair::Kind::Ready ? Top48Scan::Action::Call
                                                        : Top48Scan::Action::ChangeWinner;
    s.slot = p.slot;
    s.nameA = p.nameA;
    s.nameB = p.nameB;
    return s;
}

}  // namespace

std::span<const ForeignSheet> top48ForeignSheets() {
    return kForeign;
}

Top48Scan decideTop48Scan(const QString& text, const store::Table* bracket,
                          const store::Table* occupancy) {
    const QString t = text.trimmed();
    const SheetKind kind = output::classifySheet(t);
    if (kind == SheetKind::Empty) return {};
    if (kind != SheetKind::Top48) {
        const output::ScanNotice n = output::foreignNotice(kForeign, kind);
        return refuse(n.text, n.ms);
    }
    const int first = output::lettersNumber(QStringView(t).mid(1, 3));
    const int second = output::lettersNumber(QStringView(t).mid(4, 3));
    if (first == 0 || second == 0) return refuse(QStringLiteral("Code Fehler !"), 1500);
    const QChar letter = t[7];
    if (output::sexOfLetter(letter).isNull())
        return refuse(QStringLiteral("Falscher Code !"), 2500);
    return actOn(t[0], first, second, letter, bracket, occupancy);
}

}  // namespace knockout::top48
