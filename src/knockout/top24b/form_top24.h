#pragma once

#include <functional>
#include <memory>

#include "knockout/common/bracket_window_base.h"
#include "knockout/common/player_picker_host.h"
#include "knockout/engine/engine.h"
#include "knockout/engine/player_list.h"
#include "knockout/output/output_commands.h"
#include "knockout/top48/part_captions.h"
#include "platform/path_map.h"
#include "store/session.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace knockout::top48 {
class CommandBar;
class DrawArea;
}  // namespace knockout::top48

namespace knockout {
class SchedulePanel;
class SessionBracket;
}  // namespace knockout

namespace knockout::top24b {

class SeedPanel;

inline constexpr const char* kTop24Ko = "Top24_KO";
inline constexpr const char* kTop24Spieler = "Top24Spieler";
inline constexpr const char* kTop24Tisch = "Top24Tisch";
inline constexpr const char* kTop24Plaetze = "Top24Plaetze";

// The Top24 variant B window "Spezielles TOP 24  KO-System" (form name FORM_TOP24): the draws of
// one sex from the bracket table Top24_KO, the seeding panel, the slot menu and the command bar.
// Every operation on the draw goes through the bracket engine; the window repaints from the
// table afterwards and hands the changed tables to the display copy. It opens no table window
// and takes no scanner input.
class Form_Top24 : public BracketWindowBase {
    Q_OBJECT
  public:
    using Sex = top48::Sex;

    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    // displayDir: the folder of the display copies.
    explicit Form_Top24(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                        const QString& displayDir = platform::displayFolder(),
                        QWidget* parent = nullptr);
    ~Form_Top24() override;

    // Opens the window as the selector does; it belongs to the main menu while that is open.
    static Form_Top24* open(const store::WorkFolder& work);

    int ko_48_teil() const { return sex_ == Sex::Men ? 0 : 48; }
    Sex sex() const { return sex_; }
    bool Top48Spi_geaendert() const { return spiChanged_; }
    SeedPanel* seedPanel() const { return seeds_; }
    SchedulePanel* schedulePanel() const { return schedule_; }
    // Tests answer the save dialog of the HTML button.
    void setHtmlChooser(output::HtmlSaveChooser chooser) { htmlChooser_ = std::move(chooser); }

    // The sex switch as the operator uses it (Option_M_W.InteractiveChange).
    void chooseSex(Sex sex);
    void feld_anzeigen() override;

    // KnockoutWindow: the sex of the partition (the window opens no table window itself).
    void selectPartition(const TablePartition& partition) override;

    // The slot menu on a slot label of the sex on show; its operations are the base's.
    void menu_rc(const QString& slot, const QPoint& globalPos);

    // The seeding panel: the pick in box k (1 = A .. 4 = D).
    void chooseGroup(int k);
    // The saved pick of letter k for the sex (a__Gruppe1 .. d__Gruppe2).
    QString savedGroup(Sex sex, int k) const;

    // PlayerPickerHost, beyond the base.
    PickerCaller pickerCaller() const override { return PickerCaller::Top24B; }
    PickerView view() const override;
    QString ueberschrift() const override;
    std::unique_ptr<engine::Engine> engine(store::Table* players,
                                           const engine::PlayerRegistry* registry) override;
    void hideHelpPanels() override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

    // BracketWindowBase.
    store::Table* bracket() override;
    const top48::DrawBoard& board() const override;
    std::optional<engine::PartitionRef> shownPartition() override;
    std::unique_ptr<engine::Engine> operationEngine() override { return engine(); }
    std::vector<store::Table*> playerTables() override { return {players()}; }
    store::Table* openOccupancy() override { return occupancy(); }
    void refreshTableWindow() override {}
    bool readyToPlace() override;
    // No scanner input in this window: it neither reads codes nor claims the scanner.
    void scanned(const QString&) override {}
    void activated() override {}

  private:
    void load();
    void readSavedGroups();
    void buildControls();
    QWidget* buildTopBar();
    void buildInfoPanel();
    void colourForSex();
    void showResultsReachable(bool reachable);
    void unload();

    store::Table* occupancy();
    store::Table* players();
    bool drawExists() const;
    std::unique_ptr<engine::Engine> engine();
    // ko_feld_neu: a fresh bracket table for both sexes; the player list, sheet buffer and
    // occupancy emptied, the places list's names blanked.
    void ko_feld_neu();
    // The draw where it is needed: built when its file is missing or holds other than 96 rows.
    bool ensureDraw();
    void seedGroup(int k, const QString& group);
    void saveGroup(int k, const QString& group);
    void showStandings(const QString& group, bool complete);

    // The command bar.
    void cmdPlaetze();
    void cmdClear();
    void cmdGruppen();
    void cmdInfo();
    void cmdBeenden();
    // The outputs, the schedule and the groups for places 17-24.
    output::OutputTables outputTables();
    output::Shown outputShown() const;
    void cmdSchiriZettel();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    void cmdZeitplan();
    void cmdGruppe1u2();
    void schiriEinzel(const QString& slot);
    void markierungEntfernen(const QString& slot);

    engine::TopPlayerList registry_;

    Sex sex_ = Sex::Men;
    bool unloaded_ = false;
    QString groups_[2][4];  // a__Gruppe1 .. d__Gruppe2

    QScrollArea* scroll_ = nullptr;
    SeedPanel* seeds_ = nullptr;
    std::unique_ptr<SessionBracket> scheduleBracket_;
    SchedulePanel* schedule_ = nullptr;  // over the draw in place of the command bar
    output::HtmlSaveChooser htmlChooser_;
    QFrame* info_ = nullptr;
    QFrame* sexOptions_ = nullptr;
    QRadioButton* men_ = nullptr;
    QRadioButton* women_ = nullptr;
    QLabel* heading_ = nullptr;
};

}  // namespace knockout::top24b
