/*
 * Drives platform::GroupMover through its buttons, double clicks and drop signals and checks which
 * groups end up in the chosen list and in what order. The tests start from the same three
 * available groups, set by the fixture. Adding copies a group and leaves its row in the available
 * list, and a code that is already chosen is not added again; removing works on the selection of
 * the chosen list.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "platform/drop_list.h"
#include "platform/group_mover.h"

namespace {

class GroupMoverTest : public ::testing::Test {
  protected:
    GroupMoverTest() : mover(3, QStringLiteral(" ^ = alle Ergebnisse eingetragen.")) {
        mover.setAvailable({{QStringLiteral("J1"), QStringLiteral(" 4"), QStringLiteral("^")},
                            {QStringLiteral("J15"), QStringLiteral(" 6"), QString()},
                            {QStringLiteral("M11"), QStringLiteral("12"), QStringLiteral("^")}});
    }

    // The name must be the object name of an existing button: findChild returns null for an
    // unknown one, and click() would then go through a null pointer.
    void press(const char* name) { mover.findChild<QPushButton*>(QLatin1String(name))->click(); }
    void select(platform::DropList* list, std::initializer_list<int> rows) {
        // Cleared first, so that the rows given are the whole selection whatever an earlier step
        // left selected.
        list->clearSelection();
        for (int r : rows) list->topLevelItem(r)->setSelected(true);
    }
    QStringList chosenRows() const {
        QStringList out;
        const QTreeWidget* l = mover.chosenList();
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = l->topLevelItem(i);
            // An empty third column shows as a trailing bar: J1 with seats " 4" and no mark
            // becomes "J1| 4|".
            out << it->text(0) + u'|' + it->text(1) + u'|' + it->text(2);
        }
        return out;
    }

    platform::GroupMover mover;
};

TEST_F(GroupMoverTest, AddCopiesCodeAndSeatsOnceAndKeepsTheSelection) {
    press("cmdAdd");
    EXPECT_TRUE(mover.nothingChosen()) << "nothing selected, nothing added";

    select(mover.availableList(), {0, 2});
    press("cmdAdd");
    // The same rows are still selected, so this second press must add nothing.
    press("cmdAdd");
    EXPECT_EQ(chosenRows(), (QStringList{"J1| 4|", "M11|12|"})) << "the mark is not copied";
    EXPECT_EQ(mover.availableList()->selectedRows(), (std::vector<int>{0, 2}));

    // J1 is the beginning of J15 but another group.
    press("cmdAddall");
    // J15 comes after M11 although it stands before it in the available list: what was chosen
    // keeps its order and the missing group is appended.
    EXPECT_EQ(chosenRows(), (QStringList{"J1| 4|", "M11|12|", "J15| 6|"}));
    ASSERT_EQ(mover.chosen().size(), 3u);
    EXPECT_EQ(mover.chosen()[2].code, QStringLiteral("J15"));
    EXPECT_EQ(mover.chosen()[1].seats, 12);
    EXPECT_EQ(mover.chosenCodes(), (QStringList{"J1", "M11", "J15"}));
}

TEST_F(GroupMoverTest, AddAllAfterReorderingAppendsOnlyTheMissingGroups) {
    select(mover.availableList(), {2});
    press("cmdAdd");
    select(mover.availableList(), {1});
    press("cmdAdd");
    EXPECT_EQ(mover.chosenCodes(), (QStringList{"M11", "J15"}));
    press("cmdAddall");
    EXPECT_EQ(mover.chosenCodes(), (QStringList{"M11", "J15", "J1"}));
}

TEST_F(GroupMoverTest, RemoveTakesEverySelectedRowAndRemoveAllEmpties) {
    press("cmdAddall");
    // Rows 0 and 1 are J1 and J15. Taking out one of them shifts the rows below it, and still both
    // must go and M11 must stay.
    select(mover.chosenList(), {0, 1});
    press("cmdRemove");
    EXPECT_EQ(mover.chosenCodes(), QStringList{"M11"});
    press("cmdRemoveall");
    EXPECT_TRUE(mover.nothingChosen());
}

TEST_F(GroupMoverTest, DoubleClicksAndDropsMoveTheSelection) {
    QTreeWidget* l1 = mover.availableList();
    QTreeWidget* l2 = mover.chosenList();
    select(mover.availableList(), {1});
    // Emitting the signal by hand selects nothing, which is why the row was selected beforehand.
    emit l1->itemDoubleClicked(l1->topLevelItem(1), 0);
    EXPECT_EQ(mover.chosenCodes(), QStringList{"J15"});

    // A drop says only the direction; what moves is the selection of the other list.
    select(mover.availableList(), {0, 2});
    emit mover.chosenList()->droppedFrom(l1);
    EXPECT_EQ(mover.chosenCodes(), (QStringList{"J15", "J1", "M11"}));
    emit mover.chosenList()->droppedFrom(l2);  // a move within the chosen list adds nothing
    EXPECT_EQ(mover.chosenCodes().size(), 3);

    // The chosen list now reads J15, J1, M11, so row 1 is J1.
    select(mover.chosenList(), {1});
    emit mover.availableList()->droppedFrom(l2);
    EXPECT_EQ(mover.chosenCodes(), (QStringList{"J15", "M11"}));
    select(mover.chosenList(), {0});
    emit l2->itemDoubleClicked(l2->topLevelItem(0), 0);
    EXPECT_EQ(mover.chosenCodes(), QStringList{"M11"});
}

TEST_F(GroupMoverTest, NewAvailableRowsLeaveTheChoiceAlone) {
    press("cmdAddall");
    // None of the chosen codes is in the new list, and they must stay chosen all the same.
    mover.setAvailable({{QStringLiteral("X9"), QStringLiteral(" 3"), QString()}});
    EXPECT_EQ(mover.availableList()->topLevelItemCount(), 1);
    EXPECT_EQ(mover.chosenCodes(), (QStringList{"J1", "J15", "M11"}));
    EXPECT_EQ(mover.chosenList()->toolTip(),
              QStringLiteral("Reihenfolge ändern durch Verschieben der grauen Klötze."));
    EXPECT_EQ(mover.objectName(), QStringLiteral("Container3"));
}

}  // namespace
