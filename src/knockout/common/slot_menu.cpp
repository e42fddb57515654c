/*
 * Builds the context menu of a slot from one table and sends the chosen entry to the matching
 * operation of the window. slotOffer first reads the label's colour and name; fillSlotMenu then
 * tests each table row against that state, adds the rows that apply and closes with the sheet
 * submenu. The run callback receives the chosen SlotAction, and runSlotAction can carry it out for
 * every action but the automatic byes.
 */
#include "knockout/common/slot_menu.h"

#include <QMenu>

#include "knockout/common/bracket_window_base.h"
#include "knockout/common/part_paint.h"
#include "knockout/common/slot_label.h"

namespace knockout {

std::optional<engine::SlotName> slotNameOf(const QString& slot) {
    return engine::SlotName::parse(slot.trimmed().toStdString());
}

bool isFirstRoundSlot(const QString& slot) {
    const auto s = slotNameOf(slot);
    // A name that does not parse counts as no start slot. R7 gives 7 % 2 == 1 and is one, R8 gives
    // 0 and is not.
    return s && s->letter == 'R' && s->number % 2 == 1;
}

std::optional<SlotOffer> slotOffer(const SlotLabel* label, const QString& slot) {
    if (!label || label->isFinal()) return std::nullopt;
    // The state comes from the colour the label was last painted with, so a label in any other
    // colour is neither called nor ready.
    return SlotOffer{label->color() == kCalled, label->color() == kReady, isFirstRoundSlot(slot)};
}

// The menu deletes itself on closing and this object never does, so a SlotMenu may go out of scope
// while its menu is still open. The pointer from menu() must not be used after the menu has
// closed.
SlotMenu::SlotMenu(QWidget* window) : window_(window), menu_(new QMenu(window)) {
    menu_->setObjectName(QStringLiteral("Menu_Feld"));
    menu_->setAttribute(Qt::WA_DeleteOnClose);
}

void SlotMenu::add(const QString& text, const std::function<void()>& run, bool enabled) {
    QAction* a = menu_->addAction(text);
    a->setEnabled(enabled);
    QObject::connect(a, &QAction::triggered, menu_, run);
}

void SlotMenu::separator() {
    menu_->addSeparator();
}

void SlotMenu::sheets(const QString& caption, const std::function<void()>& print,
                      const std::function<void()>& unmark) {
    menu_->addSeparator();
    QMenu* sheets = menu_->addMenu(caption);
    sheets->setObjectName(QStringLiteral("Menu_Schiri"));
    QObject::connect(sheets->addAction(QStringLiteral("Direkt drucken")), &QAction::triggered,
                     window_, print);
    sheets->addSeparator();
    QObject::connect(sheets->addAction(QStringLiteral("Markierung entfernen")), &QAction::triggered,
                     window_, unmark);
}

void SlotMenu::popup(const QPoint& at) {
    menu_->popup(at);
}

namespace {

// Offered decides whether an entry stands in the menu at all, Enabled whether a standing entry can
// be chosen or is greyed.
enum class Offered { Always, AutoByes, Placing, Occupied };
enum class Enabled { Always, WithCalls, WithCallsOrCalled };

struct SlotMenuEntry {
    SlotAction action;
    bool separatorBefore;
    Offered offered;
    Enabled enabled;
    // By SlotMenuKind; nullptr where that window has no such entry.
    std::array<const char*, 3> captions;
};

// The row order is the menu order. The two sheet actions have no row because fillSlotMenu adds
// them through sheets.
constexpr SlotMenuEntry kSlotMenuEntries[] = {
    {SlotAction::CallSchedule,
     false,
     Offered::Always,
     Enabled::WithCalls,
     {"Spiel Aufruf &Zeitplan!", nullptr, "Spiel Aufruf &Zeitplan!"}},
    {SlotAction::CallHand,
     false,
     Offered::Always,
     Enabled::WithCalls,
     {"Spiel &Aufruf Hand !", "Spiel &Aufruf", "Spiel &Aufruf Hand !"}},
    {SlotAction::Winner,
     true,
     Offered::Always,
     Enabled::Always,
     {"&Gewinner eintragen", "&Gewinner eintragen", "&Gewinner eintragen"}},
    {SlotAction::TakeBack,
     true,
     Offered::Always,
     Enabled::WithCallsOrCalled,
     {"Spiel geht &zurück", "Spiel geht &zurück", "Spiel geht &zurück"}},
    {SlotAction::ChangeWinner,
     false,
     Offered::Always,
     Enabled::Always,
     {"&Korrektur Gewinner", "&Korrektur Gewinner", "&Korrektur Gewinner"}},
    {SlotAction::Bye, true, Offered::Always, Enabled::Always, {"&Freilos", "&Freilos", "&Freilos"}},
    {SlotAction::AutoByes,
     false,
     Offered::AutoByes,
     Enabled::Always,
     {"Freilos autom. &1.Runde", "Freilos autom. &1.Runde", "&Freilos autom. 1.Runde"}},
    {SlotAction::Place,
     true,
     Offered::Placing,
     Enabled::Always,
     {"Teilnehmer &setzen", "Teilnehmer &setzen", "Teilnehmer &setzen"}},
    {SlotAction::Remove,
     false,
     Offered::Occupied,
     Enabled::Always,
     {"Teilnehmer &entfernen", "Teilnehmer &entfernen", "Teilnehmer &entfernen"}},
};

bool offered(Offered o, const SlotMenuState& s) {
    // Occupied builds on placing, so "entfernen" appears only together with "setzen", and both
    // vanish once the slot's colour is no longer the ready one.
    const bool placing = s.offer.firstRound && s.offer.ready;
    switch (o) {
        case Offered::Always:
            return true;
        case Offered::AutoByes:
            return s.offer.firstRound && s.autoByes;
        case Offered::Placing:
            return placing;
        case Offered::Occupied:
            return placing && s.occupied;
    }
    return false;
}

bool enabled(Enabled e, const SlotMenuState& s) {
    switch (e) {
        case Enabled::Always:
            return true;
        case Enabled::WithCalls:
            return s.withCalls;
        case Enabled::WithCallsOrCalled:
            // A pair already called can be taken back even when the window works without calls.
            return s.withCalls || s.offer.called;
    }
    return true;
}

}  // namespace

void runSlotAction(BracketWindowBase& w, SlotAction action, const QString& slot) {
    using engine::CallMode;
    // Without a default case, a compiler that warns about unhandled enumerators points here when
    // SlotAction grows.
    switch (action) {
        case SlotAction::CallSchedule:
            return w.rc_spielaufruf(CallMode::Schedule, slot);
        case SlotAction::CallHand:
            return w.rc_spielaufruf(CallMode::Hand, slot);
        case SlotAction::Winner:
            return w.rc_gewinner(slot);
        case SlotAction::TakeBack:
            return w.rc_spielzurueck(slot);
        case SlotAction::ChangeWinner:
            return w.rc_gew_wechsel(slot);
        case SlotAction::Bye:
            return w.rc_freilos(slot);
        case SlotAction::AutoByes:
            return;
        case SlotAction::Place:
            return w.teilnehmerSetzen(slot);
        case SlotAction::Remove:
            return w.rc_teiln_entfernen(slot);
        case SlotAction::PrintSheet:
            return w.schiriEinzel(slot);
        case SlotAction::RemoveMark:
            return w.markierungEntfernen(slot);
    }
}

void fillSlotMenu(SlotMenu& menu, SlotMenuKind kind, const SlotMenuState& state,
                  const std::function<void(SlotAction)>& run) {
    for (const SlotMenuEntry& e : kSlotMenuEntries) {
        // The kind is the index into captions, so the order of SlotMenuKind must match the caption
        // columns: Eight is 1, where CallSchedule has nullptr and is skipped. A skipped entry also
        // loses its separator.
        const char* caption = e.captions[static_cast<std::size_t>(kind)];
        if (!caption || !offered(e.offered, state)) continue;
        if (e.separatorBefore) menu.separator();
        // popup does not wait for a choice, so the lambda holds its own copies of run and the
        // action and can be called after this function has returned.
        menu.add(
            QString::fromUtf8(caption), [run, a = e.action] { run(a); }, enabled(e.enabled, state));
    }
    // The sheets take Z as their key where "Teilnehmer setzen" stands without "entfernen", and
    // always in the eight-player window.
    const bool placeAlone = offered(Offered::Placing, state) && !offered(Offered::Occupied, state);
    // An empty, ready start slot offers "setzen" but not "entfernen", so placeAlone is true and
    // the key is Z. With a name in the slot both are offered, and the key is S unless the kind is
    // Eight.
    menu.sheets(
        kind == SlotMenuKind::Eight || placeAlone ? QStringLiteral("Schieri-&Zettel")
                                                  : QStringLiteral("&Schieri-Zettel"),
        [run] { run(SlotAction::PrintSheet); }, [run] { run(SlotAction::RemoveMark); });
}

}  // namespace knockout
