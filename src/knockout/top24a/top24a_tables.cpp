/*
 * Judges the draw table on disk and builds it anew together with its companions. checkDraw turns a
 * wrong row count or a failed read into a German problem text, which replaceQuestion can put
 * before the operator. ko_feld_neu asks nothing itself, so any question must be settled before it
 * is called.
 */
#include "knockout/top24a/top24a_tables.h"

#include <QFile>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top48_work_tables.h"
#include "store/store_error.h"

namespace knockout::top24a {

const store::Layout& top24aTischRecord() {
    return engine::top24TischRecord();
}

store::Table blankTop24aTisch(const QString& path) {
    store::Table t(path, top24aTischRecord());
    for (int n = 1; n <= kTables; ++n)
        t.setText(t.appendBlank(), "Tisch", QString::number(n).rightJustified(2, u' '));
    return t;
}

DrawCheck checkDraw(const store::WorkFolder& folder) {
    const QString name = QLatin1String(kTop24aKo);
    // A missing file is no error: the default state is Missing, with no problem text.
    if (!folder.tableExists(name)) return {};
    try {
        const store::Table t = store::Table::load(folder.tablePath(name));
        DrawCheck c;
        // A dBASE header holds one descriptor per field, so fewer fields make a shorter header.
        // This is set before the rows are counted, so a Wrong result carries it too.
        c.olderLayout = t.headerSize() < store::Table::headerSize(
                                             engine::bracketRecord(engine::FieldSet::Top24).size());
        // Exactly 128 rows count as whole; 127 and 129 are both Wrong.
        if (t.recordCount() == kRows) {
            c.state = DrawCheck::State::Whole;
            return c;
        }
        c.state = DrawCheck::State::Wrong;
        c.problem = QStringLiteral("Die Tabelle „%1“ hat %2 statt %3 Zeilen.")
                        .arg(name)
                        .arg(t.recordCount())
                        .arg(kRows);
        return c;
    } catch (const store::StoreError& e) {
        // Starts from a fresh result, so olderLayout stays false for a file that could not be
        // read.
        DrawCheck c;
        c.state = DrawCheck::State::Wrong;
        c.problem = QStringLiteral("Die Tabelle „%1“ kann nicht gelesen werden:\n%2")
                        .arg(name, e.message());
        c.error = e.message();
        return c;
    }
}

QString olderLayoutProblem() {
    return QStringLiteral("Die Tabelle „%1“ hat einen älteren Aufbau.").arg(kTop24aKo);
}

engine::Question replaceQuestion(const QString& problem) {
    return {
        problem + QStringLiteral("\n\nTOP24 KO-Felder neu erstellen ?\n(Die bisherige Tabelle wird "
                                 "als „%1“ aufbewahrt.)")
                      .arg(QLatin1String(kTop24aKoCopy)),
        QStringLiteral("ACHTUNG:"), true};
}

void ko_feld_neu(store::Session& session) {
    // The files are copied and overwritten below, so the session must let go of its tables first.
    session.closeAll();
    const store::WorkFolder& folder = session.folder();
    const QString path = folder.tablePath(QLatin1String(kTop24aKo));
    if (folder.tableExists(QLatin1String(kTop24aKo))) {
        // Whatever was there stays readable beside the new draw.
        const QString copy = folder.tablePath(QLatin1String(kTop24aKoCopy));
        // QFile::copy does not overwrite, so the previous copy has to go first; only one earlier
        // draw is kept.
        QFile::remove(copy);
        // A failed copy throws before any table is written, which leaves the old draw in place.
        if (!QFile::copy(path, copy))
            throw store::StoreError(
                QStringLiteral("Die Tabelle „%1“ kann nicht gesichert werden.").arg(kTop24aKo));
    }
    // Saved without a row being appended, which is what empties the player list.
    store::Table(folder.tablePath(QLatin1String(kTop24aSpieler)), engine::playerListRecord())
        .save();
    const QString tisch = folder.tablePath(QLatin1String(kTop24aTisch));
    if (folder.tableExists(QLatin1String(kTop24aTisch))) {
        // An existing occupancy table keeps its file and is only cleared; a blank one is made just
        // when none is there.
        store::Table t = store::Table::load(tisch);
        engine::clearOccupancy(t);
        t.save();
    } else {
        blankTop24aTisch(tisch).save();
    }
    // Written last, so a store error in the companions leaves the old draw table on disk.
    engine::buildTop24aTable(path).save();
    session.open(QLatin1String(kTop24aKo));
}

}  // namespace knockout::top24a
