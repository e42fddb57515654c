// The slot menu of the Top24 variant A window and the operations on the road of a match.
#include <QMenu>

#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_board.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"

namespace knockout::top24a {

using engine::CallMode;
using engine::SlotName;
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

// The player picker's view of the window.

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

}  // namespace knockout::top24a
