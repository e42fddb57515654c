#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "knockout/common/main_consolation_window.h"
#include "platform/path_map.h"

class QFrame;
class QLabel;
class QRadioButton;
class QScrollArea;

namespace knockout {
class SchedulePanel;
}  // namespace knockout

namespace knockout::output {
struct OutputTables;
struct Shown;
}  // namespace knockout::output

namespace knockout::sixteen {

class Ko16ScheduleBracket;
class SettingsPanel;

// The sixteen-player main and consolation knock-out window "Spezielles  KO für Haupt- u.
// Trostrunde" (form name FORM_HAUPT_TROST): one discipline of `KO_Hpt_Tro` on show, and of it
// the main or the consolation draw. The discipline picker chooses, creates and deletes
// disciplines; the group menu fills the draws from the group standings; the slot menu plays
// them. Every operation on a draw goes through the bracket engine; the window repaints from the
// table afterwards and hands the changed tables to the display copy.
class Form_Haupt_Trost : public MainConsolationWindow {
    Q_OBJECT
  public:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    explicit Form_Haupt_Trost(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                              const QString& displayDir = platform::displayFolder(),
                              QWidget* parent = nullptr);
    ~Form_Haupt_Trost() override;

    // Opens the window as the selector does, the table window beside it; both belong to the
    // main menu while it is open.
    static Form_Haupt_Trost* open(const store::WorkFolder& work);

    // The half on show: 0 main draw, 48 consolation draw.
    using MainConsolationWindow::ko_48_teil;
    SchedulePanel* zeitplan() const { return zeitplan_; }
    // The save dialog of the HTML button; the file dialog when none is set.
    void setHtmlChooser(std::function<QString(const QString&)> chooser) {
        htmlChooser_ = std::move(chooser);
    }
    // The code the scanner box hands over (or the eight-player window hands on), handled to its
    // end.
    void scanned(const QString& code) override;

    // The half switch `Option_M_W`: 1 main draw, 2 consolation draw.
    void setOption_M_W(int value);
    // The scanner switch applied: the scanner button shows "Ein" while it is on.
    Q_INVOKABLE void BarCode_aktivieren();

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;

    // The slot menu, on a slot label of the half on show, and the automatic byes of the first
    // round.
    void menu_rc(const QString& slot, const QPoint& globalPos) override;
    void freilos_autom();

    // The group menu bar: the group assignment and the two draws filled from the standings.
    void cmdRuvDef();
    void cmdHpt();
    void cmdTrost();

    // DisciplineHost, beyond what the main/consolation layer gives.
    void feld_anzeigen() override;

    // PlayerPickerHost.
    PickerCaller pickerCaller() const override { return PickerCaller::Ko16; }
    PickerView view() const override;
    std::unique_ptr<engine::Engine> engine(store::Table* players,
                                           const engine::PlayerRegistry* registry) override;
    void hideHelpPanels() override;
    void markChanged(bool bracket, bool players) override;

  protected:
    void closeEvent(QCloseEvent* e) override;

    // BracketWindowBase.
    store::Table* bracket() override;
    const top48::DrawBoard& board() const override;
    std::optional<engine::PartitionRef> shownPartition() override { return shownHalf(); }
    std::unique_ptr<engine::Engine> operationEngine() override;
    std::vector<store::Table*> playerTables() override;
    store::Table* openOccupancy() override;
    // The operations on a draw need its table, most of them a discipline on show.
    bool operationAllowed(bool needsDiscipline) override;
    bool readyToPlace() override { return !refusedWithoutDiscipline(); }
    // The eight-player window and the table window use the occupancy too.
    void outcomeSaved() override { closeOccupancy(); }
    // The switch may have been changed in the eight-player window meanwhile.
    void activated() override;
    void timerTick() override;

  private:
    void buildControls();
    QWidget* buildTopBar();
    void buildInfoPanel();
    void buildGroupBar();
    void load();
    void showHalf();

    // The tables of the window, as the engine works on them.
    store::Table* openPlayers();
    std::optional<engine::PartitionRef> shownHalf();
    // The common start of the buttons: panels hidden, the discipline picker closed.
    void commonStart(bool keepSettings = false);
    void fillDraw(bool mainDraw);

    // The command bar.
    void cmdDisziplin();
    void cmdClear();
    void cmdConfig();
    void cmdInfo();
    void cmdBeenden();
    void cmdBarCode();
    // The buttons whose programs come with the outputs, the schedule and the places; one line
    // each.
    void cmdSchiriZettel();
    void cmdPlaetze();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    void cmdZeitplan();
    void cmdUrkunde();
    void schiriEinzel(const QString& slot) override;
    void markierungEntfernen(const QString& slot) override;

    // The outputs and the schedule panels (form_haupt_trost_outputs.cpp): the tables they read,
    // and an output run under the scanner pause with the repaint after it.
    output::OutputTables outputTables();
    output::Shown outputShown();
    void underPause(const std::function<void()>& work);
    void buildZeitplan();
    void closeZeitplan();
    // The scanner box with the hand-over from the eight-player window
    // (form_haupt_trost_scanner.cpp).
    void buildScanner(QWidget* bar);

    QScrollArea* scroll_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    QFrame* halfSwitch_ = nullptr;
    QRadioButton* mainOption_ = nullptr;
    QRadioButton* consolationOption_ = nullptr;
    QLabel* halfLabel_ = nullptr;

    std::unique_ptr<Ko16ScheduleBracket> scheduleBracket_;
    SchedulePanel* zeitplan_ = nullptr;
    std::function<QString(const QString&)> htmlChooser_;
};

}  // namespace knockout::sixteen
