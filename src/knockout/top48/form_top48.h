#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/bracket_window_base.h"
#include "knockout/output/output_commands.h"
#include "knockout/top48/group_seeding.h"
#include "knockout/top48/part_captions.h"
#include "platform/path_map.h"

class QFrame;
class QLabel;
class QRadioButton;
class QScrollArea;

namespace knockout {
class SchedulePanel;
class SessionBracket;
}  // namespace knockout

namespace knockout::top48 {

class DrawArea;
class GroupPanel;

// The Top48 knock-out window "Spezielles TOP 48  KO-System" (form name FORM_TOP48): one part of
// the bracket table on show (men or women, places 1-24 or 25-48), the group panel that seeds it,
// the slot menu that plays it, the command bar and the scanner box. Every operation on the draw
// goes through the bracket engine; the window repaints from the table afterwards and hands the
// changed tables to the display copy.
class Form_Top48 : public BracketWindowBase {
    Q_OBJECT
  public:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    // displayDir: the folder of the display copies.
    explicit Form_Top48(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                        const QString& displayDir = platform::displayFolder(),
                        QWidget* parent = nullptr);
    ~Form_Top48() override;

    // Opens the window as the selector does, the table window beside it, and returns it. Both
    // belong to the main menu while it is open, so that its modality leaves them usable.
    static Form_Top48* open(const store::WorkFolder& work);
    // The window's size at which its scroll area shows the whole part on show, at least the
    // size it opens with.
    QSize sizeForWholeDraw();

    // The part on show.
    const Part& part() const { return part_; }
    int ko_80_teil() const { return part_.offset(); }
    const QString& Filter_HD_ob_un() const { return filter_; }
    bool BarCode48_aktiv() const { return scannerOn_; }
    bool Top48Spi_geaendert() const { return spiChanged_; }
    const QString& override_(int k) const { return overrides_[k - 1].value; }

    // The half and sex switches as the operator uses them.
    void chooseSex(Sex sex);
    void chooseHalf(Half half);
    // wechsel_1_48 and the repaint of the part on show.
    void wechsel_1_48(Sex sex, Half half);
    void feld_anzeigen() override;

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;

    // The slot menu, on a slot label of the part on show.
    void menu_rc(const QString& slot, const QPoint& globalPos) override;

    // The group panel: the choice in list k (1 = A .. 8 = H) and its place list.
    void chooseGroup(int k);
    void showGroupPlaces(int k);

    // A read of the scanner box: the decoder's entry.
    void scanned(const QString& code) override;
    // `Bar_Code`: "Code_24" while a call started by the scanner runs; its table popup then opens
    // at a fixed place of the window. The call display names the pair meanwhile.
    void setBar_Code(const QString& value) { barCode_ = value; }
    // Tests answer the HTML button's save dialog themselves.
    void setHtmlChooser(output::HtmlSaveChooser chooser) { htmlChooser_ = std::move(chooser); }

    // PlayerPickerHost.
    PickerCaller pickerCaller() const override { return PickerCaller::Top48; }
    PickerView view() const override;
    QString ueberschrift() const override;
    std::unique_ptr<engine::Engine> engine(store::Table* players,
                                           const engine::PlayerRegistry* registry) override;
    void hideHelpPanels() override;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    // BracketWindowBase.
    store::Table* bracket() override;
    const DrawBoard& board() const override;
    std::optional<engine::PartitionRef> shownPartition() override;
    std::unique_ptr<engine::Engine> operationEngine() override { return engine(); }
    std::vector<store::Table*> playerTables() override { return {players()}; }
    store::Table* openOccupancy() override { return occupancy(); }
    void refreshTableWindow() override;
    bool readyToPlace() override { return ensureDraw(); }

  private:
    // Building the window.
    void buildControls();
    QWidget* buildTopBar();
    void buildInfoPanel();
    // Load: the work tables prepared, Top48 and Top48Spieler opened or (on the operator's yes)
    // made anew, the occupancy rebuilt from the called matches.
    void load();
    void openPlayerList();
    void rebuildOccupancy();
    void showPartOptions();
    void colourForSex();

    // The tables of the window, as the engine works on them.
    store::Table* occupancy();
    store::Table* players();
    bool top48Exists() const;
    std::unique_ptr<engine::Engine> engine();
    // ko_feld_neu where the draw is needed and its file is missing; false when there is none.
    bool ensureDraw();

    void seedChosenGroup(int k, const QString& group);

    // The command bar.
    void cmdPlaetze();
    void cmdClear();
    void cmdBarCode();
    void cmdGruppen();
    void cmdInfo();
    void cmdBeenden();
    void clearSex(Sex sex);
    // The buttons whose programs come with the outputs and the schedule; one line each.
    void cmdSchiriZettel();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    void cmdZeitplan();
    void schiriEinzel(const QString& slot) override;
    void markierungEntfernen(const QString& slot) override;
    output::OutputTables outputTables();
    output::Shown outputShown() const;

    // The scanner switch applied to the box.
    void barcode_aktivieren() { showScannerBox(); }

    engine::TopPlayerList registry_;
    followup::EvaluationMarks marks_;

    Part part_;
    QString filter_;
    std::array<OverrideAnswer, 8> overrides_;
    output::HtmlSaveChooser htmlChooser_;

    QScrollArea* scroll_ = nullptr;
    GroupPanel* groups_ = nullptr;
    std::unique_ptr<SessionBracket> scheduleBracket_;
    SchedulePanel* schedule_ = nullptr;  // over the draw in place of the command bar
    QFrame* info_ = nullptr;
    QFrame* sexOptions_ = nullptr;
    QFrame* halfOptions_ = nullptr;
    QRadioButton* men_ = nullptr;
    QRadioButton* women_ = nullptr;
    QRadioButton* upper_ = nullptr;
    QRadioButton* lower_ = nullptr;
    QLabel* heading_ = nullptr;
};

}  // namespace knockout::top48
