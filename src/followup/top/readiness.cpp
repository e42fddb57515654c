/*
 * Decides from the page state alone whether a stage may be built. The rule sits once in
 * stageReady; the button functions only bind it to a system and a stage index, counted from 0 in
 * the order of that system's stages.
 */
#include "followup/top/readiness.h"

namespace followup {

bool stageReady(const SystemDef& system, int stage, const PageState& page) {
    if (page.building) return false;
    const StageDef& s = system.stages[stage];
    for (int slot : s.sources) {
        // A slot whose definition has no mark cannot hold the stage back. For example, with two
        // sources of which only the second has a mark, that second tick alone decides.
        if (system.groupSlots[slot].mark && !page.mark(slot)) return false;
    }
    for (int slot : s.targets) {
        // Only the presence of a name is tested here; whether it may name a group is checked when
        // the stage is planned.
        if (page.box(slot).trimmed().isEmpty()) return false;
    }
    return true;
}

bool t24_e_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top24), 0, page);
}
bool t24_p_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top24), 1, page);
}
bool t24ges_e_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top24Gesamt), 0, page);
}
bool t24ges_p_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top24Gesamt), 1, page);
}
bool t16_z_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top16Spezial), 0, page);
}
bool t16_e_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top16Spezial), 1, page);
}
bool t16_p_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top16Spezial), 2, page);
}
bool t16_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top16_8_8), 0, page);
}
bool t16_484_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top16_4_8_4), 0, page);
}
bool t12_button(const PageState& page) {
    return stageReady(systemDef(TopSystem::Top12_6_6), 0, page);
}

}  // namespace followup
