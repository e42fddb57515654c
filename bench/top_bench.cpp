// TOP 24 gesamt built end to end by the stage engine, against the plain writing of the tables
// that build leaves behind.
//
// engine = both stages from four evaluated preliminary groups of six (as the page has evaluated
//          them when they were chosen): the intermediate groups evaluated, tt_alle, six
//          intermediate and twelve placement groups with their display copies, the group list and
//          the place offsets; playing the intermediate groups between the stages is not timed
// plain  = every file the engine run wrote, written once in its final form (the tables flushed
//          to the disk as the store writes them, the display copies as the display feed does)

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include "bench_main.h"
#include "followup/top/top_builders.h"
#include "groups/game_table_builder.h"
#include "groups/group_registration.h"
#include "groupstage/game_row.h"
#include "groupstage/start_auswertung.h"
#include "platform/recording_messages.h"
#include "shell/display_feed.h"
#include "shell/schedule_tables.h"
#include "shell/startup_tables.h"
#include "shell/structure_check.h"
#include "store/dbf_table.h"
#include "store/file_save.h"

namespace {

const QStringList kPrelims = {"J15A", "J15B", "J15C", "J15D"};
const QStringList kIntermediate = {"J15E", "J15F", "J15G", "J15H", "J15K", "J15L"};
const QStringList kPlaces = {"5J01", "5J03", "5J05", "5J07", "5J09", "5J11",
                             "5J13", "5J15", "5J17", "5J19", "5J21", "5J23"};

// Every game won by the lower seat.
void play(const store::WorkFolder& work, const QString& code) {
    store::Table games = store::Table::load(work.tablePath(code));
    for (int r = 0; r < games.recordCount(); ++r) {
        const bool a = games.intOr0(r, "nr_a") < games.intOr0(r, "nr_b");
        groupstage::writeMatchScore(
            games, r, a ? groupstage::MatchScore{3, 0} : groupstage::MatchScore{0, 3});
    }
    games.save();
}

std::map<QString, QByteArray> files(const QString& dir) {
    std::map<QString, QByteArray> out;
    for (const QString& name : QDir(dir).entryList(QDir::Files)) {
        QFile f(dir + u'/' + name);
        if (f.open(QIODevice::ReadOnly)) out[name] = f.readAll();
    }
    return out;
}

void copyFiles(const std::map<QString, QByteArray>& from, const QString& dir) {
    for (const auto& [name, bytes] : from) {
        QFile f(dir + u'/' + name);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
}

// The working folder after start-up with four preliminary groups of six, built, played and
// evaluated.
std::map<QString, QByteArray> preparedFolder() {
    QTemporaryDir dir, display;
    const store::WorkFolder work(dir.path());
    shell::createStartTables(work);
    shell::structurPruef(work, QStringLiteral("START"));
    store::Table alle = store::Table::load(work.tablePath(QStringLiteral("tt_alle")));
    for (int g = 0; g < 4; ++g) {
        const QString letter(QChar(u'A' + g));
        for (int k = 1; k <= 6; ++k) {
            const int r = alle.appendBlank();
            alle.setText(r, "gruppe", kPrelims[g]);
            alle.setText(r, "lfdnr", QString::number(k).rightJustified(2, u'0'));
            alle.setText(r, "name", QStringLiteral("Spieler %1%2").arg(letter).arg(k));
            alle.setText(r, "verein", QStringLiteral("TTC ") + letter);
            alle.setText(r, "internalnr", QStringLiteral("NU%1%2").arg(letter).arg(k));
            alle.setText(r, "age_group", QStringLiteral("Jungen 15"));
            alle.setText(r, "player", QStringLiteral("P%1%2").arg(letter).arg(k));
        }
    }
    alle.save();
    for (const QString& code : kPrelims) {
        const groups::GameTableBuild b = groups::spiele_liste1(
            work, code, QStringLiteral("G_2_20ER.SYS"), false, display.path());
        groups::registerBuiltGroup(work, code, b.seats, 3, false);
        play(work, code);
        groupstage::start_auswertung(work, code, b.seats, 3);
    }
    return files(dir.path());
}

const std::map<QString, QByteArray>& prepared() {
    static const std::map<QString, QByteArray> p = preparedFolder();
    return p;
}

followup::PageState page() {
    followup::PageState p =
        followup::PageState::of(followup::systemDef(followup::TopSystem::Top24Gesamt));
    const QStringList codes = kPrelims + QStringList{"J15E", "J15F", "J15G", "J15H"} +
                              QStringList{"J15K", "J15L"} + kPlaces;
    for (int i = 0; i < codes.size(); ++i) p.boxes[i] = codes[i];
    p.marks.assign(p.marks.size(), true);
    p.klasse = QStringLiteral("Jungen U15");
    return p;
}

// One engine run in the folders; play() between the stages is timed only when state is null.
void buildTop24Gesamt(const QString& dir, const QString& display, benchmark::State* state) {
    followup::EvaluationMarks marks;
    platform::RecordingMessages messages;
    followup::TopContext ctx{store::WorkFolder(dir), marks, messages, QDate(2024, 5, 11), display};
    const followup::PageState p = page();
    followup::t24ges_e_erzeugen(p, ctx);
    if (state) state->PauseTiming();
    for (const QString& code : kIntermediate) play(ctx.work, code);
    if (state) state->ResumeTiming();
    followup::t24ges_p_erzeugen(p, ctx);
}

struct Written {
    std::map<QString, QByteArray> work, display;
};

// What an engine run writes: the files it changed or made, in their final form.
const Written& written() {
    static const Written w = [] {
        QTemporaryDir dir, display;
        copyFiles(prepared(), dir.path());
        buildTop24Gesamt(dir.path(), display.path(), nullptr);
        Written out;
        for (const auto& [name, bytes] : files(dir.path())) {
            const auto before = prepared().find(name);
            if (before == prepared().end() || before->second != bytes) out.work[name] = bytes;
        }
        out.display = files(display.path());
        return out;
    }();
    return w;
}

// A fresh copy of the prepared folder and an empty display folder for each iteration, made and
// the old ones removed while the timer stands.
struct Folders {
    std::optional<QTemporaryDir> dir, display;
    void fresh(benchmark::State& state) {
        state.PauseTiming();
        dir.emplace();
        display.emplace();
        copyFiles(prepared(), dir->path());
        state.ResumeTiming();
    }
};

void BM_EngineTop24Gesamt(benchmark::State& state) {
    Folders f;
    for (auto _ : state) {
        f.fresh(state);
        buildTop24Gesamt(f.dir->path(), f.display->path(), &state);
    }
    state.counters["files"] = static_cast<double>(written().work.size() + written().display.size());
}

void BM_PlainWrites(benchmark::State& state) {
    const Written& w = written();
    Folders f;
    for (auto _ : state) {
        f.fresh(state);
        for (const auto& [name, bytes] : w.work)
            store::saveFile(f.dir->path() + u'/' + name, bytes);
        for (const auto& [name, bytes] : w.display)
            shell::writeDisplayFile(f.display->path() + u'/' + name, bytes);
    }
    state.counters["files"] = static_cast<double>(w.work.size() + w.display.size());
}

// The prepared folder, and the working and display folders after an engine run.
bool writeOutputs(const QString& dir) {
    QTemporaryDir work, display;
    copyFiles(prepared(), work.path());
    bool ok = bench::copyFolder(work.path(), dir + QStringLiteral("/prepared"));
    buildTop24Gesamt(work.path(), display.path(), nullptr);
    ok = bench::copyFolder(work.path(), dir + QStringLiteral("/work")) && ok;
    return bench::copyFolder(display.path(), dir + QStringLiteral("/display")) && ok;
}

}  // namespace

BENCHMARK(BM_EngineTop24Gesamt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrites)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv, writeOutputs);
}
