/*
 * Builds a group's game table from its members in tt_alle and the pairings of a schedule file. The
 * group's size, rounded up to even, selects the schedule block; its rounds are walked in playing
 * order and each pair of seats becomes a row in an in-memory table. Only a table that passes the
 * completeness check is saved and then copied to the display. GameTableSources reads the shared
 * files on first use and keeps them, so that several builds can share one reading. StoreErrors
 * while building come back as a refusal carrying a message instead of leaving spiele_liste1.
 */
#include "groups/game_table_builder.h"

#include <QDir>
#include <QFileInfo>
#include <set>
#include <utility>
#include <vector>

#include "groups/group_members.h"
#include "groups/schedule_block.h"
#include "platform/outcome.h"
#include "shell/display_feed.h"
#include "shell/group_code.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace groups {
namespace {

const QString kTitle = QStringLiteral("ACHTUNG:");

// The participant fields that go into a game row, for player A and player B.
struct Carried {
    const char* source;
    const char* a;
    const char* b;
};
constexpr Carried kCarried[] = {
    {"name", "name_a", "name_b"},
    {"verein", "verein_a", "verein_b"},
    {"bezirk", "bezirk_a", "bezirk_b"},
    {"player", "player_a", "player_b"},
    {"age_group", "ak_group_a", "ak_group_b"},
    {"internalnr", "internr_a", "internr_b"},
    {"geb_jahr", "geb_jahr_a", "geb_jahr_b"},
};

// The schedule row that is played as round position r, or nullptr when the file has none.
const ScheduleRound* roundAt(const std::vector<ScheduleRound>& block, int r, bool changedOrder) {
    int wanted = r;
    if (changedOrder) {
        if (r > static_cast<int>(block.size())) return nullptr;
        // Positions count from 1 but the block from 0. For r = 3 this reads block[2]; if its
        // rundeNeu is 5, the row with sysRunde 5 is played third.
        wanted = block[r - 1].rundeNeu;
    }
    for (const ScheduleRound& round : block) {
        if (round.sysRunde == wanted) return &round;
    }
    return nullptr;
}

// Holds references to both tables, so they must outlive it. It counts games through the record
// count and therefore needs an empty game table at the start.
class Builder {
  public:
    Builder(const store::Table& ttAlle, std::vector<int> seats, QString code, store::Table& game)
        : ttAlle_(ttAlle), seats_(std::move(seats)), code_(std::move(code)), game_(game) {}

    // spiele_liste2: the bye seat (and any seat outside the group) plays no listed game.
    void addGame(int a, int b, int round) {
        const int n = static_cast<int>(seats_.size());
        // With 5 participants the schedule is for 6 seats, so a pairing such as 1 against 6 is
        // dropped here and seat 1 has no game in that round.
        if (a < 1 || a > n || b < 1 || b > n) return;
        const int row = game_.appendBlank();
        const int pa = seats_[a - 1];
        const int pb = seats_[b - 1];
        // appendBlank gives a row index from 0, so the first game gets number 1 and the game
        // number equals the record number.
        game_.setInteger(row, "spiel", row + 1);
        game_.setInteger(row, "runde", round);
        game_.setText(row, "gruppe", code_);
        game_.setInteger(row, "nr_a", a);
        game_.setInteger(row, "nr_b", b);
        for (const Carried& c : kCarried) {
            game_.setText(row, c.a, ttAlle_.text(pa, c.source));
            game_.setText(row, c.b, ttAlle_.text(pb, c.source));
        }
        game_.setInteger(row, "ok",
                         readiness(ttAlle_.text(pa, "player"), ttAlle_.text(pb, "player"),
                                   ttAlle_.text(pa, "age_group"), ttAlle_.text(pb, "age_group")));
        for (const char* f : {"SÄTZE", "satz_a", "satz_b", "punkt_a", "punkt_b", "satz_diff"})
            game_.setInteger(row, QString::fromUtf8(f), 0);
        for (const char* f : {"sperr", "m_satz", "vorrunde"}) game_.setLogical(row, f, false);
        // The smaller seat goes first so that 2-5 and 5-2 count as one pair. A seat paired with
        // itself adds a game but no pair, which makes complete fail.
        if (a != b) pairs_.insert({std::min(a, b), std::max(a, b)});
        rounds_.insert(round);
    }

