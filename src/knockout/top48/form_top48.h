#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/knockout_window.h"
#include "knockout/common/player_picker_host.h"
#include "knockout/engine/engine.h"
#include "knockout/top48/group_seeding.h"
#include "knockout/top48/part_captions.h"
#include "knockout/top48/top48_output.h"
#include "platform/path_map.h"
#include "store/session.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

namespace knockout::top48 {

class ClickArea;
class CommandBar;
class Cont_Zeitplan;
class DrawArea;
class GroupPanel;
class WindowBracket;

// The Top48 knock-out window "Spezielles TOP 48  KO-System" (form name FORM_TOP48): one part of
// the bracket table on show (men or women, places 1-24 or 25-48), the group panel that seeds it,
// the slot menu that plays it, the command bar and the scanner box. Every operation on the draw
// goes through the bracket engine; the window repaints from the table afterwards and hands the
// changed tables to the display copy.
class Form_Top48 : public QWidget, public KnockoutWindow, public PlayerPickerHost {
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

    // The part on show.
    const Part& part() const { return part_; }
    int ko_80_teil() const { return part_.offset(); }
    const QString& Filter_HD_ob_un() const { return filter_; }
    bool BarCode48_aktiv() const { return barCode48Aktiv_; }
    bool Bar_Code8_Pause() const { return barCode8Pause_; }
    bool Top48_geaendert() const { return top48Changed_; }
    bool Top48Spi_geaendert() const { return spiChanged_; }
    const QString& override_(int k) const { return overrides_[k - 1].value; }
    DrawArea* drawArea() const { return area_; }

    // The half and sex switches as the operator uses them.
    void chooseSex(Sex sex);
    void chooseHalf(Half half);
    // wechsel_1_48 and the repaint of the part on show.
    void wechsel_1_48(Sex sex, Half half);
    void feld_anzeigen();

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;
    void rc_gewinner(const QString& slot) override;
    void rc_spielzurueck(const QString& slot) override;

    // The slot menu and what it runs, on a slot label of the part on show.
    void menu_rc(const QString& slot, const QPoint& globalPos);
    void rc_spielaufruf(engine::CallMode mode, const QString& slot);
    void rc_gew_wechsel(const QString& slot);
    void rc_freilos(const QString& slot);
    void teilnehmerSetzen(const QString& slot);
    void rc_teiln_entfernen(const QString& slot);
    void drag_label_label(const QString& source, const QString& target);
    void t48_ergebn_korr(const QString& winnerSlot);

    // The group panel: the choice in list k (1 = A .. 8 = H) and its place list.
    void chooseGroup(int k);
    void showGroupPlaces(int k);

    // A read of the scanner box: the decoder's entry.
    void scanned(const QString& code);
    // `Bar_Code`: "Code_24" while a call started by the scanner runs; its table popup then opens
    // at a fixed place of the window. The call display names the pair meanwhile.
    void setBar_Code(const QString& value) { barCode_ = value; }
    void showCallDisplay(const QString& playerA, const QString& playerB);
    void hideCallDisplay();
    // Tests answer the HTML button's save dialog themselves.
    void setHtmlChooser(HtmlSaveChooser chooser) { htmlChooser_ = std::move(chooser); }

    // PlayerPickerHost.
    QWidget* hostWindow() override { return this; }
    PickerCaller pickerCaller() const override { return PickerCaller::Top48; }
    PickerSlot clickedSlot() const override;
    PickerView view() const override;
    QString ueberschrift() const override;
    QString sortTeilnSetzen() const override { return sortTeilnSetzen_; }
    void setSortTeilnSetzen(const QString& sort) override { sortTeilnSetzen_ = sort; }
    store::Session& tables() override { return session_; }
    std::unique_ptr<engine::Engine> engine(store::Table* players,
                                           const engine::PlayerRegistry* registry) override;
    void hideHelpPanels() override;
    void markChanged(bool bracket, bool players) override;
    void feldAnzeigen() override { feld_anzeigen(); }

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // Building the window.
    void buildControls();
    QWidget* buildTopBar();
    void buildScannerBox(QWidget* bar);
    void buildInfoPanel();
    // Load: the work tables prepared, Top48 and Top48Spieler opened or (on the operator's yes)
    // made anew, the occupancy rebuilt from the called matches.
    void load();
    void openPlayerList();
    void rebuildOccupancy();
    void showPartOptions();
    void colourForSex();

    // The tables of the window, as the engine works on them.
    store::Table* bracket();
    store::Table* occupancy();
    store::Table* players();
    bool top48Exists() const;
    std::optional<engine::PartitionRef> shownPartition();
    std::unique_ptr<engine::Engine> engine();
    // The match a slot label of the part on show plays in.
    std::optional<engine::MatchRef> matchAt(engine::Engine& e, const QString& slot);
    // Runs the operation on that match and applies what it did; repaints only without one.
    void onMatch(
        const QString& slot,
        const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op);
    // Saves what the operation changed, tells its refusal, marks the display copies, refreshes
    // the table window and repaints.
    void apply(const engine::OpResult& r);
    void refreshTableWindow();
    void copyToDisplay();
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
    void clearBoth();
    void clearSex(Sex sex);
    // The buttons whose programs come with the outputs and the schedule; one line each.
    void cmdSchiriZettel();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    void cmdZeitplan();
    void schiriEinzel(const QString& slot);
    void markierungEntfernen(const QString& slot);
    Top48Tables outputTables();

    // The scanner.
    void barcode_aktivieren();
    void armTimer(int ms);
    void timerTick();
    void scannerBoxLeft();
    void endPause();

    store::WorkFolder work_;
    QString displayDir_;
    store::Session session_;
    std::unique_ptr<engine::Prompts> ownPrompts_;
    engine::Prompts* prompts_;
    engine::TopPlayerList registry_;
    followup::EvaluationMarks marks_;

    Part part_;
    QString filter_;
    bool top48Changed_ = false;
    bool spiChanged_ = false;
    bool barCode48Aktiv_ = false;
    bool barCode8Pause_ = false;
    QString barCodeValue_;
    QString barCode_;
    std::array<OverrideAnswer, 8> overrides_;
    QString sortTeilnSetzen_;
    QString pickerSlot_;  // the slot the player picker fills
    HtmlSaveChooser htmlChooser_;

    DrawArea* area_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    GroupPanel* groups_ = nullptr;
    CommandBar* commands_ = nullptr;
    std::unique_ptr<WindowBracket> scheduleBracket_;
    Cont_Zeitplan* schedule_ = nullptr;  // over the draw in place of the command bar
    QFrame* info_ = nullptr;
    QFrame* sexOptions_ = nullptr;
    QFrame* halfOptions_ = nullptr;
    QRadioButton* men_ = nullptr;
    QRadioButton* women_ = nullptr;
    QRadioButton* upper_ = nullptr;
    QRadioButton* lower_ = nullptr;
    QLabel* heading_ = nullptr;
    QLineEdit* barCodeBox_ = nullptr;
    QLabel* barCodeLabel_ = nullptr;
    ClickArea* barCodeShape_ = nullptr;
    QFrame* callDisplay_ = nullptr;
    QTimer* timer_ = nullptr;
    QPushButton* dummy_ = nullptr;
};

}  // namespace knockout::top48
