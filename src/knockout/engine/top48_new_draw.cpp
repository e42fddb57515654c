/*
 * Decides whether the Top48 bracket can be used as it stands and builds it with its companion
 * tables when it cannot. The table open in the session, or else the file, is turned into a
 * finding, and the public call answers it by opening the bracket, returning a question or
 * rebuilding. After a yes the caller calls again, and the table is examined afresh.
 */
#include "knockout/engine/top48_new_draw.h"

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "store/store_error.h"

namespace knockout::engine {
namespace {

// Fields are compared by position, so the same fields in another order count as a different
// layout. Only the case of the names is ignored.
bool sameLayout(const store::Layout& a, const store::Layout& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name.compare(b[i].name, Qt::CaseInsensitive) != 0 || a[i].type != b[i].type ||
            a[i].width != b[i].width || a[i].decimals != b[i].decimals)
            return false;
    }
    return true;
}

enum class Found { Missing, Whole, Broken };

struct Finding {
    Found found;
    QString problem;
};

// The layout is checked before the row count, so a table wrong in both reports the layout. Only
// the shape is judged: 319 rows instead of 320 is Broken, while odd contents in 320 rows still
// pass as Whole.
Finding judge(const store::Table& t) {
    const QString name = QLatin1String(kTop48);
    if (!sameLayout(t.layout(), bracketRecord(FieldSet::Top48))) {
        return {Found::Broken,
                QStringLiteral("Die Tabelle „%1“ hat nicht den Aufbau eines TOP48 KO-Feldes.")
                    .arg(name)};
    }
    const int rows = top48System().totalRows();
    if (t.recordCount() != rows) {
        return {Found::Broken, QStringLiteral("Die Tabelle „%1“ hat %2 statt %3 Zeilen.")
                                   .arg(name)
                                   .arg(t.recordCount())
                                   .arg(rows)};
    }
    return {Found::Whole, {}};
}

// The Top48 the window has open counts before the file, which it will be written to.
Finding examine(store::Session& session) {
    const QString name = QLatin1String(kTop48);
    if (const store::Table* open = session.find(store::Session::aliasOf(name))) return judge(*open);
    if (!session.folder().tableExists(name)) return {Found::Missing, {}};
    try {
        return judge(store::Table::load(session.folder().tablePath(name)));
    } catch (const store::StoreError& e) {
        // A file that is there but cannot be loaded is Broken, not Missing, so it is not
        // overwritten without the operator's yes.
        return {Found::Broken, QStringLiteral("Die Tabelle „%1“ kann nicht gelesen werden:\n%2")
                                   .arg(name, e.message())};
    }
}

Question rebuildQuestion(const QString& problem) {
    return {problem + QStringLiteral("\n\nTOP48 KO-Felder neu anlegen ?\n(Alle Einträge in „%1“ "
                                     "und „%2“ gehen dabei verloren.)")
                          .arg(QLatin1String(kTop48), QLatin1String(kTop48Spieler)),
            QStringLiteral("ACHTUNG:"), true};
}

// Blanks the names of the places list in whatever layout it was last written; a missing or
// unreadable list is made anew.
void blankPlaces(const store::WorkFolder& folder) {
    const QString path = folder.tablePath(QLatin1String(kTop48Plaetze));
    if (folder.tableExists(QLatin1String(kTop48Plaetze))) {
        // The return after the save skips the fresh list below. That list is written only when the
        // file is missing or a StoreError was raised anywhere in this block.
        try {
            store::Table t = store::Table::load(path);
            for (const char* f : {"Name_a", "Verein_a", "Bezirk_a"}) {
                if (!t.hasField(QLatin1String(f))) continue;
                for (int r = 0; r < t.recordCount(); ++r) t.setBlank(r, f);
            }
            t.save();
            return;
        } catch (const store::StoreError&) {
            // Its names go anyway; a list that cannot be read is replaced by an empty one.
        }
    }
    blankTop48Plaetze(path).save();
}

void build(store::Session& session) {
    // The tables below are written by path, not through the session; one left open would go on
    // holding the old rows.
    session.closeAll();
    const store::WorkFolder& folder = session.folder();
    auto pathOf = [&](const char* name) { return folder.tablePath(QLatin1String(name)); };
    // The companions first and the bracket last: until Top48 is there, the next call builds
    // again, so a crash in between leaves nothing half done.
    store::Table(pathOf(kTop48Spieler), playerListRecord()).save();
    store::Table(pathOf(kTop48Zettel), top48ZettelRecord()).save();
    blankTop48Tisch(pathOf(kTop48Tisch)).save();
    blankPlaces(folder);
    ko_feld_neu(pathOf(kTop48)).save();
    session.open(QLatin1String(kTop48));
}

}  // namespace

NewDraw ko_feld_neu(store::Session& session, Rebuild rebuild) {
    const Finding f = examine(session);
    NewDraw out;
    if (f.found == Found::Whole) {
        if (!session.isOpen(store::Session::aliasOf(QLatin1String(kTop48))))
            session.open(QLatin1String(kTop48));
        out.outcome = NewDraw::Outcome::Present;
        return out;
    }
    // Missing passes this test whatever `rebuild` says, and Broken passes only with the yes. A
    // Whole draw has already returned above, so even OperatorSaidYes does not replace it.
    if (f.found == Found::Broken && rebuild != Rebuild::OperatorSaidYes) {
        out.outcome = NewDraw::Outcome::Refused;
        out.question = rebuildQuestion(f.problem);
        return out;
    }
    build(session);
    out.outcome = NewDraw::Outcome::Built;
    out.bracketChanged = true;
    out.playersChanged = true;
    return out;
}

}  // namespace knockout::engine
