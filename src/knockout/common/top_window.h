#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "knockout/common/bracket_window_base.h"
#include "knockout/common/command_bar.h"
#include "knockout/engine/player_list.h"
#include "knockout/output/output_commands.h"

class QFrame;
class QMenu;
class QScrollArea;

namespace knockout::output {
struct OutputProfile;
struct TopScanSystem;
}  // namespace knockout::output

namespace knockout {

class GroupPanel;
struct ScheduleDescriptor;
class SchedulePanel;
class SessionBracket;

// The places list of a Top system: its table with the rows it holds, the places the draws decide,
// the report layout's name, the system's name in its headings and the spreadsheet's file.
struct TopPlaces {
    const char* table = nullptr;
    int rows = 24;
    int decided = 24;
    QString layout;
    QString system;
    QString exportFile;
};

// What one Top system gives the frame of its window: its tables, board and layout, its command
// bar, its schedule and outputs, and the few rules in which the three Top windows differ.
struct TopProfile {
    // The scanner owner, the display copies and the rules the base carries out.
    BracketWindowTraits traits;
    const char* bracketTable = nullptr;
    const char* playersTable = nullptr;
    const char* occupancyTable = nullptr;
    const engine::SystemLayout& (*layout)() = nullptr;
    const DrawBoard& (*board)() = nullptr;
    // The most tables the occupancy holds.
    int maxTables = 24;
    // The occupancy with every table free, in memory at path.
    store::Table (*blankOccupancy)(const QString& path) = nullptr;
    // The occupancy's rows of the called matches of the open bracket table, filled again.
    void (*refillOccupancy)(store::Session& session) = nullptr;
    TopPlaces places;
    // The heading, also the player picker's.
    QString heading;
    // The command bar's buttons in their order.
    const std::vector<CommandDef>* commands = nullptr;
    // The schedule panel's rounds and parts, and the system's name in its refusals.
    const ScheduleDescriptor& (*schedule)() = nullptr;
    QString scheduleSystem;
    std::vector<const char*> scheduleFields;
    const output::OutputProfile& (*outputs)() = nullptr;
    // The scanner's sheet decisions; nullptr for a window without scanner input.
    const output::TopScanSystem& (*scan)() = nullptr;
    // The scanner button's notice while there is no draw.
    QString noDrawNotice;
    // The system's name in the clear's question ("Top48", "Top24").
    QString clearSystem;
    // The group panel (lists A.. and its title); no lists: the window brings its own panel.
    int groupLists = 0;
    QString groupTitle;
    // The table window `Tisch48_Belegung` stands beside the window.
    bool tableWindow = false;
    // The scanner waits while the slot menu and what it runs are open.
    bool menuHoldsScanner = false;
    // A click on the window's background ends the scanner pause of the table window.
    bool backgroundClickEndsPause = true;
};

// The frame of the three Top windows over their system's profile: the tables and the engine, the
// opening of the player list and of the occupancy, the command bar with the outputs, the schedule
// panel, the group panel and the info panel, the clear, the scanner's reads, the slot menu and
// the closing. Each Top window gives its top bar, the part on show and its draw.
class TopWindow : public BracketWindowBase {
    Q_OBJECT
  public:
    ~TopWindow() override;

    bool playersChanged() const { return playersChanged_; }
    SchedulePanel* schedulePanel() const { return schedule_; }
    // The save dialog of the HTML button; the file dialog when none is set.
    void setHtmlChooser(output::HtmlSaveChooser chooser) { htmlChooser_ = std::move(chooser); }

    // The slot menu, on a slot label of the part on show.
    void menu_rc(const QString& slot, const QPoint& globalPos) override;
    // A read of the scanner box: what the sheet's code asks, on the part it names.
    void scanned(const QString& code) override;

    // The group panel: the choice in list k (1 = A ..) and its place list.
    virtual void chooseGroup(int k);
    void showGroupPlaces(int k);

    // The command bar's clear, with the choice made.
    enum class ClearChoice { Both, Men, Women };
    void clearDraws(ClearChoice choice);

    // The repaint of the part on show; it ends with the display copies.
    void feld_anzeigen() override;

    // PlayerPickerHost.
    QString Ueberschrift() const override { return profile_.heading; }
    std::unique_ptr<engine::Engine> engine(store::Table* players,
                                           const engine::PlayerRegistry* registry) override;
    void hideHelpPanels() override;

  protected:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    TopWindow(const TopProfile& profile, const store::WorkFolder& work, engine::Prompts* prompts,
              const QString& displayDir, QWidget* parent);

