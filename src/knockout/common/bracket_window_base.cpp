/*
 * Carries out the clicks, drags and scans of a bracket window. An operation names a slot, onMatch
 * or onPartition hands it to the engine for the part on show, and apply saves the tables, raises
 * the changed flags and repaints; copyToDisplay later copies the flagged tables and clears their
 * flags. For the scanner, a single-shot timer returns the focus to the bar code box, leaving the
 * box ends a read, and program-wide flags say which window may listen. The dummy button and the
 * scanner box must be built before the methods that use them.
 */
#include "knockout/common/bracket_window_base.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "knockout/common/click_area.h"
#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/group_assignment_dialog.h"
#include "knockout/common/player_list_repair.h"
#include "knockout/common/player_picker.h"
#include "knockout/common/scanner_box.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/window_prompts.h"
#include "platform/messages.h"
#include "platform/scanner_keys.h"
#include "platform/scanner_router.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout {

using engine::SlotName;

namespace {

// Blanks around the name are dropped first. The callers take an empty answer as "no such slot" and
// must check it before dereferencing.
std::optional<SlotName> parsed(const QString& slot) {
    return SlotName::parse(slot.trimmed().toStdString());
}

}  // namespace

// Prompts passed in stay the caller's and must outlive the window; with null the window makes and
// owns its own. prompts_ is filled from ownPrompts_, so ownPrompts_ has to be declared before it,
// as members are initialised in declaration order.
BracketWindowBase::BracketWindowBase(const BracketWindowTraits& traits,
                                     const store::WorkFolder& work, engine::Prompts* prompts,
                                     const QString& displayDir, QWidget* parent)
    : QWidget(parent, Qt::Window),
      traits_(traits),
      work_(work),
      displayDir_(displayDir),
      session_(work),
      ownPrompts_(prompts ? nullptr : std::make_unique<WindowPrompts>(this)),
      prompts_(prompts ? prompts : ownPrompts_.get()) {}

BracketWindowBase::~BracketWindowBase() {
    session_.closeAll();
}

// Opens a table at its first use and returns the open one from then on. makeBlank runs when the
// file does not exist yet and must create it at the given path, because the open follows at once.
// A StoreError from either step is told to the user and gives null, so callers have to check.
store::Table* BracketWindowBase::openWorkTable(
    const char* name, const std::function<void(const QString& path)>& makeBlank) {
    const QString alias = store::Session::aliasOf(QLatin1String(name));
    if (!session_.isOpen(alias)) {
        try {
            if (!work_.tableExists(QLatin1String(name)))
                makeBlank(work_.tablePath(QLatin1String(name)));
            session_.open(QLatin1String(name));
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                      platform::Icon::Stop);
            return nullptr;
        }
    }
    return session_.find(alias);
}

// The operations on the part on show.

void BracketWindowBase::onPartition(
    const std::function<engine::OpResult(engine::Engine&, const engine::PartitionRef&)>& op) {
    // With no part on show there is nothing to operate on, and the window is merely repainted.
    const auto p = shownPartition();
    if (!p) {
        feld_anzeigen();
        return;
    }
    // A null engine ends the operation without a repaint.
    const auto e = operationEngine();
    if (!e) return;
    apply(op(*e, *p));
}

void BracketWindowBase::onMatch(
    const QString& slot,
    const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op) {
    // The slot is parsed once, outside the lambda. Capturing by reference holds because
    // onPartition runs the lambda before it returns.
    const auto s = parsed(slot);
    onPartition([&](engine::Engine& e, const engine::PartitionRef& p) {
        // A name that does not parse or resolve gives an empty result, which still passes through
        // apply and so repaints the window.
        const auto m = s ? e.resolve(p, *s) : std::nullopt;
        return m ? op(e, *m) : engine::OpResult{};
    });
}

