#pragma once

// The eight-player main and consolation window as the operator meets it, in a tournament folder
// with real groups: its two panels' slot labels by name, the slot menus, the engine's questions
// answered from a script and every message recorded.
#include "knockout/bracket_window_fixture.h"
#include "knockout/common/discipline_block.h"
#include "knockout/common/draw_area.h"
#include "knockout/eight/eight_board.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/main_consolation_setup.h"
#include "prelim_fixture.h"
#include "shell/table_defs.h"

namespace eight_window {

using knockout::SlotLabel;
using knockout::eight::Form_8Haupt_8Trost;
using knockout::eight::Panel;

constexpr Panel H = Panel::Haupt;
constexpr Panel T = Panel::Trost;

using main_consolation::Assignment;

class EightWindowTest : public knockout_window::BracketWindowTest<Form_8Haupt_8Trost> {
  protected:
    EightWindowTest() : BracketWindowTest(knockout::kTischanzeigeSpezial) {}

    // Disciplines as the picker builds them, preliminary groups played out, their assignment.
    void disciplines(std::initializer_list<const char*> names) {
        main_consolation::addDisciplines(work(), knockout::DrawKind::Ko8, names);
    }
    void groups(const std::vector<int>& sizes) {
        main_consolation::addGroups(work(), display.path(), sizes);
    }
    void assign(const std::vector<Assignment>& rows) {
        main_consolation::assignGroups(work(), rows);
    }

    // Two groups of six: their first four into the main draw, their fifths and sixths into the
    // consolation draw.
    void fillBoth() {
        disciplines({"Jungen 15"});
        groups({6, 6});
        assign({{"H01", "A", 4}, {"H01", "B", 4}, {"T01", "A", -5}, {"T01", "B", -5}});
        open();
        click("Cmd_HPT");
        click("Cmd_Trost");
    }

    void open() {
        w = std::make_unique<Form_8Haupt_8Trost>(work(), &prompts, display.path());
        w->show();
        QApplication::processEvents();
    }

    SlotLabel* label(Panel p, const char* slot) const {
        return w->drawArea(p)->slotLabel(QLatin1String(slot));
    }
    QString text(Panel p, const char* slot) const { return label(p, slot)->text().trimmed(); }

    QMenu* openMenu(Panel p, const char* slot) {
        // A menu closed before is deleted first, so that only the new one is found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SlotLabel* l = label(p, slot);
        QTest::mousePress(l, Qt::RightButton, {}, l->rect().center());
        return w->findChild<QMenu*>(QStringLiteral("Menu_Feld"));
    }

    // Right-clicks the slot label and chooses the entry of the slot menu.
    void menu(Panel p, const char* slot, const QString& text) {
        QMenu* m = openMenu(p, slot);
        ASSERT_NE(m, nullptr) << slot;
        QAction* a = entry(m, text);
        ASSERT_NE(a, nullptr) << text.toStdString() << " at " << slot;
        ASSERT_TRUE(a->isEnabled()) << text.toStdString() << " at " << slot;
        a->trigger();
        m->close();
        QApplication::processEvents();
    }

    // Every ready match of the panel called by hand to the first free table and won by its
    // upper player, until none is left.
    int playReady(Panel p) {
        int played = 0;
        for (bool again = true; again;) {
            again = false;
            for (const auto& s : knockout::eight::eightBoard().slotDefs) {
                const QByteArray name = s.name.toLatin1();
                SlotLabel* l = label(p, name.constData());
                if (l->isFinal() || name == "R8" || l->text().trimmed().isEmpty() ||
                    l->text().startsWith(u'<') || l->color() != knockout::kReady)
                    continue;
                // Each match is decided before the next call: table 1 is free again.
                prompts.tables.push_back(1);
                menu(p, name.constData(), QStringLiteral("Spiel Aufruf"));
                if (l->color() != knockout::kCalled) {
                    prompts.tables.pop_back();
                    continue;
                }
                const int before = int(prompts.scoreRequests.size());
                prompts.scores.push_back(
                    knockout::engine::ScoreResult{w->saetze_2_3() == 4   ? QStringLiteral("5,6,7,8")
                                                  : w->saetze_2_3() == 2 ? QStringLiteral("5,6")
                                                                         : QStringLiteral("5,6,7"),
                                                  knockout::engine::Winner::A});
                menu(p, name.constData(), QStringLiteral("Gewinner eintragen"));
                if (int(prompts.scoreRequests.size()) == before) {
                    prompts.scores.pop_back();
                    continue;
                }
                ++played;
                again = true;
            }
        }
        return played;
    }
};

}  // namespace eight_window
