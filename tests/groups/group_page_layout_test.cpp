#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include "group_screen_fixture.h"
#include "groups/group_overview_window.h"
#include "groups/round_order_dialog.h"
#include "groups/row_ruler.h"
#include "platform/drop_list.h"
#include "support/item_rows.h"

// What the group formation screen shows an operator: whole names and clubs, numbers beside
// their rows, rows that keep the marks of capital umlauts, nothing that jumps in or cuts off.
namespace {

// Long names and clubs, full width, with capital umlauts.
struct LongNames {
    const char* name;
    const char* club;
    const char* district;
    const char* ak;
};
constexpr LongNames kPeople[] = {
    {"Öztürk, Ümit", "TTC Oberwürzba", "Saar", "Jungen 15"},
    {"Schäfer-Wöllner, Jö", "SV Übach-Palen", "Aach", "Mädchen 18"},
    {"Ängelhardt, Maximili", "TTV Großosthei", "Unter", "Jungen 15"},
    {"Überall, Ömer", "DJK Ölbronn-Dü", "Karls", "Jungen 18"},
    {"Wagner, Konstantin", "TSV Ödenwaldst", "Pfalz", "Jungen 15"},
};

void addPeople(const store::WorkFolder& work, const QString& group, int from, int to) {
    store::Table t = store::Table::load(work.find(QStringLiteral("tt_alle.dbf")));
    for (int i = from; i < to; ++i) {
        const LongNames& p = kPeople[i];
        const int r = t.appendBlank();
        t.setText(r, "name", QString::fromUtf8(p.name));
        t.setText(r, "verein", QString::fromUtf8(p.club));
        t.setText(r, "bezirk", QString::fromUtf8(p.district));
        t.setText(r, "ak", QString::fromUtf8(p.ak));
        t.setText(r, "ttr", QStringLiteral("1523"));
        if (!group.isEmpty()) {
            t.setText(r, "gruppe", group);
            t.setText(r, "lfdnr", QString::number(i - from + 1).rightJustified(2, u'0'));
        }
    }
    t.save();
}

// The group page over three members of J15A and two free participants, J15A picked.
struct LaidOutGroupPage : GroupScreen {
    LaidOutGroupPage() {
        addPeople(f.folder(), QStringLiteral("J15A"), 0, 3);
        addPeople(f.folder(), QString(), 3, 5);
        open();
        click("Page5", "Cmd_Zuordnen");
        doubleClick("Page1", "Lst_GWahl", QStringLiteral("J15A"));
        QApplication::processEvents();
    }
    platform::DropList* list(const char* name) const {
        return control<platform::DropList>("Page1", name);
    }
};

// The texts of a list's rows that its columns cut, as "row/column: text".
QStringList cutTexts(const QTreeWidget* list) {
    QStringList out;
    const int margins =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetrics fm(list->font());
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        for (int c = 0; c < list->columnCount(); ++c) {
            if (list->isColumnHidden(c)) continue;
            const QString text = list->topLevelItem(r)->text(c);
            if (fm.horizontalAdvance(text) + margins > list->columnWidth(c))
                out << QStringLiteral("%1/%2: %3").arg(r).arg(c).arg(text);
        }
    }
    return out;
}

}  // namespace

TEST(GroupPageLayout, ListsShowNamesAndClubsWholeWithoutScrollingSideways) {
    LaidOutGroupPage s;
    ASSERT_EQ(s.rows("Page1", "Lst_Gruppe").size(), 3);
    ASSERT_EQ(s.rows("Page1", "Lst_Tln").size(), 2);
    for (const char* name : {"Lst_GWahl", "Lst_Gruppe", "Lst_Tln"}) {
        platform::DropList* l = s.list(name);
        EXPECT_EQ(cutTexts(l), QStringList()) << name;
        EXPECT_FALSE(l->horizontalScrollBar()->isVisible()) << name;
        // Every column lies inside the list's visible width.
        int used = 0;
        for (int c = 0; c < l->columnCount(); ++c) used += l->columnWidth(c);
        EXPECT_LE(used, l->viewport()->width()) << name;
    }
    // The window grew no wider than the screen the program is made for.
    EXPECT_GE(s.screen->width(), 910);
    EXPECT_LE(s.screen->width(), 1280);
    EXPECT_LE(s.screen->frameGeometry().height(), 1024);
}

// The number n stands on the height of member row n, from the first row on, and all twenty fit.
TEST(GroupPageLayout, RulerNumbersStandOnTheMemberRows) {
    LaidOutGroupPage s;
    platform::DropList* members = s.list("Lst_Gruppe");
    auto* ruler = s.control<groups::RowRuler>("Page1", "Lbl_Nr");
    ASSERT_TRUE(ruler);
    const auto inWindow = [&](QWidget* w, const QRect& r) {
        return QRect(w->mapTo(s.screen.get(), r.topLeft()), r.size());
    };
    for (int n = 1; n <= members->topLevelItemCount(); ++n) {
        const QRect row =
            inWindow(members->viewport(), members->visualItemRect(members->topLevelItem(n - 1)));
        const QRect number = inWindow(ruler, ruler->numberRect(n));
        EXPECT_EQ(number.top(), row.top()) << n;
        EXPECT_EQ(number.height(), row.height()) << n;
    }
    // The free rows go on at the same pitch down to 20, inside the list.
    const QRect first = ruler->numberRect(1);
    const QRect last = ruler->numberRect(20);
    EXPECT_EQ(last.top() - first.top(), 19 * first.height());
    const QRect rows = inWindow(members->viewport(), members->viewport()->rect());
    EXPECT_LE(inWindow(ruler, last).bottom(), rows.bottom());
    // "Nr." stands on the height of the list's column headings.
    const QRect head = inWindow(members->header(), members->header()->rect());
    EXPECT_EQ(inWindow(ruler, ruler->headingRect()).top(), head.top());
}

