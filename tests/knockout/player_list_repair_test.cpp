// The check at a window's opening on the tables alone: a player table that cannot be written
// keeps what it had, and the operator is told which numbers it still lacks.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "knockout/common/player_list_repair.h"
#include "knockout/engine/player_list_record.h"
#include "store/session.h"
#include "support/full_medium.h"
#include "support/temp_folder.h"

using namespace knockout;
using namespace knockout::engine::testing;

namespace {

TEST(PlayerListRepair, AListThatCannotBeWrittenStaysAndTheNumbersItLacksAreNamed) {
    TempFolder tmp;
    Top48Bench b;
    b.seed(slot("R1"));
    b.seed(slot("R3"));
    b.bracket.setPath(tmp.file(QStringLiteral("Top48.dbf")));
    b.bracket.save();
    const QString list = tmp.file(QStringLiteral("Top48Spieler.dbf"));
    store::Table(list, engine::playerListRecord()).save();
    const QByteArray before = readFile(list);
    store::Session tables(tmp.folder());
    tables.open(QStringLiteral("Top48"));
    tables.open(QStringLiteral("Top48Spieler"));

    platform::Outcome o;
    {
        const FileSizeLimit limit(before.size() + 16);
        o = repairPlayerTables(tables, PickerCaller::Top48);
    }
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    const QString text = o.messages[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(
        "Die Spielerliste „Top48Spieler“ kennt diese Spieler des KO-Feldes nicht, und sie kann "
        "nicht geschrieben werden:\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nNr. 1   Spieler 1\nNr. 2   Spieler 2\n")))
        << text.toStdString();
    EXPECT_EQ(o.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(readFile(list), before);

    // With room on the medium, the same check enters both and says so.
    store::Session again(tmp.folder());
    again.open(QStringLiteral("Top48"));
    again.open(QStringLiteral("Top48Spieler"));
    o = repairPlayerTables(again, PickerCaller::Top48);
    EXPECT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    const store::Table saved = store::Table::load(list);
    for (int n : {1, 2}) {
        const int row = engine::TopPlayerList::rowOf(saved, n);
        ASSERT_GE(row, 0) << n;
        EXPECT_EQ(saved.trimmed(row, "Name_a"), QStringLiteral("Spieler %1").arg(n));
        EXPECT_EQ(saved.trimmed(row, "Verein_a"), QStringLiteral("TTC %1").arg(n));
        EXPECT_EQ(saved.trimmed(row, "InterNr_a"), QStringLiteral("ID%1").arg(n));
    }
}

}  // namespace
