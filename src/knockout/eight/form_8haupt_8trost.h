#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "knockout/common/main_consolation_window.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/engine/engine.h"
#include "knockout/output/output_commands.h"
#include "platform/path_map.h"
#include "store/session.h"

class QFrame;
class QLabel;
class QRadioButton;

namespace knockout {
class CommandBar;
class DrawArea;
}  // namespace knockout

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
// them, each on the draw of its panel: the panel worked in is the part on show of the shared
// window base. Every operation on a draw goes through the bracket engine; the window repaints
// from the table afterwards and hands the changed tables to the display copy.
class Form_8Haupt_8Trost : public MainConsolationWindow {
    Q_OBJECT
  public:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    explicit Form_8Haupt_8Trost(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                                const QString& displayDir = platform::displayFolder(),
                                QWidget* parent = nullptr);

    // Opens the window as the selector does, the table window beside it; both belong to the
    // main menu while it is open.
    static Form_8Haupt_8Trost* open(const store::WorkFolder& work);

    // `ko_48_Teil`: 0 or 16, set by the hidden switch; both draws stay on show whatever it holds.
    using MainConsolationWindow::ko_48_teil;
    DrawArea* drawArea(Panel panel) const { return areas_[index(panel)]; }
    // The hidden switch `Option_M_W`: 1 main, 2 consolation.
    bool setOption_M_W(int value) override;

    // KnockoutWindow: the table window's hand-over, on the draw of the called match, which the
    // winner entry and the take-back by slot alone then work in.
    void selectPartition(const TablePartition& partition) override;
    using BracketWindowBase::rc_gewinner;
    using BracketWindowBase::rc_spielzurueck;

    // The slot menu and what it runs, on a slot label of a panel; by the slot alone, on the
    // panel worked in.
    void menu_rc(Panel panel, const QString& slot, const QPoint& globalPos);
    void menu_rc(const QString& slot, const QPoint& globalPos) override;
    void schiriEinzel(const QString& slot) override;
    void markierungEntfernen(const QString& slot) override;
    void freilos_autom() override;
    void drag_label_label(Panel from, const QString& source, Panel to, const QString& target);
    void t48_ergebn_korr(Panel panel, const QString& winnerSlot);

    // The repaint, beyond what the main/consolation layer gives.
    void feld_anzeigen() override;

    // PlayerPickerHost, beyond what the base gives.
    PickerCaller pickerCaller() const override { return PickerCaller::Ko8; }
    PickerSlot clickedSlot() const override;
    PickerView view() const override;

  protected:
    // BracketWindowBase.
    std::optional<engine::PartitionRef> shownPartition() override { return half(panel_); }
    engine::Prompts& drawPrompts() override { return *placedPrompts_; }
    // The batch outputs start from the main draw; both draws are on show.
    output::Shown batchShown() override { return outputShown(true); }
    bool operationAllowed(bool needsDiscipline) override;

    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    static int index(Panel p) { return p == Panel::Haupt ? 0 : 1; }
    void buildControls();
    QWidget* buildTopBar();
    QFrame* buildPanel(Panel panel);
    void buildInfoPanels();
    void buildGroupBar();
    // The panel worked in: the slot operations of the base act on its draw.
    void workIn(Panel panel);

    std::optional<engine::PartitionRef> half(Panel panel) { return draw(panel == Panel::Haupt); }
    void fillDraw(bool mainDraw) override;

    // The command bar.
    void cmdClear();
    void cmdConfig();
    void cmdBeenden();
    void cmdPlaetze();
    void cmdUrkunden();
    void schiriEinzel(Panel panel, const QString& slot);
    void markierungEntfernen(Panel panel, const QString& slot);
    void enrollScanner();
    const output::MainConsolationScanSystem& scanSystem() const override;
    bool showScanned(const output::MainConsolationScan& s) override;
    void changeWinner(const QString& slot) override;
    void restartAfterScan(int ms, bool handedOver) override;

    std::unique_ptr<engine::Prompts> placedPrompts_;  // the score dialog at its left edge
    bool dragErlaubt_ = true;
    Panel panel_ = Panel::Haupt;  // the panel worked in
    Panel pickerPanel_ = Panel::Haupt;
    std::optional<Panel> pressPanel_;  // where the last press on a panel was

    std::array<DrawArea*, 2> areas_{};
    std::array<QFrame*, 2> panels_{};
    QFrame* steps_ = nullptr;
};

}  // namespace knockout::eight
