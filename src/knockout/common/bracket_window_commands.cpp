// What the knock-out windows share of their opening, their canvas and their command bar.
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

#include "knockout/common/bracket_window_base.h"
#include "knockout/common/popup_choice.h"
#include "knockout/common/table_window.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"
#include "platform/screen_registry.h"
#include "platform/window_placement.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout {

void BracketWindowBase::presentWithTableWindow(const QSize& size,
                                               const std::function<QWidget*()>& tableWindow) {
    QWidget* menu = parentWidget();
    setAttribute(Qt::WA_DeleteOnClose);
    placeAmongKnockouts(size, platform::flags().Tisch_Show);
    show();
    if (platform::flags().Tisch_Show) {
        QWidget* tables = tableWindow();
        // The table window outlives this window; beside the modal menu it must belong to it.
        if (tables && menu && !tables->parentWidget()) {
            tables->setParent(menu, tables->windowFlags());
            tables->show();
            // Shown anew after the change of parent: back to its column.
            if (auto* t = qobject_cast<TableWindow*>(tables)) t->placeOnScreen();
        }
    }
    activateWindow();
    dummy_->setFocus();
}

void BracketWindowBase::placeAmongKnockouts(const QSize& size, bool besideTableColumn) {
    QList<QWidget*> others;
    for (QWidget* w : platform::screens().windows()) {
        if (w != this && qobject_cast<BracketWindowBase*>(w)) others << w;
    }
    platform::placeAmong(this, size, others,
                         platform::roomBeside(this, besideTableColumn ? kTableColumn : 0));
}

QScrollArea* BracketWindowBase::buildDrawArea(top48::DrawArea* area) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Zeichnung"));
    area_ = area;
    scroll->setWidget(area_);
    connect(area_, &top48::DrawArea::slotRightClicked, this,
            [this](const QString& slot, const QPoint& at) { menu_rc(slot, at); });
    connect(area_, &top48::DrawArea::slotDropped, this, &BracketWindowBase::drag_label_label);
    connect(area_, &top48::DrawArea::resultDoubleClicked, this,
            &BracketWindowBase::t48_ergebn_korr);
    return scroll;
}

QMenu* BracketWindowBase::topSlotMenu(const QString& slot) {
    using engine::CallMode;
    const top48::SlotLabel* label = area_->slotLabel(slot);
    if (!label || label->isFinal()) return nullptr;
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
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    const bool firstRound = s && s->letter != 'P' && s->number % 2 == 1;
    const bool setOffered = firstRound && label->color() == top48::kReady;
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
    return menu;
}

std::optional<BracketWindowBase::ClearChoice> BracketWindowBase::clearChoice() {
    const QString both = QStringLiteral("KO-Felder männl. + weibl. löschen");
    const QString men = QStringLiteral("nur KO-Feld männlich löschen");
    const QString women = QStringLiteral("nur KO-Feld weiblich löschen");
    const QString choice =
        popupChoice(this, {both, QString(), men, women, QString(), QStringLiteral("ABBRUCH")});
    if (choice == both) return ClearChoice::Both;
    if (choice == men) return ClearChoice::Men;
    if (choice == women) return ClearChoice::Women;
    return std::nullopt;
}

bool BracketWindowBase::clearConfirmed(ClearChoice choice, const QString& system) {
    const QString what = choice == ClearChoice::Both  ? QStringLiteral(" KO-Felder m/w")
                         : choice == ClearChoice::Men ? QStringLiteral(" KO-Feld männl.")
                                                      : QStringLiteral(" KO-Feld weibl.");
    return platform::messages().ask(system + what + QStringLiteral(" löschen und neu erstellen ?"),
                                    QStringLiteral("ACHTUNG:  ") + system.toUpper() +
                                        QStringLiteral(" KO-Daten werden gelöscht !"),
                                    platform::Icon::Stop, platform::Buttons::YesNo,
                                    platform::Answer::Yes) == platform::Answer::Yes;
}

void BracketWindowBase::removeDraws(const std::vector<const char*>& tables) {
    session_.closeAll();
    for (const char* t : tables) work_.removeTable(QLatin1String(t));
    const store::WorkFolder display(displayDir_);
    for (const char* t : tables) display.remove(shell::displayName(QLatin1String(t)));
    top48Changed_ = spiChanged_ = false;
    // No match is called any more: every table is free.
    if (store::Table* o = openOccupancy()) {
        engine::clearOccupancy(*o);
        try {
            o->save();
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                      platform::Icon::Stop);
        }
        refreshTableWindow();
    }
    setScannerSwitch(false);
    for (const top48::SlotLabelDef& s : board().slotDefs)
        if (top48::SlotLabel* l = area_->slotLabel(s.name)) l->paint({}, top48::kReady);
}

void BracketWindowBase::switchScannerWithDraw(bool drawExists, const QString& noDrawNotice) {
    setScannerSwitch(drawExists && !scannerOn_);
    if (!drawExists) platform::messages().timed(noDrawNotice, 2500);
}

}  // namespace knockout
