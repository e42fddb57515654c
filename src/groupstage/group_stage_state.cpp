/*
 * Keeps the sorted list of unlocked groups and at most one loaded group, whose game table is open
 * in the session under a fixed alias. x_init() builds the list, loadGroup() opens a table and
 * fills records_, which maps grid rows to table records. The entry methods turn a grid row into a
 * record with recordOf(), change the table and pass through saveAndCopy(), which saves first and
 * then hands the group to the display. A scanned sheet takes the same path, loading its group when
 * needed. heading_, records_ and the open table belong together, so unloadGroup() resets them in
 * one step.
 */
#include "groupstage/group_stage_state.h"

#include <algorithm>

#include "groupstage/carried_games.h"
#include "shell/table_defs.h"
#include "store/index_tag.h"
#include "store/store_error.h"

namespace groupstage {

namespace {

// gameTable() finds the loaded group by this alias, whatever the group's code is.
const QString kAlias = QStringLiteral("gru_input");
const QString kNoGroup = QStringLiteral("___");

// Zero is read as "no result yet" by the methods below.
int saetze(const store::Table& games, int record) {
    return static_cast<int>(games.intOr0(record, u"SÄTZE"));
}

}  // namespace

QString groupListText(const GroupListRow& row) {
    return row.gruppe.leftJustified(5, u' ') + row.mark;
}

// The mode is compared exactly, including case. The session is held by reference and must outlive
// this object.
GroupStageState::GroupStageState(store::Session& session, const QString& mode,
                                 DisplayCopy displayCopy)
    : session_(session),
      displayCopy_(std::move(displayCopy)),
      bar_code_aktiv_(mode == QLatin1String("BAR-CODE")),
      heading_(kNoGroup) {}

// Each undeleted row with gr_sp set turns anyLocked on, collective groups included, unlike the
// result of writeLocks().
GroupCount GroupStageState::countGroups() const {
    GroupCount count;
    const QString ttAusw = session_.folder().find(QLatin1String(tables::kTtAusw));
    if (ttAusw.isEmpty()) return count;
    const store::Table t = store::Table::load(ttAusw);
    for (int row = 0; row < t.recordCount(); ++row) {
        if (t.isDeleted(row)) continue;
        if (t.isTrue(row, "gr_sp")) {
            count.anyLocked = true;
        } else {
            ++count.unlocked;
        }
    }
    return count;
}

// The list is emptied first. If tt_ausw is missing or has no unlocked group, the method returns
// with an empty list and leaves a loaded group open, which unloaded = false tells the caller.
GroupStageState::Rebuilt GroupStageState::x_init(bool split) {
    Rebuilt rebuilt;
    aTT_ausw_.clear();
    list1Count_ = 0;
    const QString ttAusw = session_.folder().find(QLatin1String(tables::kTtAusw));
    if (ttAusw.isEmpty()) return rebuilt;
    const store::Table t = store::Table::load(ttAusw);
    for (int row = 0; row < t.recordCount(); ++row) {
        if (t.isDeleted(row) || t.isTrue(row, "gr_sp")) continue;
        aTT_ausw_.push_back({t.trimmed(row, "gruppe").trimmed(), QStringLiteral(" "),
                             static_cast<int>(t.intOr0(row, "t2_5satz")),
                             static_cast<int>(t.intOr0(row, "gr_sys")),
                             t.isTrue(row, "click_ball")});
    }
    if (aTT_ausw_.empty()) return rebuilt;
    // Sorts by German collation; rows with equal codes keep their table order.
    std::stable_sort(aTT_ausw_.begin(), aTT_ausw_.end(),
                     [](const GroupListRow& a, const GroupListRow& b) {
                         return store::germanCollator().compare(a.gruppe, b.gruppe) < 0;
                     });
    unloadGroup(kNoGroup);
    rebuilt.unloaded = true;
    for (GroupListRow& g : aTT_ausw_) {
        if (g.gruppe.isEmpty()) continue;
        // A group with a missing or unreadable table stays listed with a blank mark; it only adds
        // a message, and the loop goes on with the next group.
        if (!session_.folder().tableExists(g.gruppe)) {
            rebuilt.problems << g.gruppe + QStringLiteral(
                                               ".dbf   fehlt !!  (Spielfolgeablauf eventuell neu "
                                               "erstellen.)");
            continue;
        }
        try {
            const store::Table games = store::Table::load(
                session_.folder().find(store::WorkFolder::tableFileName(g.gruppe)));
            if (allResultsIn(games)) g.mark = QStringLiteral("^");
        } catch (const store::StoreError& e) {
            rebuilt.problems << e.message();
        }
    }
    // With split on, 9 groups give 9 / 2 = 4 in the first list and 5 in the second. With split off
    // the first list takes all 9 and the second is empty.
    const int n = static_cast<int>(aTT_ausw_.size());
    // An odd count gives the second list the extra group.
    list1Count_ = split ? n / 2 : n;
    return rebuilt;
}

// Both halves are copies, so marks changed later by gruppe_input_ende() do not show in them.
std::vector<GroupListRow> GroupStageState::aTT_ausw1() const {
    return {aTT_ausw_.begin(), aTT_ausw_.begin() + list1Count_};
}

std::vector<GroupListRow> GroupStageState::aTT_ausw2() const {
    return {aTT_ausw_.begin() + list1Count_, aTT_ausw_.end()};
}

// With list1Count_ 4, row 2 of the second list is index 6. listRow is tested on its own because
// row -1 of the second list would otherwise give the valid index 3.
int GroupStageState::listIndex(int listRow, bool second) const {
    const int index = second ? list1Count_ + listRow : listRow;
    if (listRow < 0 || index >= static_cast<int>(aTT_ausw_.size())) return -1;
    return index;
}

// Reverse of listIndex(): with list1Count_ 4, index 6 gives the second list, row 2. The index is
// not checked here.
std::pair<bool, int> GroupStageState::listPlace(int index) const {
    return index < list1Count_ ? std::pair{false, index} : std::pair{true, index - list1Count_};
}

// Rows are matched against gru_input_, not heading_, so after chooseForEvaluation() has cleared it
// no row with a code is updated.
std::vector<int> GroupStageState::gruppe_input_ende() {
    std::vector<int> changed;
    const store::Table* games = gameTable();
    if (games == nullptr) return changed;
    for (int i = 0; i < static_cast<int>(aTT_ausw_.size()); ++i) {
        if (aTT_ausw_[i].gruppe != gru_input_) continue;
        aTT_ausw_[i].mark = allResultsIn(*games) ? QStringLiteral("^") : QStringLiteral(" ");
        changed.push_back(i);
    }
    return changed;
}

// The record numbers mean nothing without their table, so they go with it. gru_input_ is kept, so
// the last group entered stays remembered. Resetting xRot_Check_ lets the next group start as
// unmarked.
void GroupStageState::unloadGroup(const QString& heading) {
    session_.close(kAlias);
    records_.clear();
    heading_ = heading;
    xRot_Check_ = false;
}

// The heading alone is not enough: closeAllTables() leaves it standing without a table.
bool GroupStageState::groupLoaded() const {
    return gameTable() != nullptr && !heading_.isEmpty() && heading_ != kNoGroup;
}

void GroupStageState::closeAllTables() {
    records_.clear();
    session_.closeAll();
}

store::Table* GroupStageState::gameTable() {
    return session_.find(kAlias);
}

const store::Table* GroupStageState::gameTable() const {
    return session_.find(kAlias);
}

// Gives -1 without an open table as well as for a row out of range. Callers rely on this: once the
// record is 0 or more, gameTable() is not null.
int GroupStageState::recordOf(int gridRow) const {
    if (gameTable() == nullptr || gridRow < 0 || gridRow >= static_cast<int>(records_.size()))
        return -1;
    return records_[gridRow];
}

// Gives -1 for a record that has no grid row, such as a locked or deleted game.
int GroupStageState::gridRowOfRecord(int record) const {
    const auto it = std::find(records_.begin(), records_.end(), record);
    return it == records_.end() ? -1 : static_cast<int>(it - records_.begin());
}

// Row 0 is also the answer when every game has a result or no game is listed.
int GroupStageState::firstOpenGame() const {
    const store::Table* games = gameTable();
    for (int i = 0; games && i < static_cast<int>(records_.size()); ++i) {
        if (saetze(*games, records_[i]) == 0) return i;
    }
    return 0;
}

// A bad index or an empty code returns before anything is touched, so the group loaded so far
// stays. From then on the old group is given up, even if the new table is missing or fails to
// open.
LoadOutcome GroupStageState::loadGroup(int index) {
    LoadOutcome out;
    if (index < 0 || index >= static_cast<int>(aTT_ausw_.size())) return out;
    const GroupListRow g = aTT_ausw_[index];
    if (g.gruppe.isEmpty()) return out;
    e2_5satz_ = g.t2_5satz;
    click_ball_ = g.click_ball;
    // Closes the old table before the same alias is opened again.
    unloadGroup(QString());
    if (!session_.folder().tableExists(g.gruppe)) {
        out.kind = LoadOutcome::Kind::TableMissing;
        return out;
    }
    try {
        store::Table& games = session_.open(g.gruppe, kAlias);
        // Every load starts without called games.
        bool changed = false;
        // Goes over all records, locked ones included, and saves only if a call was really taken
        // back.
        for (int row = 0; row < games.recordCount(); ++row) {
            if (games.isTrue(row, "m_satz")) {
                games.setLogical(row, "m_satz", false);
                changed = true;
            }
        }
        if (changed) games.save();
        // Grid rows skip deleted and locked games: if record 1 of records 0 to 3 is locked,
        // records_ is 0, 2, 3 and grid row 1 is record 2.
        for (int row = 0; row < games.recordCount(); ++row) {
            if (!games.isDeleted(row) && !games.isTrue(row, "sperr")) records_.push_back(row);
        }
        out.kind =
            records_.empty() ? LoadOutcome::Kind::NoUnlockedGames : LoadOutcome::Kind::Loaded;
        // Needs records_ filled above. heading_ in turn has to be set before copyToDisplay(),
        // which passes it on as the group.
        out.cursor = firstOpenGame();
        gru_input_ = g.gruppe;
        heading_ = g.gruppe;
        // The hall's display shows the group as it is now, its old calls taken back.
        copyToDisplay();
    } catch (const store::StoreError& e) {
        // The error may come after the table was opened or records_ was filled, so all of it is
        // undone to leave no half-loaded group.
        unloadGroup(QString());
        out.kind = LoadOutcome::Kind::Failed;
        out.error = e.message();
    }
    return out;
}

// The copy follows only a successful save. When the save fails, written stays false and the
// display is not touched, but the changed values remain in the open table.
void GroupStageState::saveAndCopy(GameChange& change) {
    store::Table* games = gameTable();
    if (games == nullptr) return;
    try {
        games->save();
    } catch (const store::StoreError& e) {
        change.saveError = e.message();
        return;
    }
    change.written = true;
    copyToDisplay();
}

void GroupStageState::copyToDisplay() {
    if (displayCopy_) displayCopy_(heading_.trimmed());
}

bool GroupStageState::carried(int gridRow) const {
    const int record = recordOf(gridRow);
    return record >= 0 && carriedGame(*gameTable(), record);
}

// Row -1 is allowed and gives nullopt, because carried() is false for it; routeScan() depends on
// that.
std::optional<QString> GroupStageState::carriedRefusal(int gridRow) const {
    if (!carried(gridRow)) return std::nullopt;
    const store::Table& games = *gameTable();
    const int record = recordOf(gridRow);
    return carriedGameRefusal(games, record,
                              preliminaryGroupOf(session_.folder(), heading_, games, record));
}

// A carried game is turned away before any write. A written score also takes back the call, in the
// same save; a cleared score is saved too but leaves the call as it is.
GameChange GroupStageState::commitScore(int gridRow, int score) {
    GameChange change;
    store::Table* games = gameTable();
    const int record = recordOf(gridRow);
    if (record < 0) return change;
    if (carriedGame(*games, record)) {
        change.typed = TypedOutcome::Carried;
        return change;
    }
    change.typed = applyTypedScore(*games, record, score, e2_5satz_);
    // A called game that got its result is no longer at a table.
    if (change.typed == TypedOutcome::Written && games->isTrue(record, "m_satz")) {
        games->setLogical(record, "m_satz", false);
        change.callCleared = true;
    }
    if (change.typed == TypedOutcome::Written || change.typed == TypedOutcome::Cleared) {
        saveAndCopy(change);
    }
    return change;
}

// Taking a call back is possible for any listed game, while making one needs a game without
// result. The answer holds a value even if the save failed, so callers must look at saveError.
std::optional<GameChange> GroupStageState::toggleCalled(int gridRow) {
    store::Table* games = gameTable();
    const int record = recordOf(gridRow);
    if (record < 0) return std::nullopt;
    const bool called = games->isTrue(record, "m_satz");
    if (!called && saetze(*games, record) != 0) return std::nullopt;  // only open games
    games->setLogical(record, "m_satz", !called);
    GameChange change;
    saveAndCopy(change);
    return change;
}

// Collects the players of the called games first, then marks them in each open game. With 1
// against 2 called, the open game 2 against 5 gives {true, false}.
std::optional<std::vector<std::array<bool, 2>>> GroupStageState::inPlayMarking() {
    const store::Table* games = gameTable();
    if (games == nullptr) return std::nullopt;
    QList<long long> inPlay;
    for (int record : records_) {
        if (games->isTrue(record, "m_satz")) {
            inPlay << games->intOr0(record, "nr_a") << games->intOr0(record, "nr_b");
        }
    }
    // Repainting is costly: only when a marking is on or goes off.
    if (inPlay.isEmpty() && !xRot_Check_) return std::nullopt;
    // When the last call goes, this turns false but one more list, all false, is returned so the
    // old marks can be wiped. The next call gives nullopt.
    xRot_Check_ = !inPlay.isEmpty();
    std::vector<std::array<bool, 2>> marks;
    for (int r : records_) {
        const bool open = saetze(*games, r) == 0;
        marks.push_back({open && inPlay.contains(games->intOr0(r, "nr_a")),
                         open && inPlay.contains(games->intOr0(r, "nr_b"))});
    }
    return marks;
}

// Returns the record rather than the row; endExactEntry() expects this number and compares with
// the snapshot taken here.
int GroupStageState::beginExactEntry(int gridRow) {
    const int record = recordOf(gridRow);
    if (record >= 0) snapshot_ = gameScoresSnapshot(*gameTable(), record);
    return record;
}

GameChange GroupStageState::endExactEntry(int record) {
    GameChange change;
    store::Table* games = gameTable();
    // The dialog saved the table when it wrote; only a change is worth a display copy. A called
    // game that got its result is no longer at a table.
    if (games != nullptr && gameScoresSnapshot(*games, record) != snapshot_) {
        // A changed game that still has no result keeps its call.
        if (games->isTrue(record, "m_satz") && saetze(*games, record) != 0) {
            games->setLogical(record, "m_satz", false);
            change.callCleared = true;
        }
        saveAndCopy(change);
    }
    snapshot_.clear();
    return change;
}

std::vector<PairingEntry> GroupStageState::startPairingSearch() {
    std::vector<PairingEntry> entries;
    // 0 stands for "nobody chosen", so choosePairingPlayer() answers Incomplete until both lists
    // have a choice.
    list2_nr_ = list3_nr_ = 0;
    const store::Table* games = gameTable();
    if (games == nullptr) return entries;
    // Round 1 first, so every player appears in the order of the first round.
    QList<int> seen;
    // Duplicates are found by start number, not by name, so two players of the same name both
    // appear. Number 7 is appended as two blanks and "7".
    const auto add = [&](int r, const char* nr, const char* name) {
        const int n = static_cast<int>(games->intOr0(r, nr));
        if (seen.contains(n)) return;
        seen << n;
        entries.push_back(
            {games->trimmed(r, name) + QString::number(n).rightJustified(3, u' '), n});
    };
    // The second pass takes the other rounds and adds only players who had no listed game in round
    // 1.
    for (const bool firstRound : {true, false}) {
        for (int r : records_) {
            if ((games->intOr0(r, "runde") == 1) != firstRound) continue;
            add(r, "nr_a", "name_a");
            add(r, "nr_b", "name_b");
        }
    }
    return entries;
}

// The choice is remembered between calls, one per list, and the search runs once both are set. The
// two players match in either order. Only records_ is searched, so a pairing whose game is locked
// gives NotFound.
PairingChoice GroupStageState::choosePairingPlayer(int list, int nr) {
    (list == 2 ? list2_nr_ : list3_nr_) = nr;
    PairingChoice choice;
    if (list2_nr_ == 0 || list3_nr_ == 0) return choice;
    if (list2_nr_ == list3_nr_) {
        choice.kind = PairingChoice::Kind::SamePlayer;
        return choice;
    }
    choice.kind = PairingChoice::Kind::NotFound;
    const store::Table* games = gameTable();
    if (games == nullptr) return choice;
    for (int i = 0; i < static_cast<int>(records_.size()); ++i) {
        const int a = static_cast<int>(games->intOr0(records_[i], "nr_a"));
        const int b = static_cast<int>(games->intOr0(records_[i], "nr_b"));
        if ((a == list2_nr_ && b == list3_nr_) || (a == list3_nr_ && b == list2_nr_)) {
            choice.kind = PairingChoice::Kind::Found;
            choice.gridRow = i;
            choice.spiel = static_cast<int>(games->intOr0(records_[i], "spiel"));
            return choice;
        }
    }
    return choice;
}

ScanRoute GroupStageState::routeScan(const QString& text) {
    ScanRoute route;
    const groups::ScanResult scan = groups::evaluateScan(text);
    if (scan.kind == groups::ScanResult::Kind::Refused) {
        route.refusal = scan.message;
        return route;
    }
    // A scan that is neither refused nor a game gives an empty route: no message and no row to
    // open.
    if (scan.kind != groups::ScanResult::Kind::Game) return route;
    bc_gruppe_ = scan.gruppe;
    // A heading that names the group but whose table was closed meanwhile loads it again.
    if (heading_ != scan.gruppe || gameTable() == nullptr) {
        route.searched = true;
        const auto found =
            std::find_if(aTT_ausw_.begin(), aTT_ausw_.end(),
                         [&](const GroupListRow& g) { return g.gruppe == scan.gruppe; });
        // aTT_ausw_ holds only unlocked groups, so a locked group is answered as missing too. If
        // the heading still names it, its table is closed, and the heading is cleared as well.
        if (found == aTT_ausw_.end()) {
            if (heading_ == scan.gruppe) {
                unloadGroup(QString());
                route.unloaded = true;
            }
            route.refusal = groups::groupMissingMessage();
            return route;
        }
        route.loadedIndex = static_cast<int>(found - aTT_ausw_.begin());
        route.load = loadGroup(route.loadedIndex);
    }
    const store::Table* games = gameTable();
    // A failed load leaves the heading empty and ends here; the caller finds the reason in
    // route.load, not in refusal. A group without unlocked games counts as loaded and goes on.
    if (heading_ != scan.gruppe || games == nullptr) return route;
    if (const auto refusal = groups::gameRecordRefusal(*games, scan.spiel)) {
        route.refusal = *refusal;
        return route;
    }
    // The sheet counts games from 1, records start at 0: game 5 is record 4.
    const int gridRow = gridRowOfRecord(scan.spiel - 1);
    if (const auto carriedText = carriedRefusal(gridRow)) {
        route.refusal = groups::ScanMessage{*carriedText, 3000};
    } else {
        route.openRow = gridRow;
    }
    return route;
}

// Leaves the loaded table and heading alone. e2_5satz_ and click_ball_ are shared with score
// entry, and commitScore() uses e2_5satz_; loadGroup() sets both again from the row it loads.
void GroupStageState::chooseForEvaluation(const GroupListRow& group) {
    gru_input_.clear();
    gru_auswertung_ = group.gruppe;
    gru_ausw_anzahl_ = group.gr_sys;
    e2_5satz_ = group.t2_5satz;
    click_ball_ = group.click_ball;
}

}  // namespace groupstage
