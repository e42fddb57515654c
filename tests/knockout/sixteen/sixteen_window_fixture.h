#pragma once

// The sixteen-player main and consolation window as the operator meets it, in a tournament
// folder with real groups: its slot labels by name, the slot menu, the engine's questions
// answered from a script and every message recorded.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <memory>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/discipline_block.h"
#include "knockout/common/tisch_belegung.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine_fixture.h"
#include "knockout/main_consolation_fixture.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_board.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "prelim_fixture.h"
#include "shell/table_defs.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

namespace sixteen_window {

using knockout::sixteen::Form_Haupt_Trost;
using knockout::top48::SlotLabel;

class SixteenWindowTest : public MainConsolationTest {
  protected:
    ~SixteenWindowTest() override { w.reset(); }

    void disciplines(std::initializer_list<const char*> names) {
        MainConsolationTest::disciplines(knockout::DrawKind::Ko16, names);
    }

    void open() {
        w = std::make_unique<Form_Haupt_Trost>(work(), &prompts, display.path());
        w->show();
        QApplication::processEvents();
    }

    SlotLabel* label(const char* slot) const { return namedChild<SlotLabel>(w.get(), slot); }
    QString text(const char* slot) const { return label(slot)->text().trimmed(); }

    void click(const char* member) {
        auto* b = namedChild<QAbstractButton>(w.get(), member);
        b->click();
        QApplication::processEvents();
    }

    QMenu* openMenu(const char* slot) {
        // A menu closed before is deleted first, so that only the new one is found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SlotLabel* l = label(slot);
        QTest::mousePress(l, Qt::RightButton, {}, l->rect().center());
        return w->findChild<QMenu*>(QStringLiteral("Menu_Feld"));
    }

    // Right-clicks the slot label and chooses the entry of the slot menu.
    void menu(const char* slot, const QString& text) {
        QMenu* m = openMenu(slot);
        ASSERT_NE(m, nullptr) << slot;
        QAction* a = entry(m, text);
        ASSERT_NE(a, nullptr) << text.toStdString() << " at " << slot;
        ASSERT_TRUE(a->isEnabled()) << text.toStdString() << " at " << slot;
        a->trigger();
        m->close();
        QApplication::processEvents();
    }

    // Every ready match of the half on show called by hand to the first free table and won by
    // its upper player, until none is left.
    int playReady(bool withCalls = true) {
        int played = 0;
        for (bool again = true; again;) {
            again = false;
            for (const auto& s : knockout::sixteen::sixteenBoard().slotDefs) {
                const QByteArray name = s.name.toLatin1();
                SlotLabel* l = label(name.constData());
                if (l->isFinal() || l->text().trimmed().isEmpty() || l->text().startsWith(u'<') ||
                    l->color() != knockout::top48::kReady)
                    continue;
                if (withCalls) {
                    // Each match is decided before the next call: table 1 is free again.
                    prompts.tables.push_back(1);
                    menu(name.constData(), QStringLiteral("Spiel Aufruf Hand !"));
                    if (l->color() != knockout::top48::kCalled) continue;
                }
                const int before = int(prompts.scoreRequests.size());
                prompts.scores.push_back(knockout::engine::ScoreResult{
                    w->saetze_2_3() == 4 ? QStringLiteral("5,6,7,8") : QStringLiteral("5,6,7"),
                    knockout::engine::Winner::A});
                menu(name.constData(), QStringLiteral("Gewinner eintragen"));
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

    std::unique_ptr<Form_Haupt_Trost> w;
};

}  // namespace sixteen_window
