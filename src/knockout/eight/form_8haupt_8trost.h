#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "knockout/common/discipline_host.h"
#include "knockout/common/knockout_window.h"
#include "knockout/common/player_picker_host.h"
#include "knockout/eight/ko8_output.h"
#include "knockout/engine/engine.h"
#include "knockout/engine/main_consolation_players.h"
#include "platform/path_map.h"
#include "store/session.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace knockout::top48 {
class CommandBar;
class DrawArea;
}  // namespace knockout::top48

namespace knockout::sixteen {
class SettingsPanel;
}

namespace knockout::eight {

// The two draw panels of the window: `Cont_Haupt` shows the main draw ("H"), `Cont_Trost` the
// consolation draw ("D") of the discipline on show. A slot label is named by its panel and its
// name; both panels have the same names.
enum class Panel { Haupt = 0, Trost = 1 };

// "Cont_Haupt" or "Cont_Trost".
QString panelName(Panel panel);

// The eight-player main and consolation knock-out window "Spezielles  KO für 8er-Haupt- u.  8er-
// Trostrunde" (form name FORM_8HAUPT_8TROST): one discipline of `KO_Hpt8_Tro8` on show, its main
// and its consolation draw side by side. The discipline picker chooses, creates and deletes
// disciplines; the group menu fills the draws from the group standings; the slot menus play
// them, each on the draw of its panel. Every operation on a draw goes through the bracket
// engine; the window repaints from the table afterwards and hands the changed tables to the
// display copy.
class Form_8Haupt_8Trost : public QWidget,
                           public KnockoutWindow,
                           public DisciplineHost,
                           public PlayerPickerHost {
    Q_OBJECT
    Q_PROPERTY(bool Bar_Code8_Aktiv READ Bar_Code8_Aktiv WRITE setBar_Code8_Aktiv)
  public:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    explicit Form_8Haupt_8Trost(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                                const QString& displayDir = platform::displayFolder(),
                                QWidget* parent = nullptr);
    ~Form_8Haupt_8Trost() override;

    // Opens the window as the selector does, the table window beside it; both belong to the
    // main menu while it is open.
    static Form_8Haupt_8Trost* open(const store::WorkFolder& work);

    // `ko_48_Teil`: 0 or 16, set by the hidden switch; both draws stay on show whatever it holds.
    int ko_48_teil() const { return ko48Teil_; }
    int saetze_2_3() const { return saetze_; }
    bool mit_aufruf() const { return mitAufruf_; }
    bool Top48_geaendert() const { return top48Changed_; }
    bool Tische_geaendert() const { return tischeChanged_; }
    bool Bar_Code8_Aktiv() const { return barCode8Aktiv_; }
    void setBar_Code8_Aktiv(bool on) { barCode8Aktiv_ = on; }
    bool Bar_Code8_Pause() const { return barCode8Pause_; }
    top48::DrawArea* drawArea(Panel panel) const { return areas_[index(panel)]; }
    // The code the scanner box reads (or the sixteen-player window hands on), handled to its
    // end.
    void scanned(const QString& code);

    // The save dialog of the HTML button; the platform's file dialog when none is set.
    void setHtmlChooser(output::HtmlSaveChooser chooser) { htmlChooser_ = std::move(chooser); }

    // The hidden switch `Option_M_W`: 1 main, 2 consolation.
    void setOption_M_W(int value);
    // The settings panel's "OK": winning games (3, 4 or 2) and match calls.
    void applySettings(int winningGames, bool withCalls);
    // The scanner switch applied: the box shows while it is on.
    Q_INVOKABLE void BarCode_aktivieren();

    // KnockoutWindow: the table window's hand-over, on the draw of the called match.
    void selectPartition(const TablePartition& partition) override;
    void rc_gewinner(const QString& slot) override;
    void rc_spielzurueck(const QString& slot) override;

    // The slot menu and what it runs, on a slot label of a panel.
    void menu_rc(Panel panel, const QString& slot, const QPoint& globalPos);
    void rc_spielaufruf(Panel panel, const QString& slot);
    void rc_spielzurueck(Panel panel, const QString& slot);
    void rc_gewinner(Panel panel, const QString& slot);
    void rc_gew_wechsel(Panel panel, const QString& slot);
    void rc_freilos(Panel panel, const QString& slot);
    void freilos_autom(Panel panel);
    void teilnehmerSetzen(Panel panel, const QString& slot);
    void rc_teiln_entfernen(Panel panel, const QString& slot);
    void drag_label_label(Panel from, const QString& source, Panel to, const QString& target);
    void t48_ergebn_korr(Panel panel, const QString& winnerSlot);

    // The group menu: the group assignment and the two draws filled from the standings.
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
    PickerCaller pickerCaller() const override { return PickerCaller::Ko8; }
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
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    static int index(Panel p) { return p == Panel::Haupt ? 0 : 1; }
    void buildControls();
    QWidget* buildTopBar();
    QFrame* buildPanel(Panel panel);
    void buildInfoPanels();
    void buildGroupBar();
    void load();
    void markPanel(Panel panel);

    // The tables of the window, as the engine works on them.
    store::Table* bracket();
    store::Table* openOccupancy();
    void closeOccupancy();
    store::Table* openPlayers();
    std::optional<engine::PartitionRef> half(Panel panel);
    bool noDiscipline() const;
    // "Noch keine Disziplin ausgewählt." when none is shown; true then.
    bool refusedWithoutDiscipline() const;
    // Runs the operation on the match the slot of the panel plays in and applies what it did.
    void onMatch(
        Panel panel, const QString& slot,
        const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op);
    void onHalves(const std::function<engine::OpResult(engine::Engine&, const engine::PartitionRef&,
                                                       const engine::PartitionRef&)>& op);
    void onHalf(
        Panel panel,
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
    void cmdBeenden();
    void cmdBarCode();
    void cmdPlaetze();
    void cmdUrkunden();
    // The buttons and menu entries whose programs come with the outputs; one line each.
    void cmdSchiriZettel();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    void schiriEinzel(Panel panel, const QString& slot);
    void markierungEntfernen(Panel panel, const QString& slot);
    // The tables the outputs read, and an output run under the scanner pause, repainted after.
    Ko8Tables outputTables();
    void underPause(const std::function<void()>& work);
    // The scanner's decision on a code, once the code is in hand, carried out; when the timer
    // runs again (0: not at all).
    int handleScan(const QString& code);

    // The scanner box, its timer and the hand-over (form_8haupt_8trost_scanner.cpp).
    void buildScannerBox(QWidget* bar);
    void scannerBoxLeft();
    void armTimer(int ms);
    void timerFired();
    void scannerActivated();

    store::WorkFolder work_;
    QString displayDir_;
    store::Session session_;
    std::unique_ptr<engine::Prompts> ownPrompts_;
    engine::Prompts* prompts_;
    std::unique_ptr<engine::Prompts> placedPrompts_;  // the score dialog at its left edge
    std::unique_ptr<engine::MainConsolationPlayers> registry_;

    int aktivD0_ = 0;
    int ko48Teil_ = 0;
    std::vector<Discipline> disciplines_;
    bool top48Changed_ = false;
    bool tischeChanged_ = false;
    int saetze_ = 3;
    bool mitAufruf_ = true;
    bool dragErlaubt_ = true;
    bool barCode8Aktiv_ = false;
    bool barCode8Pause_ = false;
    QString sortTeilnSetzen_;
    Panel pickerPanel_ = Panel::Haupt;
    QString pickerSlot_;
    Panel tablePanel_ = Panel::Haupt;  // the draw of the match the table window hands over
    std::optional<Panel> pressPanel_;  // where the last press on a panel was

    std::array<top48::DrawArea*, 2> areas_{};
    std::array<QFrame*, 2> panels_{};
    top48::CommandBar* commands_ = nullptr;
    sixteen::SettingsPanel* settings_ = nullptr;
    QFrame* info_ = nullptr;
    QFrame* steps_ = nullptr;
    QFrame* groupBar_ = nullptr;
    QFrame* halfSwitch_ = nullptr;
    QRadioButton* mainOption_ = nullptr;
    QRadioButton* consolationOption_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* dummy_ = nullptr;

    QLineEdit* barCodeBox_ = nullptr;
    QLabel* barCodeLabel_ = nullptr;
    QWidget* barCodeShape_ = nullptr;
    QFrame* callDisplay_ = nullptr;
    QTimer* timer_ = nullptr;
    QString barCodeValue_;  // the code in hand while it is handled
    output::HtmlSaveChooser htmlChooser_;
};

}  // namespace knockout::eight
