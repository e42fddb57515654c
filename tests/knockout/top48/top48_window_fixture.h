#pragma once

// The Top48 window as the operator meets it, in a tournament folder of its own: the shared
// knock-out window fixture with the bench's draw on disk and the part on show played out.
#include "knockout/bracket_window_fixture.h"
#include "knockout/common/draw_area.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/top48/form_top48.h"

namespace top48_window {

using knockout::SlotLabel;
using knockout::top48::Form_Top48;

class Top48WindowTest : public knockout_window::BracketWindowTest<Form_Top48> {
  protected:
    Top48WindowTest() : BracketWindowTest(knockout::kTischanzeige48Spezial) {}

    // The bench's draw and player list as the window's tables on disk.
    void save(knockout::engine::testing::Top48Bench& b) {
        b.bracket.setPath(t.tmp.file(QStringLiteral("Top48.dbf")));
        b.bracket.save();
        b.players.setPath(t.tmp.file(QStringLiteral("Top48Spieler.dbf")));
        b.players.save();
    }

    void open() {
        followup::aWahl() = followup::buildAWahl(work());
        w = std::make_unique<Form_Top48>(work(), &prompts, display.path());
        w->show();
        QApplication::processEvents();
    }

    // Calls and decides every match of the part on show that is ready, until none is left,
    // from the slot menu.
    int playReady() {
        return playReadyOn(knockout::top48Board(), [this](const char* slot, SlotLabel* l) {
            menu(slot, QStringLiteral("Spiel Aufruf Hand !"));
            if (l->color() != knockout::kCalled) return false;
            menu(slot, QStringLiteral("Gewinner eintragen"));
            return true;
        });
    }

    QString caption(const char* name) const {
        return namedChild<QWidget>(w.get(), name)->property("text").toString();
    }
};

}  // namespace top48_window
