#pragma once

// The Top48 window as the operator meets it, in a tournament folder of its own: its slot labels
// by name, right clicks and the slot menu, the group lists, the engine's questions answered
// from a script and every message recorded.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "followup/group_wahl.h"
#include "groups/tournament_folder.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine_fixture.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/draw_board.h"
#include "knockout/top48/form_top48.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

namespace top48_window {

using knockout::top48::Form_Top48;
using knockout::top48::SlotLabel;

class Top48WindowTest : public ::testing::Test {
  protected:
    ~Top48WindowTest() override {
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

    SlotLabel* label(const char* slot) const { return namedChild<SlotLabel>(w.get(), slot); }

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
        QApplication::processEvents();
    }

    // The entries the slot menu offers, without access keys; "-" for a separator.
    QStringList entries(const char* slot) {
        SlotLabel* l = label(slot);
        QTest::mousePress(l, Qt::RightButton, {}, l->rect().center());
        auto* m = w->findChild<QMenu*>(QStringLiteral("Menu_Feld"));
        QStringList out;
        if (!m) return out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove(u'&'));
        m->close();
        QApplication::processEvents();
        return out;
    }

    void drop(const char* source, const char* target) {
        SlotLabel* to = label(target);
        std::unique_ptr<QMimeData> data(SlotLabel::dragData(QString::fromLatin1(source)));
        QDragEnterEvent enter(to->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(to, &enter);
        QDropEvent dropEvent(to->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(to, &dropEvent);
        QApplication::processEvents();
    }

    // Chooses the group in list k of the group panel as the operator does.
    void choose(int k, const QString& code) {
        auto* c = namedChild<QComboBox>(w.get(), qPrintable(QStringLiteral("Combo%1").arg(k)));
        const int i = c->findText(code);
        ASSERT_GE(i, 0) << code.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
        QApplication::processEvents();
    }

    // Calls and decides every match of the part on show that is ready, until none is left,
    // from the slot menu.
    int playReady() {
        int played = 0;
        for (bool again = true; again;) {
            again = false;
            for (const auto& s : knockout::top48::top48Board().slotDefs) {
                const QByteArray name = s.name.toLatin1();
                SlotLabel* l = label(name.constData());
                if (l->isFinal() || l->text().trimmed().isEmpty() ||
                    l->color() != knockout::top48::kReady)
                    continue;
                menu(name.constData(), QStringLiteral("Spiel Aufruf Hand !"));
                if (l->color() != knockout::top48::kCalled) continue;
                menu(name.constData(), QStringLiteral("Gewinner eintragen"));
                ++played;
                again = true;
            }
        }
        return played;
    }

    QString caption(const char* name) const {
        return namedChild<QWidget>(w.get(), name)->property("text").toString();
    }

    TournamentFolder t;
    TempFolder display;
    platform::ScopedMessages messages;
    knockout::engine::testing::ScriptedPrompts prompts;
    std::unique_ptr<Form_Top48> w;
};

}  // namespace top48_window
