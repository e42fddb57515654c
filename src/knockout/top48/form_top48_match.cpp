// The slot menu of the Top48 window and the operations on the road of a match.
#include <QMenu>

#include "knockout/top48/draw_area.h"
#include "knockout/top48/form_top48.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/slot_label.h"

namespace knockout::top48 {

using engine::CallMode;
using engine::SlotName;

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

std::optional<engine::MatchRef> Form_Top48::matchAt(engine::Engine& e, const QString& slot) {
    const auto s = parsed(slot);
    const auto p = shownPartition();
    if (!s || !p) return std::nullopt;
    return e.resolve(*p, *s);
}

void Form_Top48::menu_rc(const QString& slot, const QPoint& globalPos) {
    groups_->hide();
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
    menu->addSeparator();
    const bool ready = label->color() == kReady;
    const bool setOffered = isFirstRound(slot) && ready;
    const bool removeOffered = setOffered && !label->text().trimmed().isEmpty();
    if (setOffered)
        add(QStringLiteral("Teilnehmer &setzen"), [this, slot] { teilnehmerSetzen(slot); });
    if (removeOffered)
        add(QStringLiteral("Teilnehmer &entfernen"), [this, slot] { rc_teiln_entfernen(slot); });
    if (setOffered || removeOffered) menu->addSeparator();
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

void Form_Top48::rc_spielaufruf(CallMode mode, const QString& slot) {
    engine::PopupPlace place;
    if (scannerOn_ && !barCode_.isEmpty()) place = {true, 6, 118};
    onMatch(slot, [mode, place](engine::Engine& e, const engine::MatchRef& m) {
        return e.call(m, mode, place);
    });
}

// The player picker's view of the window.

PickerView Form_Top48::view() const {
    PickerView v;
    v.ko80Teil = part_.offset();
    return v;
}

QString Form_Top48::ueberschrift() const {
    return QStringLiteral(" TOP 48   ");
}

void Form_Top48::hideHelpPanels() {
    info_->hide();
    groups_->hide();
}

}  // namespace knockout::top48
