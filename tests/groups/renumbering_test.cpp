/*
 * Checks how an ordered member list is turned into start numbers in tt_alle.dbf. Each test creates
 * a group, builds a list of MemberRow from its records, passes it to lfdnr_erneuern and reads the
 * file again. A list is written whole or refused whole, and the refusal reaches the caller as an
 * Outcome of GroupForming::reorder.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "groups/group_forming.h"
#include "groups/renumbering.h"
#include "platform/recording_messages.h"
#include "tournament_folder.h"

using groups::MemberRow;

namespace {

// Copies the records in the order given, which is the order under test. The last field keeps the
// zero-based record number, and a row may be named twice to build a faulty list.
std::vector<MemberRow> listOf(const store::Table& t, std::initializer_list<int> rows) {
    std::vector<MemberRow> out;
    for (int r : rows) {
        out.push_back({t.text(r, "name"), t.text(r, "verein"), t.text(r, "bezirk"), t.text(r, "ak"),
                       t.text(r, "ttr"), r});
    }
    return out;
}

// Loads the file afresh, so the values show what was stored and not what the caller's table holds.
// They come in record order, not in the order of the numbers.
QStringList startNumbers(const TournamentFolder& f) {
    const store::Table t = f.load(QStringLiteral("tt_alle.dbf"));
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r) out << t.text(r, "lfdnr");
    return out;
}

}  // namespace

TEST(Renumbering, TheListOrderBecomesTheStartNumbers) {
    TournamentFolder f;
    addGroup(f.folder(), QStringLiteral("A1"), 5);
    store::Table t = f.load(QStringLiteral("tt_alle.dbf"));
    // The member at number 5 dragged to the top.
    const auto written = groups::lfdnr_erneuern(t, listOf(t, {4, 0, 1, 2, 3}));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), 5u);
    EXPECT_EQ(written->front().name.trimmed(), QStringLiteral("Spieler 5"));
    // Record 4 stands first in the list and gets 01, record 0 stands second and gets 02, and so
    // on; the records themselves do not move.
    EXPECT_EQ(startNumbers(f), QStringList({"02", "03", "04", "05", "01"}));
}

TEST(Renumbering, AnIncompleteListIsRefusedAndNothingIsWritten) {
    TournamentFolder f;
    addGroup(f.folder(), QStringLiteral("A1"), 4);
    store::Table t = f.load(QStringLiteral("tt_alle.dbf"));
    std::vector<MemberRow> gap = listOf(t, {1, 0, 2, 3});
    // The empty row at index 1 has members after it, which makes it a gap and not the end of the
    // list.
    gap.insert(gap.begin() + 1, MemberRow{});
    // The second list names record 1 twice and so leaves out record 0. The third is still complete
    // here and is spoiled inside the loop.
    const std::vector<std::vector<MemberRow>> lists = {gap, listOf(t, {1, 1, 2, 3}),
                                                       listOf(t, {1, 0, 2, 3}) /* row 9 */};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::vector<MemberRow> list = lists[i];
        // Record 9 does not exist in a table of four.
        if (i == 2) list.back().ttAlleRow = 9;
        platform::ScopedMessages messages;
        EXPECT_FALSE(groups::lfdnr_erneuern(t, list)) << i;
        // The forming step hands the refusal to its screen; the logic itself tells nothing.
        const platform::Outcome refused = groups::GroupForming(t).reorder(list);
        EXPECT_FALSE(refused.done) << i;
        ASSERT_EQ(refused.messages.size(), 1u) << i;
        EXPECT_EQ(
            refused.messages.back().text,
            QStringLiteral("Die Setz-Nr. Reihenfolge ist unvollständig !\n\nBitte abbrechen !"));
        EXPECT_EQ(refused.messages.back().title, QStringLiteral("ACHTUNG:"));
        EXPECT_EQ(refused.messages.back().icon, platform::Icon::Stop);
        EXPECT_EQ(messages->count(), 0) << i;
        // Checked after every refusal, since all three lists work on the same table and the same
        // folder.
        EXPECT_EQ(startNumbers(f), QStringList({"01", "02", "03", "04"})) << i;
    }
}

TEST(Renumbering, EmptyRowsAtTheEndEndTheList) {
    TournamentFolder f;
    addGroup(f.folder(), QStringLiteral("A1"), 3);
    store::Table t = f.load(QStringLiteral("tt_alle.dbf"));
    std::vector<MemberRow> list = listOf(t, {2, 1, 0});
    // Appends 17 empty rows behind the three members. They are accepted because no member follows
    // them, and the result below counts three entries, not 20.
    list.resize(20);
    const auto written = groups::lfdnr_erneuern(t, list);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), 3u);
    EXPECT_EQ(startNumbers(f), QStringList({"03", "02", "01"}));
}
