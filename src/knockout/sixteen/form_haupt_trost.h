#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "knockout/common/discipline_host.h"
#include "knockout/common/knockout_window.h"
#include "knockout/common/player_picker_host.h"
#include "knockout/engine/engine.h"
#include "knockout/engine/main_consolation_players.h"
#include "platform/path_map.h"
#include "store/session.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace knockout::top48 {
class CommandBar;
class DrawArea;
}  // namespace knockout::top48

namespace knockout::sixteen {

class SettingsPanel;

// The sixteen-player main and consolation knock-out window "Spezielles  KO für Haupt- u.
// Trostrunde" (form name FORM_HAUPT_TROST): one discipline of `KO_Hpt_Tro` on show, and of it
// the main or the consolation draw. The discipline picker chooses, creates and deletes
// disciplines; the group menu fills the draws from the group standings; the slot menu plays
// them. Every operation on a draw goes through the bracket engine; the window repaints from the
// table afterwards and hands the changed tables to the display copy.
class Form_Haupt_Trost : public QWidget,
                         public KnockoutWindow,
                         public DisciplineHost,
                         public PlayerPickerHost {
    Q_OBJECT
    Q_PROPERTY(bool Bar_Code8_Aktiv READ Bar_Code8_Aktiv WRITE setBar_Code8_Aktiv)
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
    int ko_48_teil() const { return ko48Teil_; }
    int saetze_2_3() const { return saetze_; }
    bool mit_aufruf() const { return mitAufruf_; }
    bool Top48_geaendert() const { return top48Changed_; }
    bool Tische_geaendert() const { return tischeChanged_; }
    bool Bar_Code8_Aktiv() const { return barCode8Aktiv_; }
    void setBar_Code8_Aktiv(bool on) { barCode8Aktiv_ = on; }
    bool Bar_Code8_Pause() const { return barCode8Pause_; }
    top48::DrawArea* drawArea() const { return area_; }

    // The half switch `Option_M_W`: 1 main draw, 2 consolation draw.
    void setOption_M_W(int value);
    // The settings panel's "OK": winning games (3, 4 or 2) and match calls.
    void applySettings(int winningGames, bool withCalls);
    // The scanner switch applied: the scanner button shows "Ein" while it is on.
    Q_INVOKABLE void BarCode_aktivieren();

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;
    void rc_gewinner(const QString& slot) override;
    void rc_spielzurueck(const QString& slot) override;

    // The slot menu and what it runs, on a slot label of the half on show.
    void menu_rc(const QString& slot, const QPoint& globalPos);
    void rc_spielaufruf(engine::CallMode mode, const QString& slot);
    void rc_gew_wechsel(const QString& slot);
    void rc_freilos(const QString& slot);
    void freilos_autom();
    void teilnehmerSetzen(const QString& slot);
    void rc_teiln_entfernen(const QString& slot);
    void drag_label_label(const QString& source, const QString& target);
    void t48_ergebn_korr(const QString& winnerSlot);

    // The group menu bar: the group assignment and the two draws filled from the standings.
    void cmdRuvDef();
    void cmdHpt();
    void cmdTrost();

    // DisciplineHost.
    store::Session& session() override { return session_; }
    int Aktiv_D_0() const override { return aktivD0_; }
    void setAktiv_D_0(int number) override { aktivD0_ = number; }
    QString Ueberschrift() const override;
    void setUeberschrift(const QString& caption) override;
    std::vector<Discipline> arr_Diszipline() const override { return disciplines_; }
    void setArr_Diszipline(std::vector<Discipline> list) override {
        disciplines_ = std::move(list);
    }
    void hideCont_Info1() override;
    void hideCont1_m() override;
    void setTop48_geaendert() override { top48Changed_ = true; }
    void setTop48Spi_geaendert() override {}
    void feld_anzeigen() override;
    void refreshTableWindow() override;

    // PlayerPickerHost.
    QWidget* hostWindow() override { return this; }
    PickerCaller pickerCaller() const override { return PickerCaller::Ko16; }
    PickerSlot clickedSlot() const override;
    PickerView view() const override;
    QString ueberschrift() const override { return Ueberschrift(); }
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
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildControls();
    QWidget* buildTopBar();
    void buildInfoPanel();
    void buildGroupBar();
    void load();
    void showHalf();

    // The tables of the window, as the engine works on them.
    store::Table* bracket();
    store::Table* openOccupancy();
    void closeOccupancy();
    store::Table* openPlayers();
    std::optional<engine::PartitionRef> shownHalf();
    bool noDiscipline() const;
    // "Noch keine Disziplin ausgewählt." when none is shown; true then.
    bool refusedWithoutDiscipline() const;
    // Runs the operation on the match the slot plays in and applies what it did.
    void onMatch(
        const QString& slot,
        const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op);
    void onHalf(
        const std::function<engine::OpResult(engine::Engine&, const engine::PartitionRef&)>& op);
    void apply(const engine::OpResult& r);
    void copyToDisplay();
    // The common start of the buttons: panels hidden, the discipline picker closed.
    void commonStart(bool keepSettings = false);
    void endPause();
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
    void schiriEinzel(const QString& slot);
    void markierungEntfernen(const QString& slot);

    store::WorkFolder work_;
    QString displayDir_;
    store::Session session_;
    std::unique_ptr<engine::Prompts> ownPrompts_;
    engine::Prompts* prompts_;
    std::unique_ptr<engine::MainConsolationPlayers> registry_;

    int aktivD0_ = 1;
    int ko48Teil_ = 0;
    std::vector<Discipline> disciplines_;
    bool top48Changed_ = false;
    bool tischeChanged_ = false;
    int saetze_ = 3;
    bool mitAufruf_ = true;
    bool barCode8Aktiv_ = false;
    bool barCode8Pause_ = false;
    QString sortTeilnSetzen_;
    QString pickerSlot_;

    top48::DrawArea* area_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    top48::CommandBar* commands_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    QFrame* info_ = nullptr;
    QFrame* groupBar_ = nullptr;
    QFrame* halfSwitch_ = nullptr;
    QRadioButton* mainOption_ = nullptr;
    QRadioButton* consolationOption_ = nullptr;
    QLabel* halfLabel_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* dummy_ = nullptr;
};

}  // namespace knockout::sixteen
