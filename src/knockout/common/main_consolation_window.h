#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "knockout/common/bracket_window_base.h"
#include "knockout/common/command_bar.h"
#include "knockout/common/discipline_host.h"
#include "knockout/common/discipline_kind.h"
#include "knockout/common/picker_caller.h"
#include "knockout/common/slot_menu.h"
#include "knockout/engine/main_consolation_players.h"
#include "knockout/output/main_consolation_scan.h"
#include "knockout/output/output_commands.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace knockout {

class SettingsPanel;

// What a main and consolation system brings to the work its window shares with the other one:
// its layout and board, its tables, the size of a draw, the upgrade and tidy of its tables at
// opening and its outputs.
struct MainConsolationSystem {
    DrawKind kind;
    PickerCaller caller;
    const engine::SystemLayout& layout;
    const DrawBoard& board;
    QString engineLabel;  // "8er" or "16er"
    engine::MainConsolationDraws draws;
    const char* bracketTable;
    // The participant files of the main and of the consolation draw; one file may serve both.
    const char* mainPlayers;
    const char* consolationPlayers;
    int drawSize;  // the players of one draw
    void (*upgradeBracket)(const store::WorkFolder& work);
    void (*tidyPlayers)(const store::WorkFolder& work);
    const output::OutputProfile& outputs;
    // The output buttons other than the umpire sheets refuse without the bracket table.
    bool outputsNeedBracket;
    // The form names of this window and of the other main and consolation window, and what the
    // closing clears away.
    const char* ownForm;
    const char* otherForm;
    void (*tidyOnClosing)(const store::WorkFolder& work);
};

// What the eight- and the sixteen-player main and consolation windows hold and do alike over
// the window base, fed by their system's description: the discipline on show with its heading,
// the settings of play, the help and group panels, the engine over the window's tables, the
// opening, the fill from the group standings, the places list, the certificates and the output
// buttons. Each window builds its own controls (and sets heading_, info_ and groupBar_ while it
// does) and gives its view of the draws.
class MainConsolationWindow : public BracketWindowBase, public DisciplineHost {
    Q_OBJECT
    Q_PROPERTY(bool Bar_Code8_Aktiv READ Bar_Code8_Aktiv WRITE setBar_Code8_Aktiv)
  public:
    ~MainConsolationWindow() override;

    int ko_48_teil() const { return ko48Teil_; }
    int saetze_2_3() const { return saetze_; }
    bool mit_aufruf() const { return mitAufruf_; }
    bool Tische_geaendert() const { return tischeChanged_; }
    bool Bar_Code8_Aktiv() const { return scannerOn_; }
    void setBar_Code8_Aktiv(bool on) { scannerOn_ = on; }

    // The settings panel's "OK": winning games (3, 4 or 2) and match calls.
    void applySettings(int winningGames, bool withCalls);

    // The repaint both bases ask for; each window gives it.
    using BracketWindowBase::feld_anzeigen;

    // DisciplineHost; Ueberschrift answers PlayerPickerHost too.
    store::Session& session() override { return session_; }
    int Aktiv_D_0() const override { return aktivD0_; }
    QString Ueberschrift() const override;
    void setUeberschrift(const QString& caption);
    std::vector<Discipline> arr_Diszipline() const override { return disciplines_; }
    void hideCont_Info1() override;
    void hideCont1_m() override;
    void applyDisciplineResult(const DisciplineResult& result) override;
    void refreshTableWindow() override;

    // PlayerPickerHost.
    // The engine of the system's layout over the bracket table, the occupancy and the players,
    // with the settings of play; nothing when a table is missing.
    std::unique_ptr<engine::Engine> engine(store::Table* players,
                                           const engine::PlayerRegistry* registry) override;
    void hideHelpPanels() override;

    // The save dialog of the HTML button; the platform's file dialog when none is set.
    void setHtmlChooser(output::HtmlSaveChooser chooser) { htmlChooser_ = std::move(chooser); }
    // The scanner switch applied: the box shows while it is on.
    Q_INVOKABLE void BarCode_aktivieren();
    // The half switch `Option_M_W`: 1 main draw, 2 consolation draw. False when the half on show
    // stays (a refused save of the schedule's typing).
    virtual bool setOption_M_W(int value) = 0;

