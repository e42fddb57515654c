// The slot menus of the eight-player window's two panels and the operations on the road of a
// match, each on the draw of the panel it starts from.
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "knockout/common/discipline_picker.h"
#include "knockout/common/player_picker.h"
#include "knockout/eight/eight_board.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/sixteen/settings_panel.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"

namespace knockout::eight {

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

// The draw winner's slot: it has a slot menu, but no match of its own.
bool isDrawWinner(const QString& slot) {
    return slot.trimmed() == u"R8";
}

}  // namespace

void Form_8Haupt_8Trost::onMatch(
    Panel panel, const QString& slot,
    const std::function<engine::OpResult(engine::Engine&, const engine::MatchRef&)>& op) {
    const auto s = parsed(slot);
    onHalf(panel, [&](engine::Engine& e, const engine::PartitionRef& h) {
        const auto m = s ? e.resolve(h, *s) : std::nullopt;
        return m ? op(e, *m) : engine::OpResult{};
    });
}

void Form_8Haupt_8Trost::menu_rc(Panel panel, const QString& slot, const QPoint& globalPos) {
    groupBar_->hide();
    settings_->hide();
    form_akcode_schliessen();
    markPanel(panel);
    const top48::SlotLabel* label = areas_[index(panel)]->slotLabel(slot);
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
        QStringLiteral("Spiel &Aufruf"), [this, panel, slot] { rc_spielaufruf(panel, slot); },
        mitAufruf_);
    menu->addSeparator();
    add(QStringLiteral("&Gewinner eintragen"), [this, panel, slot] { rc_gewinner(panel, slot); });
    menu->addSeparator();
    add(
        QStringLiteral("Spiel geht &zurück"), [this, panel, slot] { rc_spielzurueck(panel, slot); },
        mitAufruf_ || called);
    add(QStringLiteral("&Korrektur Gewinner"),
        [this, panel, slot] { rc_gew_wechsel(panel, slot); });
    menu->addSeparator();
    add(QStringLiteral("&Freilos"), [this, panel, slot] { rc_freilos(panel, slot); });
    if (first) {
        add(QStringLiteral("Freilos autom. &1.Runde"), [this, panel] { freilos_autom(panel); });
        if (ready) {
            menu->addSeparator();
            add(QStringLiteral("Teilnehmer &setzen"),
                [this, panel, slot] { teilnehmerSetzen(panel, slot); });
            if (!label->text().trimmed().isEmpty())
                add(QStringLiteral("Teilnehmer &entfernen"),
                    [this, panel, slot] { rc_teiln_entfernen(panel, slot); });
        }
    }
    menu->addSeparator();
    QMenu* sheets = menu->addMenu(QStringLiteral("Schieri-&Zettel"));
    sheets->setObjectName(QStringLiteral("Menu_Schiri"));
    connect(sheets->addAction(QStringLiteral("Direkt drucken")), &QAction::triggered, this,
            [this, panel, slot] { schiriEinzel(panel, slot); });
    sheets->addSeparator();
    connect(sheets->addAction(QStringLiteral("Markierung entfernen")), &QAction::triggered, this,
            [this, panel, slot] { markierungEntfernen(panel, slot); });
    menu->popup(globalPos);
}

void Form_8Haupt_8Trost::rc_spielaufruf(Panel panel, const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    onMatch(panel, slot,
            [](engine::Engine& e, const engine::MatchRef& m) { return e.call(m, CallMode::Hand); });
}

void Form_8Haupt_8Trost::rc_spielzurueck(Panel panel, const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    onMatch(panel, slot,
            [](engine::Engine& e, const engine::MatchRef& m) { return e.takeBack(m); });
}

void Form_8Haupt_8Trost::rc_gewinner(Panel panel, const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    onMatch(panel, slot,
            [](engine::Engine& e, const engine::MatchRef& m) { return e.enterResult(m); });
}

void Form_8Haupt_8Trost::rc_gew_wechsel(Panel panel, const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    if (isDrawWinner(slot)) {
        // No pair plays into the draw winner's slot from it: nothing stands there to change.
        prompts_->notify(
            {QStringLiteral("Beide Spieler müssen in 'weiß' geschrieben sein !"), {}, 1000});
        return;
    }
    onMatch(panel, slot,
            [](engine::Engine& e, const engine::MatchRef& m) { return e.changeWinner(m); });
}

void Form_8Haupt_8Trost::rc_freilos(Panel panel, const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    onMatch(panel, slot, [](engine::Engine& e, const engine::MatchRef& m) { return e.bye(m); });
}

void Form_8Haupt_8Trost::freilos_autom(Panel panel) {
    if (refusedWithoutDiscipline()) return;
    onHalf(panel, [](engine::Engine& e, const engine::PartitionRef& h) {
        return e.autoByesFirstRound(h);
    });
}

void Form_8Haupt_8Trost::teilnehmerSetzen(Panel panel, const QString& slot) {
    if (refusedWithoutDiscipline()) return;
    barCode8Pause_ = true;
    pickerPanel_ = panel;
    pickerSlot_ = slot;
    openPlayerPicker(*this);
    pickerSlot_.clear();
    // The scanner comes back whatever the picker's outcome.
    endPause();
}

