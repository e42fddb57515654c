#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include "knockout/common/tisch48_belegung.h"
#include "knockout/common/tisch_belegung.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "store/dbf_table.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

// The table windows as the operator meets them: rows of a table window by grid row, a right
// click on a row (its frame or one of its boxes), and a click on an entry of the menu.
namespace table_windows {

inline QWidget* frameOf(knockout::TableWindow* w, int row) {
    auto* grid = namedChild<QTableWidget>(w, "Grid1");
    QWidget* frame = grid->cellWidget(row, 0);
    if (!frame) throw std::runtime_error("no row " + std::to_string(row));
    return frame;
}

inline QString boxText(knockout::TableWindow* w, int row, const char* box) {
    return namedChild<QLabel>(frameOf(w, row), box)->text();
}

// Presses the right button on the row (on the named box, or on the frame) and lets it go where
// the mouse then is, over the menu that came up. The menu, when one is shown.
inline QMenu* rightClick(knockout::TableWindow* w, int row, const char* box = nullptr) {
    QWidget* frame = frameOf(w, row);
    QWidget* target = box ? namedChild<QLabel>(frame, box) : frame;
    const QPoint at = target->rect().center();
    QTest::mousePress(target, Qt::RightButton, {}, at);
    auto* menu = w->findChild<QMenu*>(QStringLiteral("Menu_Tisch"));
    if (!menu || !menu->isVisible()) return nullptr;
    QTest::mouseRelease(menu, Qt::RightButton, {}, menu->mapFromGlobal(target->mapToGlobal(at)));
    return menu;
}

// The menu's lines; "-" for the separator.
inline QStringList entries(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->text().isEmpty() ? QStringLiteral("-") : a->text());
    return out;
}

inline void choose(QMenu* menu, const QString& entry) {
    for (QAction* a : menu->actions()) {
        if (a->text() != entry || a->isSeparator()) continue;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        return;
    }
    ADD_FAILURE() << "no entry " << entry.toStdString();
}

// A fresh working folder; the windows, their public names and the program flags go back to
// their start afterwards.
class TableWindowTest : public ::testing::Test {
  protected:
    ~TableWindowTest() override {
        platform::screens().release(QLatin1String(knockout::kTischanzeigeSpezial));
        platform::screens().release(QLatin1String(knockout::kTischanzeige48Spezial));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::flags() = platform::ProgramFlags{};
    }

    // An occupancy table of `rows` free tables, numbered " 1" onwards.
    void makeTables(const QString& file, const store::Layout& layout, int rows) {
        store::Table t = store::Table::create(tmp.file(file), layout);
        for (int n = 1; n <= rows; ++n)
            t.setText(t.appendBlank(), "Tisch", QString::number(n).rightJustified(2));
        t.save();
    }

    struct Match {
        QString spieler1, spieler2, feldname, d1, d2;
        int d0 = 0;
        QString bemerkung, feld816;
    };
    // Puts the match at the table, writing only the fields the table has.
    void occupy(const QString& file, int table, const Match& m) {
        store::Table t = store::Table::load(tmp.file(file));
        const int r = table - 1;
        const auto put = [&](const char* name, const QString& value) {
            if (t.hasField(name)) t.setText(r, name, value);
        };
        put("Spieler1", m.spieler1);
        put("Spieler2", m.spieler2);
        put("Feldname", m.feldname);
        put("D_1", m.d1);
        put("D_2", m.d2);
        put("Bemerkung", m.bemerkung);
        put("Feld_8_16", m.feld816);
        if (t.hasField("D_0")) t.setInteger(r, "D_0", m.d0);
        if (t.hasField("_8er")) t.setLogical(r, "_8er", m.feld816 == u"8er");
        t.save();
    }

    TempFolder tmp;
};

}  // namespace table_windows
