// The slot menu of the sixteen-player window and the operations on the road of a match.
#include "knockout/common/draw_area.h"
#include "knockout/common/settings_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/slot_menu.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_board.h"

namespace knockout::sixteen {

using engine::CallMode;

void Form_Haupt_Trost::menu_rc(const QString& slot, const QPoint& globalPos) {
    groupBar_->hide();
    settings_->hide();
    const SlotLabel* label = area_->slotLabel(slot);
    const auto offer = slotOffer(label, slot);
    if (!offer) return;
    const auto [called, ready, first] = *offer;
    SlotMenu menu(this);
    menu.add(
        QStringLiteral("Spiel Aufruf &Zeitplan!"),
        [this, slot] { rc_spielaufruf(CallMode::Schedule, slot); }, mitAufruf_);
    menu.add(
        QStringLiteral("Spiel &Aufruf Hand !"),
        [this, slot] { rc_spielaufruf(CallMode::Hand, slot); }, mitAufruf_);
    menu.separator();
    menu.add(QStringLiteral("&Gewinner eintragen"), [this, slot] { rc_gewinner(slot); });
    menu.separator();
    menu.add(
        QStringLiteral("Spiel geht &zurück"), [this, slot] { rc_spielzurueck(slot); },
        mitAufruf_ || called);
    menu.add(QStringLiteral("&Korrektur Gewinner"), [this, slot] { rc_gew_wechsel(slot); });
    menu.separator();
    menu.add(QStringLiteral("&Freilos"), [this, slot] { rc_freilos(slot); });
    const bool setOffered = first && ready;
    const bool removeOffered = setOffered && !label->text().trimmed().isEmpty();
    if (first) {
        menu.add(QStringLiteral("Freilos autom. &1.Runde"), [this] { freilos_autom(); });
        if (setOffered) {
            menu.separator();
            menu.add(QStringLiteral("Teilnehmer &setzen"),
                     [this, slot] { teilnehmerSetzen(slot); });
        }
        if (removeOffered)
            menu.add(QStringLiteral("Teilnehmer &entfernen"),
                     [this, slot] { rc_teiln_entfernen(slot); });
    }
    menu.sheets(
        setOffered && !removeOffered ? QStringLiteral("Schieri-&Zettel")
                                     : QStringLiteral("&Schieri-Zettel"),
        [this, slot] { schiriEinzel(slot); }, [this, slot] { markierungEntfernen(slot); });
    menu.popup(globalPos);
}

void Form_Haupt_Trost::freilos_autom() {
    if (refusedWithoutDiscipline()) return;
    onPartition([](engine::Engine& e, const engine::PartitionRef& half) {
        return e.autoByesFirstRound(half);
    });
}

// The player picker's view of the window.

PickerView Form_Haupt_Trost::view() const {
    PickerView v;
    v.aktivD0 = aktivD0_;
    v.ko48Teil = ko48Teil_;
    return v;
}

void Form_Haupt_Trost::markChanged(bool bracketTable, bool) {
    top48Changed_ |= bracketTable;
}

}  // namespace knockout::sixteen