    // The code the scanner box reads (or the other main/consolation window hands on), handled
    // to its end.
    void scanned(const QString& code) override;

    // The group menu: the group assignment and the two draws filled from the standings.
    void cmdRuvDef();
    void cmdHpt() { fillDraw(true); }
    void cmdTrost() { fillDraw(false); }

  protected:
    MainConsolationWindow(const BracketWindowTraits& traits, const MainConsolationSystem& system,
                          const store::WorkFolder& work, engine::Prompts* prompts,
                          const QString& displayDir, QWidget* parent);

    // BracketWindowBase, alike in both windows.
    store::Table* bracket() override;
    const DrawBoard& board() const override { return system_.board; }
    // The engine of the slot operations: the players of the discipline on show registered by
    // its draws.
    std::unique_ptr<engine::Engine> operationEngine() override;
    std::vector<store::Table*> playerTables() override;
    store::Table* openOccupancy() override;
    bool readyToPlace() override { return !refusedWithoutDiscipline(); }
    // The other window and the table window use the occupancy too.
    void outcomeSaved() override { closeOccupancy(); }
    // The switch may have been changed in the other window meanwhile.
    void activated() override;

    // The window's names and fixed size, the window registered, its tables loaded, its controls
    // made by buildControls and the first discipline in table order taken; the window then
    // shows its draws and calls takeScannerSwitch.
    void setUp(const char* objectName, const QString& title, const QSize& size,
               const std::function<void()>& buildControls);
    // The scanner switch as both windows share it.
    void takeScannerSwitch();
    // The opening: the shared occupancy and the empty sheet buffer, the bracket table upgraded
    // and its disciplines listed, the participant files tidied; a store failure is told.
    void load();
    // The settings panel `Cont_Config`; its "OK" applies the settings of play, the table window
    // and the scanner switch.
    void buildSettingsPanel();
    // The scanner: the codes of the window's system; the scanned draw brought into view (false
    // when it cannot be, and the scan does nothing more); the change of winner a scan starts;
    // the timer's restart after a scan, ms as the decision gives it (handedOver: the code went
    // to the other window).
    virtual const output::MainConsolationScanSystem& scanSystem() const = 0;
    virtual bool showScanned(const output::MainConsolationScan& s) = 0;
    virtual void changeWinner(const QString& slot) { rc_gew_wechsel(slot); }
    virtual void restartAfterScan(int ms, bool handedOver) = 0;

    // The slot menu of a slot of the draw area worked in, opened at globalPos; each chosen entry
    // runs after workIn (where given), which brings back the part the menu was opened on.
    void slotMenu(const QString& slot, const QPoint& globalPos,
                  const std::function<void()>& workIn = {});
    // The menu's "Freilos autom. 1.Runde" on the draw worked in.
    virtual void freilos_autom() = 0;

    // The engine's questions; the window's own where it places them elsewhere.
    virtual engine::Prompts& drawPrompts() { return *prompts_; }

    // The main (or the consolation) draw of the discipline on show; nothing without one.
    std::optional<engine::PartitionRef> draw(bool mainDraw);
    // The repaint of a draw area: every label emptied, the results shown where results is set,
    // then the draw painted (nothing: the area stays empty).
    void paintDraw(DrawArea* area, const std::optional<engine::PartitionRef>& draw, bool results);
    // The heading from the name in the draw's first row, where there is one.
    void headingFrom(const engine::PartitionRef& draw);
    // The participant file of the draw on show opened where it is not; nothing, with the
    // operator told, when it cannot be.
    store::Table* openPlayers();
    // The participant file opened where it is not, made where it is missing; a store failure
    // is thrown.
    store::Table& playerTable(const char* name);

    // The common start of the buttons: panels hidden, the discipline picker closed. False when
    // the window keeps a panel open (a refused save of the schedule's typing); the button then
    // does nothing more.
    virtual bool commonStart(bool keepSettings = false);
    void cmdDisziplin();
    void cmdBarCode();

    // The group menu's fill of a draw, each window's by fillFromGroups.
    virtual void fillDraw(bool mainDraw) = 0;
    // The group menu's fill of a draw from the group standings. show brings the draw into view
    // and gives it; beforeClear runs before a draw to be built anew is cleared; players gives the
    // participant file the qualifiers are written into.
    void fillFromGroups(bool mainDraw,
                        const std::function<std::optional<engine::PartitionRef>()>& show,
                        const std::function<void()>& beforeClear,
                        const std::function<store::Table*()>& players);