// The common end of an engine operation. The first failing save skips the saves after it and is
// told to the user, but the flags, the hooks and the repaint still follow, so the window shows
// what the tables in memory hold.
void BracketWindowBase::apply(const engine::OpResult& r) {
    try {
        // The player list before the bracket: a placement cut short between the two leaves
        // list rows the bracket does not use yet rather than players the list does not know
        // (whatever else a cut leaves, the check at the next opening enters again).
        if (r.playersChanged)
            for (store::Table* t : playerTables())
                if (t) t->save();
        if (r.bracketChanged && bracket()) bracket()->save();
        if (r.occupancyChanged)
            if (store::Table* o = openOccupancy()) o->save();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    // Or-ed in, because an earlier change may still be waiting for copyToDisplay; a plain
    // assignment would lose it.
    bracketChanged_ |= r.bracketChanged;
    playersChanged_ |= r.playersChanged;
    tischeChanged_ |= r.occupancyChanged;
    outcomeSaved();
    if (r.occupancyChanged) refreshTableWindow();
    if (!r.refusal.isEmpty()) platform::messages().tell(r.refusal, QString(), platform::Icon::Stop);
    feld_anzeigen();
}

void BracketWindowBase::copyToDisplay() {
    const shell::DisplayFeed* feed = shell::displayFeed();
    if (!feed) return;  // the flags stay set until the display feed is open
    // A flag is cleared only after its table was copied. Where the traits name no table, the flag
    // stays set and nothing is copied.
    const auto copy = [this, feed](bool& flag, const char* table) {
        if (!flag || !table) return;
        if (traits_.top24Copy)
            feed->copyTop24Ko(QLatin1String(table));
        else
            feed->copy(QLatin1String(table));
        flag = false;
    };
    copy(bracketChanged_, traits_.bracketCopy);
    copy(playersChanged_, traits_.playersCopy);
    copy(tischeChanged_, traits_.occupancyCopy);
}

void BracketWindowBase::rc_spielaufruf(engine::CallMode mode, const QString& slot) {
    if (!operationAllowed(true)) return;
    // The popup keeps its default place unless the call comes from a scan, that is with the
    // scanner on and a code in barCode_.
    engine::PopupPlace place;
    if (scannerOn_ && !barCode_.isEmpty()) place = traits_.scanPopup;
    onMatch(slot, [mode, place](engine::Engine& e, const engine::MatchRef& m) {
        return e.call(m, mode, place);
    });
}

void BracketWindowBase::rc_spielzurueck(const QString& slot) {
    if (!operationAllowed(true)) return;
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.takeBack(m); });
}

void BracketWindowBase::rc_gewinner(const QString& slot) {
    if (!operationAllowed(true)) return;
    const bool toEngine = traits_.decidedPairToEngine;
    onMatch(slot, [toEngine](engine::Engine& e, const engine::MatchRef& m) {
        // Where the engine does not take a decided pair to the change of winner, only
        // "Korrektur Gewinner" changes it.
        if (!toEngine && e.readiness(m) == engine::Readiness::Decided) return engine::OpResult{};
        return e.enterResult(m);
    });
}

void BracketWindowBase::rc_gew_wechsel(const QString& slot) {
    if (!operationAllowed(true)) return;
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.changeWinner(m); });
}

void BracketWindowBase::rc_freilos(const QString& slot) {
    if (!operationAllowed(false)) return;
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.bye(m); });
}

void BracketWindowBase::teilnehmerSetzen(const QString& slot) {
    if (!readyToPlace()) return;
    // The pause keeps the timer and stray keys from pulling the focus into the bar code box while
    // the picker is open. pickerSlot_ must be set before the picker opens, since clickedSlot reads
    // it.
    barCode8Pause_ = true;
    pickerSlot_ = slot;
    openPlayerPicker(*this);
    pickerSlot_.clear();
    // The scanner comes back whatever the picker's outcome.
    endPause();
}

// Works on the slot itself and not on a match, so it goes through onPartition and checks the
// parsed name first.
void BracketWindowBase::rc_teiln_entfernen(const QString& slot) {
    if (!operationAllowed(true)) return;
    const auto s = parsed(slot);
    if (!s) return;
    onPartition(
        [&](engine::Engine& e, const engine::PartitionRef& p) { return e.removeStart(p, *s); });
}

void BracketWindowBase::drag_label_label(const QString& source, const QString& target) {
    const SlotLabel* from = area_->slotLabel(source);
    const SlotLabel* to = area_->slotLabel(target);
    // Drops from or onto something that is no slot, or back onto the same slot, are ignored.
    if (!from || !to || source == target) return;
    if (traits_.finalTakesNoDrop && to->isFinal()) return;
    const auto s = parsed(source), t = parsed(target);
    // An empty source slot has nobody to move.
    if (!s || !t || from->text().trimmed().isEmpty()) return;
    // Two player slots mean a move or swap; every other pairing is left to undoBye further down.
    if (s->side() == engine::Side::Player && t->side() == engine::Side::Player) {
        // Players move only between first-round slots; a placement slot takes no drop.
        if (from->def().kind != SlotKind::Start || to->def().kind != SlotKind::Start) return;
        onPartition([&](engine::Engine& e, const engine::PartitionRef& p) {
            engine::OpResult r = e.moveOrSwap(p, *s, p, *t);
            r.bracketChanged = true;  // after a No as well, the part is repainted and copied
            return r;
        });
        return;
    }
    // A winner slot dropped on one of the two slots it came from takes its bye back.
    onPartition(
        [&](engine::Engine& e, const engine::PartitionRef& p) { return e.undoBye(p, *s, *t); });
}

