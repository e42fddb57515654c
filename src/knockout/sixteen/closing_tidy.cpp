/*
 * Removes the group definitions and participant rows whose discipline has no bracket row left.
 * tidyOnClosing reads the bracket once, takes from it the set of live numbers and whether it has
 * any records, and hands both to one helper for the definitions and one for the participant
 * tables. The helpers pass over a table that does not exist; otherwise they flag rows as deleted,
 * drop them with pack and save the file.
 */
#include "knockout/sixteen/closing_tidy.h"

#include <QFile>
#include <set>

#include "knockout/sixteen/sixteen_tables.h"
#include "store/dbf_table.h"

namespace knockout::sixteen {

namespace {

// The number in the last two characters of a code, or -1.
int codeNumber(const QString& disz) {
    const QString t = disz.trimmed();
    // Codes that are too short or do not end in a number give -1, which can never be above 50.
    if (t.size() < 2) return -1;
    bool ok = false;
    const int n = t.right(2).toInt(&ok);
    return ok ? n : -1;
}

void tidyDefinitions(const store::WorkFolder& work, const std::set<int>& live, bool noRows) {
    if (!work.tableExists(QLatin1String(kRuvDef))) return;
    store::Table def = store::Table::load(work.tablePath(QLatin1String(kRuvDef)));
    for (int r = 0; r < def.recordCount(); ++r) {
        const QString disz = def.trimmed(r, "Disz").trimmed();
        const bool ht = disz.startsWith(u'H') || disz.startsWith(u'T');
        const int n = codeNumber(disz);
        // These codes need a test of their own: the last two characters of "HPT" are no number, so
        // the test for codes above 50 does not catch them.
        const bool old =
            disz.startsWith(QLatin1String("HPT")) || disz.startsWith(QLatin1String("TRO"));
        const bool sixteen = ht && n > 50;
        // "H53" stands for discipline 3 (53 - 50) and is cleared when 3 is not live.
        if ((noRows && (sixteen || old)) || (!noRows && sixteen && !live.contains(n - 50)))
            def.setText(r, "Disz", {});
        if (def.trimmed(r, "Disz").trimmed().isEmpty()) def.setDeleted(r, true);
    }
    def.pack();
    def.save();
    if (noRows) {
        for (const char* old : {"KO_Hpt_Tro_.dbf", "TLN_Hpt_Tro.dbf"})
            QFile::remove(work.path(QLatin1String(old)));
    }
}

void tidyPlayers(const store::WorkFolder& work, const char* name, const std::set<int>& live,
                 bool noRows) {
    if (!work.tableExists(QLatin1String(name))) return;
    store::Table t = store::Table::load(work.tablePath(QLatin1String(name)));
    for (int r = 0; r < t.recordCount(); ++r) {
        bool ok = false;
        const int n = t.trimmed(r, "Disz").trimmed().toInt(&ok);
        // Participant rows hold the plain discipline number, without the offset of 50. A blank,
        // unreadable or non-positive number is deleted even while the bracket has rows.
        if (noRows || !ok || n <= 0 || !live.contains(n)) t.setDeleted(r, true);
    }
    t.pack();
    t.save();
}

}  // namespace

void tidyOnClosing(const store::WorkFolder& work) {
    if (!work.tableExists(QLatin1String(kKoHptTro))) return;
    const store::Table bracket = store::Table::load(work.tablePath(QLatin1String(kKoHptTro)));
    const std::set<int> live = liveDisciplines(bracket);
    // Taken from the record count and not from an empty live set, since only a bracket without
    // records lets the old rows and files go.
    const bool noRows = bracket.recordCount() == 0;
    tidyDefinitions(work, live, noRows);
    tidyPlayers(work, kTlnHaupt, live, noRows);
    tidyPlayers(work, kTlnTrost, live, noRows);
}

}  // namespace knockout::sixteen
