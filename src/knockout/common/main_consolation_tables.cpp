/*
 * Prepares the table files before a window opens them, judging a file's age by its header size,
 * which grows with the number of fields.
 */
#include "knockout/common/main_consolation_tables.h"

#include "knockout/engine/bracket_record.h"
#include "knockout/output/top24_zettel.h"

namespace knockout {

void prepareOccupancy(const store::WorkFolder& work) {
    const QString name = QLatin1String(kHptTroTisch);
    const QString path = work.tablePath(name);
    // Any other header size, larger or smaller, has the table built anew below, and its old rows
    // are lost.
    if (work.tableExists(name) &&
        store::readHeaderSize(path) == store::headerSize(tables::hptTroTisch().size()))
        return;
    store::Table t(path, tables::hptTroTisch());
    for (int i = 1; i <= 24; ++i) {
        // Numbers are padded to two characters, " 1" to "24", so they also sort correctly as text.
        const int r = t.appendBlank();
        t.setText(r, "Tisch", QString::number(i).rightJustified(2, u' '));
    }
    t.save();
}

void emptySheetBuffer(const store::WorkFolder& work) {
    // Saved without a single row appended, which leaves a file with fields only.
    store::Table(work.tablePath(QLatin1String(output::kTop24Zettel)), output::top24ZettelRecord())
        .save();
}

void upgradeBracketTable(const store::WorkFolder& work, const QString& name,
                         const std::function<void(store::Table& fresh)>& adjust) {
    const QString path = work.tablePath(name);
    const store::Layout& layout = engine::bracketRecord(engine::FieldSet::MainConsolation);
    // The file must exist, so the caller checks that first. Only a smaller header is upgraded; an
    // equal or larger one is left alone.
    if (store::readHeaderSize(path) >= store::headerSize(layout.size())) return;
    const store::Table old = store::Table::load(path);
    old.copyTo(work.path(QStringLiteral("__tmp__tmp__tmp.dbf")));
    store::Table fresh(path, layout);
    fresh.appendFrom(old);
    adjust(fresh);
    fresh.save();
}

std::set<int> liveDisciplines(const store::Table& bracket) {
    std::set<int> out;
    // Rows marked as deleted still count in `recordCount` and are skipped here. Live rows with
    // `D_0` 3, 3 and 5 give {3, 5}.
    for (int r = 0; r < bracket.recordCount(); ++r)
        if (!bracket.isDeleted(r)) out.insert(int(bracket.intOr0(r, "D_0")));
    return out;
}

}  // namespace knockout
