// The road of a match: call, take-back, result, change of winner and correction.
#include "knockout/engine/bracket_state.h"
#include "knockout/engine/engine.h"

namespace knockout::engine {

using namespace detail;

namespace {

const QString kCallFirst = QStringLiteral("Zuerst Spiel aufrufen !");
const QString kBothPlayed = QStringLiteral("Beide Spieler müssen in 'weiß' geschrieben sein !");
const QString kChangeCancels = QStringLiteral(
    "Bei Änderung des Gewinners, müssen alle nachfolgenden Spiele storniert "
    "werden !");
const QString kOkOrCancel = QStringLiteral("OK = Einverstanden,  sonst Abbrechen");

// The score of a pair asked for, with the two players as the bracket holds them.
ScoreRequest scoreRequest(const BracketState& w, const MatchRef& m, int winningGames) {
    // oldResult and oldWinnerNumber keep their defaults here; changeWinner fills them in before it
    // asks.
    ScoreRequest q;
    q.nameA = w.name(m.part, m.match.upper);
    q.nameB = w.name(m.part, m.match.lower);
    q.numberA = w.number(m.part, m.match.upper);
    q.numberB = w.number(m.part, m.match.lower);
    q.winningGames = winningGames;
    return q;
}

// The winner recorded in the match row with the score, the loser sent on his route.
void recordWinner(BracketState& w, const Rules& rules, const MatchRef& m,
                  const ScoreResult& score) {
    // Writes the result over whatever the row held, call marker included. The route target is
    // overwritten too, so changeWinner releases the old loser's slot before it comes here.
    const PartitionRef& p = m.part;
    const bool aWon = score.winner == Winner::A;
    const SlotName win = aWon ? m.match.upper : m.match.lower;
    const SlotName lose = aWon ? m.match.lower : m.match.upper;
    const int mr = w.matchRow(m);
    w.bracket.setText(mr, "Ergebnis", score.text);
    w.bracket.setText(mr, "Gew", w.name(p, win));
    // A number above 0 here, with a name in Gew, is what correctResult takes as a decided match.
    w.bracket.setInteger(mr, "G_Nr1", w.number(p, win));
    if (rules.clearR1OnResult) w.bracket.setText(mr, "R1", QStringLiteral(" "));
    if (m.match.route) w.setOccupant(p, m.match.route->to, w.name(p, lose), w.number(p, lose));
}

// Joins the pairs for the question in changeWinner, for example "R2-R6, R9-R11".
QString voidList(const std::vector<VoidEntry>& voided) {
    QStringList names;
    for (const VoidEntry& v : voided) names << v.text();
    return names.join(QStringLiteral(", "));
}

}  // namespace

// Works on a copy of the tables: each early return drops it, and the live tables change only
// through commit at the end.
OpResult Engine::call(const MatchRef& m, CallMode mode, PopupPlace place) {
    Work w(L_, t_, Work::Change);
    if (w.readiness(m) != Readiness::Ready) return {};
    const PartitionRef& p = m.part;
    const int mr = w.matchRow(m);
    const QString planned = w.bracket.trimmed(mr, "T_1").trimmed();
    // toInt gives 0 for blank or non-numeric text, so such a plan counts as none. With scheduleMax
    // 24, "7" is in the plan while "", "0" and "25" are not.
    const int plannedNo = planned.toInt();
    const bool inPlan = plannedNo >= 1 && plannedNo <= L_.rules.scheduleMax;

    int table = 0;
    QString marker;
    if (mode == CallMode::Schedule) {
        if (!inPlan) return {};
        // A free planned table needs no dialog, and T_1 stays as it was planned.
        if (w.occupancy.isFree(plannedNo)) {
            table = plannedNo;
            marker = QString::number(plannedNo);
        } else {
            // table stays 0 after this notice, so the call goes on to the choice by hand below.
            prompts_.notify({QStringLiteral("Zeitplan-Tisch %1 belegt !\n\nHandauswahl "
                                            "erforderlich !")
                                 .arg(plannedNo),
                             {},
                             0});
        }
    }
    if (table == 0) {
        const auto chosen = prompts_.chooseTable(
            w.occupancy.freeTables(), inPlan ? std::optional<int>(plannedNo) : std::nullopt, place);
        // The answer is checked again against the occupancy. No choice, a number of 0 or less or a
        // taken table ends the call with nothing changed.
        if (!chosen || *chosen <= 0 || !w.occupancy.isFree(*chosen)) return {};
        table = *chosen;
        marker = Occupancy::tischText(table);
        w.bracket.setText(mr, "T_1", marker);
    }

    // The clock is read once, so the occupancy entry and the bracket row carry the same call time.
    const QDateTime now = clock_();
    TableEntry e;
    e.player1 = w.name(p, m.match.upper);
    e.number1 = w.number(p, m.match.upper);
    e.player2 = w.name(p, m.match.lower);
    e.number2 = w.number(p, m.match.lower);
    e.feldname = QString::fromStdString(m.clicked.padded()).trimmed();
    e.d1 = QString(QChar::fromLatin1(p.def->d1));
    e.d2 = QString::fromLatin1(p.def->d2.data(), qsizetype(p.def->d2.size()));
    e.calledAt = now;
    // feld816 is filled for the main/consolation systems, whose shared occupancy table also needs
    // d0 to tell the entries apart. The remark comes from the row of the lower slot.
    if (!t_.feld816.isEmpty()) {
        e.d0 = p.d0;
        e.bemerkung = w.bracket.trimmed(p.tableRow(m.match.lowerRow()), "Bemerkung");
        e.feld816 = t_.feld816;
    }
    // The table is taken before the bracket is marked; if take refuses, no match is left called
    // without a table.
    if (!w.occupancy.take(table, e)) return {};
    w.occupancyChanged = true;

    w.setParticipants(m, kCalled);
    // While the match is at its table, Gew holds the call marker and G_Nr1 is 0, so correctResult
    // does not mistake the marker for a winner.
    w.bracket.setText(mr, "Gew", kCallMarker + u' ' + marker);
    w.bracket.setInteger(mr, "G_Nr1", 0);
    w.bracket.setText(mr, "R1", QStringLiteral(" "));
    w.bracket.setDateTime(mr, "Aufruf_am", now);
    w.bracket.setText(mr, "Z_1", now.toString(QStringLiteral("hhmm")));
    OpResult r;
    r.bracketChanged = true;
    return commit(w, r);
}

OpResult Engine::takeBack(const MatchRef& m) {
    Work w(L_, t_, Work::Change);
    if (w.readiness(m) != Readiness::Called) return {};
    w.uncall(m, keepPlan());
    // Empties the list of cancelled matches before commit, so a plain take-back passes none on.
    w.voided.clear();
    OpResult r;
    r.bracketChanged = true;
    return commit(w, r);
}

OpResult Engine::enterResult(const MatchRef& m) {
    Work w(L_, t_, Work::Change);
    const Readiness rd = w.readiness(m);
    if (rd == Readiness::Decided) return changeWinner(m);
    // A result without a call needs both switches off. Where the system's rules require calls,
    // setCallsRequired(false) changes nothing; where they do not, as in the 16-player layout, the
    // setting decides.
    const bool callsOff = !L_.rules.callRequired && !callsRequired_;
    if (rd == Readiness::Ready && !callsOff) {
        prompts_.notify({kCallFirst, {}, 1000});
        return {};
    }
    if (rd != Readiness::Called && rd != Readiness::Ready) return {};

    const auto score = prompts_.askScore(scoreRequest(w, m, winningGames()));
    if (!score) return {};

    // A match entered straight from Ready holds no table. For a called one the table is given back
    // while Gew still has the call marker, which recordWinner then overwrites.
    if (rd == Readiness::Called) w.releaseTable(m);
    recordWinner(w, L_.rules, m, *score);
    w.setParticipants(m, kPlayed);
    // Runs on the same working copy, so the result and the byes that follow from it go live in one
    // commit.
    if (L_.rules.autoByesAfterResult) w.autoByesAfterResult(m.part);
    OpResult r;
    r.bracketChanged = true;
    return commit(w, r);
}

// Finds the list by carrying out the releases on a working copy that is never committed. The slots
// released here must match those in changeWinner, or the question would name other matches than
// the ones cancelled.
std::vector<VoidEntry> Engine::planChangeOfWinner(const MatchRef& m) const {
    Work w(L_, t_, Work::Change);
    w.releaseSlot(m.part, m.match.winner, keepPlan());
    const int loser = w.loserOf(m);
    if (m.match.route && loser > 0 && w.number(m.part, m.match.route->to) == loser)
        w.releaseSlot(m.part, m.match.route->to, keepPlan());
    return w.voided;
}

OpResult Engine::changeWinner(const MatchRef& m) {
    Work w(L_, t_, Work::Change);
    const PartitionRef& p = m.part;
    // The state alone is not enough: a pair decided by a bye is also marked kPlayed but lacks a
    // second player, and has no winner to change.
    auto played = [&](SlotName s) { return w.state(p, s) == kPlayed && w.holdsPlayer(p, s); };
    if (!played(m.match.upper)) {
        prompts_.notify({kBothPlayed, {}, 1000});
        return {};
    }
    if (!played(m.match.lower)) return {};

    const int mr = w.matchRow(m);
    const int oldWinner = int(w.bracket.intOr0(mr, "G_Nr1"));
    ScoreRequest q = scoreRequest(w, m, winningGames());
    q.oldResult = w.bracket.trimmed(mr, "Ergebnis");
    q.oldWinnerNumber = oldWinner;
    const auto score = prompts_.askScore(q);
    if (!score) return {};

    const SlotName win = score->winner == Winner::A ? m.match.upper : m.match.lower;
    OpResult r;
    r.bracketChanged = true;
    // With the same winner, the matches that followed still stand, so the score text is replaced
    // without asking.
    if (w.number(p, win) == oldWinner) {
        w.bracket.setText(mr, "Ergebnis", score->text);
        return commit(w, r);
    }

    // The plan starts from the live tables. Nothing has been written to w on this path yet, so
    // both begin from the same state.
    const auto plan = planChangeOfWinner(m);
    if (!plan.empty()) {
        const Question ask{kChangeCancels + QStringLiteral("\n\nStorniert werden: ") +
                               voidList(plan) + QStringLiteral("\n\n") + kOkOrCancel,
                           QStringLiteral("ACHTUNG:"), false, true};
        if (!prompts_.confirm(ask)) return {};
    }
    const int oldLoser = w.loserOf(m);
    w.releaseSlot(p, m.match.winner, keepPlan());
    // The route target is released only while it still holds this loser, compared by number;
    // another occupant stays.
    if (m.match.route && oldLoser > 0 && w.number(p, m.match.route->to) == oldLoser)
        w.releaseSlot(p, m.match.route->to, keepPlan());
    // No automatic byes here: a bye that the change makes due comes with the next winner
    // entry of the draw (or by hand), as after any other step that is not a result.
    recordWinner(w, L_.rules, m, *score);
    return commit(w, r);
}

OpResult Engine::correctResult(const PartitionRef& p, int matchRow) {
    Work w(L_, t_, Work::Change);
    // matchRow counts within the partition, from 1 to partitionRows; tableRow turns it into a row
    // of the whole file.
    if (matchRow < 1 || matchRow > L_.partitionRows) return {};
    const int mr = p.tableRow(matchRow);
    const QString gew = w.bracket.trimmed(mr, "Gew");
    if (w.bracket.intOr0(mr, "G_Nr1") <= 0 || gew.isEmpty() || gew.startsWith(kCallMarker)) {
        OpResult r;
        r.refusal = QStringLiteral("Dieses Spiel hat noch keinen Gewinner !");
        return r;
    }
    const auto text = prompts_.askCorrection(w.bracket.trimmed(mr, "Ergebnis"), winningGames());
    if (!text) return {};
    // Winner, number and following matches stay untouched, so no cancelling is needed.
    w.bracket.setText(mr, "Ergebnis", *text);
    OpResult r;
    r.bracketChanged = true;
    return commit(w, r);
}

}  // namespace knockout::engine
