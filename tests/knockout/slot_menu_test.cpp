// The slot menus the knock-out windows put together from their one table: the entries each
// window's operators know, with their keys, the separators, and what is greyed.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "knockout/common/slot_menu.h"

namespace {

using knockout::SlotMenuKind;
using knockout::SlotMenuState;

// The menu as text: "|" for a separator, "(...)" around a greyed entry, the submenu after ">".
QStringList shape(const QMenu* m) {
    // Texts keep the & that marks their key, so comparing two lists compares the keys as well. A
    // submenu is listed by its caption alone, and its entries need a second call on that menu.
    QStringList out;
    for (const QAction* a : m->actions()) {
        if (a->isSeparator())
            out << QStringLiteral("|");
        else if (a->menu())
            out << QStringLiteral(">") + a->text();
        else
            out << (a->isEnabled() ? a->text() : u'(' + a->text() + u')');
    }
    return out;
}

struct Case {
    const char* what;
    SlotMenuKind kind;
    SlotMenuState state;
    QStringList expected;
};

TEST(SlotMenu, EachWindowKeepsItsEntriesKeysAndGreyedCalls) {
    // called, ready, first round; occupied, with calls, automatic byes
    const SlotMenuState later{{false, false, false}, true, true, true};
    const SlotMenuState placeEmpty{{false, true, true}, false, false, true};
    const SlotMenuState placeTaken{{true, true, true}, true, false, true};
    // One caption with its key on S or on Z: the sixteen and top cases expect S for an occupied
    // slot and Z for an empty one, while the eight cases expect Z although both their slots are
    // occupied.
    const QString s = QStringLiteral("&Schieri-Zettel"), z = QStringLiteral("Schieri-&Zettel");
    const QStringList road = {QStringLiteral("|"), QStringLiteral("&Gewinner eintragen"),
                              QStringLiteral("|")};
    // Without calls the two entries turn grey but stay in place, so the order of the list is the
    // same for both values of the flag.
    const auto calls16 = [](bool on) {
        const QString a = QStringLiteral("Spiel Aufruf &Zeitplan!"),
                      b = QStringLiteral("Spiel &Aufruf Hand !");
        return on ? QStringList{a, b} : QStringList{u'(' + a + u')', u'(' + b + u')'};
    };
    // Taking back is greyed only for placeEmpty, which is neither called nor has calls. placeTaken
    // has no calls either, but its match is called and can go back.
    const auto back = [](bool enabled) {
        const QString t = QStringLiteral("Spiel geht &zurück");
        return QStringList{enabled ? t : u'(' + t + u')', QStringLiteral("&Korrektur Gewinner"),
                           QStringLiteral("|"), QStringLiteral("&Freilos")};
    };
    // Setting a player is expected in first-round slots with automatic byes, and removing one only
    // if such a slot is occupied. The last case is an occupied first-round slot with the byes flag
    // off, and it gets neither of them.
    const QStringList place = {QStringLiteral("|"), QStringLiteral("Teilnehmer &setzen")};
    const QString remove = QStringLiteral("Teilnehmer &entfernen");
    const QString auto16 = QStringLiteral("Freilos autom. &1.Runde");
    const QString autoTop = QStringLiteral("&Freilos autom. 1.Runde");
    const QString sep = QStringLiteral("|");
    const Case cases[] = {
        {"sixteen, a later slot", SlotMenuKind::Sixteen, later,
         calls16(true) + road + back(true) + QStringList{sep, '>' + s}},
        {"sixteen, an empty start slot without calls", SlotMenuKind::Sixteen, placeEmpty,
         calls16(false) + road + back(false) + QStringList{auto16} + place +
             QStringList{sep, '>' + z}},
        {"sixteen, a called start slot holding a player", SlotMenuKind::Sixteen, placeTaken,
         calls16(false) + road + back(true) + QStringList{auto16} + place +
             QStringList{remove, sep, '>' + s}},
        {"eight, a later slot", SlotMenuKind::Eight, later,
         QStringList{QStringLiteral("Spiel &Aufruf")} + road + back(true) +
             QStringList{sep, '>' + z}},
        {"eight, a called start slot holding a player", SlotMenuKind::Eight, placeTaken,
         QStringList{QStringLiteral("(Spiel &Aufruf)")} + road + back(true) + QStringList{auto16} +
             place + QStringList{remove, sep, '>' + z}},
        {"top, an empty start slot",
         SlotMenuKind::Top,
         {{false, true, true}, false, true, true},
         calls16(true) + road + back(true) + QStringList{autoTop} + place +
             QStringList{sep, '>' + z}},
        {"top, a start slot of a system without automatic byes",
         SlotMenuKind::Top,
         {{false, false, true}, true, true, false},
         calls16(true) + road + back(true) + QStringList{sep, '>' + s}},
    };
    for (const Case& c : cases) {
        // The menu is declared after the window it is given and so is destroyed first.
        QWidget window;
        knockout::SlotMenu menu(&window);
        knockout::fillSlotMenu(menu, c.kind, c.state, [](knockout::SlotAction) {});
        EXPECT_EQ(shape(menu.menu()), c.expected) << c.what;
        const QMenu* sheets = menu.menu()->actions().last()->menu();
        // shape() dereferences the submenu, so a missing one has to end the test here, with the
        // cases still to come.
        ASSERT_NE(sheets, nullptr) << c.what;
        EXPECT_EQ(shape(sheets), (QStringList{QStringLiteral("Direkt drucken"), sep,
                                              QStringLiteral("Markierung entfernen")}))
            << c.what;
    }
}

}  // namespace
