/*
 * Decides what a scanned text asks for, without carrying it out. The text is trimmed and
 * classified; foreign and malformed codes become a refusal with a notice, and codes of the
 * sixteen-player window become a hand-over. What remains is looked up as a pair in the bracket and
 * occupancy tables. The order of the tests matters, since each one relies on the earlier ones
 * having sorted out their cases.
 */
#include "knockout/eight/ko8_scan.h"

#include "knockout/common/knockout_window.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/output/pair_search.h"
#include "knockout/output/sheet_code.h"
#include "knockout/sixteen/ko16_scan.h"
#include "platform/scanner_router.h"

namespace knockout::eight {

namespace {

using output::ForeignSheet;
using output::SheetKind;

const QString kCodeFehler = QStringLiteral("Code Fehler !");
const QString kFalscherCode = QStringLiteral("Falscher Code");

Ko8Scan refuse(const QString& text, int ms, int restartMs = 150) {
    Ko8Scan s;
    s.action = Ko8Scan::Action::Refuse;
    s.notice = {text, ms};
    s.restartMs = restartMs;
    return s;
}

// Expects a section from A to D; the caller has refused or handed over all others.
Ko8Scan dispatch(int d0, int first, int second, QChar section, const store::Table* bracket,
                 const store::Table* occupancy) {
    Ko8Scan s;
    s.restartMs = 200;
    s.d0 = d0;
    // Reverses the section letter of the sheets: A and B belong to the main draw, C and D to
    // consolation, while B and D are the placement sections. Section D therefore gives draw D with
    // letter P.
    s.draw = section <= u'B' ? u'H' : u'D';
    const QChar letter = section == u'A' || section == u'C' ? u'R' : u'P';
    const output::ScanTarget target = output::scanTarget(bracket, occupancy, engine::ko8System(),
                                                         true, d0, s.draw, letter, first, second);
    output::takeScanTarget(s, target);
    return s;
}

}  // namespace

// The other systems' sheets are told apart by the same notices in both main/consolation
// windows.
std::span<const ForeignSheet> ko8ForeignSheets() {
    return sixteen::ko16ForeignSheets();
}

Ko8Scan decideKo8Scan(const QString& text, const store::Table* bracket,
                      const store::Table* occupancy) {
    const QString t = text.trimmed();
    const SheetKind kind = output::classifySheet(t);
    // An empty scan gives the default result: no action, no notice, and the timer's usual 150.
    if (kind == SheetKind::Empty) return {};
    // The sheets of the separate knock-out program and of the group stage: the timer waits
    // longer after their notice here.
    if (kind == SheetKind::ExternalKnockout || kind == SheetKind::GroupStage) {
        const output::ScanNotice n = output::foreignNotice(ko8ForeignSheets(), kind);
        return refuse(n.text, n.ms, 200);
    }
    // Only nine letters without a "-" are decoded.
    if (t.size() == 9 && t.contains(u'-')) return refuse(kFalscherCode, 1000);
    if (kind != SheetKind::MainConsolation) {
        const output::ScanNotice n = output::foreignNotice(ko8ForeignSheets(), kind);
        return refuse(n.text, n.ms);
    }
    const output::MainConsolationCode c = output::readMainConsolationCode(t);
    // Tested before the section, so a code without usable player numbers is refused here even if
    // its letter belongs to the other window.
    if (!c.namesPlayers()) return refuse(kCodeFehler, 1500);
    // Only the decision is made here; handOverTo16er passes the code on. The zero keeps the timer
    // stopped.
    if (c.section >= u'E' && c.section <= u'J') {
        Ko8Scan s;
        s.action = Ko8Scan::Action::HandOver16;
        s.restartMs = 0;
        return s;
    }
    if (c.section < u'A' || c.section > u'D')
        return refuse(QStringLiteral("Falscher Code !"), 2500);
    return dispatch(c.d0, c.first, c.second, c.section, bracket, occupancy);
}

std::optional<output::ScanNotice> handOverTo16er(const QString& code) {
    // An accepted code needs no notice, so success is the empty result.
    if (platform::scannerRouter().handOver(QLatin1String(kFormHauptTrost), code.trimmed()))
        return std::nullopt;
    return output::ScanNotice{QStringLiteral("16er Haupt/Trost noch nicht gestartet !"), 2000};
}

}  // namespace knockout::eight
