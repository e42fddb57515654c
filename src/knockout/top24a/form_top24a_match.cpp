// The slot menu of the Top24 variant A window and the operations on the road of a match.
#include <QMenu>

#include "knockout/common/player_picker.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_board.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"

namespace knockout::top24a {

using engine::CallMode;
using engine::Readiness;
using engine::SlotName;
using top48::SlotKind;
using top48::SlotLabel;

namespace {

std::optional<SlotName> parsed(const QString& slot) {
    return SlotName::parse(slot.trimmed().toStdString());
}

// An odd slot of the R, S or F draw: a first-round slot, where players are placed by hand.
bool isFirstRound(const QString& slot) {
    const auto s = parsed(slot);
    return s && s->letter != 'P' && s->number % 2 == 1;
}

}  // namespace

std::optional<engine::MatchRef> Form_Top24a::matchAt(engine::Engine& e, const QString& slot) {
    const auto s = parsed(slot);
    const auto p = shownPartition();
    if (!s || !p) return std::nullopt;
    return e.resolve(*p, *s);
}

void Form_Top24a::menu_rc(const QString& slot, const QPoint& globalPos) {
    groups_->hide();
    const SlotLabel* label = area_->slotLabel(slot);
    if (!label || label->isFinal()) return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Menu_Feld"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu](QMenu* into, const QString& text, auto run) {
        QObject::connect(into->addAction(text), &QAction::triggered, menu, run);
    };
    add(menu, QStringLiteral("Spiel Aufruf &Zeitplan!"),
        [this, slot] { rc_spielaufruf(CallMode::Schedule, slot); });
    add(menu, QStringLiteral("Spiel &Aufruf Hand !"),
        [this, slot] { rc_spielaufruf(CallMode::Hand, slot); });
    menu->addSeparator();
    add(menu, QStringLiteral("&Gewinner eintragen"), [this, slot] { rc_gewinner(slot); });
    menu->addSeparator();
    add(menu, QStringLiteral("Spiel geht &zurück"), [this, slot] { rc_spielzurueck(slot); });
    add(menu, QStringLiteral("&Korrektur Gewinner"), [this, slot] { rc_gew_wechsel(slot); });
    menu->addSeparator();
    add(menu, QStringLiteral("&Freilos"), [this, slot] { rc_freilos(slot); });
    menu->addSeparator();
    const bool setOffered = isFirstRound(slot) && label->color() == top48::kReady;
    const bool removeOffered = setOffered && !label->text().trimmed().isEmpty();
    if (setOffered)
        add(menu, QStringLiteral("Teilnehmer &setzen"), [this, slot] { teilnehmerSetzen(slot); });
    if (removeOffered)
        add(menu, QStringLiteral("Teilnehmer &entfernen"),
            [this, slot] { rc_teiln_entfernen(slot); });
    if (setOffered) menu->addSeparator();
    QMenu* sheets = menu->addMenu(setOffered && !removeOffered ? QStringLiteral("Schieri-&Zettel")
                                                               : QStringLiteral("&Schieri-Zettel"));
    sheets->setObjectName(QStringLiteral("Menu_Schiri"));
    add(sheets, QStringLiteral("Direkt drucken"), [this, slot] { schiriEinzel(slot); });
    sheets->addSeparator();
    add(sheets, QStringLiteral("Markierung entfernen"),
        [this, slot] { markierungEntfernen(slot); });
    // The scanner waits while the menu and what it runs are open; the menu goes once they end.
    barCode8Pause_ = true;
    connect(menu, &QObject::destroyed, this, [this] { endPause(); });
    menu->popup(globalPos);
}

void Form_Top24a::onMatch(
    const QString& slot,
    const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op) {
    const auto e = engine();
    if (!e) return;
    const auto m = matchAt(*e, slot);
    if (!m) {
        feld_anzeigen();
        return;
    }
    apply(op(*e, *m));
}

void Form_Top24a::rc_spielaufruf(CallMode mode, const QString& slot) {
    onMatch(slot, [mode](engine::Engine& e, const engine::MatchRef& m) { return e.call(m, mode); });
}

void Form_Top24a::rc_spielzurueck(const QString& slot) {
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.takeBack(m); });
}

void Form_Top24a::rc_gewinner(const QString& slot) {
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) {
        // A decided match is changed only by "Korrektur Gewinner".
        if (e.readiness(m) == Readiness::Decided) return engine::OpResult{};
        return e.enterResult(m);
    });
}

void Form_Top24a::rc_gew_wechsel(const QString& slot) {
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.changeWinner(m); });
}

void Form_Top24a::rc_freilos(const QString& slot) {
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.bye(m); });
}

void Form_Top24a::teilnehmerSetzen(const QString& slot) {
    if (!ensureDraw()) return;
    barCode8Pause_ = true;
    pickerSlot_ = slot;
    openPlayerPicker(*this);
    pickerSlot_.clear();
    endPause();
}

void Form_Top24a::rc_teiln_entfernen(const QString& slot) {
    const auto e = engine();
    const auto s = parsed(slot);
    const auto p = shownPartition();
    if (!e || !s || !p) return;
    apply(e->removeStart(*p, *s));
}

void Form_Top24a::drag_label_label(const QString& source, const QString& target) {
    const SlotLabel* from = area_->slotLabel(source);
    const SlotLabel* to = area_->slotLabel(target);
    if (!from || !to || source == target || from->text().trimmed().isEmpty()) return;
    const auto e = engine();
    const auto s = parsed(source), t = parsed(target);
    const auto p = shownPartition();
    if (!e || !s || !t || !p) return;
    if (s->side() == engine::Side::Player && t->side() == engine::Side::Player) {
        // Players move only between first-round slots of R, S and F; a placement slot carries
        // no row of its own and takes no drop.
        if (from->def().kind != SlotKind::Start || to->def().kind != SlotKind::Start) return;
        engine::OpResult r = e->moveOrSwap(*p, *s, *p, *t);
        r.bracketChanged = true;  // after a No as well, the draw is repainted and copied
        apply(r);
        return;
    }
    // A winner slot dropped on one of the two slots it came from takes its bye back.
    apply(e->undoBye(*p, *s, *t));
}

void Form_Top24a::t48_ergebn_korr(const QString& winnerSlot) {
    const auto e = engine();
    const auto s = parsed(winnerSlot);
    const auto p = shownPartition();
    if (!e || !s || !p) return;
    const top48::MatchDef* m = top24aBoard().match(*s);
    if (!m) return;
    apply(e->correctResult(*p, m->tag));
}

// The player picker's view of the window.

PickerSlot Form_Top24a::clickedSlot() const {
    const SlotLabel* l = area_->slotLabel(pickerSlot_);
    if (!l) return {};
    return {l->def().name, l->text(), l->comment(), {}};
}

PickerView Form_Top24a::view() const {
    PickerView v;
    v.ko80Teil = ko_80_teil();
    return v;
}

QString Form_Top24a::ueberschrift() const {
    return QStringLiteral(" TOP 24");
}

void Form_Top24a::hideHelpPanels() {
    info_->hide();
    groups_->hide();
}

void Form_Top24a::markChanged(bool bracketTable, bool playerList) {
    top48Changed_ |= bracketTable;
    spiChanged_ |= playerList;
}

}  // namespace knockout::top24a
