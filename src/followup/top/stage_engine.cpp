/*
 * Turns the standings of source groups into seats in new groups, and builds those groups.
 * planStage fills a StagePlan with codes, seats, schedule and overwrite questions; applyStage
 * carries it out with the operator's answers; runStage joins the two and shows the messages. The
 * lists of the plan are tied together by index: sources and counts follow the stage's sources,
 * targets and questions its targets, so an entry that is not used stays as a placeholder and is
 * not dropped. A helper that must stop the stage sets plan.refused and returns false, and its
 * caller returns the plan at once.
 */
#include "followup/top/stage_engine.h"

#include "followup/top/group_code_gate.h"
#include "followup/top/place_offsets.h"
#include "followup/top/placement.h"
#include "groups/group_members.h"
#include "groups/group_registration.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace followup {
namespace {

const QString kAchtung = QStringLiteral("ACHTUNG:");

platform::Message stop(const QString& text) {
    return platform::toTell(text, kAchtung, platform::Icon::Stop);
}

QString label(const SystemDef& system, int slot) {
    return QString::fromUtf8(system.groupSlots[slot].label);
}

// Takes the plan by value and hands it back, so callers move their plan in and assign or return
// the result. Messages gathered before the refusal stay in front of the reason.
StagePlan refuse(StagePlan plan, platform::Message why) {
    plan.refused = true;
    plan.messages.push_back(std::move(why));
    return plan;
}

// ---- phase 0: the codes --------------------------------------------------------------------

bool gateCodes(const SystemDef& system, const StageDef& stage, const PageState& page,
               StagePlan& plan) {
    for (int slot : stage.sources) {
        const QString text = page.box(slot);
        TopCode c = topCode(text);
        if (!c.accepted()) {
            plan = refuse(std::move(plan), topCodeRefusal(label(system, slot), c));
            return false;
        }
        // An unnamed source is accepted and stored as an empty code. That keeps the index equal to
        // the position in stage.sources, which the map rows refer to; sourceTaken skips it later.
        plan.sources.push_back(c.code);
    }
    for (std::size_t j = 0; j < stage.targets.size(); ++j) {
        const int slot = stage.targets[j];
        const TopCode c = topCode(page.box(slot));
        if (!c.accepted()) {
            plan = refuse(std::move(plan), topCodeRefusal(label(system, slot), c));
            return false;
        }
        if (c.code.isEmpty()) {
            plan = refuse(std::move(plan), missingCodeMessage(label(system, slot)));
            return false;
        }
        // Only the targets already stored are compared, so each pair is met once and the message
        // names the earlier field first. For the third target, k runs over 0 and 1.
        for (std::size_t k = 0; k < j; ++k) {
            if (plan.targets[k] != c.code) continue;
            plan = refuse(
                std::move(plan),
                stop(QStringLiteral("Gruppenname: '%1'  doppelt vergeben  ('%2' und "
                                    "'%3') !\n\nJede neue Gruppe braucht einen "
                                    "eigenen Namen.")
                         .arg(c.trimmed(), label(system, stage.targets[k]), label(system, slot))));
            return false;
        }
        // A target that is also a source would have its rows freed and its group rebuilt while the
        // stage draws its players from it. Empty source codes cannot match, because an empty
        // target was refused above.
        for (std::size_t i = 0; i < plan.sources.size(); ++i) {
            if (plan.sources[i] != c.code) continue;
            plan = refuse(
                std::move(plan),
                stop(QStringLiteral("Gruppenname: '%1'  bei '%2' steht schon bei "
                                    "'%3':  aus dieser Gruppe nimmt die Runde ihre "
                                    "Spieler !\n\nBitte einen anderen Namen "
                                    "eintragen.")
                         .arg(c.trimmed(), label(system, slot), label(system, stage.sources[i]))));
            return false;
        }
        plan.targets.push_back(c.code);
    }
    return true;
}

// ---- phase 1: the places -------------------------------------------------------------------

bool sourceTaken(const StageDef& stage, const StagePlan& plan, std::size_t i) {
    if (plan.sources[i].isEmpty()) return false;
    switch (stage.rule) {
        case SourceRule::Paired:
        case SourceRule::TwoGroup:
            // Source i feeds target i here, so it is read only if that target is named. A source
            // beyond the last target has no partner and needs just its own code.
            return i >= plan.targets.size() || !plan.targets[i].isEmpty();
        case SourceRule::Letter:
            // Under this rule a source may feed several targets, so one unnamed target rules it
            // out.
            for (const QString& t : plan.targets) {
                if (t.isEmpty()) return false;
            }
            return true;
        case SourceRule::Own:
            return true;
    }
    return true;
}

void seat(const StageDef& stage, StagePlan& plan, int source, const StandingsPlace& q) {
    for (const AssignDef& a : stage.map) {
        // The match is on the place stored in the standings row, not on its index in the list. A
        // place can fill several seats if the map names it more than once, and a place without a
        // map row gives none. The stored pointer leads into stage.map, so the system definition
        // must outlive the plan.
        if (a.source != source || a.place != q.place) continue;
        plan.seats.push_back({a.target, QString::fromLatin1(a.pos), q, &a});
    }
}

void planPlaces(const StageDef& stage, StagePlan& plan, int source,
                const std::vector<StandingsPlace>& places) {
    const int n = static_cast<int>(places.size());
    const int m = stage.places;
    const QString& code = plan.sources[source];
    if (stage.shortage == ShortageFamily::Top24B) {
        // Two or more players short means nobody from this group is seated. With m = 4, two
        // players give only the message, three are all seated and the message about missing
        // players follows, and of six the first four are seated without a message.
        if (n <= m - 2) {
            plan.messages.push_back(
                platform::toTell((source == 1 ? QStringLiteral("Zu wenig Spieler für die Gruppe: ")
                                              : QStringLiteral("Zu wenig Spieler in Gruppe: ")) +
                                 code.trimmed()));
            return;
        }
        for (int p = 0; p < std::min(n, m); ++p) seat(stage, plan, source, places[p]);
        if (n < m) {
            plan.messages.push_back(platform::toTell(
                QStringLiteral("Keine %1 Spieler in Gruppe: ").arg(m) + code.trimmed()));
        }
        return;
    }
    for (int p = 0; p < m; ++p) {
        // The other systems seat whoever is there and report the shortage once. With m = 4 and two
        // players, places 0 and 1 are seated, then p = 2 adds the message and ends the loop; an
        // empty list gives the message alone.
        if (p >= n) {
            plan.messages.push_back(platform::toTell(shortageText(n, code)));
            return;
        }
        seat(stage, plan, source, places[p]);
    }
}

// A source without standings: its single player goes straight on; anyone else is named.
void planWithoutStandings(const StageDef& stage, StagePlan& plan, int source) {
    const QString& code = plan.sources[source];
    for (const SinglePlayerDef& single : stage.singlePlayers) {
        // The first entry for this source decides. One member is seated directly, several are
        // reported as players kept, and none falls through to the general message at the end, as
        // does a source without an entry. Needs plan.ttAlle to be loaded.
        if (single.source != source) continue;
        const std::vector<int> members = groups::groupMembers(*plan.ttAlle, code);
        if (members.size() == 1) {
            // The null map pointer marks a seat that does not come from standings, so the later
            // reordering of positions leaves it alone.
            plan.seats.push_back({single.target, QString::fromLatin1(single.pos),
                                  qualifierFromParticipant(*plan.ttAlle, members.front()),
                                  nullptr});
            return;
        }
        if (members.size() > 1) {
            plan.messages.push_back(platform::toTell(noStandingsPlayersKeptText(code)));
            return;
        }
        break;
    }
    plan.messages.push_back(platform::toTell(noStandingsText(code)));
}

bool planSources(const StageDef& stage, StagePlan& plan, TopContext& ctx) {
    // Starts with 0 for each source, so one that is skipped or has no standings still has a count
    // to compare. The group list object is handed to each evaluation of the loop.
    plan.counts.assign(plan.sources.size(), 0);
    GroupListRead groupList;
    for (std::size_t i = 0; i < plan.sources.size(); ++i) {
        if (!sourceTaken(stage, plan, i)) continue;
        const QString& code = plan.sources[i];
        // Results entered since the last evaluation reach the standings before they are read.
        Evaluation evaluated = ctx.marks.evaluate(ctx.work, code, &groupList);
        // Moved over before the failure is looked at, so that what the evaluation reported reaches
        // the operator even when the stage ends here.
        for (platform::Message& m : evaluated.messages) plan.messages.push_back(std::move(m));
        if (evaluated.failed) {
            plan.refused = true;
            return false;
        }
        std::optional<std::vector<StandingsPlace>> places;
        try {
            places = readPlaces(ctx.work, code);
        } catch (const store::StoreError& e) {
            plan = refuse(std::move(plan), stop(e.message()));
            return false;
        }
        if (!places) {
            planWithoutStandings(stage, plan, static_cast<int>(i));
            continue;
        }
        plan.counts[i] = static_cast<int>(places->size());
        // Only a standings table that exists but has no rows clears this flag; a source without a
        // table took the branch above. The flag later suppresses the closing words about delivery.
        if (places->empty()) plan.delivered = false;
        planPlaces(stage, plan, static_cast<int>(i), *places);
    }
    // The fuller second group keeps its players on the first seats of the reordered groups.
    if (plan.counts.size() >= 2 && plan.counts[1] > plan.counts[0]) {
        // Runs after the loop because it needs both counts and the finished seats. Counts of 4 and
        // 5 switch the seats whose map row has an alternative position; 5 and 5 change nothing,
        // since the comparison is strict.
        for (PlannedSeat& s : plan.seats) {
            if (s.from && s.from->posIfBLarger) s.pos = QString::fromLatin1(s.from->posIfBLarger);
        }
    }
    return true;
}

// ---- phase 3: tt_alle ----------------------------------------------------------------------

// Group and position of every row before the stage changed them.
struct Snapshot {
    // Rows are identified by number: those below count existed before the stage, those from count
    // on were appended by it. The snapshot is therefore usable only while the table keeps its row
    // order.
    int count = 0;
    std::vector<QString> gruppe, lfdnr;
};

Snapshot snapshot(const store::Table& t) {
    Snapshot s;
    s.count = t.recordCount();
    for (int r = 0; r < s.count; ++r) {
        s.gruppe.push_back(t.text(r, "gruppe"));
        s.lfdnr.push_back(t.text(r, "lfdnr"));
    }
    return s;
}

// Puts the rows of one target back as they were before the stage: its new members leave it
// (copies made for it are deleted), its old members return.
void revertTarget(store::Table& t, const Snapshot& s, const QString& code) {
    // Has to come before the second loop, which may append copies carrying this same code; run
    // afterwards, this would delete the returning members again.
    for (int r = s.count; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r) && store::exactEquals(t.text(r, "gruppe"), code)) t.setDeleted(r, true);
    }
    for (int r = 0; r < s.count; ++r) {
        const bool nowIn = store::exactEquals(t.text(r, "gruppe"), code);
        const bool wasIn = store::exactEquals(s.gruppe[r], code);
        // Restores both fields together, since a position has meaning only within its group. This
        // also covers an old member placed into the same group again, who gets his former position
        // back.
        if (nowIn) {
            t.setText(r, "gruppe", s.gruppe[r]);
            t.setText(r, "lfdnr", s.lfdnr[r]);
        } else if (wasIn && t.text(r, "gruppe").trimmed().isEmpty()) {
            t.setText(r, "gruppe", s.gruppe[r]);
            t.setText(r, "lfdnr", s.lfdnr[r]);
        } else if (wasIn) {
            // The row went to another group of this stage: the old member returns as a copy.
            const int copy = appendCopy(t, r);
            t.setText(copy, "gruppe", s.gruppe[r]);
            t.setText(copy, "lfdnr", s.lfdnr[r]);
        }
    }
}

