#pragma once

// A knock-out window as the operator meets it, in a tournament folder of its own: its slot
// labels by name, right clicks and the slot menu, drops between labels, the group lists and the
// buttons, the engine's questions answered from a script and every message recorded. Each
// window's fixture adds how it is opened and how its draw is played.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>

#include "followup/group_wahl.h"
#include "followup/top/evaluation_marks.h"
#include "groups/tournament_folder.h"
#include "knockout/common/draw_board.h"
#include "knockout/common/part_paint.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/common/tisch_belegung.h"
#include "knockout/engine_fixture.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

namespace knockout_window {

// Chooses the group in list k ("Combo1" ..) of the window's group panel as the operator does.
inline void chooseGroup(QWidget* window, int k, const QString& code) {
    auto* c = namedChild<QComboBox>(window, qPrintable(QStringLiteral("Combo%1").arg(k)));
    const int i = c->findText(code);
    ASSERT_GE(i, 0) << code.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
    QApplication::processEvents();
}

// What a window says at opening when its player table lacked players of its draw (a save cut
// short): the table and one line per player entered again.
inline QString reenteredNotice(const char* table, const char* lines) {
    return QString::fromUtf8(
               "Die Spielerliste „%1“ kannte diese Spieler des KO-Feldes nicht (ein Speichern "
               "wurde unterbrochen).\nSie sind aus dem KO-Feld wieder eingetragen:\n\n")
               .arg(QLatin1String(table)) +
           QString::fromUtf8(lines);
}

// A kill between a seeding's two saves: the window gone and the file back at the bytes it had
// before the seeding, then the window opened again by `reopen`, the earlier messages forgotten.
template <class Window>
void reopenAfterKill(std::unique_ptr<Window>& w, platform::ScopedMessages& messages,
                     const QString& file, const QByteArray& before,
                     const std::function<void()>& reopen) {
    w.reset();
    writeFile(file, before);
    messages->clear();
    reopen();
}

template <class Window>
class BracketWindowTest : public ::testing::Test {
  protected:
    using SlotLabel = knockout::SlotLabel;

    // tableWindow: the public name of the table window the window opens beside it.
    explicit BracketWindowTest(const char* tableWindow) : tableWindow_(tableWindow) {}
    ~BracketWindowTest() override {
        w.reset();
        platform::screens().release(QLatin1String(tableWindow_));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::flags() = platform::ProgramFlags{};
        followup::aWahl().clear();
        followup::programMarks().resetAll();
    }

    store::WorkFolder work() const { return t.folder(); }
    store::Table table(const QString& name) const {
        return store::Table::load(work().tablePath(name));
    }

    SlotLabel* label(const char* slot) const { return namedChild<SlotLabel>(w.get(), slot); }
    QString text(const char* slot) const { return label(slot)->text().trimmed(); }

    void click(const char* member) {
        namedChild<QAbstractButton>(w.get(), member)->click();
        QApplication::processEvents();
    }
    // The button clicked with the mouse.
    void press(const char* member) {
        QTest::mouseClick(namedChild<QAbstractButton>(w.get(), member), Qt::LeftButton);
        QApplication::processEvents();
    }

    // The scanner types the code into its box and ends the read with Enter.
    void scan(const QString& code) {
        auto* box = namedChild<QLineEdit>(w.get(), "Txt_BarCode");
        box->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(box, code);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Right-clicks the slot label; the slot menu it opens, if any.
    QMenu* openMenu(const char* slot) {
        // A menu closed before is deleted first, so that only the new one is found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SlotLabel* l = label(slot);
        QTest::mousePress(l, Qt::RightButton, {}, l->rect().center());
        return w->template findChild<QMenu*>(QStringLiteral("Menu_Feld"));
    }

    // The entry of the menu or of one of its submenus, access keys left out.
    static QAction* entry(QMenu* m, const QString& text) {
        for (QAction* a : m->actions()) {
            if (QString(a->text()).remove(u'&') == text) return a;
            if (a->menu())
                if (QAction* in = entry(a->menu(), text)) return in;
        }
        return nullptr;
    }

    // Right-clicks the slot label and chooses the entry of the slot menu, which must be offered.
    void menu(const char* slot, const QString& text) {
        QMenu* m = openMenu(slot);
        if (!m) {
            ADD_FAILURE() << "no slot menu at " << slot;
            return;
        }
        QAction* a = entry(m, text);
        if (!a || !a->isEnabled()) {
            ADD_FAILURE() << (a ? "disabled entry " : "no entry ") << text.toStdString() << " at "
                          << slot;
            m->close();
            return;
        }
        a->trigger();
        m->close();
        delete m;
        QApplication::processEvents();
    }

    // The entries the slot menu offers, without access keys; "-" for a separator.
    QStringList entries(const char* slot) {
        QMenu* m = openMenu(slot);
        QStringList out;
        if (!m) return out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove(u'&'));
        m->close();
        QApplication::processEvents();
        return out;
    }

    // The source label dragged onto the target label and dropped there.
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
    void choose(int k, const QString& code) { chooseGroup(w.get(), k, code); }

    // Every ready match of the part on show played by playOne, round after round, until none is
    // left; playOne says whether it decided the match. A caption of a called match ("<Tisch:")
    // is left alone where skipCalled.
    int playReadyOn(const knockout::DrawBoard& board,
                    const std::function<bool(const char* slot, SlotLabel* label)>& playOne,
                    bool skipCalled = false) {
        int played = 0;
        for (bool again = true; again;) {
            again = false;
            for (const auto& s : board.slotDefs) {
                const QByteArray name = s.name.toLatin1();
                SlotLabel* l = label(name.constData());
                if (l->isFinal() || l->text().trimmed().isEmpty() ||
                    (skipCalled && l->text().startsWith(u'<')) || l->color() != knockout::kReady)
                    continue;
                if (!playOne(name.constData(), l)) continue;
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
    std::unique_ptr<Window> w;

  private:
    const char* tableWindow_;
};

}  // namespace knockout_window
