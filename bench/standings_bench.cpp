// The standings computation of a full 20-player group (190 games, every game score entered)
// against the write of its standings table that follows it, and the evaluation of a whole
// tournament of such groups (read the game table, compute, write the standings table) for 1 to
// 64 groups, with the fitted growth.
//
// compute    = computeStandings over the loaded game table
// write      = writeStandings: build ENDE_<group> and save it (atomic: temporary file, flush,
//              rename)
// tournament = Auswertung_neuB for every group of the tournament
//
// A save leaves a file alone that holds its bytes already: the standings tables are removed
// before each iteration (not timed), so that every iteration writes them.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "groupstage/game_row.h"
#include "groupstage/game_score.h"
#include "groupstage/standings.h"
#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

namespace {

constexpr int kPlayers = 20;
constexpr int kMaxGroups = 64;

// One random match to three winning games, game by game.
std::vector<groupstage::GameScore> randomMatch(std::mt19937& rng) {
    std::uniform_int_distribution<int> loser(0, 12);
    std::bernoulli_distribution forA(0.5);
    std::vector<groupstage::GameScore> games;
    int a = 0;
    int b = 0;
    while (a < 3 && b < 3) {
        const int l = loser(rng);
        const int w = std::max(11, l + 2);
        if (forA(rng)) {
            games.push_back({w, l});
            ++a;
        } else {
            games.push_back({l, w});
            ++b;
        }
    }
    return games;
}

// The game table of a full group, every player against every other one, saved in the folder.
void writeGroup(const store::WorkFolder& work, const QString& code, unsigned seed) {
    std::mt19937 rng(seed);
    store::Table t(work.tablePath(code), tables::gameTable());
    for (int i = 1; i <= kPlayers; ++i) {
        for (int j = i + 1; j <= kPlayers; ++j) {
            const int row = t.appendBlank();
            t.setInteger(row, "runde", 1);
            t.setInteger(row, "spiel", row + 1);
            t.setInteger(row, "nr_a", i);
            t.setInteger(row, "nr_b", j);
            t.setText(row, "name_a", QStringLiteral("Spieler %1").arg(i));
            t.setText(row, "name_b", QStringLiteral("Spieler %1").arg(j));
            t.setText(row, "verein_a", QStringLiteral("Verein %1").arg(i));
            t.setText(row, "verein_b", QStringLiteral("Verein %1").arg(j));
            t.setText(row, "gruppe", code);
            t.setLogical(row, "sperr", false);
            const auto games = randomMatch(rng);
            groupstage::writeGames(t, row, games);
            groupstage::writeMatchScore(t, row, groupstage::MatchScore::of(games));
        }
    }
    t.save();
}

QString groupCode(int g) {
    return QStringLiteral("G%1").arg(g, 2, 10, QLatin1Char('0'));
}

// The tournament's folder: kMaxGroups full groups, written once for all benchmarks.
struct Tournament {
    Tournament() : work(dir.path()) {
        for (int g = 0; g < kMaxGroups; ++g) writeGroup(work, groupCode(g), 1000u + g);
    }
    QTemporaryDir dir;
    store::WorkFolder work;
};

Tournament& tournament() {
    static Tournament t;
    return t;
}

// The standings tables of the first groups, so that the next evaluation writes them anew.
void removeStandings(int groups) {
    for (int g = 0; g < groups; ++g) {
        const QString name = groupstage::standingsTableName(shell::groupTableName(groupCode(g)));
        QFile::remove(tournament().work.tablePath(name));
    }
}

void BM_ComputeGroup(benchmark::State& state) {
    const store::Table games = store::Table::load(tournament().work.tablePath(groupCode(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(groupstage::computeStandings(games, kPlayers));
    }
    state.counters["games"] = games.recordCount();
}
BENCHMARK(BM_ComputeGroup)->Unit(benchmark::kMicrosecond);

void BM_WriteGroupStandings(benchmark::State& state) {
    const store::Table games = store::Table::load(tournament().work.tablePath(groupCode(0)));
    const groupstage::Standings standings = groupstage::computeStandings(games, kPlayers);
    for (auto _ : state) {
        state.PauseTiming();
        removeStandings(1);
        state.ResumeTiming();
        groupstage::writeStandings(tournament().work, groupCode(0), standings);
    }
    state.counters["rows"] = static_cast<double>(standings.rows.size());
}
BENCHMARK(BM_WriteGroupStandings)->Unit(benchmark::kMicrosecond);

void BM_Tournament(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        removeStandings(groups);
        state.ResumeTiming();
        for (int g = 0; g < groups; ++g) {
            benchmark::DoNotOptimize(
                groupstage::Auswertung_neuB(tournament().work, groupCode(g), kPlayers));
        }
    }
    state.SetComplexityN(groups);
    state.counters["groups"] = groups;
}
BENCHMARK(BM_Tournament)
    ->RangeMultiplier(2)
    ->Range(1, kMaxGroups)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