void Form_8Haupt_8Trost::rc_teiln_entfernen(Panel panel, const QString& slot) {
    if (!bracket() || refusedWithoutDiscipline()) return;
    const auto s = parsed(slot);
    if (!s) return;
    onHalf(panel,
           [&](engine::Engine& e, const engine::PartitionRef& h) { return e.removeStart(h, *s); });
}

void Form_8Haupt_8Trost::drag_label_label(Panel from, const QString& source, Panel to,
                                          const QString& target) {
    const top48::SlotLabel* src = areas_[index(from)]->slotLabel(source);
    const top48::SlotLabel* dst = areas_[index(to)]->slotLabel(target);
    // R1 of one panel and R1 of the other are two labels; the draw winner's slot takes no drop.
    if (!src || !dst || (from == to && source == target) || dst->isFinal() || isDrawWinner(target))
        return;
    const auto s = parsed(source), t = parsed(target);
    if (!s || !t || src->text().trimmed().isEmpty()) return;
    if (s->number % 2 == 1 && t->number % 2 == 1) {
        // Players move only between first-round slots, within a draw or across the two.
        if (!isFirstRound(source) || !isFirstRound(target)) return;
        onHalves([&](engine::Engine& e, const engine::PartitionRef& main,
                     const engine::PartitionRef& consolation) {
            const auto& a = from == Panel::Haupt ? main : consolation;
            const auto& b = to == Panel::Haupt ? main : consolation;
            engine::OpResult r = e.moveOrSwap(a, *s, b, *t);
            r.bracketChanged = true;  // after a No as well, the draws are repainted and copied
            return r;
        });
        return;
    }
    // A winner slot dropped on one of the two slots it came from takes its bye back, within
    // its own draw only.
    if (from != to) return;
    onHalf(from,
           [&](engine::Engine& e, const engine::PartitionRef& h) { return e.undoBye(h, *s, *t); });
}

void Form_8Haupt_8Trost::t48_ergebn_korr(Panel panel, const QString& winnerSlot) {
    // Without a discipline on show there is no row to correct.
    if (!bracket() || aktivD0_ <= 0) return;
    const auto s = parsed(winnerSlot);
    if (!s) return;
    const top48::MatchDef* m = eightBoard().match(*s);
    if (!m) return;
    const int row = m->tag;
    onHalf(panel, [row](engine::Engine& e, const engine::PartitionRef& h) {
        return e.correctResult(h, row);
    });
}

// Drops and presses on the panels, and the scanner box's focus.

bool Form_8Haupt_8Trost::eventFilter(QObject* watched, QEvent* e) {
    if (watched == barCodeBox_) {
        if (e->type() == QEvent::FocusIn) timer_->stop();
        if (e->type() == QEvent::FocusOut) scannerBoxLeft();
        return QWidget::eventFilter(watched, e);
    }
    const auto panelOf = [this](const QObject* o) -> std::optional<Panel> {
        for (const Panel p : {Panel::Haupt, Panel::Trost})
            for (const QObject* up = o; up; up = up->parent())
                if (up == areas_[index(p)]) return p;
        return std::nullopt;
    };
    if (e->type() == QEvent::MouseButtonPress) {
        if (const auto p = panelOf(watched)) {
            markPanel(*p);
            // A left press on a slot label starts its drag: the panel the drag comes from.
            pressPanel_ = *p;
        }
        return QWidget::eventFilter(watched, e);
    }
    auto* label = qobject_cast<top48::SlotLabel*>(watched);
    if (!label || (e->type() != QEvent::Drop && e->type() != QEvent::DragEnter))
        return QWidget::eventFilter(watched, e);
    auto* drop = static_cast<QDropEvent*>(e);
    if (!drop->mimeData()->hasFormat(top48::SlotLabel::mimeType())) return true;
    const auto to = panelOf(label);
    const auto from = drop->source() ? panelOf(drop->source()) : pressPanel_;
    // The finals of the placement matches take no drop.
    if (!to || !from || label->isFinal()) return true;
    drop->acceptProposedAction();
    if (e->type() == QEvent::Drop && dragErlaubt_) {
        const QString source =
            QString::fromUtf8(drop->mimeData()->data(top48::SlotLabel::mimeType()));
        const QString target = label->def().name;
        drag_label_label(*from, source, *to, target);
    }
    return true;
}

// The player picker's view of the window.

PickerSlot Form_8Haupt_8Trost::clickedSlot() const {
    const top48::SlotLabel* l = areas_[index(pickerPanel_)]->slotLabel(pickerSlot_);
    if (!l) return {};
    return {l->def().name, l->text(), l->comment(), panelName(pickerPanel_)};
}

PickerView Form_8Haupt_8Trost::view() const {
    PickerView v;
    v.aktivD0 = aktivD0_;
    return v;
}

void Form_8Haupt_8Trost::hideHelpPanels() {
    info_->hide();
    groupBar_->hide();
}

void Form_8Haupt_8Trost::markChanged(bool bracketTable, bool) {
    top48Changed_ |= bracketTable;
}

}  // namespace knockout::eight