    int games() const { return game_.recordCount(); }
    int rounds() const { return static_cast<int>(rounds_.size()); }
    // Every round position has games and every two players meet exactly once.
    bool complete(int seats) const {
        const int n = static_cast<int>(seats_.size());
        const int all = n * (n - 1) / 2;
        // For 5 participants and 6 seats this asks for 5 rounds, 10 games and 10 pairs. The pairs
        // catch repeats: with 4 players, playing rounds 1, 2, 2 still gives 3 rounds and 6 games,
        // but only 4 pairs.
        return rounds() == seats - 1 && games() == all && static_cast<int>(pairs_.size()) == all;
    }

  private:
    const store::Table& ttAlle_;
    std::vector<int> seats_;  // tt_alle row of each seat, seat 1 first
    QString code_;
    store::Table& game_;
    std::set<std::pair<int, int>> pairs_;
    std::set<int> rounds_;
};

QString incompleteMessage(const QString& code, const QString& scheduleFile, int seats) {
    return QStringLiteral(
               "Spielfolge für Gruppe: '%1'  nicht erstellt !\n\n"
               "Im System-File '%2' fehlen Runden für %3 Spieler (oder sind doppelt).\n"
               "Eine schon vorhandene Spielfolge der Gruppe bleibt unverändert.")
        .arg(code, scheduleFile)
        .arg(seats);
}

QString unsafeCodeMessage(const QString& code) {
    // The general code check may accept a code that is still unfit as a file name; only then is
    // the text below used.
    const participants::GroupCodeResult check = participants::checkGroupCode(code);
    if (!check.accepted()) return check.message;
    return QStringLiteral(
               "Gruppenname: '%1'  nicht erlaubt !!\n(Gruppename wird als FILE gespeichert.)")
        .arg(code.trimmed());
}

GameTableBuild refused(const QString& text) {
    GameTableBuild b;
    b.outcome = BuildOutcome::Refused;
    b.refusal = platform::toTell(text, kTitle, platform::Icon::Stop);
    return b;
}

}  // namespace

int readiness(const QString& playerA, const QString& playerB, const QString& ageGroupA,
              const QString& ageGroupB) {
    int ok = 0;
    if (!playerA.trimmed().isEmpty() && !playerB.trimmed().isEmpty()) ok += 1;
    // Two blank age groups do not count as equal. With both identities present the result is 3 for
    // matching age groups and 1 for differing ones.
    if (!ageGroupB.trimmed().isEmpty() && store::exactEquals(ageGroupA, ageGroupB)) ok += 2;
    return ok;
}

GameTableSources::GameTableSources(store::WorkFolder work, QString scheduleFile,
                                   const store::Table* ttAlle)
    : work_(std::move(work)), scheduleFile_(std::move(scheduleFile)), given_(ttAlle) {}

const store::Table& GameTableSources::ttAlle() {
    if (given_) return *given_;
    if (!ttAlle_) {
        const QString name = store::WorkFolder::tableFileName(QLatin1String(tables::kTtAlle));
        const QString path = work_.find(name);
        if (path.isEmpty())
            throw store::StoreError(QStringLiteral("Die Tabelle „%1“ gibt es nicht.").arg(name));
        ttAlle_ = store::Table::load(path);
    }
    return *ttAlle_;
}

const store::Table* GameTableSources::schedule() {
    // The flag also remembers that the file was absent; the empty optional alone could not tell
    // that from not having looked yet.
    if (!scheduleRead_) {
        schedule_ = loadSchedule(work_, scheduleFile_);
        scheduleRead_ = true;
    }
    return schedule_ ? &*schedule_ : nullptr;
}

const store::Table* GameTableSources::gameTemplate() {
    if (!templateRead_) {
        const QString path = work_.find(QLatin1String(tables::kGameTemplate));
        if (!path.isEmpty()) template_ = store::Table::load(path);
        templateRead_ = true;
    }
    return template_ ? &*template_ : nullptr;
}

