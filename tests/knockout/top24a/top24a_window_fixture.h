#pragma once

// The Top24 variant A window as the operator meets it, in a tournament folder of its own: its
// slot labels by name, the slot menu, the group lists, the engine's questions answered from a
// script and every message recorded.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "followup/group_wahl.h"
#include "followup/prelim_fixture.h"
#include "groups/tournament_folder.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/engine_fixture.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_board.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

namespace top24a_window {

using knockout::engine::ScoreResult;
using knockout::engine::Winner;
using knockout::top24a::Form_Top24a;
using knockout::top48::SlotLabel;

class Top24aWindowTest : public ::testing::Test {
  protected:
    ~Top24aWindowTest() override {
        w.reset();
        platform::screens().release(QLatin1String(knockout::kTischanzeige48Spezial));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::flags() = platform::ProgramFlags{};
        followup::aWahl().clear();
    }

    store::WorkFolder work() const { return t.folder(); }
    store::Table table(const QString& name) const {
        return store::Table::load(work().tablePath(name));
    }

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

    SlotLabel* label(const char* slot) const { return namedChild<SlotLabel>(w.get(), slot); }
    QString text(const char* slot) const { return label(slot)->text().trimmed(); }

    // Right-clicks the slot label and chooses the entry of the slot menu (access keys left out).
    void menu(const char* slot, const QString& entry) {
        SlotLabel* l = label(slot);
        QTest::mousePress(l, Qt::RightButton, {}, l->rect().center());
        auto* m = w->findChild<QMenu*>(QStringLiteral("Menu_Feld"));
        ASSERT_NE(m, nullptr) << slot;
        QAction* chosen = nullptr;
        const std::function<void(QMenu*)> find = [&](QMenu* in) {
            for (QAction* a : in->actions()) {
                if (a->menu()) find(a->menu());
                if (QString(a->text()).remove(u'&') == entry) chosen = a;
            }
        };
        find(m);
        if (!chosen) {
            ADD_FAILURE() << "no entry " << entry.toStdString() << " at " << slot;
            m->close();
            return;
        }
        chosen->trigger();
        m->close();
        delete m;
        QApplication::processEvents();
    }

    void choose(int k, const QString& code) {
        auto* c = namedChild<QComboBox>(w.get(), qPrintable(QStringLiteral("Combo%1").arg(k)));
        const int i = c->findText(code);
        ASSERT_GE(i, 0) << code.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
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
        int played = 0;
        for (bool again = true; again;) {
            again = false;
            for (const auto& s : knockout::top24a::top24aBoard().slotDefs) {
                const QByteArray name = s.name.toLatin1();
                SlotLabel* l = label(name.constData());
                if (l->isFinal() || l->text().trimmed().isEmpty() ||
                    l->color() != knockout::top48::kReady)
                    continue;
                prompts.tables.push_back(1);
                menu(name.constData(), QStringLiteral("Spiel Aufruf Hand !"));
                prompts.tables.clear();
                if (l->color() != knockout::top48::kCalled) continue;
                prompts.scores.push_back(ScoreResult{QStringLiteral("3,3,3"), Winner::A});
                menu(name.constData(), QStringLiteral("Gewinner eintragen"));
                ++played;
                again = true;
            }
        }
        return played;
    }

    TournamentFolder t;
    TempFolder display;
    platform::ScopedMessages messages;
    knockout::engine::testing::ScriptedPrompts prompts;
    std::unique_ptr<Form_Top24a> w;
};

}  // namespace top24a_window
