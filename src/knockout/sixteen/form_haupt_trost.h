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
    // The half switch `Option_M_W`: 1 main draw, 2 consolation draw. False when a refused save
    // of the schedule's typing keeps the half on show.
    bool setOption_M_W(int value) override;

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;

    // The slot menu, on a slot label of the half on show, and the automatic byes of the first
    // round.
    void menu_rc(const QString& slot, const QPoint& globalPos) override;
    void freilos_autom() override;

    // The repaint, beyond what the main/consolation layer gives.
    void feld_anzeigen() override;

    // PlayerPickerHost.
    PickerCaller pickerCaller() const override { return PickerCaller::Ko16; }
    PickerView view() const override;
    void markChanged(bool bracket, bool players) override;

  protected:
    void closeEvent(QCloseEvent* e) override;

    // BracketWindowBase.
    std::optional<engine::PartitionRef> shownPartition() override { return shownHalf(); }
    // The output buttons cover the draw on show.
    output::Shown batchShown() override { return outputShown(ko48Teil_ == 0); }
    // The operations on a draw need its table, most of them a discipline on show.
    bool operationAllowed(bool needsDiscipline) override;
    void timerTick() override;
    const output::MainConsolationScanSystem& scanSystem() const override;
    bool showScanned(const output::MainConsolationScan& s) override;
    void restartAfterScan(int ms, bool handedOver) override;

  private:
    void buildControls();
    QWidget* buildTopBar();
    void buildInfoPanel();
    void buildGroupBar();
    void showHalf();

    std::optional<engine::PartitionRef> shownHalf() { return draw(ko48Teil_ == 0); }
    // The common start of the buttons closes the schedule panel too.
    bool commonStart(bool keepSettings = false) override;
    void fillDraw(bool mainDraw) override;

    // The command bar.
    void cmdClear();
    void cmdConfig();
    void cmdInfo();
    void cmdBeenden();
    // The buttons of the schedule, the places and the certificates.
    void cmdPlaetze();
    void cmdZeitplan();
    void cmdUrkunde();
    void schiriEinzel(const QString& slot) override;
    void markierungEntfernen(const QString& slot) override;

    // The schedule panel (form_haupt_trost_outputs.cpp).
    void buildZeitplan();
    bool closeZeitplan();
    // The scanner box with the hand-over from the eight-player window
    // (form_haupt_trost_scanner.cpp).
    void buildScanner(QWidget* bar);

    QScrollArea* scroll_ = nullptr;
    QLabel* halfLabel_ = nullptr;

    std::unique_ptr<Ko16ScheduleBracket> scheduleBracket_;
    SchedulePanel* zeitplan_ = nullptr;
};

}  // namespace knockout::sixteen
