#include "knockout/common/discipline_delete.h"

#include <optional>
#include <vector>

#include "knockout/common/disciplines.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace knockout {

namespace {

// A table of the host's folder changed as a whole: the session's open copy when it has one,
// else the file. Written only when every change is ready.
struct Change {
    QString name;
    store::Table table;
    store::Table* open;  // the session's copy, or null
};

std::optional<Change> changeOf(store::Session& session, const QString& name) {
    if (store::Table* open = session.find(name)) return Change{name, *open, open};
    const QString path = session.folder().find(store::WorkFolder::tableFileName(name));
    if (path.isEmpty()) return std::nullopt;
    return Change{name, store::Table::load(path), nullptr};
}

QStringList playerTables(DrawKind kind) {
    if (kind == DrawKind::Ko8) return {QStringLiteral("Tln_Hpt8_Tro8")};
    return {QStringLiteral("TLN_Haupt"), QStringLiteral("TLN_Trost")};
}

// Marks the rows that pass and packs them out; whether any went.
template <class Pred>
bool removeRows(store::Table& t, Pred pred) {
    bool any = false;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r) && pred(r)) {
            t.setDeleted(r, true);
            any = true;
        }
    }
    if (any) t.pack();
    return any;
}

void teiln_loeschen(store::Table& players, int number) {
    const QString disz = QString::number(number);
    removeRows(players, [&](int r) { return players.text(r, "Disz").trimmed() == disz; });
}

void ruv_def_loeschen(store::Table& ruvDef, const QString& code) {
    const QString h = u'H' + code, t = u'T' + code;
    removeRows(ruvDef, [&](int r) {
        const QString disz = ruvDef.text(r, "Disz");
        return store::exactEquals(disz, h) || store::exactEquals(disz, t);
    });
}

void tische_leeren(store::Table& tische, const QString& name, DrawKind kind) {
    static const char* const kEmptied[] = {"Spieler1",  "Spieler2", "SpiNr1",    "SpiNr2",
                                           "D_0",       "D_1",      "Bemerkung", "Aufruf_am",
                                           "Feld_8_16", "FeldName", "_8er"};
    for (int r = 0; r < tische.recordCount(); ++r) {
        if (tische.text(r, "Bemerkung").trimmed() != name ||
            tische.text(r, "Feld_8_16").trimmed() != kindText(kind))
            continue;
        for (const char* f : kEmptied) tische.setBlank(r, f);
    }
}

}  // namespace

platform::Message deleteQuestion(const Discipline& d) {
    return {platform::Message::Kind::Box,
            u'\'' + d.name.trimmed() + QStringLiteral("'   Haupt-/Trost-KO-Feld löschen ?"),
            QStringLiteral("ACHTUNG:  KO-Daten werden gelöscht !"),
            platform::Icon::Stop,
            platform::Buttons::YesNo,
            platform::Answer::None,
            0};
}

DisciplineEdit deleteDiscipline(DisciplineHost& host, DrawKind kind, const Discipline& d) {
    const QString name = d.name.trimmed();
    store::Session& session = host.session();
    store::Table* bracket = session.find(bracketTableName(kind));
    if (!bracket || d.number == 0) return {{false, {}}, {}};
    if (auto fault = bracketFault(*bracket, kind)) {
        return {platform::refused(
                    platform::toTell(*fault, QStringLiteral("FEHLER:"), platform::Icon::Stop)),
                {}};
    }
    std::vector<Change> dependents;
    try {
        for (const QString& t : playerTables(kind)) {
            if (auto c = changeOf(session, t)) {
                teiln_loeschen(c->table, d.number);
                dependents.push_back(std::move(*c));
            }
        }
        // A number beyond the code width has no code, and so no definitions of its own.
        if (auto code = disciplineCode(kind, d.number)) {
            if (auto c = changeOf(session, QStringLiteral("ruv_def"))) {
                ruv_def_loeschen(c->table, *code);
                dependents.push_back(std::move(*c));
            }
        }
        if (auto c = changeOf(session, QStringLiteral("Hpt_Tro_Tisch"))) {
            tische_leeren(c->table, name, kind);
            dependents.push_back(std::move(*c));
        }
        store::Table next = *bracket;
        removeRows(next, [&](int r) { return next.text(r, "Bemerkung").trimmed() == name; });

        // The bracket goes last: should a write fail, the discipline is still there to be
        // deleted again.
        for (Change& c : dependents) {
            if (c.table.isModified()) c.table.save();
        }
        if (next.isModified()) next.save();
        *bracket = std::move(next);
    } catch (const store::StoreError& e) {
        return {platform::refused(platform::toTell(e.message())), {}};
    }
    // The player tables, the definitions and the occupancy are closed again: the two windows
    // and the table window share them.
    for (Change& c : dependents) {
        if (c.open) {
            *c.open = std::move(c.table);
            session.close(c.name);
        }
    }

    DisciplineResult result;
    result.list = array_neu_erstellen(*bracket, kind);
    if (host.Aktiv_D_0() == d.number) result.shown = Discipline{kLeer, 0, {}};
    result.bracketChanged = true;
    result.occupancyChanged = true;
    return {{true,
             {{platform::Message::Kind::Timed,
               QStringLiteral("ERLEDIGT !"),
               {},
               platform::Icon::Exclamation,
               platform::Buttons::Ok,
               platform::Answer::None,
               800}}},
            std::move(result)};
}

}  // namespace knockout
