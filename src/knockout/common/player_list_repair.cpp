#include "knockout/common/player_list_repair.h"

#include <map>
#include <optional>

#include "knockout/common/player_tables.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/main_consolation_players.h"
#include "knockout/engine/missing_persons.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/engine/top48_layout.h"
#include "participants/long_names.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout {

namespace {

const engine::SystemLayout& layoutOf(PickerCaller c) {
    switch (c) {
        case PickerCaller::Ko16:
            return engine::ko16System();
        case PickerCaller::Ko8:
            return engine::ko8System();
        case PickerCaller::Top24B:
            return engine::top24bSystem();
        case PickerCaller::Top24A:
            return engine::top24aSystem();
        case PickerCaller::Top48:
            break;
    }
    return engine::top48System();
}

std::optional<store::Table> loaded(const store::WorkFolder& work, const char* name) {
    const QString path = work.find(QString::fromLatin1(name));
    if (path.isEmpty()) return std::nullopt;
    try {
        return store::Table::load(path);
    } catch (const store::StoreError&) {
        // An unreadable register adds nothing; the bracket's own fields stay.
        return std::nullopt;
    }
}

// The first live row of tt_alle that is the person: by internal number when the bracket has
// one, else by the name's first 20 characters and the club.
int registerRow(const store::Table& alle, const engine::PlayerData& p) {
    for (int r = 0; r < alle.recordCount(); ++r) {
        if (alle.isDeleted(r)) continue;
        if (!p.interneNr.isEmpty()) {
            if (alle.trimmed(r, "internalnr").trimmed() == p.interneNr) return r;
        } else if (alle.trimmed(r, "internalnr").trimmed().isEmpty() &&
                   alle.text(r, "name").left(20).trimmed() == p.name.left(20).trimmed() &&
                   alle.trimmed(r, "verein").trimmed() == p.verein) {
            return r;
        }
    }
    return -1;
}

struct Opened {
    store::Table* table = nullptr;
    QString alias;
    bool here = false;  // opened for the check, closed after it
};

// What the participant register adds to the bracket's name, club, district and internal
// number: year of birth, age group, identity and group from tt_alle, and for the Top systems the
// long names from Spieler_ttr. Each table is read once, when present.
struct Register {
    std::optional<store::Table> alle, ttr;

    explicit Register(const store::WorkFolder& work)
        : alle(loaded(work, tables::kTtAlle)), ttr(loaded(work, "Spieler_ttr.dbf")) {}

    void complete(engine::PlayerData& p, bool longNames) const {
        if (alle) {
            if (const int r = registerRow(*alle, p); r >= 0) {
                p.gebJahr = alle->trimmed(r, "geb_jahr").trimmed();
                p.akGroup = alle->trimmed(r, "age_group").trimmed();
                p.player = alle->trimmed(r, "player").trimmed();
                p.gruppe = alle->trimmed(r, "gruppe").trimmed();
            }
        }
        if (!longNames || p.interneNr.isEmpty() || !ttr) return;
        const auto found = participants::lookUpLongNames({{p.name, p.interneNr}}, *ttr);
        if (!found.empty()) {
            p.longSurname = found.front().nachname.trimmed();
            p.longFirstName = found.front().vorname.trimmed();
            p.longClub = found.front().verein.trimmed();
        }
    }
};

}  // namespace

