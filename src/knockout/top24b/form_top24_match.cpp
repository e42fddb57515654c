// The slot menu of the Top24 variant B window; the operations it runs are the base's.
#include <QMenu>

#include "knockout/common/draw_area.h"
#include "knockout/common/slot_label.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top24b/seed_panel.h"

namespace knockout::top24b {

using engine::CallMode;
using engine::SlotName;

namespace {

std::optional<SlotName> parsed(const QString& slot) {
    return SlotName::parse(slot.trimmed().toStdString());
}

bool isMainFirstRound(const QString& slot) {
    const auto s = parsed(slot);
    return s && s->letter == 'R' && s->number % 2 == 1;
}

}  // namespace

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
            onPartition([](engine::Engine& e, const engine::PartitionRef& p) {
                return e.autoByesFirstRound(p);
            });
        });
    }
    menu->addSeparator();
    const bool setOffered = firstRound && label->color() == kReady;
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

// The player picker's view of the window.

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

}  // namespace knockout::top24b