void BracketWindowBase::t48_ergebn_korr(const QString& winnerSlot) {
    const auto s = parsed(winnerSlot);
    if (!s) return;
    const MatchDef* m = board().match(*s);
    if (!m) return;
    // The tag of the match is the row the engine corrects; it is copied out so that the lambda
    // need not hold the board's pointer.
    const int row = m->tag;
    onPartition([row](engine::Engine& e, const engine::PartitionRef& p) {
        return e.correctResult(p, row);
    });
}

// The player picker's view of the window.

PickerSlot BracketWindowBase::clickedSlot() const {
    // pickerSlot_ is filled only while teilnehmerSetzen runs; a name without a label gives an
    // empty answer.
    const SlotLabel* l = area_->slotLabel(pickerSlot_);
    if (!l) return {};
    return {l->def().name, l->text(), l->comment(), {}};
}

void BracketWindowBase::checkPlayerTables() {
    const platform::Outcome o = repairPlayerTables(session_, pickerCaller());
    // A message from the repair counts as a change to the lists, so they are due for the display
    // again.
    if (!o.messages.empty()) playersChanged_ = true;
    platform::show(o);
}

// Passing false leaves a flag as it is, so a copy that is already due is not lost.
void BracketWindowBase::markChanged(bool bracketTable, bool playerList) {
    bracketChanged_ |= bracketTable;
    playersChanged_ |= playerList;
}

// The scanner.

void BracketWindowBase::buildScannerBox(QWidget* bar) {
    // The lambda looks dummy_ up when it runs, so the button may be built after the box but must
    // exist by then.
    const ScannerBox s = knockout::buildScannerBox(bar, [this] { dummy_->setFocus(); });
    barCodeLabel_ = s.label;
    barCodeShape_ = s.shape;
    barCodeBox_ = s.box;
    callDisplay_ = s.callDisplay;
    barCodeBox_->installEventFilter(this);
    platform::passStrayScannerKeys(this, barCodeBox_, [this] { return boxTakesScannerKeys(); });

    // Single shot: a tick decides for itself whether another one follows, so the timer never runs
    // on unattended.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer_BarCode"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { timerTick(); });
}

// Enrols two handlers: one brings this window to the front, the other takes a code. activated is
// called directly because activateWindow is just a request, and its event may come later or not at
// all.
void BracketWindowBase::enrollForHandOver(const char* windowName) {
    platform::scannerRouter().enroll(QLatin1String(windowName),
                                     {[this] {
                                          if (isMinimized()) showNormal();
                                          raise();
                                          activateWindow();
                                          dummy_->setFocus();
                                          activated();
                                      },
                                      [this](const QString& code) { scanned(code); }, this});
}

void BracketWindowBase::buildDummy() {
    // Takes the focus where no visible control should get keystrokes.
    dummy_ = new QPushButton(QStringLiteral("Dummy"), this);
    dummy_->setObjectName(QStringLiteral("Dummy"));
    // Shrunk to nothing instead of hidden, as a hidden widget cannot hold the focus.
    dummy_->setFixedSize(0, 0);
    dummy_->setAutoDefault(false);
    dummy_->move(0, 0);
}

void BracketWindowBase::setScannerSwitch(bool on) {
    scannerOn_ = on;
    // The command bar or its button may be absent; the switch and the box work without them.
    if (QPushButton* b = commands_ ? commands_->button("Cmd_BarCode") : nullptr)
        b->setText(on ? QStringLiteral("Ein") : QString());
    showScannerBox();
}

void BracketWindowBase::showScannerBox() {
    if (!barCodeBox_) return;
    // Visibility is set before the focus, since a box that is still hidden could not take it at
    // once.
    for (QWidget* w :
         {static_cast<QWidget*>(barCodeLabel_), barCodeShape_, static_cast<QWidget*>(barCodeBox_)})
        w->setVisible(scannerOn_);
    if (scannerOn_)
        barCodeBox_->setFocus();
    else if (dummy_)
        dummy_->setFocus();
}

// Watches without consuming: the events go on, so the box still handles its own focus. Once the
// focus has arrived, a pending tick has no purpose and is stopped.
bool BracketWindowBase::eventFilter(QObject* watched, QEvent* e) {
    if (watched == barCodeBox_) {
        if (e->type() == QEvent::FocusIn) timer_->stop();
        if (e->type() == QEvent::FocusOut) scannerBoxLeft();
    }
    return QWidget::eventFilter(watched, e);
}

