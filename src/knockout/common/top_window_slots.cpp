// The slot menu, the scanner's reads and the group panel of the Top windows.
#include <QMenu>

#include "followup/top/evaluation_marks.h"
#include "followup/top/source_choice.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/group_panel.h"
#include "knockout/common/group_seeding.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/slot_menu.h"
#include "knockout/common/top_window.h"
#include "knockout/engine/system_layout.h"
#include "knockout/output/top_scan.h"
#include "platform/messages.h"
#include "store/store_error.h"

namespace knockout {

// The slot menu.

void TopWindow::menu_rc(const QString& slot, const QPoint& globalPos) {
    // The group panel is hidden even when the slot turns out to have no menu.
    if (groupPanel_) groupPanel_->hide();
    QMenu* menu = topSlotMenu(slot);
    if (!menu) return;
    if (profile_.menuHoldsScanner) {
        // The scanner waits while the menu and what it runs are open; the menu goes once they
        // end.
        barCode8Pause_ = true;
        // popup() below returns at once, so the pause cannot be ended after it; the menu's
        // destruction ends it instead. With this window as context the connection goes when the
        // window goes.
        connect(menu, &QObject::destroyed, this, [this] { endPause(); });
    }
    menu->popup(globalPos);
}

QMenu* TopWindow::topSlotMenu(const QString& slot) {
    const SlotLabel* label = area_->slotLabel(slot);
    // An unknown slot and a final slot have no menu; menu_rc() then returns before it sets any
    // pause.
    if (!label || label->isFinal()) return nullptr;
    // The start slots of the system's draws offer placing a player, and the automatic byes where
    // the system has them.
    const engine::Rules& rules = profile_.layout().rules;
    // Only odd slots with a start letter count as first-round places. If the start letters held R,
    // R5 would pass and R6 would not. A name that does not parse fails too.
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    const bool firstRound =
        s && rules.startLetters.find(s->letter) != std::string_view::npos && s->number % 2 == 1;
    // The state of the match is read from the label itself: its colour tells called or ready, its
    // text whether the slot is filled. The labels must therefore be painted up to date before a
    // menu opens.
    const SlotMenuState state{{label->color() == kCalled, label->color() == kReady, firstRound},
                              !label->text().trimmed().isEmpty(),
                              true,
                              rules.autoByesFirstRound};
    SlotMenu menu(this);
    // The action holds its own copy of the slot name, because it runs only after this method has
    // returned.
    fillSlotMenu(menu, SlotMenuKind::Top, state, [this, slot](SlotAction a) {
        // The automatic byes concern the whole partition, so they go through onPartition(); every
        // other action works on the clicked slot.
        if (a != SlotAction::AutoByes) return runSlotAction(*this, a, slot);
        onPartition([](engine::Engine& e, const engine::PartitionRef& p) {
            return e.autoByesFirstRound(p);
        });
    });
    return menu.menu();
}

// The scanner's reads.

void TopWindow::scanned(const QString& code) {
    // A profile without a scan rule ignores reads altogether, and the timer is not armed here
    // either.
    if (!profile_.scan) return;
    const output::TopScan s = output::decideTopScan(code, profile_.scan(), bracket(), occupancy());
    // The collected characters are dropped once the decision is made, so that the next read starts
    // empty whatever the outcome.
    barCodeValue_.clear();
    if (s.action == output::TopScan::Action::Refuse)
        platform::messages().present(output::scanMessage(s.notice));
    // Both outcomes leave the draw untouched and only arm the timer again; a refusal has shown its
    // message first.
    if (s.action == output::TopScan::Action::None || s.action == output::TopScan::Action::Refuse) {
        armTimer(s.restartMs);
        return;
    }
    // The part of the sheet on show first, as the operator would switch to it.
    showScannedPart(s.partKey);
    // The padded form is trimmed to the name the slot methods take.
    const QString slot = QString::fromStdString(s.slot.padded()).trimmed();
    switch (s.action) {
        case output::TopScan::Action::ResultEntry:
            rc_gewinner(slot);
            break;
        case output::TopScan::Action::Call:
            callScannedPair(slot, s.nameA, s.nameB);
            break;
        case output::TopScan::Action::ChangeWinner:
            rc_gew_wechsel(slot);
            break;
        default:
            break;
    }
    // The timer is armed only after the entry, the call or the change of winner has returned, with
    // the delay that the decision gave.
    armTimer(s.restartMs);
}

void TopWindow::callScannedPair(const QString& slot, const QString& playerA,
                                const QString& playerB) {
    const auto e = operationEngine();
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    const auto p = shownPartition();
    // These checks come before the call display is shown, so no early return can leave it
    // standing.
    if (!e || !s || !p) return;
    const auto m = e->resolve(*p, *s);
    if (!m) return;
    showCallDisplay(playerA, playerB);
    // The call runs while the display shows both names; the display is hidden only after its
    // result has been applied.
    apply(e->call(*m, engine::CallMode::Hand, engine::PopupPlace{true, 6, 118}));
    hideCallDisplay();
}

// The group panel.

void TopWindow::chooseGroup(int k) {
    const QString g = groups_->value(k).trimmed();
    if (!g.isEmpty()) {
        // The draw is made sure of before the value is examined, so choosing the false mark also
        // runs ensureDraw().
        const bool drawThere = ensureDraw();
        if (g == QLatin1String(followup::kFalseShown)) {
            // The false mark is no group; the list goes back to empty and nothing is seeded.
            groups_->setValue(k, {});
        } else if (drawThere) {
            groups_->showPlacesButton(k, true);
            // When groupComplete() gives no answer, the group counts as incomplete.
            groups_->setComplete(k, followup::groupComplete(work_, g).value_or(false));
            try {
                seedChosenGroup(k, g);
            } catch (const store::StoreError& e) {
                // A failed seeding is reported, and groupChosen() below still runs, as it does for
                // an empty choice and for a missing draw.
                platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                          platform::Icon::Stop);
            }
        }
    }
    groupChosen();
}

void TopWindow::showGroupPlaces(int k) {
    const QString g = groups_->value(k).trimmed();
    // An empty list and the false mark name no group whose places could be shown.
    if (g.isEmpty() || g == QLatin1String(followup::kFalseShown)) return;
    platform::messages().tell(groupPlacesText(work_, g), QString());
}

void TopWindow::tellNotReplaced(int k, const QString& g, const QStringList& inPlay) {
    if (inPlay.isEmpty()) return;
    // Lists are numbered from 1 and shown as letters: k = 1 gives A, k = 3 gives C. Each name in
    // inPlay gets a line of its own.
    platform::messages().tell(QStringLiteral("Gruppe: %1  = \"%2\"\n\nNicht ersetzt:\n")
                                      .arg(QChar(u'A' + (k - 1)))
                                      .arg(g) +
                                  inPlay.join(u'\n'),
                              QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
}

}  // namespace knockout
