// A whole Top48 sex played through the bracket engine, from the seeding of 48 players (both
// halves) to the last place, with every operation written to disk as the windows do: the
// bracket table after every change, the occupancy and the player list when they changed.
// Against it: writing the bracket table alone the same number of times.
//
// play        = seeding, calls and results through the engine, each followed by its saves
// engine      = the same without any save: the engine's own work
// writes      = as many bracket-table saves as play made, nothing else
// all_writes  = the same saves of all three tables as play made, nothing else
// ratio       = play / writes; ratio_all = play / all_writes

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/engine.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"

using namespace knockout::engine;

namespace {

// Table 1 for every call, player A wins every match 3:0.
class BenchPrompts : public Prompts {
  public:
    std::optional<ScoreResult> askScore(const ScoreRequest&) override {
        return ScoreResult{QStringLiteral("5,6,7"), Winner::A};
    }
    std::optional<QString> askCorrection(const QString&, int) override { return std::nullopt; }
    std::optional<int> chooseTable(const std::vector<int>& free, std::optional<int>,
                                   PopupPlace) override {
        return free.empty() ? std::nullopt : std::optional<int>(free.front());
    }
    bool confirm(const Question&) override { return false; }
    void notify(const Notice&) override {}
};

struct Run {
    int saves = 0, tableSaves = 0, playerSaves = 0;
    qint64 nanos = 0;
};

Run playOneSex(const QString& dir, bool save) {
    store::Table bracket = ko_feld_neu(dir + QStringLiteral("/Top48.dbf"));
    store::Table tables(dir + QStringLiteral("/Top48Tisch.dbf"), top48TischRecord());
    for (int t = 1; t <= 24; ++t)
        tables.setText(tables.appendBlank(), "Tisch", QString::number(t).rightJustified(2));
    store::Table players(dir + QStringLiteral("/Top48Spieler.dbf"), playerListRecord());
    bracket.save();
    tables.save();
    players.save();
    BenchPrompts prompts;
    TopPlayerList registry;
    QDateTime now(QDate(2026, 12, 27), QTime(9, 0));
    Engine engine(top48System(), EngineTables{&bracket, &tables, &players, 24, {}}, &registry,
                  prompts, [&now] { return now = now.addSecs(30); });

    Run run;
    QElapsedTimer clock;
    clock.start();
    auto saveAfter = [&](const OpResult& r) {
        if (!r.changed()) return false;
        ++run.saves;
        if (save) bracket.save();
        if (r.occupancyChanged) {
            ++run.tableSaves;
            if (save) tables.save();
        }
        if (r.playersChanged) {
            ++run.playerSaves;
            if (save) players.save();
        }
        return true;
    };
    for (const char* key : {"H/ob", "H/un"}) {
        const PartitionRef p = *engine.partition(key).ref;
        for (const StartDef& s : top48System().starts) {
            PlayerData d;
            d.name =
                QStringLiteral("Spieler %1").arg(p.number(top48System().locate(s.slot)->row()));
            saveAfter(engine.placeStart(p, s.slot, d));
        }
    }
    for (bool again = true; again;) {
        again = false;
        for (const char* key : {"H/ob", "H/un"}) {
            const PartitionRef p = *engine.partition(key).ref;
            for (const MatchRef& m : engine.matches(p)) {
                if (engine.readiness(m) != Readiness::Ready) continue;
                saveAfter(engine.call(m, CallMode::Hand));
                again |= saveAfter(engine.enterResult(m));
            }
        }
    }
    run.nanos = clock.nsecsElapsed();
    return run;
}

// Saves of the three tables as the run made them (each with a change, as every operation
// makes one).
qint64 writeTables(const QString& dir, const Run& run, bool all) {
    store::Table bracket = ko_feld_neu(dir + QStringLiteral("/Top48.dbf"));
    store::Table tables(dir + QStringLiteral("/Top48Tisch.dbf"), top48TischRecord());
    for (int t = 1; t <= 24; ++t)
        tables.setText(tables.appendBlank(), "Tisch", QString::number(t).rightJustified(2));
    store::Table players(dir + QStringLiteral("/Top48Spieler.dbf"), playerListRecord());
    players.appendBlank();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < run.saves; ++i) {
        bracket.setInteger(0, "Lfd_nr", i % 2);
        bracket.save();
        if (all && i < run.tableSaves) {
            tables.setInteger(0, "SpiNr1", i % 2);
            tables.save();
        }
        if (all && i < run.playerSaves) {
            players.setInteger(0, "LfdNr", i % 2);
            players.save();
        }
    }
    return clock.nsecsElapsed();
}

void BM_Top48SexAgainstItsWrites(benchmark::State& state) {
    QTemporaryDir dir;
    double play = 0, engine = 0, writes = 0, all = 0;
    int saves = 0;
    for (auto _ : state) {
        const Run run = playOneSex(dir.path(), true);
        saves = run.saves;
        play += double(run.nanos);
        engine += double(playOneSex(dir.path(), false).nanos);
        writes += double(writeTables(dir.path(), run, false));
        all += double(writeTables(dir.path(), run, true));
    }
    const double n = double(state.iterations()) * 1e6;
    state.counters["saves"] = saves;
    state.counters["play_ms"] = play / n;
    state.counters["engine_ms"] = engine / n;
    state.counters["writes_ms"] = writes / n;
    state.counters["all_writes_ms"] = all / n;
    state.counters["ratio"] = play / writes;
    state.counters["ratio_all"] = play / all;
}
BENCHMARK(BM_Top48SexAgainstItsWrites)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
