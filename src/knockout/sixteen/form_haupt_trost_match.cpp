// The slot menu of the sixteen-player window and the operations on the road of a match.
#include <QMenu>

#include "knockout/common/player_picker.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/settings_panel.h"
#include "knockout/sixteen/sixteen_board.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/slot_label.h"

namespace knockout::sixteen {

using engine::CallMode;
using engine::SlotName;

namespace {

std::optional<SlotName> parsed(const QString& slot) {
    return SlotName::parse(slot.trimmed().toStdString());
}

bool isFirstRound(const QString& slot) {
    const auto s = parsed(slot);
    return s && s->letter == 'R' && s->number % 2 == 1;
}

}  // namespace

void Form_Haupt_Trost::onMatch(
    const QString& slot,
    const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op) {
    const auto s = parsed(slot);
    onHalf([&](engine::Engine& e, const engine::PartitionRef& half) {
        const auto m = s ? e.resolve(half, *s) : std::nullopt;
        return m ? op(e, *m) : engine::OpResult{};
    });
}

void Form_Haupt_Trost::menu_rc(const QString& slot, const QPoint& globalPos) {
    groupBar_->hide();
    settings_->hide();
    const top48::SlotLabel* label = area_->slotLabel(slot);
    if (!label || label->isFinal()) return;
    const bool called = label->color() == top48::kCalled;
    const bool ready = label->color() == top48::kReady;
    const bool first = isFirstRound(slot);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Menu_Feld"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu](const QString& text, auto run, bool enabled = true) {
        QAction* a = menu->addAction(text);
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, menu, run);
    };
    add(
        QStringLiteral("Spiel Aufruf &Zeitplan!"),
        [this, slot] { rc_spielaufruf(CallMode::Schedule, slot); }, mitAufruf_);
    add(
        QStringLiteral("Spiel &Aufruf Hand !"),
        [this, slot] { rc_spielaufruf(CallMode::Hand, slot); }, mitAufruf_);
    menu->addSeparator();
    add(QStringLiteral("&Gewinner eintragen"), [this, slot] { rc_gewinner(slot); });
    menu->addSeparator();
    add(
        QStringLiteral("Spiel geht &zurück"), [this, slot] { rc_spielzurueck(slot); },
        mitAufruf_ || called);
    add(QStringLiteral("&Korrektur Gewinner"), [this, slot] { rc_gew_wechsel(slot); });
    menu->addSeparator();
    add(QStringLiteral("&Freilos"), [this, slot] { rc_freilos(slot); });
    const bool setOffered = first && ready;
    const bool removeOffered = setOffered && !label->text().trimmed().isEmpty();
    if (first) {
        add(QStringLiteral("Freilos autom. &1.Runde"), [this] { freilos_autom(); });
        if (setOffered) {
            menu->addSeparator();
            add(QStringLiteral("Teilnehmer &setzen"), [this, slot] { teilnehmerSetzen(slot); });
        }
        if (removeOffered)
            add(QStringLiteral("Teilnehmer &entfernen"),
                [this, slot] { rc_teiln_entfernen(slot); });
    }
    menu->addSeparator();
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

void Form_Haupt_Trost::rc_spielaufruf(CallMode mode, const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    onMatch(slot, [mode](engine::Engine& e, const engine::MatchRef& m) { return e.call(m, mode); });
}

void Form_Haupt_Trost::rc_spielzurueck(const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.takeBack(m); });
}

void Form_Haupt_Trost::rc_gewinner(const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    // A decided pair goes to the change of winner with its cancellation, never to a second
    // winner entry that would leave the old winner further on in the draw.
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.enterResult(m); });
}

void Form_Haupt_Trost::rc_gew_wechsel(const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.changeWinner(m); });
}

void Form_Haupt_Trost::rc_freilos(const QString& slot) {
    if (!bracket()) return;
    onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.bye(m); });
}

void Form_Haupt_Trost::freilos_autom() {
    if (refusedWithoutDiscipline()) return;
    onHalf([](engine::Engine& e, const engine::PartitionRef& half) {
        return e.autoByesFirstRound(half);
    });
}

void Form_Haupt_Trost::teilnehmerSetzen(const QString& slot) {
    if (refusedWithoutDiscipline()) return;
    barCode8Pause_ = true;
    pickerSlot_ = slot;
    openPlayerPicker(*this);
    pickerSlot_.clear();
    // The scanner comes back whatever the picker's outcome.
    endPause();
}

void Form_Haupt_Trost::rc_teiln_entfernen(const QString& slot) {
    if (!bracket()) return;
    if (noDiscipline()) {
        platform::messages().timed(QStringLiteral("Noch keine Disziplin ausgewählt."), 1000, {},
                                   platform::Icon::Question);
        return;
    }
    const auto s = parsed(slot);
    if (!s) return;
    onHalf([&](engine::Engine& e, const engine::PartitionRef& half) {
        return e.removeStart(half, *s);
    });
}

void Form_Haupt_Trost::drag_label_label(const QString& source, const QString& target) {
    const top48::SlotLabel* from = area_->slotLabel(source);
    const top48::SlotLabel* to = area_->slotLabel(target);
    if (!from || !to || source == target || to->isFinal()) return;
    const auto s = parsed(source), t = parsed(target);
    if (!s || !t) return;
    if (from->text().trimmed().isEmpty()) return;
    if (s->number % 2 == 1 && t->number % 2 == 1) {
        // Players move only between the first-round slots of the sixteen-slot field.
        if (!isFirstRound(source) || !isFirstRound(target)) return;
        onHalf([&](engine::Engine& e, const engine::PartitionRef& half) {
            engine::OpResult r = e.moveOrSwap(half, *s, half, *t);
            r.bracketChanged = true;  // after a No as well, the half is repainted and copied
            return r;
        });
        return;
    }
    // A winner slot dropped on one of the two slots it came from takes its bye back.
    onHalf([&](engine::Engine& e, const engine::PartitionRef& half) {
        return e.undoBye(half, *s, *t);
    });
}

void Form_Haupt_Trost::t48_ergebn_korr(const QString& winnerSlot) {
    const auto s = parsed(winnerSlot);
    if (!s) return;
    const top48::MatchDef* m = sixteenBoard().match(*s);
    if (!m) return;
    const int row = m->tag;
    onHalf([row](engine::Engine& e, const engine::PartitionRef& half) {
        return e.correctResult(half, row);
    });
}

// The player picker's view of the window.

PickerSlot Form_Haupt_Trost::clickedSlot() const {
    const top48::SlotLabel* l = area_->slotLabel(pickerSlot_);
    if (!l) return {};
    return {l->def().name, l->text(), l->comment(), {}};
}

PickerView Form_Haupt_Trost::view() const {
    PickerView v;
    v.aktivD0 = aktivD0_;
    v.ko48Teil = ko48Teil_;
    return v;
}

void Form_Haupt_Trost::hideHelpPanels() {
    info_->hide();
    groupBar_->hide();
}

void Form_Haupt_Trost::markChanged(bool bracketTable, bool) {
    top48Changed_ |= bracketTable;
}

}  // namespace knockout::sixteen