    // A command on the discipline on show and its bracket table, under the scanner pause: a
    // store failure is told, the occupancy closed after it and, with repaint, the draws
    // repainted.
    void pausedCommand(const std::function<void()>& work, bool repaint = false);
    // "Plätze": the places list `Top24Plaetze` made anew, printed or exported. prepare, run after
    // the choice, gives what fills the list, or nothing when the participant file is missing.
    using PlacesFill = std::function<void(store::Table& places, engine::Engine& e)>;
    void placesCommand(const QString& header,
                       const std::function<std::optional<PlacesFill>()>& prepare);

    // The outputs: the tables they read, what is on show for them, and the output buttons, each
    // of which makes its checks, then runs under the scanner pause, repainted after.
    output::OutputTables outputTables();
    output::Shown outputShown(bool mainDraw);
    // What the output buttons cover.
    virtual output::Shown batchShown() = 0;
    void cmdSchiriZettel();
    void cmdDrucken();
    void cmdHtml();
    void cmdExcel();
    // The umpire sheet of a slot's pair printed at once, and its printed mark removed.
    void singleSheet(const output::Shown& shown, const QString& slot);
    void removeMark(const output::Shown& shown, const QString& slot);

    void mousePressEvent(QMouseEvent* e) override;
    // The window closed: the table window released unless the other main/consolation window
    // still uses it, the tables tidied, the scanner given up and the window withdrawn from the
    // hand-over.
    void closeWindow(QCloseEvent* e);

    // Shown as the selector opens it, with the table window beside it.
    void presentFromSelector(const QSize& size);
    // The window's column, the top bar first; the window adds its draws and command bar.
    QVBoxLayout* startColumn(QWidget* topBar);
    // The command bar `defs` at the foot of the column: the output and scanner buttons as both
    // windows have them, beside the window's own actions.
    void addCommandBar(QVBoxLayout* column, CommandBar::Actions actions,
                       const std::vector<CommandDef>& defs);

    // The top bar, its row begun with the discipline buttons; the window adds the rest.
    QWidget* startTopBar(QHBoxLayout*& row);
    // The half switch `Option_M_W` with the options "Option1" (main draw) and "Option2"
    // (consolation draw), each of which sets it; the window places it.
    void buildHalfSwitch(QWidget* parent);
    // The top bar's "Disziplin" and "Gruppen-Ausw." buttons; the latter opens the group menu
    // after the common start.
    void addDisciplineButtons(QWidget* bar, QHBoxLayout* row,
                              const std::function<void()>& disziplin,
                              const std::function<void()>& commonStart);
    // The group menu `Cont1_m`, hidden at first: the note where one is given (nullptr: none),
    // then its buttons one under the other.
    struct GroupMenuButton {
        const char* name;
        const char* caption;
        const char* tip;
        std::function<void()> run;
    };
    void buildGroupMenu(const char* note, const std::vector<GroupMenuButton>& buttons);

    // The discipline numbered d0 on show, with its name as the heading, where another one was;
    // true then.
    bool takeDiscipline(int d0);
    bool noDiscipline() const;
    // "Noch keine Disziplin ausgewählt." when none is shown; true then.
    bool refusedWithoutDiscipline() const;

    // The other window and the table window use the occupancy too: it is closed after each
    // outcome.
    void closeOccupancy();
    const MainConsolationSystem system_;
    std::unique_ptr<engine::MainConsolationPlayers> registry_;

    int aktivD0_ = 0;
    int ko48Teil_ = 0;
    std::vector<Discipline> disciplines_;
    int saetze_ = 3;
    bool mitAufruf_ = true;

    QFrame* info_ = nullptr;
    QFrame* groupBar_ = nullptr;
    QLabel* heading_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    QFrame* halfSwitch_ = nullptr;
    QRadioButton* mainOption_ = nullptr;
    QRadioButton* consolationOption_ = nullptr;
    output::HtmlSaveChooser htmlChooser_;

  private:
    void carryOutScan(const output::MainConsolationScan& s);
    void runSlotAction(SlotAction action, const QString& slot);
    void outputCommand(bool needsBracket, const std::function<void()>& run);
};

}  // namespace knockout