// Leaving the box is the end of a read: what stands in it is taken as one code.
void BracketWindowBase::scannerBoxLeft() {
    const QString read = barCodeBox_->text().trimmed();
    if (read.isEmpty()) {
        // Nothing was read, so the owner of the scanner arms the timer to get the focus back;
        // another window leaves it alone.
        if (platform::flags().scannerOwner == traits_.owner) armTimer(traits_.emptyReadRestartMs);
        return;
    }
    // Character 27 is Escape, which trimmed() does not remove.
    if (traits_.escapeStopsTimer && read.startsWith(QChar(27))) timer_->stop();
    barCodeValue_ = read;
    // Emptied before the code is handled, so that a further focus loss during scanned does not
    // deliver the same code twice.
    barCodeBox_->clear();
    scanned(read);
}

// Tells whether keys typed elsewhere in the window belong to the bar code box. It applies the
// conditions of timerTick and, like it, clears a leftover entry flag, so asking can change the
// shared flags.
bool BracketWindowBase::boxTakesScannerKeys() {
    platform::ProgramFlags& f = platform::flags();
    if (!scannerOn_ || barCode8Pause_ || f.scannerOwner != traits_.owner || f.BCode_Pause ||
        f.scannerHeld())
        return false;
    if (f.Ergebnis_Eingabe_aktiv) {
        if (entryWindowOpen()) return false;
        f.Ergebnis_Eingabe_aktiv = false;  // left over from a closed dialog, as a tick finds
    }
    return true;
}

void BracketWindowBase::armTimer(int ms) {
    if (!timer_) return;
    // A pause drops delayed starts but lets a delay of 0 through: with pauseHoldsTimer set,
    // armTimer(150) does nothing during the picker, while armTimer(0) still ticks.
    if (traits_.pauseHoldsTimer && barCode8Pause_ && ms > 0) return;
    timer_->start(ms);
}

// Recognises the windows by object name, so renaming one of them breaks the check. Hidden windows
// are passed over, as a closed dialog may still exist.
bool BracketWindowBase::entryWindowOpen() const {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const QString n = w->objectName();
        if (n == QLatin1String("Form_Ergebniseingabe") ||
            n == QLatin1String("FORM_INFO_ERG_EINGABE") ||
            (traits_.groupDialogHoldsScanner &&
             n.compare(QLatin1String(kFormGruppendef), Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

// Either takes the focus, clears a leftover flag or waits. With the entry flag set and its dialog
// open, no new tick is armed, so the timer rests until something else starts it. With the scanner
// held, it looks again every 300 ms until the hold ends.
void BracketWindowBase::timerTick() {
    timer_->stop();
    platform::ProgramFlags& f = platform::flags();
    const bool owns = f.scannerOwner == traits_.owner;
    if (scannerOn_ && !f.Ergebnis_Eingabe_aktiv && !barCode8Pause_ && owns && !f.BCode_Pause &&
        !f.scannerHeld()) {
        barCodeBox_->setFocus();
    } else if (f.Ergebnis_Eingabe_aktiv) {
        // A flag left over from a closed dialog is cleared.
        if (!entryWindowOpen()) {
            f.Ergebnis_Eingabe_aktiv = false;
            // A window that is not the owner restarts too, unless the traits ask for ownership.
            if (scannerOn_ && (owns || !traits_.staleEntryRestartNeedsOwner)) timer_->start(150);
        }
    } else if (f.BCode_Pause || f.scannerHeld()) {
        // A schedule panel holds the scanner while it is open: wait until it closes.
        timer_->start(300);
    }
}

// Coming to the front makes this window the scanner's owner and lifts a shared pause. A code still
// in barCodeValue_ is being dealt with, so the timer is not armed then.
void BracketWindowBase::activated() {
    platform::flags().claimScanner(traits_.owner);
    platform::flags().BCode_Pause = false;
    if (scannerOn_ && !barCode8Pause_ && barCodeValue_.isEmpty()) armTimer(150);
}

void BracketWindowBase::showCallDisplay(const QString& playerA, const QString& playerB) {
    // Used without a null check: the display must contain labels named Label1 and Label2.
    callDisplay_->findChild<QLabel*>(QStringLiteral("Label1"))->setText(playerA);
    callDisplay_->findChild<QLabel*>(QStringLiteral("Label2"))->setText(playerB);
    callDisplay_->show();
}

void BracketWindowBase::hideCallDisplay() {
    callDisplay_->hide();
}

void BracketWindowBase::endPause() {
    // Cleared before arming, because armTimer can refuse a delayed start while the pause is set.
    barCode8Pause_ = false;
    if (scannerOn_) armTimer(150);
}

bool BracketWindowBase::event(QEvent* e) {
    // Catches activation by the user as well as by the program; the event then goes on to QWidget,
    // which needs it too.
    if (e->type() == QEvent::WindowActivate) activated();
    return QWidget::event(e);
}

}  // namespace knockout