// ---- phase 6: closing ----------------------------------------------------------------------

// How the stage's groups came out, for its closing words.
struct Tally {
    QStringList notWritten;  // trimmed codes of the groups the disk refused
    bool tooFew = false;     // a group had too few players (its own message said so)
};

Tally tally(const std::vector<TargetBuild>& builds) {
    Tally t;
    for (const TargetBuild& b : builds) {
        if (b.result == TargetResult::TooFew) t.tooFew = true;
        if (b.result == TargetResult::Failed)
            t.notWritten << QStringLiteral("'%1'").arg(b.code.trimmed());
    }
    return t;
}

// A group the disk refused has no message of its own (a refused group list is named once for
// all of them), so the groups are named here, and no text says they can now be used.
std::optional<platform::Message> closingMessage(const StageDef& stage, const StagePlan& plan,
                                                const Tally& t) {
    // Checked before the stage's own closing kind, so a write failure is announced even for a
    // stage that otherwise closes without words.
    if (!t.notWritten.isEmpty()) {
        return platform::toTell(
            QStringLiteral("Nicht erstellt (Schreibfehler):  ") + t.notWritten.join(u",  ") +
                QStringLiteral("\n\nBitte die Ursache beheben und die Gruppen neu erzeugen !"),
            QStringLiteral("FEHLER:"), platform::Icon::Stop);
    }
    switch (stage.closing) {
        case ClosingMessage::None:
            return std::nullopt;
        case ClosingMessage::PrintSheets:
            return platform::toTell(
                t.tooFew ? QStringLiteral("Bei Gruppen ohne Fehlermeldung können \n\n"
                                          "Schiri-Zettel und Spiele-Liste jetzt normal "
                                          "ausgedruckt werden !")
                         : QStringLiteral("Schiri-Zettel und Spiele-Liste können jetzt normal "
                                          "ausgedruckt werden !"),
                {}, platform::Icon::Exclamation);
        case ClosingMessage::Delivery:
            if (!plan.delivered) return std::nullopt;
            return platform::toTell(
                t.tooFew
                    ? QStringLiteral("Bei Gruppen ohne Fehlermeldung können \n\n"
                                     "die Vorrunden-Ergebnisse jetzt übernommen werden !")
                    : QStringLiteral("Die Vorrunden-Ergebnisse können jetzt übernommen werden !"),
                {}, platform::Icon::Exclamation);
    }
    return std::nullopt;
}

}  // namespace

