/*
 * Checks the schedule shown beside a group: which system a member count leads to, how its lines
 * are laid out, and which lines are marked for the numbers pressed.
 * lfdnr_autom_spielfolge_anzeigen reads the file and returns caption and lines;
 * lfdnr_check_anzeige then works on those lines alone and returns their indexes.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "groups/schedule_display.h"
#include "shell/schedule_tables.h"
#include "tournament_folder.h"

using groups::lfdnr_autom_spielfolge_anzeigen;
using groups::lfdnr_check_anzeige;

namespace {

const QString kNormal = QStringLiteral("g_2_20er.sys");

// Uses the result without checking it, so k must be at least 2; smaller counts return nothing.
QStringList shown(const TournamentFolder& f, int k) {
    return lfdnr_autom_spielfolge_anzeigen(f.folder(), kNormal, k)->lines;
}

}  // namespace

TEST(ScheduleDisplay, AGroupOfNineShowsTheTenSeatSchedule) {
    TournamentFolder f;
    const auto d = lfdnr_autom_spielfolge_anzeigen(f.folder(), kNormal, 9);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->caption, QStringLiteral("10er System"));
    // Nine rounds of one header and five pairings make 54 lines. The check stops the test on a
    // mismatch, because the loop below reads up to index 48.
    ASSERT_EQ(d->lines.size(), 9 * 6);
    EXPECT_EQ(d->lines.mid(0, 3),
              QStringList({QStringLiteral(" 1.Runde"), QStringLiteral("   1 -10"),
                           QStringLiteral("   2 - 9")}));
    // Every sixth line is a header, with its number padded to two places.
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(d->lines[r * 6], QStringLiteral("%1.Runde").arg(r + 1, 2)) << r;
}

TEST(ScheduleDisplay, CaptionsAndSmallGroups) {
    TournamentFolder f;
    EXPECT_EQ(lfdnr_autom_spielfolge_anzeigen(f.folder(), kNormal, 7)->caption,
              QStringLiteral(" 8er System"));
    // In the extra file the first round of size 8 stays within the numbers 1 to 4 and 5 to 8.
    EXPECT_EQ(lfdnr_autom_spielfolge_anzeigen(f.folder(), QStringLiteral("Ext_2_20.sys"), 8)
                  ->lines.mid(0, 5),
              QStringList({QStringLiteral(" 1.Runde"), QStringLiteral("   1 - 4"),
                           QStringLiteral("   2 - 3"), QStringLiteral("   5 - 8"),
                           QStringLiteral("   6 - 7")}));
    // Fewer than two members: the page keeps what it shows.
    EXPECT_FALSE(lfdnr_autom_spielfolge_anzeigen(f.folder(), kNormal, 1));
    EXPECT_FALSE(lfdnr_autom_spielfolge_anzeigen(f.folder(), kNormal, 0));
    // A size the file has no rows for.
    const auto none = lfdnr_autom_spielfolge_anzeigen(f.folder(), kNormal, 22);
    // Unlike a group that is too small, a size without rows does return a result, which replaces
    // the display with dashes and no lines.
    EXPECT_EQ(none->caption, QStringLiteral("- - -"));
    EXPECT_TRUE(none->lines.isEmpty());
}

TEST(ScheduleDisplay, MarksThePairingsOfThePressedNumbers) {
    TournamentFolder f;
    const QStringList ten = shown(f, 10);
    const QStringList eight = shown(f, 8);
    const QStringList seven = shown(f, 7);
    // Turns indexes into line texts, so the expectations can name pairings instead of positions.
    auto texts = [](const QStringList& lines, const QList<int>& marked) {
        QStringList out;
        for (int i : marked) out << lines[i];
        return out;
    };
    // The indexes count the header lines too: the header of round 1 is 0, so its first pairing, 1
    // against 10, is 1.
    EXPECT_EQ(lfdnr_check_anzeige(ten, {1, 10}, 10), QList<int>({1}));
    EXPECT_EQ(texts(eight, lfdnr_check_anzeige(eight, {3, 6}, 8)),
              QStringList({QStringLiteral("   3 - 6")}));
    // A line is marked when both its numbers are pressed. Three numbers give three pairings,
    // listed in the order of the schedule and not of the numbers.
    EXPECT_EQ(texts(eight, lfdnr_check_anzeige(eight, {1, 2, 3}, 8)),
              QStringList({QStringLiteral("   2 - 3"), QStringLiteral("   1 - 3"),
                           QStringLiteral("   1 - 2")}));
    // One number pressed marks nothing; numbers above the group take no part.
    EXPECT_TRUE(lfdnr_check_anzeige(ten, {1}, 10).isEmpty());
    // Seven members see the schedule for eight, so the line for 1 against 8 may exist, yet 8 lies
    // above the group size.
    EXPECT_TRUE(lfdnr_check_anzeige(seven, {1, 8}, 7).isEmpty());
    EXPECT_TRUE(lfdnr_check_anzeige(ten, {1, 10}, 0).isEmpty());
}