platform::Outcome repairPlayerTables(store::Session& tables, PickerCaller system) {
    const CallerTraits& traits = callerTraits(system);
    const engine::SystemLayout& L = layoutOf(system);
    const store::WorkFolder& work = tables.folder();
    const store::Table* bracket =
        tables.find(store::Session::aliasOf(QString::fromLatin1(traits.bracketTable)));
    if (!bracket) return {};

    // The table of a partition: the sixteen-player consolation half keeps its own.
    const auto nameOf = [&](const engine::PartitionRef& p) {
        const bool second = traits.secondPlayerTable && p.def->d1 != 'H';
        return QString::fromLatin1(second ? traits.secondPlayerTable : traits.playerTable);
    };
    std::map<QString, Opened> opened;
    // A main/consolation table that does not exist yet knows nobody; it is made only when a
    // player is to be entered.
    store::Table blank(QStringLiteral("blank"), playerTableLayout(system));
    const auto readable = [&](const QString& name) -> store::Table* {
        if (auto it = opened.find(name); it != opened.end()) return it->second.table;
        Opened o{nullptr, store::Session::aliasOf(name), false};
        o.table = tables.find(o.alias);
        if (!o.table && traits.mainConsolation) {
            o.here = work.tableExists(name);
            o.table = o.here ? &tables.open(name) : &blank;
        }
        return opened.emplace(name, o).first->second.table;
    };
    const auto writable = [&](const QString& name) -> store::Table* {
        store::Table* t = readable(name);
        if (t != &blank) return t;
        createMissingPlayerTables(tables, traits);
        Opened& o = opened[name];
        o.table = &tables.open(name);
        o.here = true;
        return o.table;
    };
    std::map<int, engine::MainConsolationPlayers> registries;
    const engine::TopPlayerList top;
    const auto registryOf = [&](const engine::PartitionRef& p) -> const engine::PlayerRegistry* {
        if (!traits.mainConsolation) return &top;
        auto it = registries.find(p.d0);
        if (it == registries.end()) {
            // The discipline's caption, as the picker writes it: the bracket rows keep it.
            const QString caption = bracket->trimmed(p.tableRow(1), "Bemerkung").trimmed();
            it = registries
                     .emplace(p.d0, engine::MainConsolationPlayers(system == PickerCaller::Ko16
                                                                       ? engine::kSixteenPlayerDraws
                                                                       : engine::kEightPlayerDraws,
                                                                   p.d0, caption))
                     .first;
        }
        return &it->second;
    };

    platform::Outcome out;
    std::map<QString, QString> lines;  // by player table
    try {
        const std::vector<engine::MissingPerson> missing =
            engine::missingPersons(L, *bracket, [&](const engine::PartitionRef& p) {
                return engine::PersonTable{readable(nameOf(p)), registryOf(p)};
            });
        const Register persons(work);
        for (const engine::MissingPerson& m : missing) {
            engine::PlayerData person = engine::bracketPerson(*bracket, m.row);
            persons.complete(person, !traits.mainConsolation);
            registryOf(m.part)->enter(*writable(nameOf(m.part)), m.number, person);
            QString& text = lines[nameOf(m.part)];
            if (traits.mainConsolation) text += QStringLiteral("Disziplin %1,  ").arg(m.part.d0);
            text += QStringLiteral("Nr. %1   %2\n").arg(m.number).arg(person.name);
        }
    } catch (const store::StoreError& e) {
        out.messages.push_back(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    for (const auto& [name, text] : lines) {
        store::Table* t = opened[name].table;
        try {
            t->save();
            out.messages.push_back(platform::toTell(
                QStringLiteral("Die Spielerliste „%1“ kannte diese Spieler des KO-Feldes nicht "
                               "(ein Speichern wurde unterbrochen).\nSie sind aus dem KO-Feld "
                               "wieder eingetragen:\n\n")
                        .arg(name) +
                    text,
                QStringLiteral("ACHTUNG:"), platform::Icon::Exclamation));
        } catch (const store::StoreError& e) {
            out.done = false;
            out.messages.push_back(platform::toTell(
                QStringLiteral("Die Spielerliste „%1“ kennt diese Spieler des KO-Feldes nicht, "
                               "und sie kann nicht geschrieben werden:\n%2\n\n")
                        .arg(name, e.message()) +
                    text,
                QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
        }
    }
    for (const auto& [name, o] : opened) {
        if (!o.here) continue;
        try {
            tables.close(o.alias);
        } catch (const store::StoreError&) {
            // Saved above, or named as unwritable; nothing more to keep.
        }
    }
    return out;
}

}  // namespace knockout
