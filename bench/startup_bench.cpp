// The program's start-up up to the main menu (templates, structure check, refresh of the display
// folder) for a tournament of 64, 500 and 2,000 full groups, against a plain copy of the same files
// the refresh copies (group list, game tables, settings) into a fresh folder, as `cp -r` would.
//
// start_up         = shell::startUp: templates, structure check, display refresh (0 groups: the
//                    part that does not grow with the tournament)
// display_refresh  = shell::refreshDisplayFolder alone
// plain_copy       = std::filesystem::copy_file of the same files, no flush to the disk
// unwritable       = the display refresh when every write to the display folder fails (a full
//                    folder), with the real retry wait
// read_only        = shell::startUp with the display folder on a medium that is read-only for
//                    real (a read-only bind mount where the process may mount, else a folder it
//                    may not write), holding the copies of the last start: the real file
//                    operations and waits throughout, to set against start_up

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <memory>

#include "app/start_program.h"
#include "shell/display_feed.h"
#include "shell/startup_refresh.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"
#include "support/read_only_folder.h"

namespace {

constexpr int kPlayers = 20;

QString groupCode(int i) {
    // Codes as operators give them: a letter and up to three digits.
    return QString(QChar(u'A' + i % 26)) + QString::number(i / 26 + 1);
}

// A tournament of full groups: every group's game table with its 190 games, the group list and
// the participants, as a running tournament has them.
struct Tournament {
    QTemporaryDir dir;
    QString work = dir.filePath(QStringLiteral("turnier"));
    QStringList copied;  // the files the refresh copies, by file name

    explicit Tournament(int groups) {
        QDir().mkpath(work);
        const store::WorkFolder folder(work);
        store::Table ausw(folder.tablePath(QStringLiteral("tt_ausw")), tables::ttAusw());
        store::Table alle(folder.tablePath(QStringLiteral("tt_alle")), tables::ttAlle());
        for (int g = 0; g < groups; ++g) {
            const QString code = groupCode(g);
            const int row = ausw.appendBlank();
            ausw.setText(row, "gruppe", code);
            ausw.setInteger(row, "gr_sys", kPlayers);
            ausw.setInteger(row, "t2_5satz", 3);
            store::Table games(folder.tablePath(code), tables::gameTable());
            for (int a = 1; a <= kPlayers; ++a) {
                const int p = alle.appendBlank();
                alle.setText(p, "name", QStringLiteral("Spieler %1-%2").arg(code).arg(a));
                alle.setText(p, "gruppe", code);
                for (int b = a + 1; b <= kPlayers; ++b) {
                    const int r = games.appendBlank();
                    games.setInteger(r, "runde", 1);
                    games.setInteger(r, "spiel", r + 1);
                    games.setInteger(r, "nr_a", a);
                    games.setInteger(r, "nr_b", b);
                    games.setText(r, "name_a", QStringLiteral("Spieler %1").arg(a));
                    games.setText(r, "name_b", QStringLiteral("Spieler %1").arg(b));
                }
            }
            games.save();
            copied << code + QStringLiteral(".dbf");
        }
        ausw.save();
        alle.save();
        copied << QStringLiteral("tt_ausw.dbf");
        // The settings table of a first start, so that the timed starts all do the same.
        shell::startUp({work, dir.filePath(QStringLiteral("anzeige")), {}});
        copied << QStringLiteral("f_vari_g.dbf");
    }
    QString display() const { return dir.filePath(QStringLiteral("anzeige")); }
};

Tournament& tournament(int groups) {
    static std::map<int, std::unique_ptr<Tournament>> made;
    auto& t = made[groups];
    if (!t) t = std::make_unique<Tournament>(groups);
    return *t;
}

void BM_StartUp(benchmark::State& state) {
    Tournament& t = tournament(static_cast<int>(state.range(0)));
    for (auto _ : state) shell::startUp({t.work, t.display(), {}});
}

void BM_DisplayRefresh(benchmark::State& state) {
    Tournament& t = tournament(static_cast<int>(state.range(0)));
    const store::WorkFolder work(t.work);
    for (auto _ : state) shell::refreshDisplayFolder(work, t.display());
}

void BM_PlainCopy(benchmark::State& state) {
    namespace fs = std::filesystem;
    Tournament& t = tournament(static_cast<int>(state.range(0)));
    const fs::path from(t.work.toStdString());
    const fs::path to(t.dir.filePath(QStringLiteral("kopie")).toStdString());
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(to);
        state.ResumeTiming();
        fs::create_directory(to);
        for (const QString& f : t.copied) {
            fs::copy_file(from / f.toStdString(), to / ("Ext_" + f.toStdString()));
        }
    }
}

void BM_UnwritableDisplayFolder(benchmark::State& state) {
    Tournament& t = tournament(static_cast<int>(state.range(0)));
    const store::WorkFolder work(t.work);
    shell::DisplayIo refusing;
    refusing.write = [](const QString&, const QByteArray&) { return shell::WriteOutcome::Failed; };
    for (auto _ : state) shell::refreshDisplayFolder(work, t.display(), refusing);
}

void BM_StartUpReadOnlyDisplay(benchmark::State& state) {
    Tournament& t = tournament(static_cast<int>(state.range(0)));
    // The display folder with the copies of the start before, read-only while this runs.
    const ReadOnlyFolder readOnly(t.display());
    if (!readOnly.ok()) {
        state.SkipWithError(readOnly.why().toStdString().c_str());
        return;
    }
    state.SetLabel(readOnly.how().toStdString());
    for (auto _ : state) shell::startUp({t.work, t.display(), {}});
    // What each of those refreshes did.
    const shell::DisplayRefresh done =
        shell::refreshDisplayFolder(store::WorkFolder(t.work), t.display());
    state.counters["waits"] = done.waits;
    state.counters["written"] = done.written;
}

}  // namespace

BENCHMARK(BM_StartUp)->Arg(0)->Arg(64)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayRefresh)->Arg(64)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopy)->Arg(64)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpReadOnlyDisplay)->Arg(64)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnwritableDisplayFolder)->Arg(500)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
