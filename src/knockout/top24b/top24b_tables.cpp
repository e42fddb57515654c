/*
 * Creates, resets and removes the work tables that surround the bracket while the window opens,
 * draws, clears and closes. Most steps work on files: a table is loaded or built, changed in
 * memory and saved whole. The session comes in where a table has to stay open for the window.
 * Store errors are handled in three ways: the opening and clearing steps turn them into a message,
 * buildDraw() passes them on, and prunePlayerList() drops them.
 */
#include "knockout/top24b/top24b_tables.h"

#include <QFile>
#include <QSet>

#include "knockout/common/draw_removal.h"
#include "knockout/common/special_picks.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/top24_zettel.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24b {

namespace {

constexpr auto kPickKind = u"TOP24-KO";

platform::Outcome storeFailure(const store::StoreError& e) {
    return platform::refused(
        platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
}

bool isPick(const store::Table& t, int r) {
    return t.trimmed(r, "turnierart").trimmed() == kPickKind;
}

QString pathOf(const store::WorkFolder& work, const char* name) {
    return work.tablePath(QLatin1String(name));
}

}  // namespace

const store::Layout& top24TischRecord() {
    return engine::top24TischRecord();
}

const store::Layout& top24PlaetzeFirstRecord() {
    // The fields of the Top48 list: it is re-created wider by the first places press.
    return engine::top48PlaetzeRecord();
}

store::Table blankTop24Tisch(const QString& path) {
    store::Table t(path, top24TischRecord());
    // Numbers are padded to two characters, so table 7 is stored as " 7" and table 24 as "24".
    for (int n = 1; n <= kTop24Tables; ++n)
        t.setText(t.appendBlank(), "Tisch", QString::number(n).rightJustified(2, u' '));
    return t;
}

store::Table firstTop24Plaetze(const QString& path) {
    store::Table t(path, top24PlaetzeFirstRecord());
    for (const bool fem : {false, true}) {
        for (int place = 1; place <= 16; ++place) {
            // The row follows from the place: place 1 is row 0 for the men and row 16 for the
            // women.
            const int r = t.appendBlank();
            t.setInteger(r, "Platz", place);
            t.setLogical(r, "fem", fem);
        }
    }
    return t;
}

SavedPicks readSavedPicks(const store::WorkFolder& work) {
    SavedPicks picks;
    const QString name = QLatin1String(tables::kSpezialTt);
    if (!work.tableExists(name)) return picks;
    const store::Table t = store::Table::load(work.tablePath(name));
    for (int j = 0; j < 2; ++j) {
        for (int k = 1; k <= 4; ++k) {
            for (int r = 0; r < t.recordCount(); ++r) {
                // Rows marked as deleted stay in a DBF file until it is packed, so they have to be
                // passed over here.
                if (t.isDeleted(r) || !isPick(t, r)) continue;
                if (t.isTrue(r, "fem") != (j == 1) || t.intOr0(r, "zusatz") != k) continue;
                // A record with fem true and zusatz 3 goes to picks[1][2]; the break keeps the
                // first match and ignores later ones.
                picks[std::size_t(j)][std::size_t(k - 1)] = t.trimmed(r, "vorrunde").trimmed();
                break;
            }
        }
    }
    return picks;
}

void savePick(const store::WorkFolder& work, bool women, int k, const QString& group) {
    saveSpecialPick(work, QStringLiteral("TOP24-KO"), women, k, group);
}

platform::Outcome prepareOpening(const store::WorkFolder& work) {
    try {
        // An existing places list is kept with its contents, while the next two tables are saved
        // over whatever their files held.
        if (!work.tableExists(QLatin1String(kTop24Plaetze)))
            firstTop24Plaetze(pathOf(work, kTop24Plaetze)).save();
        blankTop24Tisch(pathOf(work, kTop24Tisch)).save();
        store::Table(pathOf(work, output::kTop24Zettel), output::top24ZettelRecord()).save();
    } catch (const store::StoreError& e) {
        return storeFailure(e);
    }
    return {};
}

platform::Outcome openDraw(store::Session& session, SavedPicks& picks) {
    const store::WorkFolder& work = session.folder();
    try {
        if (!work.tableExists(QLatin1String(kTop24Ko))) return {};
        picks = readSavedPicks(work);
        // The table built here is never saved; it just lends its layout for the comparison.
        const store::Layout current = engine::buildTop24bTable(QString()).layout();
        // A DBF header grows with the number of fields, so one shorter than the current layout
        // needs marks an older table. Its rows are not carried over, but the picks have already
        // been read from their own table. A header of equal or greater size is accepted as it is.
        if (store::Table::load(pathOf(work, kTop24Ko)).headerSize() <
            store::Table::headerSize(current.size()))
            store::Table(pathOf(work, kTop24Ko), current).save();
        session.open(QLatin1String(kTop24Ko));
    } catch (const store::StoreError& e) {
        return storeFailure(e);
    }
    return {};
}

void buildDraw(store::Session& session) {
    // The files below are replaced on disk, so the session must not go on holding tables with the
    // old contents.
    session.closeAll();
    const store::WorkFolder& work = session.folder();
    engine::buildTop24bTable(pathOf(work, kTop24Ko)).save();
    store::Table(pathOf(work, kTop24Spieler), engine::playerListRecord()).save();
    store::Table(pathOf(work, output::kTop24Zettel), output::top24ZettelRecord()).save();
    // An existing occupancy table keeps its rows and loses just its calls; a missing one starts
    // with 24 free tables.
    store::Table tisch = work.tableExists(QLatin1String(kTop24Tisch))
                             ? store::Table::load(pathOf(work, kTop24Tisch))
                             : blankTop24Tisch(pathOf(work, kTop24Tisch));
    engine::clearOccupancy(tisch);
    tisch.save();
    if (work.tableExists(QLatin1String(kTop24Plaetze))) {
        store::Table places = store::Table::load(pathOf(work, kTop24Plaetze));
        // Only the names are blanked, so each row keeps its place and sex and the list can be
        // filled again.
        for (int r = 0; r < places.recordCount(); ++r)
            for (const char* f : {"Name_a", "Verein_a", "Bezirk_a"}) places.setBlank(r, f);
        places.save();
    }
    // Opened after all the saves, so that the session sees the new contents.
    session.open(QLatin1String(kTop24Ko));
    session.open(QLatin1String(kTop24Spieler));
    session.open(QLatin1String(kTop24Tisch));
}

platform::Outcome clearDraws(store::Session& session, const QString& displayDir) {
    const store::WorkFolder& work = session.folder();
    try {
        // Both sexes' saved picks go with the draws.
        const QString spezial = QLatin1String(tables::kSpezialTt);
        if (work.tableExists(spezial)) {
            store::Table t = store::Table::load(work.tablePath(spezial));
            // Picks of other tournament kinds in this shared table stay. Rows are only marked in
            // the loop and dropped by pack() afterwards, so the row numbers do not shift while it
            // runs.
            for (int r = 0; r < t.recordCount(); ++r)
                if (isPick(t, r)) t.setDeleted(r, true);
            t.pack();
            t.save();
        }
        // No match stands at a table any more: the tables it held are free.
        const QString alias = store::Session::aliasOf(QLatin1String(kTop24Tisch));
        if (!session.isOpen(alias)) {
            if (!work.tableExists(QLatin1String(kTop24Tisch)))
                blankTop24Tisch(pathOf(work, kTop24Tisch)).save();
            session.open(QLatin1String(kTop24Tisch));
        }
        // The occupancy is changed through the session's own table and not through a second copy
        // from disk, so the open table and the file agree.
        store::Table& o = session.get(alias);
        engine::clearOccupancy(o);
        o.save();
    } catch (const store::StoreError& e) {
        return storeFailure(e);
    }
    // Reached only after the picks and the occupancy are saved, since a store error above has
    // already returned.
    removeDrawTables(session, displayDir, {kTop24Ko, kTop24Spieler});
    return {};
}

void prunePlayerList(const store::WorkFolder& work) {
    const QString spieler = QLatin1String(kTop24Spieler);
    if (!work.tableExists(spieler)) return;
    try {
        if (!work.tableExists(QLatin1String(kTop24Ko))) {
            QFile::remove(work.tablePath(spieler));
            return;
        }
        const store::Table b = store::Table::load(pathOf(work, kTop24Ko));
        store::Table list = store::Table::load(work.tablePath(spieler));
        QSet<int> seated;
        // The number must be above 0: otherwise an empty start slot would put 0 into the set and
        // keep list records without a number.
        for (int r = 0; r < b.recordCount(); ++r)
            if (b.intOr0(r, "D_3") == 1 && b.intOr0(r, "Lfd_nr") > 0)
                seated.insert(int(b.intOr0(r, "Lfd_nr")));
        // With players 3 and 7 seated, a list of 3, 5 and 7 loses 5. A bracket without rows
        // empties the list.
        for (int r = 0; r < list.recordCount(); ++r)
            if (b.recordCount() == 0 || !seated.contains(int(list.intOr0(r, "LfdNr"))))
                list.setDeleted(r, true);
        list.pack();
        list.save();
    } catch (const store::StoreError&) {
        // The list is tidied at the next closing.
    }
}

}  // namespace knockout::top24b
