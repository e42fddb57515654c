/*
 * Runs the table popup against a scripted pick and compares the entries offered and the number
 * returned.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "knockout/common/table_choice.h"
#include "support/menu_pick.h"

using knockout::chooseTableByPopup;
using knockout::engine::PopupPlace;

namespace {

TEST(TableChoice, ListsTheFreeTablesAndGivesTheOneChosen) {
    QWidget owner;
    MenuPick pick(QStringLiteral("12"));
    const auto t = chooseTableByPopup(&owner, {3, 12, 24}, std::nullopt, PopupPlace{});
    EXPECT_EQ(pick.offered, QStringList({"TISCH:", "---", " 3", "12", "24"}));
    EXPECT_EQ(t, 12);
}

TEST(TableChoice, AScannerCallNamesThePlannedTableAndClosingChoosesNothing) {
    QWidget owner;
    owner.show();
    MenuPick pick(QString{});
    const auto t = chooseTableByPopup(&owner, {5}, 7, PopupPlace{true, 6, 118});
    ASSERT_FALSE(pick.offered.isEmpty());
    // The planned table 7 stands in the heading although only table 5 is free, and the result
    // stays empty all the same.
    EXPECT_EQ(pick.offered.front(), "TISCH:  7");
    EXPECT_FALSE(t);
}

}  // namespace
