/*
 * Registers collective groups in the tt_ausw table and rebuilds their joint game list. The list is
 * built from the source groups' own tables at the time of the call, so the copies in the
 * collective table serve only to name the groups and their order.
 */
#include "groups/collective_groups.h"

#include <QSet>

#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/session.h"

namespace groups {

bool isCollectiveGroup(const QString& code) {
    return code.startsWith(QLatin1String("___"));
}

void registerCollectiveGroup(const store::WorkFolder& work, const QString& code, int winningGames) {
    const QString name = QLatin1String(tables::kTtAusw);
    store::Table ausw = work.tableExists(name)
                            ? store::Table::load(work.find(store::WorkFolder::tableFileName(name)))
                            : store::Table::create(work.tablePath(name), tables::ttAusw());
    int row = -1;
    // The code is padded or cut to four characters before comparing, so "A" matches a stored "A"
    // with three blanks; the first undeleted match wins.
    for (int r = 0; r < ausw.recordCount() && row < 0; ++r)
        if (!ausw.isDeleted(r) && ausw.text(r, "gruppe") == code.leftJustified(4, u' ', true))
            row = r;
    // A row of the code that is there already keeps its other fields.
    if (row < 0) {
        row = ausw.appendBlank();
        ausw.setLogical(row, "add", false);
        ausw.setInteger(row, "gr_sys", 0);
    }
    ausw.setText(row, "gruppe", code);
    ausw.setLogical(row, "gr_sp", true);
    ausw.setInteger(row, "t2_5satz", winningGames);
    ausw.save();
}

store::Table& collectGameList(store::Session& session, const QString& code, const QString& alias) {
    const store::WorkFolder& work = session.folder();
    const QString own = code.trimmed();
    session.close(alias);
    store::Table collective = store::Table::load(work.find(store::WorkFolder::tableFileName(own)));
    store::Table& list =
        session.create(QLatin1String(kCollectiveGameListTable), tables::gameTable(), alias);
    for (int r = 0; r < collective.recordCount(); ++r) {
        // A locked row drops its whole group from the list, unless another row names it too.
        if (collective.isDeleted(r) || collective.isTrue(r, "sperr")) continue;
        const QString source = shell::fileSafeGroup(collective.text(r, "gruppe"));
        if (source.isEmpty() || !work.tableExists(source)) continue;
        const store::Table games =
            store::Table::load(work.find(store::WorkFolder::tableFileName(source)));
        // Locked games are copied as well; only deleted ones stay behind.
        list.appendFrom(games, [](const store::Table& t, int row) { return !t.isDeleted(row); });
    }
    list.save();
    return list;
}

}  // namespace groups
