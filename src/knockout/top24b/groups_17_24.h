#pragma once

#include <QString>
#include <array>
#include <utility>

#include "followup/top/stage_engine.h"
#include "followup/top/top_context.h"

// "vom  5. / 6. Platz jeweils  4er Gruppen erstellen !" of the Top24 variant B seeding panel:
// the 5th and 6th of the shown sex's groups A-D become the groups for places 17-20 and 21-24.
namespace knockout::top24b {

// The codes the panel proposes: "H_17" and "H_21", or "D_17" and "D_21".
std::pair<QString, QString> defaultGroupCodes(bool women);

// picks: the saved groups A-D of the shown sex; e, f: the two codes as typed. The class of the
// place offsets is the age class of group A's first player (of the first group named).
followup::StageOutcome t24_4er_erstellen(const std::array<QString, 4>& picks, const QString& e,
                                         const QString& f, followup::TopContext& ctx);

}  // namespace knockout::top24b