// Switching the filter on shows the lamp as a picture beside the switch and moves nothing.
TEST(GroupPageLayout, FilterLampAppearsBesideTheSwitchWithoutMovingTheList) {
    LaidOutGroupPage s;
    auto* values = s.control<QComboBox>("Page1", "Combo2");
    auto* lamp = s.control<QLabel>("Page1", "Image_lampe");
    auto* line = s.control<QWidget>("Page1", "Linie_Lampe");
    auto* toggle = s.control<QPushButton>("Page1", "Check_Filter_ein");
    const QRect listBefore = s.list("Lst_Tln")->geometry();
    const int jungen = values->findData(QStringLiteral("Jungen 15"));
    ASSERT_GE(jungen, 0);
    values->setCurrentIndex(jungen);
    emit values->activated(jungen);
    QApplication::processEvents();
    ASSERT_TRUE(toggle->isChecked());
    EXPECT_TRUE(lamp->isVisible());
    EXPECT_TRUE(line->isVisible());
    EXPECT_FALSE(lamp->pixmap().isNull());
    EXPECT_TRUE(lamp->text().isEmpty());
    // Lamp and line stand in the switch's row, next to it.
    const auto mid = [&](QWidget* w) { return w->mapTo(s.screen.get(), w->rect().center()).y(); };
    EXPECT_LE(std::abs(mid(lamp) - mid(toggle)), toggle->height() / 2);
    EXPECT_LE(std::abs(mid(line) - mid(toggle)), toggle->height() / 2);
    EXPECT_EQ(s.list("Lst_Tln")->geometry(), listBefore);
}

// Every list and grid of the group formation screen, its side window and the round-order dialog
// keeps the marks of capital umlauts inside its rows.
TEST(GroupPageLayout, RowsOfEveryListHoldCapitalUmlautsWhole) {
    LaidOutGroupPage s;
    EXPECT_EQ(viewsCuttingText(s.screen.get()), QStringList());
    s.click("Page1", "Cmd_Multi");
    groups::GruppenExtern* side = groups::GruppenExtern::instance();
    ASSERT_TRUE(side);
    EXPECT_EQ(viewsCuttingText(side), QStringList());
    groups::RundeNeu order(s.f.folder(), QStringLiteral("G_2_20ER.SYS"));
    EXPECT_EQ(viewsCuttingText(&order), QStringList());
}

// Every label of the start-number page wraps or has the room for its text, in both system
// choices; the screen stays 795 pixels wide.
TEST(GroupPageLayout, StartNumberPageCutsNoText) {
    LaidOutGroupPage s;
    s.click("Page1", "Cmd_StartNr");
    ASSERT_EQ(s.front(), QStringLiteral("Page4"));
    EXPECT_EQ(s.screen->width(), 795);
    const auto cut = [&] {
        QApplication::processEvents();
        QStringList out;
        for (QLabel* l : s.page("Page4")->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->wordWrap() || l->text().isEmpty()) continue;
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                out << l->text();
        }
        return out;
    };
    EXPECT_EQ(cut(), QStringList());
    for (QRadioButton* option : s.page("Page4")->findChildren<QRadioButton*>()) {
        option->click();
        EXPECT_EQ(cut(), QStringList()) << qPrintable(option->text());
    }
    // The texts that wrap are shown in full height.
    for (QLabel* l : s.page("Page4")->findChildren<QLabel*>()) {
        if (!l->isVisible() || !l->wordWrap()) continue;
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << qPrintable(l->text());
    }
}

// Beside the side window the screen takes the room up to the right edge of the screen with its
// frame, and neither window's frame lies over the other's.
TEST(GroupPageLayout, BesideTheSideWindowTheScreenEndsAtTheScreenEdgeFrameIncluded) {
    LaidOutGroupPage s;
    s.click("Page1", "Cmd_Multi");
    QApplication::processEvents();
    groups::GruppenExtern* side = groups::GruppenExtern::instance();
    ASSERT_TRUE(side);
    const QRect screen = s.screen->frameGeometry();
    EXPECT_GT(screen.width(), s.screen->width()) << "the test platform draws a frame";
    EXPECT_LE(screen.right(), 1279)
        << qPrintable(QStringLiteral("%1 px wide at x=%2").arg(screen.width()).arg(screen.x()));
    EXPECT_LT(side->frameGeometry().right(), screen.left());
    EXPECT_GE(s.screen->width(), 910);
}