StagePlan planStage(const SystemDef& system, int stageIndex, const PageState& page,
                    TopContext& ctx) {
    StagePlan plan;
    const StageDef& stage = system.stages[stageIndex];
    if (!gateCodes(system, stage, page, plan)) return plan;
    try {
        // Loaded before the sources are planned, because a source without standings looks up its
        // members here.
        plan.ttAlle = store::Table::load(ctx.work.tablePath(QLatin1String("tt_alle")));
    } catch (const store::StoreError& e) {
        return refuse(std::move(plan), stop(e.message()));
    }
    if (!planSources(stage, plan, ctx)) return plan;
    // One listing of the folder answers every question of the stage.
    const store::WorkFolder listed = ctx.work.listed();
    plan.schedule = chooseSchedule(listed, stage.schedule);
    // One entry per target, empty where there is nothing to ask. applyStage reads the same entry
    // by index to tell the build whether the question had come up.
    for (const QString& target : plan.targets)
        plan.questions.push_back(overwriteQuestion(listed, target));
    return plan;
}

StageOutcome applyStage(const SystemDef& system, int stageIndex, StagePlan& plan,
                        const std::vector<bool>& keep, const PageState& page, TopContext& ctx) {
    StageOutcome done;
    const StageDef& stage = system.stages[stageIndex];
    if (plan.refused || !plan.ttAlle) return done;
    // A missing answer counts as not kept, so a short or empty list means the remaining targets
    // are rebuilt.
    const auto kept = [&](std::size_t t) { return t < keep.size() && keep[t]; };

    // Read again: another screen may have changed the participants while the questions were open.
    try {
        plan.ttAlle = store::Table::load(ctx.work.tablePath(QLatin1String("tt_alle")));
    } catch (const store::StoreError& e) {
        done.messages.push_back(stop(e.message()));
        return done;
    }
    store::Table& ttAlle = *plan.ttAlle;
    // Must be taken before any group is released; afterwards the former members and their
    // positions could no longer be restored for a group that fails to build.
    const Snapshot before = snapshot(ttAlle);
    // All groups are freed before the first player is placed. Otherwise a player moving between
    // two targets of the stage could still be bound to his old row and would need a copy.
    for (std::size_t t = 0; t < plan.targets.size(); ++t) {
        if (!kept(t)) releaseGroup(ttAlle, plan.targets[t]);
    }
    Placer placer(ttAlle);
    for (const PlannedSeat& s : plan.seats) {
        // Seats are placed in plan order, and those meant for a kept group are dropped, so its
        // rows are not touched.
        if (!kept(s.target)) placer.place(s.who, plan.targets[s.target], s.pos);
    }
    try {
        if (ttAlle.isModified()) ttAlle.save();
    } catch (const store::StoreError& e) {
        done.messages.push_back(stop(e.message()));
        return done;
    }
    // Set only once the participants are saved. Each return above leaves it false, with no game
    // table built.
    done.run = true;

    // A stage may fix the number of winning games; 0 means that the page decides.
    const int winningGames = stage.winningGames ? stage.winningGames : page.winningGames();
    std::vector<TargetBuild>& builds = done.targets;
    // tt_alle as just saved, the schedule and the template serve every build of the stage.
    groups::GameTableSources sources(ctx.work, plan.schedule.file, &ttAlle);
    for (std::size_t t = 0; t < plan.targets.size(); ++t) {
        if (kept(t)) {
            // Kept groups are entered as well, so that the result has one entry per target in the
            // same order.
            TargetBuild k;
            k.code = plan.targets[t];
            k.result = TargetResult::Kept;
            builds.push_back(std::move(k));
            continue;
        }
        builds.push_back(buildGameTable(ctx.work, plan.targets[t], sources, ctx.displayDir,
                                        plan.questions[t].has_value()));
    }
    // One write of the group list for the whole stage.
    registerBuilt(ctx.work, builds, winningGames);
    bool reverted = false;
    // Only failed builds are undone; a group with too few players keeps its new members in
    // tt_alle. The changes are collected in the loaded table and saved once after the loop, and a
    // failure of that save is reported without ending the stage.
    for (const TargetBuild& b : builds) {
        if (b.result == TargetResult::Failed) {
            revertTarget(ttAlle, before, b.code);
            reverted = true;
        }
        for (const platform::Message& m : b.messages) done.messages.push_back(m);
    }
    if (reverted) {
        try {
            ttAlle.save();
        } catch (const store::StoreError& e) {
            done.messages.push_back(stop(e.message()));
        }
    }

    groups::copyGroupListToDisplay(ctx.work, ctx.displayDir);

    std::vector<PlaceOffset> offsets;
    for (const OffsetDef& o : stage.offsets) offsets.push_back({plan.targets[o.target], o.offset});
    if (!offsets.empty()) {
        platform::Outcome written =
            writePlaceOffsets(ctx.work, offsets, page.klasse, ctx.today, ctx.displayDir);
        for (platform::Message& m : written.messages) done.messages.push_back(std::move(m));
    }
    // Added last, so it is shown after the messages of the single groups and can refer to them.
    if (auto closing = closingMessage(stage, plan, tally(builds)))
        done.messages.push_back(*closing);
    return done;
}

StageOutcome runStage(const SystemDef& system, int stageIndex, const PageState& page,
                      TopContext& ctx) {
    StagePlan plan = planStage(system, stageIndex, page, ctx);
    // Shown before the refusal is tested, because the reason for a refusal is among these
    // messages.
    for (const platform::Message& m : plan.messages) ctx.messages.present(m);
    if (plan.refused) return {};
    std::vector<bool> keep(plan.targets.size(), false);
    // All questions are answered before applyStage changes anything. The schedule notice, if there
    // is one, precedes the question of each target. Any answer other than Yes keeps the existing
    // group, while a target without a question is built.
    for (std::size_t t = 0; t < plan.targets.size(); ++t) {
        if (plan.schedule.notice) ctx.messages.present(*plan.schedule.notice);
        if (plan.questions[t] && ctx.messages.present(*plan.questions[t]) != platform::Answer::Yes)
            keep[t] = true;
    }
    StageOutcome done = applyStage(system, stageIndex, plan, keep, page, ctx);
    for (const platform::Message& m : done.messages) ctx.messages.present(m);
    return done;
}

}  // namespace followup
