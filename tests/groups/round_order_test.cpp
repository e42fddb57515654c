/*
 * Checks the functions beneath the round order dialog, without any widget. storeRoundOrder and
 * readRoundOrder work on the system files of a temporary folder, while scheduleBlock,
 * roundOrderLines and headerLineOf turn the rows of one size into the lines shown. The storing
 * tests compare cells or whole files before and after, so a write in the wrong place is found as
 * well.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "groups/round_order.h"
#include "shell/schedule_tables.h"
#include "tournament_folder.h"

namespace {

const QString kNormal = QStringLiteral("G_2_20ER.SYS");
const QString kExtra = QStringLiteral("EXT_2_20.SYS");

}  // namespace

// Storing one size's order touches the runde_neu cells of that size's rows in that file only.
TEST(RoundOrder, StoringChangesOneSizeInOneFileOnly) {
    for (const QString& file : {kNormal, kExtra}) {
        TournamentFolder f;
        // Each file is written in one pass and serves as the untouched one in the other.
        const QString other = file == kNormal ? kExtra : kNormal;
        const store::Table before = f.load(file);
        // Comparing bytes is stricter than comparing the order, since it also notices a file that
        // was rewritten with other contents outside the rounds.
        const QByteArray otherBefore = readFile(f.file(other));

        // The name in any case finds the file.
        ASSERT_TRUE(groups::storeRoundOrder(f.folder(), file.toLower(), 4, {3, 1, 2}));

        const store::Table after = f.load(file);
        ASSERT_EQ(after.recordCount(), before.recordCount());
        // A size has one row per round, so size 4 covers the rows first to first + 2.
        const int first = shell::scheduleBlockFirstRow(4);
        for (int r = 0; r < after.recordCount(); ++r) {
            for (int c = 0; c < after.fieldCount(); ++c) {
                const bool changes = r >= first && r < first + 3 &&
                                     after.layout()[c].name.compare(QStringLiteral("runde_neu"),
                                                                    Qt::CaseInsensitive) == 0;
                // The three cells that may change are left out here; reading the order back below
                // covers them.
                if (!changes) {
                    EXPECT_EQ(after.raw(r, c), before.raw(r, c))
                        << qPrintable(file) << " row " << r << " " << c;
                }
            }
        }
        EXPECT_EQ(groups::readRoundOrder(f.folder(), file, 4), (std::vector<int>{3, 1, 2}));
        EXPECT_EQ(groups::readRoundOrder(f.folder(), other, 4), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(readFile(f.file(other)), otherBefore);
    }
}

TEST(RoundOrder, ASizeWithoutRowsStoresNothing) {
    TournamentFolder f;
    const QByteArray before = readFile(f.file(kNormal));
    // The file has no rows for size 22: storing reports failure and reading gives an empty order.
    EXPECT_FALSE(groups::storeRoundOrder(f.folder(), kNormal, 22, {1}));
    EXPECT_TRUE(groups::readRoundOrder(f.folder(), kNormal, 22).empty());
    EXPECT_EQ(readFile(f.file(kNormal)), before);
    EXPECT_FALSE(groups::storeRoundOrder(f.folder(), QStringLiteral("fehlt.sys"), 4, {3, 1, 2}));
}

TEST(RoundOrder, TheDisplayShowsTheRoundsInPlayingOrder) {
    TournamentFolder f;
    const auto block = groups::scheduleBlock(f.load(kNormal), 4);
    // The order lists round numbers, not positions: 3, 1, 2 shows round 3 first, under its own
    // number.
    const QStringList lines = groups::roundOrderLines(block, {3, 1, 2});
    EXPECT_EQ(lines, QStringList({" 3.Runde", "   1 - 2", "   3 - 4", " 1.Runde", "   1 - 4",
                                  "   2 - 3", " 2.Runde", "   1 - 3", "   2 - 4"}));
    EXPECT_EQ(groups::headerLineOf(lines, 1), 3);
    EXPECT_EQ(groups::headerLineOf(lines, 4), -1);
}

TEST(RoundOrder, SaveQuestionText) {
    // The size is padded to two places and the file name is taken over in the spelling passed in.
    EXPECT_EQ(groups::saveQuestionText(6, QStringLiteral("G_2_20er.sys")),
              QStringLiteral(" 6er-System\nin  \"G_2_20er.sys  speichern ?\n\n"
                             "(Keine Änderungen im normalen System.\n"
                             "Speichern erfolgt in separater Zeile !)"));
}
