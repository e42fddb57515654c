#include "knockout/sixteen/ko16_scan.h"

#include <array>

#include "knockout/common/knockout_window.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/output/pair_search.h"
#include "knockout/output/sheet_code.h"
#include "platform/scanner_router.h"

namespace knockout::sixteen {

namespace {

using output::falschText;
using output::ForeignSheet;
using output::SheetKind;

const QString kCodeFehler = QStringLiteral("Code Fehler !");

const std::array<ForeignSheet, 8> kForeign{{
    {SheetKind::ExternalKnockout,
     {falschText(9, QStringLiteral("normaler KO - Schiri-Zettel !")), 2500}},
    {SheetKind::GroupStage, {falschText(9, QStringLiteral("RUV - Schiri-Zettel !")), 2500}},
    {SheetKind::Top48, {QStringLiteral("FALSCH:  Schiri-Zettel vom Top48 Turnier !"), 2500}},
    {SheetKind::Top24A, {QStringLiteral("FALSCH:  Schiri-Zettel vom Top24 Turnier !"), 2500}},
    {SheetKind::Top24B, {QStringLiteral("FALSCH:  Schiri-Zettel vom Top24 Turnier !"), 2500}},
    {SheetKind::UnknownEight, {kCodeFehler, 1500}},
    {SheetKind::UnknownNine, {kCodeFehler, 1500}},
    {SheetKind::OtherLength, {QStringLiteral("Falscher Code"), 1000}},
}};

Ko16Scan refuse(const QString& text, int ms) {
    Ko16Scan s;
    s.action = Ko16Scan::Action::Refuse;
    s.notice = {text, ms};
    return s;
}

QChar drawLetterOfSection(QChar section) {
    switch (section.unicode()) {
        case u'E':
        case u'H':
            return u'R';
        case u'F':
        case u'I':
            return u'S';
        default:
            return u'P';
    }
}

Ko16Scan dispatch(int d0, int first, int second, QChar section, const store::Table* bracket,
                  const store::Table* occupancy) {
    Ko16Scan s;
    s.restartMs = 200;
    s.d0 = d0;
    s.draw = section <= u'G' ? u'H' : u'D';
    const output::ScanTarget target =
        output::scanTarget(bracket, occupancy, engine::ko16System(), false, d0, s.draw,
                           drawLetterOfSection(section), first, second);
    output::takeScanTarget(s, target);
    return s;
}

}  // namespace

std::span<const ForeignSheet> ko16ForeignSheets() {
    return kForeign;
}

Ko16Scan decideKo16Scan(const QString& text, const store::Table* bracket,
                        const store::Table* occupancy) {
    const QString t = text.trimmed();
    const SheetKind kind = output::classifySheet(t);
    if (kind == SheetKind::Empty) return {};
    if (kind != SheetKind::MainConsolation) {
        const output::ScanNotice n = output::foreignNotice(kForeign, kind);
        return refuse(n.text, n.ms);
    }
    const output::MainConsolationCode c = output::readMainConsolationCode(t);
    if (!c.namesPlayers()) return refuse(kCodeFehler, 1500);
    if (c.section >= u'A' && c.section <= u'D') {
        Ko16Scan s;
        s.action = Ko16Scan::Action::HandOver8;
        s.restartMs = 0;
        return s;
    }
    if (c.section < u'E' || c.section > u'J')
        return refuse(QStringLiteral("Falscher Code !"), 2500);
    return dispatch(c.d0, c.first, c.second, c.section, bracket, occupancy);
}

std::optional<output::ScanNotice> handOverTo8er(const QString& code) {
    if (platform::scannerRouter().handOver(QLatin1String(kForm8Haupt8Trost), code.trimmed()))
        return std::nullopt;
    return output::ScanNotice{QStringLiteral("8er Haupt/Trost noch nicht gestartet !"), 2000};
}

}  // namespace knockout::sixteen
