#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/knockout_window.h"
#include "knockout/common/player_picker_host.h"
#include "knockout/engine/engine.h"
#include "knockout/top48/part_captions.h"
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
class CommandBar;
class DrawArea;
class GroupPanel;
}  // namespace knockout::top48

namespace knockout::top24a {

using top48::Sex;

// The Top24 variant A knock-out window "Spezielles TOP 24 KO-System (Ausf.1)" (form name
// FORM_TOP24A): the draws of one sex on show, the group panel that seeds them from four groups,
// the slot menu that plays them, the command bar and the scanner box. Every operation on the draw
// goes through the bracket engine; the window repaints from the table afterwards and hands the
// changed tables to the display copy.
class Form_Top24a : public QWidget, public KnockoutWindow, public PlayerPickerHost {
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
    bool BarCode24_aktiv() const { return barCode24Aktiv_; }
    bool Bar_Code8_Pause() const { return barCode8Pause_; }
    bool Top48_geaendert() const { return top48Changed_; }
    bool Top48Spi_geaendert() const { return spiChanged_; }
    top48::DrawArea* drawArea() const { return area_; }
    top48::GroupPanel* groupPanel() const { return groups_; }

    // The sex switch as the operator uses it, and the repaint of the sex on show.
    void chooseSex(Sex sex);
    void feld_anzeigen();

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;
    void rc_gewinner(const QString& slot) override;
    void rc_spielzurueck(const QString& slot) override;

    // The slot menu and what it runs, on a slot label of the sex on show.
    void menu_rc(const QString& slot, const QPoint& globalPos);
    void rc_spielaufruf(engine::CallMode mode, const QString& slot);
    void rc_gew_wechsel(const QString& slot);
    void rc_freilos(const QString& slot);
    void teilnehmerSetzen(const QString& slot);
    void rc_teiln_entfernen(const QString& slot);
    void drag_label_label(const QString& source, const QString& target);
    void t48_ergebn_korr(const QString& winnerSlot);

    // The group panel: the choice in list k (1 = A .. 4 = D) and its place list.
    void chooseGroup(int k);
    void showGroupPlaces(int k);

    // The command bar's clear, with the choice made ("beide", "männlich", "weiblich").
    enum class ClearChoice { Both, Men, Women };
    void clearDraws(ClearChoice choice);
    // The places list of the sex on show, made anew.
    void makePlacesList();

    // PlayerPickerHost.
    QWidget* hostWindow() override { return this; }
    PickerCaller pickerCaller() const override { return PickerCaller::Top24A; }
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
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildControls();
    QWidget* buildTopBar();
    void buildScannerBox(QWidget* bar);
    void buildInfoPanel();
    void load();
    void openPlayerList();
    void rebuildOccupancy();
    void colourForSex();

    store::Table* bracket();
    store::Table* occupancy();
    store::Table* players();
    bool drawExists() const;
    std::optional<engine::PartitionRef> shownPartition();
    std::unique_ptr<engine::Engine> engine();
    std::optional<engine::MatchRef> matchAt(engine::Engine& e, const QString& slot);
    void onMatch(
        const QString& slot,
        const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op);
    void apply(const engine::OpResult& r);
    void refreshTableWindow();
    void copyToDisplay();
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
    void cmdSchiriZettel();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    void cmdZeitplan();
    void schiriEinzel(const QString& slot);
    void markierungEntfernen(const QString& slot);
    void decode(const QString& code);

    // The scanner box and its timer.
    void barcode_aktivieren();
    void armTimer(int ms);
    void timerTick();
    void scannerBoxLeft();
    void endPause();

    store::WorkFolder work_;
    store::Session session_;
    std::unique_ptr<engine::Prompts> ownPrompts_;
    engine::Prompts* prompts_;
    engine::TopPlayerList registry_;
    followup::EvaluationMarks marks_;

    Sex sex_ = Sex::Men;
    bool top48Changed_ = false;
    bool spiChanged_ = false;
    bool barCode24Aktiv_ = false;
    bool barCode8Pause_ = false;
    QString barCodeValue_;
    QString sortTeilnSetzen_;
    QString pickerSlot_;

    top48::DrawArea* area_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    top48::GroupPanel* groups_ = nullptr;
    top48::CommandBar* commands_ = nullptr;
    QFrame* info_ = nullptr;
    QFrame* sexOptions_ = nullptr;
    QRadioButton* men_ = nullptr;
    QRadioButton* women_ = nullptr;
    QLineEdit* barCodeBox_ = nullptr;
    QLabel* barCodeLabel_ = nullptr;
    QLabel* barCodeShape_ = nullptr;
    QFrame* callDisplay_ = nullptr;
    QTimer* timer_ = nullptr;
    QPushButton* dummy_ = nullptr;
};

}  // namespace knockout::top24a
