// The slot menu of the Top24 variant B window and the operations on the road of a match.
#include <QMenu>

#include "knockout/common/player_picker.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top24b/seed_panel.h"
#include "knockout/top24b/top24b_board.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"

namespace knockout::top24b {

using engine::CallMode;
using engine::Readiness;
using engine::SlotName;
using top48::SlotKind;
using top48::SlotLabel;

namespace {

std::optional<SlotName> parsed(const QString& slot) {
    return SlotName::parse(slot.trimmed().toStdString());
}

bool isMainFirstRound(const QString& slot) {
    const auto s = parsed(slot);
    return s && s->letter == 'R' && s->number % 2 == 1;
}

}  // namespace

std::optional<engine::MatchRef> Form_Top24::matchAt(engine::Engine& e, const QString& slot) {
    const auto s = parsed(slot);
    const auto p = shownPartition();
    if (!s || !p) return std::nullopt;
    return e.resolve(*p, *s);
}

void Form_Top24::menu_rc(const QString& slot, const QPoint& globalPos) {
    seeds_->hide();
    const SlotLabel* label = area_->slotLabel(slot);
    if (!label || label->isFinal()) return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Menu_Feld"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu](const QString& text, auto run) {
        QObject::connect(menu->addAction(text), &QAction::triggered, menu, run);
    };
    add(QStringLiteral("Spiel Aufruf &Zeitplan!"),
        [this, slot] { rc_spielaufruf(CallMode::Schedule, slot); });
    add(QStringLiteral("Spiel &Aufruf Hand !"),
        [this, slot] { rc_spielaufruf(CallMode::Hand, slot); });
    menu->addSeparator();
    add(QStringLiteral("&Gewinner eintragen"), [this, slot] { rc_gewinner(slot); });
    menu->addSeparator();
    add(QStringLiteral("Spiel geht &zurück"), [this, slot] { rc_spielzurueck(slot); });
    add(QStringLiteral("&Korrektur Gewinner"), [this, slot] { rc_gew_wechsel(slot); });
    menu->addSeparator();
    add(QStringLiteral("&Freilos"), [this, slot] { rc_freilos(slot); });
    const bool firstRound = isMainFirstRound(slot);
    if (firstRound) {
        add(QStringLiteral("&Freilos autom. 1.Runde"), [this] {
            const auto e = engine();
            const auto p = shownPartition();
            if (e && p) apply(e->autoByesFirstRound(*p));
        });
    }
    menu->addSeparator();
    const bool setOffered = firstRound && label->color() == top48::kReady;
    const bool removeOffered = setOffered && !label->text().trimmed().isEmpty();
    if (setOffered)
        add(QStringLiteral("Teilnehmer &setzen"), [this, slot] { teilnehmerSetzen(slot); });
    if (removeOffered)
        add(QStringLiteral("Teilnehmer &entfernen"), [this, slot] { rc_teiln_entfernen(slot); });
    if (setOffered) menu->addSeparator();
    QMenu* sheets = menu->addMenu(setOffered && !removeOffered ? QStringLiteral("Schieri-&Zettel")
                                                               : QStringLiteral("&Schieri-Zettel"));
    sheets->setObjectName(QStringLiteral("Menu_Schiri"));
    connect(sheets->addAction(QStringLiteral("Direkt drucken")), &QAction::triggered, this,
            [this, slot] { schiriEinzel(slot); });
    sheets->addSeparator();
    connect(sheets->addAction(QStringLiteral("Markierung entfernen")), &QAction::triggered, this,
            [this, slot] { markierungEntfernen(slot); });
    menu->popup(globalPos);
}

void Form_Top24::onMatch(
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

void Form_Top24::rc_spielaufruf(CallMode mode, const QString& slot) {
    onMatch(slot, [mode](engine::Engine& e, const engine::MatchRef& m) { return e.call(m, mode); });
}

void Form_Top24::rc_spielzurueck(const QString& slot) {
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.takeBack(m); });
}

void Form_Top24::rc_gewinner(const QString& slot) {
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.enterResult(m); });
}

void Form_Top24::rc_gew_wechsel(const QString& slot) {
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.changeWinner(m); });
}

void Form_Top24::rc_freilos(const QString& slot) {
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.bye(m); });
}

void Form_Top24::teilnehmerSetzen(const QString& slot) {
    if (!drawExists() && !ensureDraw()) return;
    if (!bracket()) session_.open(QLatin1String(kTop24Ko));
    pickerSlot_ = slot;
    openPlayerPicker(*this);
    pickerSlot_.clear();
}

void Form_Top24::rc_teiln_entfernen(const QString& slot) {
    const auto e = engine();
    const auto s = parsed(slot);
    const auto p = shownPartition();
    if (!e || !s || !p) return;
    apply(e->removeStart(*p, *s));
}

void Form_Top24::drag_label_label(const QString& source, const QString& target) {
    const SlotLabel* from = area_->slotLabel(source);
    const SlotLabel* to = area_->slotLabel(target);
    if (!from || !to || source == target || from->text().trimmed().isEmpty()) return;
    if (from->isFinal() || to->isFinal()) return;
    const auto e = engine();
    const auto s = parsed(source), t = parsed(target);
    const auto p = shownPartition();
    if (!e || !s || !t || !p) return;
    if (s->side() == engine::Side::Player && t->side() == engine::Side::Player) {
        // Players move only between first-round slots of the main draw.
        if (from->def().kind != SlotKind::Start || to->def().kind != SlotKind::Start) return;
        engine::OpResult r = e->moveOrSwap(*p, *s, *p, *t);
        r.bracketChanged = true;  // after a No as well, the draw is repainted and copied
        apply(r);
        return;
    }
    // A winner slot dropped on one of the two slots it came from takes its bye back.
    apply(e->undoBye(*p, *s, *t));
}

void Form_Top24::ergebn_korr(const QString& winnerSlot) {
    const auto e = engine();
    const auto s = parsed(winnerSlot);
    const auto p = shownPartition();
    if (!e || !s || !p) return;
    const top48::MatchDef* m = top24bBoard().match(*s);
    if (!m) return;
    apply(e->correctResult(*p, m->tag));
}

// The player picker's view of the window.

PickerSlot Form_Top24::clickedSlot() const {
    const SlotLabel* l = area_->slotLabel(pickerSlot_);
    if (!l) return {};
    return {l->def().name, l->text(), l->comment(), {}};
}

PickerView Form_Top24::view() const {
    PickerView v;
    v.ko48Teil = ko_48_teil();
    return v;
}

QString Form_Top24::ueberschrift() const {
    return QStringLiteral(" TOP 24   (Plätze 1-16)   ");
}

void Form_Top24::hideHelpPanels() {
    info_->hide();
    seeds_->hide();
}

void Form_Top24::markChanged(bool bracketTable, bool playerList) {
    bracketChanged_ |= bracketTable;
    playersChanged_ |= playerList;
}

}  // namespace knockout::top24b
