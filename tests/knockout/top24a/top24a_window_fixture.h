#pragma once

// The Top24 variant A window as the operator meets it, in a tournament folder of its own: the
// shared knock-out window fixture with groups of the given sizes and the sex on show played out.
#include "followup/prelim_fixture.h"
#include "knockout/bracket_window_fixture.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_board.h"

namespace top24a_window {

using knockout::SlotLabel;
using knockout::engine::ScoreResult;
using knockout::engine::Winner;
using knockout::top24a::Form_Top24a;

class Top24aWindowTest : public knockout_window::BracketWindowTest<Form_Top24a> {
  protected:
    Top24aWindowTest() : BracketWindowTest(knockout::kTischanzeige48Spezial) {}

    // Groups "JA".."JD" of the given sizes, with the players A1.., B1.. placed in seat order.
    void makeGroups(std::initializer_list<int> sizes, const QString& prefix = "J") {
        int k = 0;
        for (int n : sizes) {
            const QString letter(QChar(u'A' + k++));
            makePrelim(work(), display.path(), prefix + letter, n,
                       prefix == u"J" ? letter : prefix + letter);
        }
    }

    void open() {
        followup::aWahl() = followup::buildAWahl(work());
        w = std::make_unique<Form_Top24a>(work(), &prompts);
        w->show();
        QApplication::processEvents();
    }

    // Calls the match at the slot to table 1 and lets its upper player win 3:0.
    void play(const char* slot, Winner winner = Winner::A) {
        prompts.tables.push_back(1);
        menu(slot, QStringLiteral("Spiel Aufruf Hand !"));
        prompts.scores.push_back(ScoreResult{QStringLiteral("3,3,3"), winner});
        menu(slot, QStringLiteral("Gewinner eintragen"));
    }

    // Plays every match of the sex on show that is ready, until none is left; the upper player
    // wins.
    int playReady() {
        return playReadyOn(knockout::top24a::top24aBoard(), [this](const char* slot, SlotLabel* l) {
            prompts.tables.push_back(1);
            menu(slot, QStringLiteral("Spiel Aufruf Hand !"));
            prompts.tables.clear();
            if (l->color() != knockout::kCalled) return false;
            prompts.scores.push_back(ScoreResult{QStringLiteral("3,3,3"), Winner::A});
            menu(slot, QStringLiteral("Gewinner eintragen"));
            return true;
        });
    }
};

}  // namespace top24a_window