    // The opening: every table closed, the system's work tables prepared, the player list and
    // the draw opened, the numbers the player list does not know entered again, the occupancy
    // filled again from the called matches.
    void load();
    // The work tables made anew at every opening, before the player list; false when the
    // opening cannot go on (the operator was told).
    virtual bool prepareTables() = 0;
    // The bracket table opened where its file is there, or replaced after the system's rule.
    virtual void openDrawAtOpening() = 0;
    // The player list opened, made when missing. One of an older layout or that cannot be read
    // is replaced by an empty one only on the operator's yes (its numbers would no longer match
    // the draw); on no it stays on disk as it is and is not opened.
    void openPlayerList();
    void rebuildOccupancy();

    // The controls: the top bar, the draw area, the command bar, the schedule panel, the group
    // and info panels.
    void buildControls();
    virtual QWidget* buildTopBar() = 0;
    virtual DrawArea* makeDrawArea();
    // The window's own group panel where the profile names no lists.
    virtual QWidget* buildOwnGroupPanel() { return nullptr; }
    // The panel "Gruppen" shows, before it is shown.
    virtual void groupPanelShown() {}
    // The way of the schedule panel to a whole draw.
    virtual bool scheduleDraw() { return ensureDraw(); }

    // BracketWindowBase.
    store::Table* bracket() override;
    const DrawBoard& board() const override { return profile_.board(); }
    std::optional<engine::PartitionRef> shownPartition() override;
    std::unique_ptr<engine::Engine> operationEngine() override { return engine(); }
    std::vector<store::Table*> playerTables() override { return {players()}; }
    store::Table* openOccupancy() override { return occupancy(); }
    void refreshTableWindow() override;
    bool readyToPlace() override { return ensureDraw(); }
    void activated() override;

    // The partition key of the part on show ("H", "D", "H/ob", ...).
    virtual std::string shownKey() const = 0;
    // The keys of every part of one sex.
    virtual std::vector<std::string> sexKeys(bool women) const { return {women ? "D" : "H"}; }
    // The part of a scanned sheet brought on show.
    virtual void showScannedPart(const QString& partKey) { (void)partKey; }

    // The tables of the window, as the engine works on them.
    store::Table* occupancy();
    store::Table* players();
    bool drawExists() const;
    std::unique_ptr<engine::Engine> engine();
    // The draw where it is needed, built after the system's rule; false when there is none.
    virtual bool ensureDraw() = 0;
    // After a draw was built: the player list and occupancy back, the results reachable, the
    // table window told.
    void drawBuilt();

    // The command bar.
    void cmdPlaetze();
    virtual void cmdClear();
    void cmdBarCode();
    void cmdGruppen();
    void cmdInfo();
    void cmdBeenden();
    void cmdSchiriZettel();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    void cmdZeitplan();
    void schiriEinzel(const QString& slot) override;
    void markierungEntfernen(const QString& slot) override;
    output::OutputTables outputTables();
    output::Shown outputShown() const { return {QString::fromStdString(shownKey())}; }

    // The clear of the Top systems: the menu of what to clear (nothing when cancelled), the
    // question for it, and both draws removed at once: the tables and their display copies
    // gone, every table free, the scanner off and the labels empty.
    std::optional<ClearChoice> clearChoice();
    bool clearConfirmed(ClearChoice choice);
    void removeDraws();
    // After one sex's draws were cleared.
    virtual void sexCleared() {}

    // The group panel's seeding of a chosen group, and what follows every choice.
    virtual void seedChosenGroup(int k, const QString& group) {
        (void)k;
        (void)group;
    }
    virtual void groupChosen() {}
    // The players the seeding of list k's group left in place, told.
    void tellNotReplaced(int k, const QString& group, const QStringList& inPlay);

    // The slot menu of the Top systems, not yet shown; nothing on a final slot. A ready
    // first-round slot of a placing letter offers placing and removing a player.
    QMenu* topSlotMenu(const QString& slot);
    // The pair of a scanned sheet called by hand, its table popup at a fixed place of the window
    // and its names in the call display meanwhile.
    void callScannedPair(const QString& slot, const QString& playerA, const QString& playerB);

    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // At closing, after the tables are closed.
    virtual void closed() {}

    TopProfile profile_;
    engine::TopPlayerList registry_;
    output::HtmlSaveChooser htmlChooser_;

    QScrollArea* scroll_ = nullptr;
    GroupPanel* groups_ = nullptr;   // where the profile names lists
    QWidget* groupPanel_ = nullptr;  // the panel "Gruppen" shows
    std::unique_ptr<SessionBracket> scheduleBracket_;
    SchedulePanel* schedule_ = nullptr;  // over the draw in place of the command bar
    QFrame* info_ = nullptr;
};

}  // namespace knockout
