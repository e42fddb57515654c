// The slot menu of the sixteen-player window and the operations on the road of a match.
#include <QMenu>

#include "knockout/common/draw_area.h"
#include "knockout/common/settings_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_board.h"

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

void Form_Haupt_Trost::menu_rc(const QString& slot, const QPoint& globalPos) {
    groupBar_->hide();
    settings_->hide();
    const SlotLabel* label = area_->slotLabel(slot);
    if (!label || label->isFinal()) return;
    const bool called = label->color() == kCalled;
    const bool ready = label->color() == kReady;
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
