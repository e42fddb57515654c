#pragma once

// The sixteen-player main and consolation window as the operator meets it, in a tournament
// folder with real groups: the shared knock-out window fixture with disciplines, groups and
// their assignment, and a half played out.
#include "knockout/bracket_window_fixture.h"
#include "knockout/common/discipline_block.h"
#include "knockout/common/draw_area.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/main_consolation_setup.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_board.h"
#include "prelim_fixture.h"
#include "shell/table_defs.h"

namespace sixteen_window {

using knockout::SlotLabel;
using knockout::sixteen::Form_Haupt_Trost;

using main_consolation::Assignment;

class SixteenWindowTest : public knockout_window::BracketWindowTest<Form_Haupt_Trost> {
  protected:
    SixteenWindowTest() : BracketWindowTest(knockout::kTischanzeigeSpezial) {}

    // Disciplines as the picker builds them, preliminary groups played out, their assignment.
    void disciplines(std::initializer_list<const char*> names) {
        main_consolation::addDisciplines(work(), knockout::DrawKind::Ko16, names);
    }
    void groups(const std::vector<int>& sizes) {
        main_consolation::addGroups(work(), display.path(), sizes);
    }
    void assign(const std::vector<Assignment>& rows) {
        main_consolation::assignGroups(work(), rows);
    }

    void open() {
        w = std::make_unique<Form_Haupt_Trost>(work(), &prompts, display.path());
        w->show();
        QApplication::processEvents();
    }

    // Every ready match of the half on show called by hand to the first free table and won by
    // its upper player, until none is left.
    int playReady(bool withCalls = true) {
        return playReadyOn(
            knockout::sixteen::sixteenBoard(),
            [this, withCalls](const char* slot, SlotLabel* l) {
                if (withCalls) {
                    // Each match is decided before the next call: table 1 is free again.
                    prompts.tables.push_back(1);
                    menu(slot, QStringLiteral("Spiel Aufruf Hand !"));
                    if (l->color() != knockout::kCalled) return false;
                }
                const int before = int(prompts.scoreRequests.size());
                prompts.scores.push_back(knockout::engine::ScoreResult{
                    w->saetze_2_3() == 4 ? QStringLiteral("5,6,7,8") : QStringLiteral("5,6,7"),
                    knockout::engine::Winner::A});
                menu(slot, QStringLiteral("Gewinner eintragen"));
                if (int(prompts.scoreRequests.size()) == before) {
                    prompts.scores.pop_back();
                    return false;
                }
                return true;
            },
            true);
    }
};

}  // namespace sixteen_window
