/*
 * Each function runs one stage of a fixed TOP system: it fetches the system's definition and hands
 * it to runStage with a stage index, the page and the context, returning the outcome unchanged.
 * Nothing is checked or kept here. The index counts the system's stages from 0, so reordering them
 * in the table means changing the numbers here too.
 */
#include "followup/top/top_builders.h"

namespace followup {

StageOutcome t24e_erzeugen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top24), 0, page, ctx);
}
StageOutcome t24p_erzeugen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top24), 1, page, ctx);
}
StageOutcome t24ges_e_erzeugen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top24Gesamt), 0, page, ctx);
}
StageOutcome t24ges_p_erzeugen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top24Gesamt), 1, page, ctx);
}
StageOutcome t16z_erstellen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top16Spezial), 0, page, ctx);
}
StageOutcome t16e_erstellen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top16Spezial), 1, page, ctx);
}
StageOutcome t16p_erstellen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top16Spezial), 2, page, ctx);
}

StageOutcome t24_4er_erstellen(const PageState& page, TopContext& ctx) {
    return runStage(systemDef(TopSystem::Top24B_17_24), 0, page, ctx);
}

}  // namespace followup
