#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "groups/umpire_barcode.h"
#include "groupstage/score_entry.h"
#include "store/session.h"

namespace groupstage {

// One unlocked group as the group lists show it.
struct GroupListRow {
    QString gruppe;    // trimmed code
    QString mark;      // "^" when every unlocked game has a result, else blank
    int t2_5satz = 0;  // winning games
    int gr_sys = 0;    // seat count
    bool click_ball = false;
};

// The text of a group list entry: the code in five places and the mark.
QString groupListText(const GroupListRow& row);

// The unlocked and locked groups of tt_ausw, which decide the split of the entry list.
struct GroupCount {
    int unlocked = 0;
    bool anyLocked = false;
    bool splitAllowed() const { return unlocked > 8; }
    bool splitAtOnce() const { return unlocked > 20; }
};

// What loading a group for entry did.
struct LoadOutcome {
    enum class Kind {
        NotListed,        // no such row in the group lists: nothing happened
        TableMissing,     // the game table does not exist: nothing loaded, no message
        NoUnlockedGames,  // loaded, but every game is locked
        Loaded,
        Failed,  // the store refused: nothing loaded, error holds its message
    };
    Kind kind = Kind::NotListed;
    int cursor = 0;  // the first game without result, else the first game
    QString error;
    bool loaded() const { return kind == Kind::NoUnlockedGames || kind == Kind::Loaded; }
};

// What a change of the loaded group's games did. A written table is copied to the display.
struct GameChange {
    TypedOutcome typed = TypedOutcome::Unchanged;  // of a typed score only
    bool written = false;
    bool callCleared = false;          // a called game got its result and lost its call
    std::optional<QString> saveError;  // the store's message when the save failed
};

// One player of the pairing search lists.
struct PairingEntry {
    QString text;  // name and start number
    int nr = 0;
};

// The answer of the pairing search once a player is chosen in a list.
struct PairingChoice {
    enum class Kind { Incomplete, SamePlayer, Found, NotFound };
    Kind kind = Kind::Incomplete;
    int gridRow = -1;
    int spiel = 0;
};

// Where a scanned umpire sheet leads.
struct ScanRoute {
    bool searched = false;  // the group lists were searched (their choice cleared)
    int loadedIndex = -1;   // the row of aTT_ausw loaded on the way
    LoadOutcome load;       // its outcome, when loadedIndex is set
    bool unloaded = false;  // the shown group was unloaded
    std::optional<groups::ScanMessage> refusal;
    int openRow = -1;  // the grid row whose exact entry opens
};

// The state of the group-stage main screen without its windows: the group lists, the group
// loaded for entry with its unlocked games, called games, typed and exact scores, the pairing
// search and the routing of scanned sheets. The loaded group's game table is open in the session
// as gru_input; every change is saved at once and handed to the display copy.
class GroupStageState {
  public:
    // Copies a group's game table to the hall's display folder.
    using DisplayCopy = std::function<void(const QString& group)>;
    // mode: "BAR-CODE" for scanner entry, anything else for keyboard and mouse.
    GroupStageState(store::Session& session, const QString& mode, DisplayCopy displayCopy = {});

    store::Session& session() { return session_; }
    bool bar_code_aktiv() const { return bar_code_aktiv_; }

    // The group lists.
    GroupCount countGroups() const;
    // Rebuilds the lists from tt_ausw, the entry list split in two halves when split is on. Any
    // loaded group is unloaded (heading "___") when a group is listed. Returns the messages of
    // missing or unreadable game tables, one each.
    struct Rebuilt {
        bool unloaded = false;
        QStringList problems;
    };
    Rebuilt x_init(bool split);
    const std::vector<GroupListRow>& aTT_ausw() const { return aTT_ausw_; }
    std::vector<GroupListRow> aTT_ausw1() const;
    std::vector<GroupListRow> aTT_ausw2() const;
    int list1Count() const { return list1Count_; }
    // The row of aTT_ausw of a row of List1 (second false) or List4; -1 for none.
    int listIndex(int listRow, bool second) const;
    // The list (false: List1, true: List4) and row that show a row of aTT_ausw.
    std::pair<bool, int> listPlace(int index) const;
    // Brings the complete mark of the loaded group up to date; returns the rows changed.
    std::vector<int> gruppe_input_ende();

    // The loaded group.
    LoadOutcome loadGroup(int index);
    void unloadGroup(const QString& heading);
    // The heading of the entry page: the loaded group, "___" or empty.
    const QString& heading() const { return heading_; }
    bool groupLoaded() const;
    // Closes every table; the heading stays, so a scan of its group finds no table.
    void closeAllTables();
    store::Table* gameTable();
    const store::Table* gameTable() const;
    const std::vector<int>& records() const { return records_; }
    int recordOf(int gridRow) const;
    int gridRowOfRecord(int record) const;
    int firstOpenGame() const;

    // Result entry. A game carried over from a preliminary group keeps the result it was
    // carried with (carried_games.h): no score is written into it.
    bool carried(int gridRow) const;
    // Why the game of a grid row is not changed here, naming its preliminary group; nullopt
    // for a game that is not carried.
    std::optional<QString> carriedRefusal(int gridRow) const;
    GameChange commitScore(int gridRow, int saetze);
    // Calls the game of a grid row to a table, or takes the call back; only open games are
    // called. nullopt when nothing changed.
    std::optional<GameChange> toggleCalled(int gridRow);
    // For every grid row whether name A and name B show red (player in a called game, game
    // open); nullopt when no marking is on and none was on before.
    std::optional<std::vector<std::array<bool, 2>>> inPlayMarking();
    // The exact entry of a grid row: the record, or -1, and the game scores remembered.
    int beginExactEntry(int gridRow);
    GameChange endExactEntry(int record);

    // The pairing search.
    std::vector<PairingEntry> startPairingSearch();
    // list: 2 for the red list, 3 for the blue one.
    PairingChoice choosePairingPlayer(int list, int nr);

    // Scanner input.
    ScanRoute routeScan(const QString& text);
    const QString& bc_gruppe() const { return bc_gruppe_; }

    // Shared with the evaluation page and the player pages.
    const QString& gru_input() const { return gru_input_; }
    void set_gru_input(const QString& group) { gru_input_ = group; }
    int e2_5satz() const { return e2_5satz_; }
    bool click_ball() const { return click_ball_; }
    // The evaluation page chose a group: it is no longer the one remembered for entry.
    void chooseForEvaluation(const GroupListRow& group);
    const QString& gru_auswertung() const { return gru_auswertung_; }
    int gru_ausw_anzahl() const { return gru_ausw_anzahl_; }
    const QString& name_geandert() const { return name_geandert_; }
    void set_name_geandert(const QString& group) { name_geandert_ = group; }

  private:
    void saveAndCopy(GameChange& change);
    void copyToDisplay();

    store::Session& session_;
    DisplayCopy displayCopy_;
    bool bar_code_aktiv_ = false;
    std::vector<GroupListRow> aTT_ausw_;
    int list1Count_ = 0;
    QString heading_;
    std::vector<int> records_;  // table record of each grid row
    bool xRot_Check_ = false;
    QString snapshot_;
    int list2_nr_ = 0;
    int list3_nr_ = 0;
    QString bc_gruppe_;
    QString gru_input_;
    int e2_5satz_ = 0;
    bool click_ball_ = false;
    QString gru_auswertung_;
    int gru_ausw_anzahl_ = 0;
    QString name_geandert_;
};

}  // namespace groupstage
