/*
 * Turns a scanned text into a decision for the window and carries nothing out itself. The form of
 * the text is judged first, then its numbers and draw letter, and only a sound code is looked up
 * in the tables. A pair found at a table takes precedence over the draw, so a running match leads
 * to result entry. Whatever cannot be found leaves the action at None, without a notice.
 */
#include "knockout/output/top_scan.h"

#include "knockout/engine/partition.h"
#include "knockout/output/pair_search.h"
#include "knockout/output/sheet_code.h"

namespace knockout::output {

namespace {

TopScan refuse(const QString& text, int ms, int restartMs = 150) {
    TopScan s;
    s.action = TopScan::Action::Refuse;
    s.notice = {text, ms};
    s.restartMs = restartMs;
    return s;
}

// A code whose numbers and draw letter are sound: the pair at its table, or the pair in the
// draw.
TopScan actOn(QChar system, int first, int second, QChar letter, const TopScanSystem& sys,
              const store::Table* bracket, const store::Table* occupancy) {
    TopScan s;
    s.restartMs = 200;
    if (!bracket) return s;
    const QChar sex = sexOfLetter(letter);
    s.partKey = sys.partKey(system, sex);
    // A table found for the pair settles the matter: even if its name is no valid slot, the draw
    // is not searched and the action stays None.
    if (occupancy) {
        if (const auto feld = tableOfPair(*occupancy, sex, first, second)) {
            if (const auto slot = engine::SlotName::parse(feld->toStdString())) {
                s.action = TopScan::Action::ResultEntry;
                s.slot = *slot;
            }
            return s;
        }
    }
    const auto part = engine::findPartition(*bracket, *sys.layout, s.partKey.toStdString()).ref;
    if (!part) return s;
    const FoundPair p = findPairByNumbers(*bracket, *part, drawOfLetter(letter), first, second);
    if (p.kind == FoundPair::Kind::None) return s;
    // Any found pair that is not Ready is treated as decided and leads to the change of winner.
    s.action =
        p.kind == FoundPair::Kind::Ready ? TopScan::Action::Call : TopScan::Action::ChangeWinner;
    s.slot = p.slot;
    s.nameA = p.nameA;
    s.nameB = p.nameB;
    return s;
}

}  // namespace

TopScan decideTopScan(const QString& text, const TopScanSystem& sys, const store::Table* bracket,
                      const store::Table* occupancy) {
    const QString t = text.trimmed();
    const SheetKind kind = classifySheet(t);
    if (kind == SheetKind::Empty) return {};
    // Past this point the text has the window's own form. That kind must be one with at least 8
    // characters, because t[7] is read below.
    if (kind != sys.own) {
        const ForeignSheet f = foreignSheet(sys.foreign, kind);
        return refuse(f.notice.text, f.notice.ms, f.restartMs);
    }
    // Character 0 names the system, 1 to 3 the first number, 4 to 6 the second and 7 the draw:
    // "Kabcdefg" splits into K, abc, def and g. A number of 0 counts as a code error.
    const int first = lettersNumber(QStringView(t).mid(1, 3));
    const int second = lettersNumber(QStringView(t).mid(4, 3));
    if (first == 0 || second == 0) return refuse(QStringLiteral("Code Fehler !"), 1500);
    const QChar letter = t[7];
    if (sexOfLetter(letter).isNull()) return refuse(QStringLiteral("Falscher Code !"), 2500);
    return actOn(t[0], first, second, letter, sys, bracket, occupancy);
}

std::vector<ForeignSheet> topForeignSheets(std::initializer_list<ForeignSheet> otherTops) {
    std::vector<ForeignSheet> out{
        {SheetKind::ExternalKnockout,
         {falschText(9, QStringLiteral("normaler KO - Schiri-Zettel !")), 2500}},
        {SheetKind::GroupStage, {falschText(9, QStringLiteral("RUV - Schiri-Zettel !")), 2500}},
        {SheetKind::MainConsolation,
         {QStringLiteral("Falsch:   Haupt/Trost  Schiri-Zettel !"), 2500}},
        {SheetKind::UnknownNine, {QStringLiteral("Falscher Schiri-Zettel!"), 2500}}};
    // The caller adds the other Top kinds, since its own kind is read and needs no notice. An
    // entry without a restart time keeps the default of 150 ms.
    out.insert(out.end(), otherTops);
    out.push_back({SheetKind::UnknownEight, {QStringLiteral("Falscher Schiri-Zettel!"), 2500}});
    out.push_back({SheetKind::OtherLength, {QStringLiteral("Falscher Code"), 1000}});
    return out;
}

}  // namespace knockout::output
