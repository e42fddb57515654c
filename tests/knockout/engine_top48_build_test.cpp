#include <gtest/gtest.h>

#include <QFileInfo>
#include <map>

#include "bracket_golden.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/engine/top48_layout.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using namespace knockout::engine;

namespace {

struct PartCase {
    int offset;
    const char* d1;
    const char* d2;
};
constexpr PartCase kParts[] = {{0, "H", "ob"}, {80, "H", "un"}, {160, "D", "ob"}, {240, "D", "un"}};

TEST(EngineTop48Build, RecordHeaderIs1160Bytes) {
    const TempFolder tmp;
    store::Table t = ko_feld_neu(tmp.file(QStringLiteral("Top48.dbf")));
    EXPECT_EQ(t.fieldCount(), 27);
    EXPECT_EQ(t.headerSize(), 1160);
    t.save();
    const QByteArray bytes = readFile(t.path());
    ASSERT_GE(bytes.size(), 12);
    const int header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9])
                                                                  << 8;
    EXPECT_EQ(header, 1160);
    EXPECT_EQ(store::Table::load(t.path()).recordCount(), 320);
}

// Every row of all four parts against the hand transcription.
TEST(EngineTop48Build, RowsMatchTheTranscribedParts) {
    const TempFolder tmp;
    const store::Table t = ko_feld_neu(tmp.file(QStringLiteral("Top48.dbf")));
    ASSERT_EQ(t.recordCount(), 320);
    for (const auto& part : kParts) {
        for (const auto& g : top48_golden::kPart) {
            const int row = part.offset + g.partRow - 1;
            SCOPED_TRACE(testing::Message() << "record " << row + 1);
            EXPECT_EQ(t.intOr0(row, "RNO"), row + 1);
            EXPECT_EQ(t.text(row, "D_1"), QString::fromLatin1(part.d1));
            EXPECT_EQ(t.text(row, "D_2"), QString::fromLatin1(part.d2));
            bracket_golden::expectBuiltRow(t, row, g);
        }
    }
}

// The row a slot name leads to in the built table, searched as the windows do.
int rowNaming(const store::Table& t, int offset, const QString& name, const char* field) {
    for (int r = offset; r < offset + 80; ++r)
        if (t.text(r, field) == name) return r - offset + 1;
    return 0;
}

TEST(EngineTop48Build, EveryLoserRouteLeadsToAnOpenEntrySlot) {
    const TempFolder tmp;
    const store::Table t = ko_feld_neu(tmp.file(QStringLiteral("Top48.dbf")));
    const SystemLayout& L = top48System();
    ASSERT_EQ(L.routes.size(), 36u);
    std::map<std::string, int> targets;
    for (const RouteDef& route : L.routes) {
        const std::string from = route.from.padded(), to = route.to.padded();
        SCOPED_TRACE(from + " > " + to);
        ++targets[to];

        const auto src = L.locate(route.from);
        ASSERT_TRUE(src);
        EXPECT_EQ(src->side, Side::Winner);
        EXPECT_FALSE(L.isBlocked(*src));
        EXPECT_FALSE(L.isFinal(*src));

        const auto dst = L.locate(route.to);
        ASSERT_TRUE(dst);
        EXPECT_FALSE(L.isBlocked(*dst));
        EXPECT_FALSE(L.isFinal(*dst));
        // Losers enter the placement draws as players, the S and F draws on the winner side.
        EXPECT_EQ(dst->side, route.to.letter == 'P' ? Side::Player : Side::Winner);
        EXPECT_GT(dst->draw->d3, src->draw->d3);
        // An entry slot: no match of its own draw feeds it.
        if (dst->side == Side::Winner) {
            const auto [a, b] = participantsOfMatchRow(dst->setz, mal(dst->setz));
            const bool fed = mal(dst->setz) == 1 ? !L.isBlocked({dst->draw, a, Side::Player}) &&
                                                       !L.isBlocked({dst->draw, b, Side::Player})
                                                 : !L.isBlocked({dst->draw, a, Side::Winner}) &&
                                                       !L.isBlocked({dst->draw, b, Side::Winner});
            EXPECT_FALSE(fed) << "fed by its own draw";
        }

        for (const auto& part : kParts) {
            const QString fromName = QString::fromStdString(from);
            const QString toName = QString::fromStdString(to);
            const int srcRow = rowNaming(t, part.offset, fromName, "FD2");
            ASSERT_EQ(srcRow, src->row());
            EXPECT_EQ(t.intOr0(part.offset + srcRow - 1, "Verl"), route.verl);
            const char* field = dst->side == Side::Player ? "FD1" : "FD2";
            const int dstRow = rowNaming(t, part.offset, toName, field);
            ASSERT_EQ(dstRow, dst->row());
            const int record = part.offset + dstRow - 1;
            EXPECT_EQ(t.intOr0(record, dst->side == Side::Player ? "Lfd_nr" : "G_Nr1"), 0);
            // Verl names the target: its position in the S or F draw, or its row in the part.
            EXPECT_EQ(route.verl, route.verl <= 56 ? dst->setz : dstRow);
        }
    }
    for (const auto& [slot, count] : targets) EXPECT_EQ(count, 1) << slot;
    // Every match but the twelve finals sends its loser on.
    int matches = 0;
    for (const DrawDef& d : L.draws)
        for (int s = 1; s < d.size; ++s) {
            const SlotRef w{&d, s, Side::Winner};
            if (L.isBlocked(w) || L.isFinal(w)) continue;
            const auto [a, b] = participantsOfMatchRow(s, mal(s));
            const Side in = mal(s) == 1 ? Side::Player : Side::Winner;
            if (L.isBlocked({&d, a, in}) || L.isBlocked({&d, b, in})) continue;  // entry slot
            ++matches;
            EXPECT_TRUE(L.routeFrom(L.slotOf(d, s, Side::Winner)))
                << L.slotOf(d, s, Side::Winner).padded();
        }
    EXPECT_EQ(matches, 36);
}

// The draws tile the part without gaps, so the builder's rows fall on their part rows.
TEST(EngineTop48Build, DrawsCoverThePartInRowOrder) {
    const SystemLayout& L = top48System();
    bracket_golden::expectDrawsTileThePartition(L);
    EXPECT_EQ(L.totalRows(), 320);
    EXPECT_EQ(L.partitions[1].first, 81);
    EXPECT_EQ(L.partitions[2].first, 161);
    EXPECT_EQ(L.partitions[3].first, 241);
}

// A layout may fix `Skp` of its first draw's last row (the eight-player builder writes -4 there);
// the rule value stays everywhere else.
TEST(EngineTop48Build, LastRowSkpOverrideTouchesOnlyThatRow) {
    const SystemLayout& top48 = top48System();
    SystemLayout L = top48;
    L.rules.lastRowSkpOverride = -4;
    L.draws = top48.draws.first(2);
    L.partitions = top48.partitions.first(1);
    L.partitionRows = 24;
    const TempFolder tmp;
    store::Table t(tmp.file(QStringLiteral("x.dbf")), bracketRecord(FieldSet::Top48));
    writeBracketRows(t, L);
    ASSERT_EQ(t.recordCount(), 24);
    for (int r = 0; r < 24; ++r) {
        const int setz = static_cast<int>(t.intOr0(r, "Setz_Nr"));
        EXPECT_EQ(t.intOr0(r, "Skp"), r == 7 ? -4 : skp(setz)) << "row " << r + 1;
    }
}

}  // namespace
