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
        if (!p.internalNr.isEmpty()) {
            if (alle.trimmed(r, "internalnr").trimmed() == p.internalNr) return r;
        } else if (alle.trimmed(r, "internalnr").trimmed().isEmpty() &&
                   alle.text(r, "name").left(20).trimmed() == p.name.left(20).trimmed() &&
                   alle.trimmed(r, "verein").trimmed() == p.club) {
            return r;
        }
    }
    return -1;
}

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
                p.birthYear = alle->trimmed(r, "geb_jahr").trimmed();
                p.ageGroup = alle->trimmed(r, "age_group").trimmed();
                p.player = alle->trimmed(r, "player").trimmed();
                p.gruppe = alle->trimmed(r, "gruppe").trimmed();
            }
        }
        if (!longNames || p.internalNr.isEmpty() || !ttr) return;
        const auto found = participants::lookUpLongNames({{p.name, p.internalNr}}, *ttr);
        if (!found.empty()) {
            p.longSurname = found.front().surname.trimmed();
            p.longFirstName = found.front().firstName.trimmed();
            p.longClub = found.front().club.trimmed();
        }
    }
};

// The player tables of one check: the window's open ones, and those opened for the check only,
// closed after it.
class CheckTables {
  public:
    CheckTables(store::Session& tables, PickerCaller system)
        : tables_(tables),
          traits_(callerTraits(system)),
          blank_(QStringLiteral("blank"), playerTableLayout(system)) {}
    CheckTables(const CheckTables&) = delete;
    CheckTables& operator=(const CheckTables&) = delete;

    // The table of a partition: the sixteen-player consolation half keeps its own.
    QString nameOf(const engine::PartitionRef& p) const {
        const bool second = traits_.secondPlayerTable && p.def->d1 != 'H';
        return QString::fromLatin1(second ? traits_.secondPlayerTable : traits_.playerTable);
    }

    // A main/consolation table that does not exist yet knows nobody; it is made only when a
    // player is to be entered.
    store::Table* readable(const QString& name) {
        if (auto it = opened_.find(name); it != opened_.end()) return it->second.table;
        Opened o{nullptr, store::Session::aliasOf(name), false};
        o.table = tables_.find(o.alias);
        if (!o.table && traits_.mainConsolation) {
            o.here = tables_.folder().tableExists(name);
            o.table = o.here ? &tables_.open(name) : &blank_;
        }
        return opened_.emplace(name, o).first->second.table;
    }

    store::Table* writable(const QString& name) {
        store::Table* t = readable(name);
        if (t != &blank_) return t;
        createMissingPlayerTables(tables_, traits_);
        Opened& o = opened_[name];
        o.table = &tables_.open(name);
        o.here = true;
        return o.table;
    }

    store::Table& table(const QString& name) { return *opened_[name].table; }
    const store::WorkFolder& folder() const { return tables_.folder(); }

    void closeOwn() {
        for (const auto& [name, o] : opened_) {
            if (!o.here) continue;
            try {
                tables_.close(o.alias);
            } catch (const store::StoreError&) {
                // Saved before, or named as unwritable; nothing more to keep.
            }
        }
    }

  private:
    struct Opened {
        store::Table* table = nullptr;
        QString alias;
        bool here = false;  // opened for the check, closed after it
    };

    store::Session& tables_;
    const CallerTraits& traits_;
    std::map<QString, Opened> opened_;
    store::Table blank_;
};

// The registry that reads and writes a partition's players: the Top list, or one per
// discipline of a main/consolation table.
class Registries {
  public:
    Registries(const store::Table& bracket, PickerCaller system)
        : bracket_(bracket), system_(system) {}

    const engine::PlayerRegistry* of(const engine::PartitionRef& p) {
        if (!callerTraits(system_).mainConsolation) return &top_;
        auto it = byDiscipline_.find(p.d0);
        if (it == byDiscipline_.end()) {
            // The discipline's caption, as the picker writes it: the bracket rows keep it.
            const QString caption = bracket_.trimmed(p.tableRow(1), "Bemerkung").trimmed();
            it = byDiscipline_
                     .emplace(p.d0, engine::MainConsolationPlayers(system_ == PickerCaller::Ko16
                                                                       ? engine::kSixteenPlayerDraws
                                                                       : engine::kEightPlayerDraws,
                                                                   p.d0, caption))
                     .first;
        }
        return &it->second;
    }

  private:
    const store::Table& bracket_;
    PickerCaller system_;
    const engine::TopPlayerList top_;
    std::map<int, engine::MainConsolationPlayers> byDiscipline_;
};

// The lines of the notice, by player table.
using EnteredLines = std::map<QString, QString>;

// Enters every number that the bracket holds and its player table lacks into that table, in
// memory, with a line of the notice for each. Throws store::StoreError when a table cannot be
// read or made.
void enterMissing(const store::Table& bracket, PickerCaller system, CheckTables& players,
                  EnteredLines& lines) {
    const bool mainConsolation = callerTraits(system).mainConsolation;
    Registries registries(bracket, system);
    const std::vector<engine::MissingPerson> missing =
        engine::missingPersons(layoutOf(system), bracket, [&](const engine::PartitionRef& p) {
            return engine::PersonTable{players.readable(players.nameOf(p)), registries.of(p)};
        });
    const Register persons(players.folder());
    for (const engine::MissingPerson& m : missing) {
        engine::PlayerData person = engine::bracketPerson(bracket, m.row);
        persons.complete(person, !mainConsolation);
        const QString name = players.nameOf(m.part);
        registries.of(m.part)->enter(*players.writable(name), m.number, person);
        QString& text = lines[name];
        if (mainConsolation) text += QStringLiteral("Disziplin %1,  ").arg(m.part.d0);
        text += QStringLiteral("Nr. %1   %2\n").arg(m.number).arg(person.name);
    }
}

// Saves each table that got players and says so, or that it cannot be written.
void saveEntered(CheckTables& players, const EnteredLines& lines, platform::Outcome& out) {
    for (const auto& [name, text] : lines) {
        try {
            players.table(name).save();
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
}

}  // namespace

platform::Outcome repairPlayerTables(store::Session& tables, PickerCaller system) {
    const store::Table* bracket = tables.find(
        store::Session::aliasOf(QString::fromLatin1(callerTraits(system).bracketTable)));
    if (!bracket) return {};
    CheckTables players(tables, system);
    platform::Outcome out;
    EnteredLines lines;
    try {
        enterMissing(*bracket, system, players, lines);
    } catch (const store::StoreError& e) {
        out.messages.push_back(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    saveEntered(players, lines, out);
    players.closeOwn();
    return out;
}

}  // namespace knockout
