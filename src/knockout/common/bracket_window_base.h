#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "knockout/common/knockout_window.h"
#include "knockout/common/player_picker_host.h"
#include "knockout/engine/engine.h"
#include "platform/program_flags.h"
#include "store/session.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;

namespace shell {
class ExtSpeichern;
}

namespace knockout {
class CommandBar;
class DrawArea;
struct DrawBoard;

// What tells the knock-out windows apart in the work they share: the tables and their display
// copies, the scanner they own, and the few rules in which the systems differ.
struct BracketWindowTraits {
    platform::ScannerOwner owner = platform::ScannerOwner::None;
    // The display copies after a repaint: the bracket table, then the player list and the
    // occupancy where named (nullptr: not copied).
    const char* bracketCopy = nullptr;
    const char* playersCopy = nullptr;
    const char* occupancyCopy = nullptr;
    // The copy of the main/consolation windows (its own display names) instead of the plain one.
    bool top24Copy = false;
    // The winner entry on a decided pair is handed to the engine, which runs the change of winner
    // with its cancellation; otherwise it does nothing there.
    bool decidedPairToEngine = false;
    // A final slot takes no drop at all.
    bool finalTakesNoDrop = false;
    // While the window's pause is on, a timer asked to start with a delay stays stopped.
    bool pauseHoldsTimer = true;
    // Leaving the scanner box with a text that begins with Escape stops the timer first.
    bool escapeStopsTimer = false;
    // Where the table popup of a call started by the scanner opens, in character cells of the
    // window.
    engine::PopupPlace scanPopup{};
    // The group assignment dialog holds the scanner like a score dialog.
    bool groupDialogHoldsScanner = false;
    // A stale result-entry flag restarts the timer only while the window owns the scanner.
    bool staleEntryRestartNeedsOwner = false;
    // The timer's restart after the scanner box was left empty.
    int emptyReadRestartMs = 200;
};

// The knock-out window the table windows hand their matches to and the player picker works
// for: the engine over the window's tables, the operations of the slot menu, the drag and drop,
// the result correction, what an operation's outcome does (saving, the table window, the
// display copies, the repaint), and the scanner box with the timer that keeps the focus in it.
// Each window derived from it gives its layout, the part on show and its engine.
class BracketWindowBase : public QWidget, public KnockoutWindow, public PlayerPickerHost {
    Q_OBJECT
  public:
    ~BracketWindowBase() override;

    DrawArea* drawArea() const { return area_; }
    bool Bar_Code8_Pause() const { return barCode8Pause_; }
    // The bracket table changed: the next repaint copies it to the display folder.
    bool bracketChanged() const { return bracketChanged_; }

    // The repaint of the part on show; it ends with the display copies.
    void feld_anzeigen() override = 0;

    // The slot menu of a slot label of the part on show, opened at the mouse.
    virtual void menu_rc(const QString& slot, const QPoint& globalPos) = 0;

    // KnockoutWindow: the table window's hand-over.
    void rc_gewinner(const QString& slot) override;
    void rc_spielzurueck(const QString& slot) override;

    // The slot menu's operations on a slot label of the part on show. A call started by the
    // scanner (`Bar_Code` set) opens its table popup at the window's fixed place.
    void rc_spielaufruf(engine::CallMode mode, const QString& slot);
    void rc_gew_wechsel(const QString& slot);
    void rc_freilos(const QString& slot);
    void teilnehmerSetzen(const QString& slot);
    void rc_teiln_entfernen(const QString& slot);
    void drag_label_label(const QString& source, const QString& target);
    void t48_ergebn_korr(const QString& winnerSlot);
    // The umpire sheet of the slot's pair printed at once, and its printed mark removed.
    virtual void schiriEinzel(const QString& slot) = 0;
    virtual void markierungEntfernen(const QString& slot) = 0;

    // A read of the scanner box: the decoder's entry.
    virtual void scanned(const QString& code) = 0;
    // The call display beside the scanner box names the pair while its table is chosen.
    void showCallDisplay(const QString& playerA, const QString& playerB);
    void hideCallDisplay();

    // PlayerPickerHost, as far as the windows share it.
    QWidget* hostWindow() override { return this; }
    PickerSlot clickedSlot() const override;
    QString sortTeilnSetzen() const override { return sortTeilnSetzen_; }
    void setSortTeilnSetzen(const QString& sort) override { sortTeilnSetzen_ = sort; }
    store::Session& tables() override { return session_; }
    void markChanged(bool bracket, bool players) override;

  protected:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    BracketWindowBase(const BracketWindowTraits& traits, const store::WorkFolder& work,
                      engine::Prompts* prompts, const QString& displayDir, QWidget* parent);

    // The window shown as the selector opens it, placed among the other knock-out windows, and
    // beside it the table window where the operator wants one: tableWindow opens it, or shows an
    // open one and gives nothing. A table window opened here belongs to the main menu, as this
    // window does, so that the menu's modality leaves both usable.
    void presentWithTableWindow(const QSize& size, const std::function<QWidget*()>& tableWindow);
    // Sized and placed where it and the other knock-out windows on screen can each be reached:
    // side by side where they fit, else overlapping with every title bar in view; left of the
    // table windows' column when it shows one.
    void placeAmongKnockouts(const QSize& size, bool besideTableColumn);
    // The canvas of the board in the scroll area "Zeichnung", wired to the slot menu, the drops
    // and the result correction.
    QScrollArea* buildDrawArea(DrawArea* area);

