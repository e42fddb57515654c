// The slot menus of the eight-player window's two panels and the operations on the road of a
// match, each on the draw of the panel it starts from.
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include "knockout/common/discipline_picker.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/settings_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/slot_menu.h"
#include "knockout/eight/eight_board.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "platform/messages.h"

namespace knockout::eight {

namespace {

// The draw winner's slot: it has a slot menu, but no match of its own.
bool isDrawWinner(const QString& slot) {
    return slot.trimmed() == u"R8";
}

}  // namespace

void Form_8Haupt_8Trost::menu_rc(Panel panel, const QString& slot, const QPoint& globalPos) {
    groupBar_->hide();
    settings_->hide();
    form_akcode_schliessen();
    workIn(panel);
    // Each entry works in the panel the menu was opened on; the player picker places into it.
    slotMenu(slot, globalPos, [this, panel] {
        workIn(panel);
        pickerPanel_ = panel;
    });
}

void Form_8Haupt_8Trost::menu_rc(const QString& slot, const QPoint& globalPos) {
    menu_rc(panel_, slot, globalPos);
}

void Form_8Haupt_8Trost::changeWinner(const QString& slot) {
    if (isDrawWinner(slot)) {
        // No pair plays into the draw winner's slot from it: nothing stands there to change.
        if (operationAllowed(true))
            prompts_->notify(
                {QStringLiteral("Beide Spieler müssen in 'weiß' geschrieben sein !"), {}, 1000});
        return;
    }
    BracketWindowBase::rc_gew_wechsel(slot);
}

void Form_8Haupt_8Trost::freilos_autom() {
    if (!operationAllowed(true)) return;
    onPartition(
        [](engine::Engine& e, const engine::PartitionRef& h) { return e.autoByesFirstRound(h); });
}

void Form_8Haupt_8Trost::drag_label_label(Panel from, const QString& source, Panel to,
                                          const QString& target) {
    // The draw winner's slot takes no drop.
    if (isDrawWinner(target)) return;
    if (from == to) {
        workIn(from);
        BracketWindowBase::drag_label_label(source, target);
        return;
    }
    // Across the draws only first-round players move; a bye is taken back within its draw.
    const SlotLabel* src = areas_[index(from)]->slotLabel(source);
    const SlotLabel* dst = areas_[index(to)]->slotLabel(target);
    const auto s = slotNameOf(source), t = slotNameOf(target);
    if (!src || !dst || !s || !t || src->text().trimmed().isEmpty()) return;
    if (!isFirstRoundSlot(source) || !isFirstRoundSlot(target)) return;
    const auto a = half(from), b = half(to);
    const auto e = a && b ? operationEngine() : nullptr;
    if (!e) return;
    workIn(to);
    engine::OpResult r = e->moveOrSwap(*a, *s, *b, *t);
    r.bracketChanged = true;  // after a No as well, the draws are repainted and copied
    apply(r);
}

void Form_8Haupt_8Trost::t48_ergebn_korr(Panel panel, const QString& winnerSlot) {
    // Without a discipline on show there is no row to correct.
    if (!bracket() || aktivD0_ <= 0) return;
    workIn(panel);
    BracketWindowBase::t48_ergebn_korr(winnerSlot);
}

// Drops and presses on the panels, and the scanner box's focus.

bool Form_8Haupt_8Trost::eventFilter(QObject* watched, QEvent* e) {
    if (watched == barCodeBox_) return BracketWindowBase::eventFilter(watched, e);
    const auto panelOf = [this](const QObject* o) -> std::optional<Panel> {
        for (const Panel p : {Panel::Haupt, Panel::Trost})
            for (const QObject* up = o; up; up = up->parent())
                if (up == areas_[index(p)]) return p;
        return std::nullopt;
    };
    if (e->type() == QEvent::MouseButtonPress) {
        if (const auto p = panelOf(watched)) {
            workIn(*p);
            // A left press on a slot label starts its drag: the panel the drag comes from.
            pressPanel_ = *p;
        }
        return BracketWindowBase::eventFilter(watched, e);
    }
    auto* label = qobject_cast<SlotLabel*>(watched);
    if (!label || (e->type() != QEvent::Drop && e->type() != QEvent::DragEnter))
        return BracketWindowBase::eventFilter(watched, e);
    auto* drop = static_cast<QDropEvent*>(e);
    if (!drop->mimeData()->hasFormat(SlotLabel::mimeType())) return true;
    const auto to = panelOf(label);
    const auto from = drop->source() ? panelOf(drop->source()) : pressPanel_;
    // The finals of the placement matches take no drop.
    if (!to || !from || label->isFinal()) return true;
    drop->acceptProposedAction();
    if (e->type() == QEvent::Drop && dragErlaubt_) {
        const QString source = QString::fromUtf8(drop->mimeData()->data(SlotLabel::mimeType()));
        const QString target = label->def().name;
        drag_label_label(*from, source, *to, target);
    }
    return true;
}

// The player picker's view of the window.

PickerSlot Form_8Haupt_8Trost::clickedSlot() const {
    const SlotLabel* l = areas_[index(pickerPanel_)]->slotLabel(pickerSlot_);
    if (!l) return {};
    return {l->def().name, l->text(), l->comment(), panelName(pickerPanel_)};
}

PickerView Form_8Haupt_8Trost::view() const {
    PickerView v;
    v.aktivD0 = aktivD0_;
    return v;
}

}  // namespace knockout::eight
