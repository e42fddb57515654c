/*
 * Brings the eight-player tables up to date and clears away what belongs to disciplines no longer
 * in the bracket. The closing reads the live disciplines from the bracket once and passes them to
 * the definitions and then to the participants. Both work on the files directly, by loading,
 * marking, packing and saving.
 */
#include "knockout/eight/eight_tables.h"

#include <QFile>
#include <set>

#include "knockout/common/main_consolation_tables.h"
#include "knockout/common/player_tables.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace knockout::eight {

namespace {

const QString kRuvDef = QStringLiteral("Ruv_Def");

// The discipline of an eight-player definition "H01".."T50"; 0 for any other code.
int eightCode(const QString& disz) {
    // "H07" gives 7 and "T50" gives 50, while "H51" gives 0 and is thereby left alone by the
    // clearing.
    const QString t = disz.trimmed();
    if (t.size() != 3 || (t[0] != u'H' && t[0] != u'T')) return 0;
    bool ok = false;
    const int n = t.right(2).toInt(&ok);
    return ok && n >= 1 && n <= 50 ? n : 0;
}

void tidyDefinitions(const store::WorkFolder& work, const std::set<int>& live, bool noRows) {
    if (!work.tableExists(kRuvDef)) return;
    store::Table def = store::Table::load(work.tablePath(kRuvDef));
    for (int r = 0; r < def.recordCount(); ++r) {
        const int n = eightCode(def.trimmed(r, "Disz"));
        // A dead code is blanked first, and the next line then marks every row with a blank code,
        // including those that were blank before. With only discipline 1 live, "H02" goes and
        // "H01" stays.
        if (n > 0 && (noRows || !live.contains(n))) def.setText(r, "Disz", {});
        if (def.trimmed(r, "Disz").trimmed().isEmpty()) def.setDeleted(r, true);
    }
    def.pack();
    def.save();
}

void tidyPlayers(const store::WorkFolder& work, const std::set<int>& live, bool noRows) {
    const QString name = QLatin1String(kTlnHpt8Tro8);
    if (!work.tableExists(name)) return;
    // With no bracket rows no participant can belong to a draw, so the whole file is removed
    // instead of being emptied.
    if (noRows) {
        QFile::remove(work.tablePath(name));
        return;
    }
    store::Table t = store::Table::load(work.tablePath(name));
    for (int r = 0; r < t.recordCount(); ++r) {
        // The discipline read as a number: "1" and " 1" are the same discipline.
        const int n = t.trimmed(r, "Disz").trimmed().toInt();
        // A discipline that does not read as a positive number is marked as well.
        if (n <= 0 || !live.contains(n)) t.setDeleted(r, true);
    }
    t.pack();
    t.save();
}

}  // namespace

void upgradeBracket(const store::WorkFolder& work) {
    // An old table held a single discipline.
    upgradeBracketTable(work, QLatin1String(kKoHpt8Tro8), [](store::Table& fresh) {
        for (int r = 0; r < fresh.recordCount(); ++r) fresh.setInteger(r, "D_0", 1);
    });
}

void tidyPlayers(const store::WorkFolder& work) {
    tidyPlayerTable(work, QLatin1String(kTlnHpt8Tro8), tlnHpt8Tro8Record());
}

void tidyOnClosing(const store::WorkFolder& work) {
    // A missing bracket table leaves everything as it is; only a table that exists but has no rows
    // counts as empty and clears all.
    if (!work.tableExists(QLatin1String(kKoHpt8Tro8))) return;
    const store::Table bracket = store::Table::load(work.tablePath(QLatin1String(kKoHpt8Tro8)));
    const std::set<int> live = liveDisciplines(bracket);
    const bool noRows = bracket.recordCount() == 0;
    tidyDefinitions(work, live, noRows);
    tidyPlayers(work, live, noRows);
}

}  // namespace knockout::eight