const std::vector<ScheduleRound>& GameTableSources::scheduleBlock(int seats) {
    auto it = blocks_.find(seats);
    // A missing schedule file is stored as an empty block, which later fails the completeness
    // check. Map entries stay in place when others are added, so returned references remain valid.
    if (it == blocks_.end()) {
        const store::Table* file = schedule();
        it = blocks_
                 .emplace(seats,
                          file ? groups::scheduleBlock(*file, seats) : std::vector<ScheduleRound>())
                 .first;
    }
    return it->second;
}

QString GameTableSources::tablePath(const QString& code) {
    const QString direct = QDir(work_.dir()).filePath(store::WorkFolder::tableFileName(code));
    // The disk is asked first, so a table written earlier in the run under this spelling is found;
    // the folder listing is made only when that fails.
    if (QFileInfo(direct).isFile()) return direct;
    if (!listed_) listed_ = work_.listed();
    return listed_->tablePath(code);
}

const store::WorkFolder& GameTableSources::display(const QString& displayDir) {
    // The given path goes through WorkFolder as well, so that both sides are compared in the same
    // form. A different folder replaces the listing and ends earlier references to it.
    if (!display_ || display_->dir() != store::WorkFolder(displayDir).dir())
        display_ = store::WorkFolder(displayDir).listed();
    return *display_;
}

GameTableBuild spiele_liste1(const store::WorkFolder& work, const QString& groupCode,
                             const QString& scheduleFile, bool changedOrder,
                             const QString& displayDir) {
    GameTableSources sources(work, scheduleFile);
    return spiele_liste1(groupCode, sources, changedOrder, displayDir);
}

GameTableBuild spiele_liste1(const QString& groupCode, GameTableSources& sources, bool changedOrder,
                             const QString& displayDir) {
    if (!participants::isFileSafeGroupCode(groupCode)) return refused(unsafeCodeMessage(groupCode));
    const QString code = groupCode.trimmed();
    try {
        const store::Table& ttAlle = sources.ttAlle();
        std::vector<int> seats = groupMembers(ttAlle, groupCode);
        const int n = static_cast<int>(seats.size());
        if (n < 2) return {BuildOutcome::TooFew, 0, 0, 0, std::nullopt};
        // An odd group gets one bye seat: 5 participants use the schedule for 6, while 4 stay at
        // 4.
        const int s = n + n % 2;

        const std::vector<ScheduleRound>& block = sources.scheduleBlock(s);

        // The new table is built whole in memory and written in one step at the end, so that
        // the previous table and its results stay until the new one is complete.
        const QString target = sources.tablePath(code);
        const store::Table* gameTemplate = sources.gameTemplate();
        // The template is copied, so the cached one stays unchanged for the next build. The copy
        // needs its own path before saving, and zap removes any rows it brought along.
        store::Table game =
            gameTemplate ? *gameTemplate : store::Table(target, tables::gameTable());
        game.setPath(target);
        game.zap();

        Builder builder(ttAlle, std::move(seats), code, game);
        for (int r = 1; r <= s - 1; ++r) {
            if (const ScheduleRound* round = roundAt(block, r, changedOrder)) {
                // The games get the position r as their round, not the schedule's own number, so
                // rounds run from 1 upwards even with a changed order.
                for (const auto& [a, b] : round->pairs) builder.addGame(a, b, r);
            }
        }
        // This check has to stay ahead of save, which replaces the old table and its results.
        if (!builder.complete(s))
            return refused(incompleteMessage(code, sources.scheduleFile(), s));

        game.save();
        // The inner try keeps a failed display copy away from the outer catch, which would report
        // a table already written as refused.
        try {
            // Copied as written, without reading the file back.
            shell::Ext_Ergebnisse(game, code, sources.display(displayDir));
        } catch (const store::StoreError&) {
            // The display copies are silent; the table itself is written.
        }
        return {BuildOutcome::Built, s, builder.games(), builder.rounds(), std::nullopt};
    } catch (const store::StoreError& e) {
        return refused(e.message());
    }
}

}  // namespace groups
