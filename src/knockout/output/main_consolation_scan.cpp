/*
 * Decides what a scanned umpire slip code means for a main and consolation draw window. The text
 * is trimmed and classified, foreign slips are refused with a notice, and a code of the window's
 * own sections is resolved to its match through the bracket and occupancy tables. A HandOver
 * result passes nothing on by itself; handOverScan does that in a separate call.
 */
#include "knockout/output/main_consolation_scan.h"

#include "knockout/output/pair_search.h"
#include "knockout/output/sheet_code.h"
#include "platform/scanner_router.h"

namespace knockout::output {

namespace {

const QString kCodeFehler = QStringLiteral("Code Fehler !");

MainConsolationScan refuse(const ScanNotice& notice, int restartMs = 150) {
    MainConsolationScan s;
    s.action = MainConsolationScan::Action::Refuse;
    s.notice = notice;
    s.restartMs = restartMs;
    return s;
}

// The section must be in sys.sections, as the caller has checked, because its index also picks the
// draw letter. The first half of the list is 'H', the second 'D': of four sections, 0 and 1 give
// 'H'.
MainConsolationScan dispatch(const MainConsolationCode& c, const MainConsolationScanSystem& sys,
                             const store::Table* bracket, const store::Table* occupancy) {
    MainConsolationScan s;
    s.restartMs = 200;
    s.d0 = c.d0;
    const qsizetype at = sys.sections.indexOf(c.section);
    s.draw = at < sys.sections.size() / 2 ? u'H' : u'D';
    const ScanTarget target = scanTarget(bracket, occupancy, *sys.layout, sys.eightPlayer, c.d0,
                                         s.draw, sys.drawLetters[at], c.first, c.second);
    takeScanTarget(s, target);
    return s;
}

}  // namespace

// Only the first two kinds take the given restart time; the others keep the default of
// ForeignSheet.
std::vector<ForeignSheet> mainConsolationForeignSheets(int restartAfterOthers) {
    const QString top24 = QStringLiteral("FALSCH:  Schiri-Zettel vom Top24 Turnier !");
    return {
        {SheetKind::ExternalKnockout,
         {falschText(9, QStringLiteral("normaler KO - Schiri-Zettel !")), 2500},
         restartAfterOthers},
        {SheetKind::GroupStage,
         {falschText(9, QStringLiteral("RUV - Schiri-Zettel !")), 2500},
         restartAfterOthers},
        {SheetKind::Top48, {QStringLiteral("FALSCH:  Schiri-Zettel vom Top48 Turnier !"), 2500}},
        {SheetKind::Top24A, {top24, 2500}},
        {SheetKind::Top24B, {top24, 2500}},
        {SheetKind::UnknownEight, {kCodeFehler, 1500}},
        {SheetKind::UnknownNine, {kCodeFehler, 1500}},
        {SheetKind::OtherLength, {QStringLiteral("Falscher Code"), 1000}},
    };
}

MainConsolationScan decideMainConsolationScan(const QString& text,
                                              const MainConsolationScanSystem& sys,
                                              const store::Table* bracket,
                                              const store::Table* occupancy) {
    const QString t = text.trimmed();
    const SheetKind kind = classifySheet(t);
    if (kind == SheetKind::Empty) return {};
    const bool otherProgram = kind == SheetKind::ExternalKnockout || kind == SheetKind::GroupStage;
    // Comes before the general lookup so that a dashed nine-character code gets its own notice.
    // Slips of the two other kinds are left out, as they have notices of their own.
    if (sys.dashedNine && !otherProgram && t.size() == 9 && t.contains(u'-'))
        return refuse(*sys.dashedNine);
    if (kind != SheetKind::MainConsolation) {
        const ForeignSheet f = foreignSheet(sys.foreign, kind);
        return refuse(f.notice, f.restartMs);
    }
    const MainConsolationCode c = readMainConsolationCode(t);
    if (!c.namesPlayers()) return refuse({kCodeFehler, 1500});
    // Tested before sys.sections, so a section in both lists is handed over.
    if (sys.handOver.contains(c.section)) {
        MainConsolationScan s;
        s.action = MainConsolationScan::Action::HandOver;
        s.restartMs = 0;
        return s;
    }
    if (!sys.sections.contains(c.section)) return refuse({QStringLiteral("Falscher Code !"), 2500});
    return dispatch(c, sys, bracket, occupancy);
}

// An empty result means that the partner form took the code; otherwise the notice to show is
// returned.
std::optional<ScanNotice> handOverScan(const MainConsolationScanSystem& sys, const QString& code) {
    if (platform::scannerRouter().handOver(sys.partnerForm, code.trimmed())) return std::nullopt;
    return sys.partnerMissing;
}

}  // namespace knockout::output
