// The check at a window's opening on the tables alone: a player table that cannot be written
// keeps what it had, and the operator is told which numbers it still lacks.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "knockout/common/player_list_repair.h"
#include "knockout/common/player_tables.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/player_list_record.h"
#include "shell/table_defs.h"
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

// The main and consolation systems: the sixteen-player consolation draw keeps its own table,
// a table whose file is missing is made for the players, and a table the window does not have
// open is opened for the check only.
TEST(PlayerListRepair, MainAndConsolationPlayersGoToTheirDrawsTable) {
    struct Case {
        const char* name;
        PickerCaller system;
        const char* part;
        bool listOnDisk;    // the player table's file exists, not open in the session
        const char* table;  // the table the players are entered into
        const char* lines;
    };
    const Case cases[] = {
        {"sixteen, main draw, no tables yet", PickerCaller::Ko16, "H", false, "TLN_Haupt",
         "Disziplin 2,  Nr. 1   Spieler 1\nDisziplin 2,  Nr. 2   Spieler 2\n"},
        {"sixteen, consolation draw", PickerCaller::Ko16, "D", false, "TLN_Trost",
         "Disziplin 2,  Nr. 49   Spieler 49\nDisziplin 2,  Nr. 50   Spieler 50\n"},
        {"eight, table on disk", PickerCaller::Ko8, "H", true, "Tln_Hpt8_Tro8",
         "Disziplin 2,  Nr. 1   Spieler 1\nDisziplin 2,  Nr. 2   Spieler 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const CallerTraits& traits = callerTraits(c.system);
        const bool sixteen = c.system == PickerCaller::Ko16;
        const engine::SystemLayout& layout = sixteen ? engine::ko16System() : engine::ko8System();
        const QString bracketName = QString::fromLatin1(traits.bracketTable);
        Top48Bench b(layout,
                     *engine::firstDisciplineTable(bracketName + QStringLiteral(".dbf"), layout, 2,
                                                   QStringLiteral("Herren"), QStringLiteral("H")),
                     2, &tables::hptTroTisch(), QString::fromLatin1(traits.kind));
        b.seed(slot("R1"), c.part);
        b.seed(slot("R3"), c.part);
        b.bracket.setPath(tmp.file(bracketName + QStringLiteral(".dbf")));
        b.bracket.save();
        const QString list = QString::fromLatin1(c.table);
        if (c.listOnDisk)
            store::Table(tmp.file(list + QStringLiteral(".dbf")), playerTableLayout(c.system))
                .save();
        store::Session tables(tmp.folder());
        tables.open(bracketName);

        const platform::Outcome o = repairPlayerTables(tables, c.system);
        EXPECT_TRUE(o.done);
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_EQ(o.messages[0].text,
                  QString::fromUtf8("Die Spielerliste „%1“ kannte diese Spieler des KO-Feldes "
                                    "nicht (ein Speichern wurde unterbrochen).\nSie sind aus dem "
                                    "KO-Feld wieder eingetragen:\n\n%2")
                      .arg(list, QString::fromLatin1(c.lines)));
        EXPECT_EQ(o.messages[0].icon, platform::Icon::Exclamation);
        const store::Table saved = store::Table::load(tmp.folder().tablePath(list));
        ASSERT_EQ(saved.recordCount(), 2);
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(saved.trimmed(r, "Name"),
                      QStringLiteral("Spieler %1").arg(saved.intOr0(r, "Lfd_Nr")));
        // The sixteen-player system makes both of its tables together.
        if (sixteen) {
            EXPECT_TRUE(tmp.folder().tableExists(QStringLiteral("TLN_Haupt")));
            EXPECT_TRUE(tmp.folder().tableExists(QStringLiteral("TLN_Trost")));
        }
        // Opened for the check only: the window's session holds only what it had.
        EXPECT_EQ(tables.find(store::Session::aliasOf(list)), nullptr);
        EXPECT_NE(tables.find(store::Session::aliasOf(bracketName)), nullptr);
    }
}

}  // namespace