    // At opening, once the bracket and the player tables are open: numbers of the bracket that
    // the player tables do not know are entered again, and the operator is told which.
    void checkPlayerTables();

    // What the window gives.
    virtual store::Table* bracket() = 0;
    // The board the draw area shows: its matches by winner slot.
    virtual const DrawBoard& board() const = 0;
    // The part of the bracket on show; nothing without a draw.
    virtual std::optional<engine::PartitionRef> shownPartition() = 0;
    // The engine the slot operations run on, over the part's tables; nothing when a table is
    // missing.
    virtual std::unique_ptr<engine::Engine> operationEngine() = 0;
    // The tables an operation's outcome is saved into, where open.
    virtual std::vector<store::Table*> playerTables() = 0;
    virtual store::Table* openOccupancy() = 0;
    virtual void refreshTableWindow() = 0;
    // Whether a slot operation may run; a refusal tells the operator why. needsDiscipline: the
    // operation works on a chosen discipline.
    virtual bool operationAllowed(bool needsDiscipline) {
        (void)needsDiscipline;
        return true;
    }
    // Whether the player picker may open on the part on show (the draw made where it is needed).
    virtual bool readyToPlace() = 0;
    // After an outcome was saved, before the table window and the repaint.
    virtual void outcomeSaved() {}

    // The table of the window's workspace, opened when it is not; made by makeBlank when its
    // file is missing. Nothing, with the operator told, when it cannot be opened.
    store::Table* openWorkTable(const char* name,
                                const std::function<void(const QString& path)>& makeBlank);
    // The table of the window's workspace opened where it is not yet; false, with the operator
    // told, when it cannot be opened.
    bool openTable(const char* name);
    // The part keyed key ("H", "D", ...) of the layout in the bracket table; nothing without the
    // table.
    std::optional<engine::PartitionRef> partitionOf(const engine::SystemLayout& layout,
                                                    std::string_view key);
    // An engine of the layout over the bracket table and the occupancy; nothing when either is
    // missing.
    std::unique_ptr<engine::Engine> layoutEngine(const engine::SystemLayout& layout, int maxTables,
                                                 store::Table* players,
                                                 const engine::PlayerRegistry* registry);

    // Runs the operation on the part on show, or on the match the slot plays in, and applies
    // what it did; without a part on show only the repaint.
    void onPartition(
        const std::function<engine::OpResult(engine::Engine&, const engine::PartitionRef&)>& op);
    void onMatch(
        const QString& slot,
        const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op);
    // Saves what the operation changed, tells its refusal, marks the display copies, refreshes
    // the table window and repaints.
    void apply(const engine::OpResult& r);
    // The changed tables handed to the display copy, once the copy window is there.
    void copyToDisplay();

    // The scanner: the box in the top bar, its timer, the pause of longer operations.
    void buildScannerBox(QWidget* bar);
    // Enrolled with the scanner router under the window's name: a code handed over brings the
    // window to the front as the scanner owner and is handled by scanned().
    void enrollForHandOver(const char* windowName);
    void buildDummy();
    // Shows or hides the box by the switch and moves the focus there or away.
    void showScannerBox();
    // The switch set: the scanner button's caption "Ein" while it is on, and the box.
    void setScannerSwitch(bool on);
    void armTimer(int ms);
    virtual void timerTick();
    // The window became the active one: it owns the scanner.
    virtual void activated();
    void endPause();
    // A score dialog or the result-entry help is open (and the group assignment, where it holds
    // the scanner): the timer must not take the focus from it.
    bool entryWindowOpen() const;

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    BracketWindowTraits traits_;
    store::WorkFolder work_;
    QString displayDir_;
    store::Session session_;
    std::unique_ptr<engine::Prompts> ownPrompts_;
    engine::Prompts* prompts_;

    bool bracketChanged_ = false;
    bool playersChanged_ = false;
    bool tischeChanged_ = false;
    bool scannerOn_ = false;  // the window's scanner switch
    bool barCode8Pause_ = false;
    QString barCodeValue_;  // the code in hand while it is handled
    QString barCode_;       // `Bar_Code`: set while a call or change started by a scan runs
    QString sortTeilnSetzen_;
    QString pickerSlot_;  // the slot the player picker fills

    DrawArea* area_ = nullptr;
    CommandBar* commands_ = nullptr;
    QPushButton* dummy_ = nullptr;
    QLineEdit* barCodeBox_ = nullptr;
    QLabel* barCodeLabel_ = nullptr;
    QWidget* barCodeShape_ = nullptr;
    QFrame* callDisplay_ = nullptr;
    QTimer* timer_ = nullptr;

  private:
    void scannerBoxLeft();
    // The scanner types into the box now: the timer would give it the focus.
    bool boxTakesScannerKeys();
};

}  // namespace knockout
