#include "knockout/top24b/groups_17_24.h"

#include "followup/top/top_builders.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace knockout::top24b {

namespace {

// The age class of the first participant of the first named group; empty when none is found.
QString classOf(const store::WorkFolder& work, const std::array<QString, 4>& picks) {
    const QString name = QStringLiteral("tt_alle");
    if (!work.tableExists(name)) return {};
    try {
        const store::Table t = store::Table::load(work.tablePath(name));
        for (const QString& pick : picks) {
            const QString code = pick.trimmed();
            if (code.isEmpty()) continue;
            for (int r = 0; r < t.recordCount(); ++r)
                if (!t.isDeleted(r) && t.text(r, "gruppe").trimmed() == code)
                    return t.trimmed(r, "ak").trimmed();
        }
    } catch (const store::StoreError&) {
        // The build reads the table again and tells what is wrong with it.
    }
    return {};
}

}  // namespace

std::pair<QString, QString> defaultGroupCodes(bool women) {
    return women ? std::pair{QStringLiteral("D_17"), QStringLiteral("D_21")}
                 : std::pair{QStringLiteral("H_17"), QStringLiteral("H_21")};
}

followup::StageOutcome t24_4er_erstellen(const std::array<QString, 4>& picks, const QString& e,
                                         const QString& f, followup::TopContext& ctx) {
    followup::PageState page =
        followup::PageState::of(followup::systemDef(followup::TopSystem::Top24B_17_24));
    for (int i = 0; i < 4; ++i) page.boxes[std::size_t(i)] = picks[std::size_t(i)];
    page.boxes[4] = e;
    page.boxes[5] = f;
    page.klasse = classOf(ctx.work, picks);
    return followup::t24_4er_erstellen(page, ctx);
}

}  // namespace knockout::top24b
