#include "knockout/common/player_placement.h"

#include <optional>

#include "knockout/common/player_tables.h"
#include "knockout/engine/main_consolation_players.h"
#include "participants/long_names.h"
#include "store/store_error.h"

namespace knockout {

namespace {

using Step = PlacementPlan::Step;

QString text(const char* s) {
    return QString::fromUtf8(s);
}

PlacementPlan nothingToDo() {
    return {};
}

PlacementPlan refusal(platform::Message m) {
    PlacementPlan p;
    p.step = Step::Show;
    p.message = std::move(m);
    return p;
}

// The partitions of the discipline (main/consolation) or of the whole Top table; when there
// are none, why: nothing at all for a discipline the table does not hold, the table's fault
// otherwise.
struct Partitions {
    std::vector<engine::PartitionRef> refs;
    QString problem;
};

Partitions partitionsOf(const store::Table& bracket, const engine::SystemLayout& L,
                        const CallerTraits& traits, int d0) {
    Partitions out;
    for (const engine::PartitionDef& p : L.partitions) {
        const engine::FoundPartition f = engine::findPartition(bracket, L, p.key, d0);
        if (f.ref)
            out.refs.push_back(*f.ref);
        else if (out.problem.isEmpty())
            out.problem = f.problem;
    }
    if (!out.refs.empty() || !traits.mainConsolation) return out;
    bool hasDiscipline = false;
    for (int r = 0; r < bracket.recordCount() && !hasDiscipline; ++r)
        hasDiscipline = bracket.intOr0(r, "D_0") == d0;
    if (!hasDiscipline) out.problem.clear();
    return out;
}

// The row of the searched draws that already holds the name, or -1.
int rowWithName(const store::Table& bracket, const engine::SystemLayout& L,
                const std::vector<engine::PartitionRef>& parts, int maxD3, const QString& name) {
    for (const engine::PartitionRef& p : parts) {
        for (int r = 1; r <= L.partitionRows; ++r) {
            const int row = p.tableRow(r);
            if (bracket.intOr0(row, "D_3") > maxD3) continue;
            if (bracket.trimmed(row, "Spi").trimmed() == name) return row;
        }
    }
    return -1;
}

engine::PlayerData playerData(const store::WorkFolder& folder, const CallerTraits& traits,
                              const Candidate& c) {
    engine::PlayerData d;
    d.name = c.name;
    d.internalNr = c.internalNr;
    d.club = c.club;
    d.district = c.district;
    d.birthYear = c.birthYear;
    d.ageGroup = c.ageGroup;
    d.player = c.player;
    if (traits.mainConsolation || c.internalNr.isEmpty()) return d;
    // The long names for the certificates; without the person table they stay empty.
    const QString path = folder.find(QStringLiteral("Spieler_ttr.dbf"));
    if (path.isEmpty()) return d;
    try {
        const auto found =
            participants::lookUpLongNames({{c.name, c.internalNr}}, store::Table::load(path));
        if (!found.empty()) {
            d.longSurname = found.front().surname;
            d.longFirstName = found.front().firstName;
            d.longClub = found.front().club;
        }
    } catch (const store::StoreError&) {
        // An unreadable person table gives no long names, as a missing one.
    }
    return d;
}

// The player table of the slot's draw, opened in the window's tables; created first, together
// with a missing partner table of the sixteen-player system. Whether the picker opened it.
struct PlayerTable {
    store::Table* table = nullptr;
    QString alias;
    bool openedHere = false;
};

PlayerTable openPlayerTable(store::Session& tables, const CallerTraits& traits, bool second) {
    createMissingPlayerTables(tables, traits);
    const QString table =
        text(second && traits.secondPlayerTable ? traits.secondPlayerTable : traits.playerTable);
    const QString alias = store::Session::aliasOf(table);
    if (store::Table* open = tables.find(alias)) return {open, alias, false};
    return {&tables.open(table), alias, true};
}

}  // namespace

Candidate candidateAt(const store::Table& cursor, int row) {
    auto t = [&](const char* f) { return cursor.trimmed(row, f).trimmed(); };
    return {t("Name"),      t("Verein"), t("Bezirk"),  t("InternalNr"),
            t("Age_Group"), t("Player"), t("Geb_Jahr")};
}

store::Table* openBracket(PlayerPickerHost& host) {
    const QString name = text(callerTraits(host.pickerCaller()).bracketTable);
    store::Session& tables = host.tables();
    if (store::Table* open = tables.find(store::Session::aliasOf(name))) return open;
    if (!tables.folder().tableExists(name)) return nullptr;
    return &tables.open(name);
}

PlacementPlan planPlacement(PlayerPickerHost& host, const Candidate& c) {
    const CallerTraits& traits = callerTraits(host.pickerCaller());
    const PickerView view = host.view();
    const PickerSlot slot = host.clickedSlot();
    const store::Table* bracket = openBracket(host);
    if (!bracket) return nothingToDo();
    const std::unique_ptr<engine::Engine> eng = host.engine(nullptr, nullptr);
    if (!eng) return nothingToDo();
    const engine::SystemLayout& L = eng->layout();
    const Partitions parts =
        partitionsOf(*bracket, L, traits, traits.mainConsolation ? view.aktivD0 : 0);
    if (parts.refs.empty()) {
        if (parts.problem.isEmpty()) return nothingToDo();
        return refusal(platform::toTell(parts.problem, {}, platform::Icon::Stop));
    }

    // The slot by its numbers: the partition in which the slot's row has that player number.
    const auto numbers = slotNumbers(traits, slot, view);
    const auto name = engine::SlotName::parse(slot.name.trimmed().toStdString());
    const auto ref = name ? L.locate(*name) : std::nullopt;
    if (!numbers || !ref) return nothingToDo();
    const engine::PartitionRef* part = nullptr;
    for (const engine::PartitionRef& p : parts.refs)
        if (p.number(ref->row()) == numbers->number) part = &p;
    if (!part) return nothingToDo();

    const std::vector<engine::PartitionRef> searched =
        traits.ownRowsAllDraws ? parts.refs : std::vector<engine::PartitionRef>{*part};
    if (const int row = rowWithName(*bracket, L, searched, traits.ownRowsMaxD3, c.name); row >= 0) {
        const bool h = bracket->trimmed(row, "D_1").trimmed() == u"H";
        return refusal({platform::Message::Kind::Timed,
                        u'\'' + c.name + QStringLiteral("  schon vorhanden !    (") +
                            text(h ? traits.wordForH : traits.wordOther) + u')',
                        {},
                        platform::Icon::None,
                        platform::Buttons::Ok,
                        platform::Answer::None,
                        1500});
    }
    // A slot whose match is called or played keeps its player: the new one would take over
    // the number that later rounds, tables and sheets carry for the old one.
    if (const QString why = eng->seedRefusal(*part, *name); !why.isEmpty())
        return refusal(platform::toTell(why, {}, platform::Icon::Stop));

    PlacementPlan plan;
    plan.part = *part;
    plan.slot = *name;
    plan.numbers = *numbers;
    const int row = part->tableRow(ref->row());
    if (traits.mainConsolation) plan.discipline = bracket->trimmed(row, "Bemerkung").trimmed();
    if (bracket->intOr0(row, "Lfd_nr") > 0) {
        plan.step = Step::Ask;
        plan.message = {
            platform::Message::Kind::Box, replaceQuestion(traits, slot, *numbers, c.name),
            QStringLiteral("Feld Belegt !"), platform::Icon::Question, platform::Buttons::YesNo};
    } else {
        plan.step = Step::Place;
    }
    return plan;
}

platform::Outcome place(PlayerPickerHost& host, const PlacementPlan& plan, const Candidate& c) {
    const CallerTraits& traits = callerTraits(host.pickerCaller());
    store::Session& tables = host.tables();
    auto stop = [](const QString& text) {
        return platform::refused(platform::toTell(text, {}, platform::Icon::Stop));
    };
    store::Table* bracket = nullptr;
    PlayerTable players;
    try {
        bracket = openBracket(host);
        if (!bracket) return {false, {}};
        players = openPlayerTable(tables, traits, plan.numbers.second);
    } catch (const store::StoreError& e) {
        return stop(e.message());
    }
    auto closeOpened = [&] {
        try {
            if (players.openedHere) tables.close(players.alias);
        } catch (const store::StoreError&) {
            // Written already, or put back as it was; nothing more to save.
        }
    };

    std::optional<engine::TopPlayerList> top;
    std::optional<engine::MainConsolationPlayers> mainCons;
    const engine::PlayerRegistry* registry = nullptr;
    if (traits.caller == PickerCaller::Ko16 || traits.caller == PickerCaller::Ko8) {
        mainCons.emplace(traits.caller == PickerCaller::Ko16 ? engine::kSixteenPlayerDraws
                                                             : engine::kEightPlayerDraws,
                         host.view().aktivD0, plan.discipline);
        registry = &*mainCons;
    } else {
        registry = &top.emplace();
    }

    const store::Table bracketBefore = *bracket, playersBefore = *players.table;
    const std::unique_ptr<engine::Engine> eng = host.engine(players.table, registry);
    if (!eng) {
        closeOpened();
        return {false, {}};
    }
    const engine::OpResult r =
        eng->placeStart(plan.part, plan.slot, playerData(tables.folder(), traits, c));
    if (!r.refusal.isEmpty()) {
        closeOpened();
        return stop(r.refusal);
    }
    bool playersWritten = false;
    try {
        players.table->save();
        playersWritten = true;
        bracket->save();
    } catch (const store::StoreError& e) {
        *bracket = bracketBefore;
        *players.table = playersBefore;
        if (playersWritten) {
            try {
                players.table->save();
            } catch (const store::StoreError&) {
                // The disk refuses every write; the list on disk names a player the bracket
                // on disk does not hold, which the next placement on that slot replaces.
            }
        }
        closeOpened();
        return stop(e.message());
    }
    closeOpened();
    host.markChanged(r.bracketChanged, r.playersChanged);
    return {};
}

}  // namespace knockout
