#pragma once

#include <memory>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/bracket_window_base.h"
#include "knockout/output/output_commands.h"
#include "knockout/top48/part_captions.h"

class QFrame;
class QRadioButton;
class QScrollArea;

namespace knockout::top48 {
class GroupPanel;
}  // namespace knockout::top48

namespace knockout {
class SchedulePanel;
class SessionBracket;
}  // namespace knockout

namespace knockout::top24a {

using top48::Sex;

// The Top24 variant A knock-out window "Spezielles TOP 24 KO-System (Ausf.1)" (form name
// FORM_TOP24A): the draws of one sex on show, the group panel that seeds them from four groups,
// the slot menu that plays them, the command bar and the scanner box. Every operation on the draw
// goes through the bracket engine; the window repaints from the table afterwards and hands the
// changed tables to the display copy.
class Form_Top24a : public BracketWindowBase {
    Q_OBJECT
  public:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    explicit Form_Top24a(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                         QWidget* parent = nullptr);
    ~Form_Top24a() override;

    // Opens the window as the selector does, the table window beside it, and returns it; both
    // belong to the main menu while it is open.
    static Form_Top24a* open(const store::WorkFolder& work);

    Sex sex() const { return sex_; }
    int ko_80_teil() const { return sex_ == Sex::Men ? 0 : 64; }
    bool BarCode24_aktiv() const { return scannerOn_; }
    bool Top48Spi_geaendert() const { return spiChanged_; }
    top48::GroupPanel* groupPanel() const { return groups_; }
    SchedulePanel* schedulePanel() const { return schedule_; }
    // The save dialog of the HTML button; the file dialog when none is set.
    void setHtmlChooser(output::HtmlSaveChooser chooser) { htmlChooser_ = std::move(chooser); }

    // The sex switch as the operator uses it, and the repaint of the sex on show.
    void chooseSex(Sex sex);
    void feld_anzeigen() override;

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;

    // The slot menu, on a slot label of the sex on show.
    void menu_rc(const QString& slot, const QPoint& globalPos) override;
    // barcode_aw1: what the sheet's code asks, on the sex it names.
    void scanned(const QString& code) override;

    // The group panel: the choice in list k (1 = A .. 4 = D) and its place list.
    void chooseGroup(int k);
    void showGroupPlaces(int k);

    // The command bar's clear, with the choice made ("beide", "männlich", "weiblich").
    using ClearChoice = BracketWindowBase::ClearChoice;
    void clearDraws(ClearChoice choice);
    // The places list of the sex on show, made anew.
    void makePlacesList();

    // PlayerPickerHost.
    PickerCaller pickerCaller() const override { return PickerCaller::Top24A; }
    PickerView view() const override;
    QString ueberschrift() const override;
    std::unique_ptr<engine::Engine> engine(store::Table* players,
                                           const engine::PlayerRegistry* registry) override;
    void hideHelpPanels() override;

  protected:
    void closeEvent(QCloseEvent* e) override;

    // BracketWindowBase.
    store::Table* bracket() override;
    const top48::DrawBoard& board() const override;
    std::optional<engine::PartitionRef> shownPartition() override;
    std::unique_ptr<engine::Engine> operationEngine() override { return engine(); }
    std::vector<store::Table*> playerTables() override { return {players()}; }
    store::Table* openOccupancy() override { return occupancy(); }
    void refreshTableWindow() override;
    bool readyToPlace() override { return ensureDraw(); }

  private:
    void buildControls();
    QWidget* buildTopBar();
    void buildInfoPanel();
    void load();
    void openPlayerList();
    void rebuildOccupancy();
    void colourForSex();

    store::Table* occupancy();
    store::Table* players();
    bool drawExists() const;
    std::unique_ptr<engine::Engine> engine();
    // The draw table where it is needed: built when its file is missing; a file with another
    // row count is replaced only after the operator's yes. False when there is none.
    bool ensureDraw();
    void seedChosenGroup(int k, const QString& group);

    // The command bar.
    void cmdPlaetze();
    void cmdClear();
    void cmdBarCode();
    void cmdGruppen();
    void cmdInfo();
    void cmdBeenden();
    // The buttons whose programs come with the outputs, the scanner's decoder and the schedule;
    // one line each.
    output::OutputTables outputTables();
    QString sexKey() const;  // "H" or "D"
    void cmdSchiriZettel();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    void cmdZeitplan();
    void schiriEinzel(const QString& slot) override;
    void markierungEntfernen(const QString& slot) override;

    // The scanner switch applied to the box.
    void barcode_aktivieren() { showScannerBox(); }

    engine::TopPlayerList registry_;
    followup::EvaluationMarks marks_;

    Sex sex_ = Sex::Men;

    QScrollArea* scroll_ = nullptr;
    top48::GroupPanel* groups_ = nullptr;
    std::unique_ptr<SessionBracket> scheduleBracket_;
    SchedulePanel* schedule_ = nullptr;  // over the draw in place of the command bar
    QFrame* info_ = nullptr;
    QFrame* sexOptions_ = nullptr;
    QRadioButton* men_ = nullptr;
    QRadioButton* women_ = nullptr;
    output::HtmlSaveChooser htmlChooser_;
};

}  // namespace knockout::top24a
