/*
 * Builds the final groups of the three two-group systems and carries earlier results into them.
 * The builders run stage 0, and the other functions read that same stage's sources and targets.
 * They turn slot numbers into codes through topCode, so they depend on what the page's boxes hold
 * at the time of the call.
 */
#include "followup/top/two_group_builders.h"

#include "followup/top/carry_over.h"
#include "followup/top/group_code_gate.h"

namespace followup {

StageOutcome t16_erstellen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top16_8_8), 0, page, ctx);
}
StageOutcome t16_484_erstellen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top16_4_8_4), 0, page, ctx);
}
StageOutcome t12_erstellen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top12_6_6), 0, page, ctx);
}

// An unnamed box yields an empty string rather than no entry, so index i still belongs to target
// i.
QStringList finalGroupCodes(const SystemDef& system, const PageState& page) {
    QStringList codes;
    for (int slot : system.stages[0].targets) {
        const TopCode c = topCode(page.box(slot));
        codes << (c.named() ? c.trimmed() : QString());
    }
    return codes;
}

bool anyFinalGameTable(const SystemDef& system, const PageState& page,
                       const store::WorkFolder& work) {
    for (const QString& code : finalGroupCodes(system, page)) {
        if (!code.isEmpty() && work.tableExists(code)) return true;
    }
    return false;
}

std::vector<platform::Message> carryOverFinalGroups(const SystemDef& system, const PageState& page,
                                                    TopContext& ctx) {
    const StageDef& stage = system.stages[0];
    QStringList preliminaries;
    for (int slot : stage.sources) {
        const TopCode c = topCode(page.box(slot));
        // An unnamed preliminary box is left out without a message.
        if (c.named()) preliminaries << c.trimmed();
    }
    std::vector<platform::Message> messages;
    for (int slot : stage.targets) {
        const TopCode c = topCode(page.box(slot));
        // Tested before named(), so a refused name is reported and not mistaken for an empty box;
        // the remaining groups are still handled.
        if (!c.accepted()) {
            messages.push_back(topCodeRefusal(QString::fromUtf8(system.groupSlots[slot].label), c));
            continue;
        }
        if (!c.named()) continue;
        platform::Outcome carried =
            carryIntoGroup(ctx.work, c.trimmed(), preliminaries, ctx.displayDir);
        for (platform::Message& m : carried.messages) messages.push_back(std::move(m));
    }
    return messages;
}

}  // namespace followup
