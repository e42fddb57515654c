#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bracket_golden.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"
#include "top24_systems.h"

using namespace knockout::engine;
using bracket_golden::padded;
using top24_systems::kBoth;

namespace {

TEST(EngineTop24Build, RecordHeaderIs1128BytesWithoutHalf) {
    for (const auto& s : kBoth) {
        SCOPED_TRACE(s.name);
        const TempFolder tmp;
        store::Table t = s.built(tmp.path());
        EXPECT_EQ(t.fieldCount(), 26);
        EXPECT_FALSE(t.hasField("D_2"));
        EXPECT_EQ(t.headerSize(), 1128);
        t.save();
        const QByteArray bytes = readFile(t.path());
        ASSERT_GE(bytes.size(), 12);
        const int header =
            static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
        EXPECT_EQ(header, 1128);
        EXPECT_EQ(store::Table::load(t.path()).recordCount(), 2 * s.blockRows);
        EXPECT_EQ(s.layout().table, s.name);
    }
}

// Every field the builder writes, in the men's block, against the hand transcription.
TEST(EngineTop24Build, MenBlockMatchesTheTranscription) {
    for (const auto& s : kBoth) {
        const TempFolder tmp;
        const store::Table t = s.built(tmp.path());
        ASSERT_EQ(t.recordCount(), 2 * static_cast<int>(s.block.size()));
        for (const auto& g : s.block) {
            const int row = g.partRow - 1;
            SCOPED_TRACE(testing::Message() << s.name << " record " << row + 1);
            EXPECT_EQ(t.intOr0(row, "RNO"), row + 1);
            EXPECT_EQ(t.text(row, "D_1"), QStringLiteral("H"));
            EXPECT_FALSE(t.isTrue(row, "Satz_5"));
            bracket_golden::expectBuiltRow(t, row, g);
        }
    }
}

// The women's block repeats the men's byte for byte but for `RNO` and `D_1`.
TEST(EngineTop24Build, WomenBlockIsTheMenBlockShifted) {
    for (const auto& s : kBoth) {
        const TempFolder tmp;
        const store::Table t = s.built(tmp.path());
        for (int r = 0; r < s.blockRows; ++r) {
            const int w = r + s.blockRows;
            SCOPED_TRACE(testing::Message() << s.name << " record " << w + 1);
            EXPECT_EQ(t.intOr0(w, "RNO"), w + 1);
            EXPECT_EQ(t.text(w, "D_1"), QStringLiteral("D"));
            for (int f = 0; f < t.fieldCount(); ++f) {
                const QString& field = t.layout()[f].name;
                if (field == u"RNO" || field == u"D_1") continue;
                EXPECT_EQ(t.raw(w, f), t.raw(r, f)) << field.toStdString();
            }
        }
    }
}

// One row as "FD1|FD2|Mal|Skp|Lfd_nr|P_Nr|Farb2".
std::string summary(const store::Table& t, int row) {
    QStringList parts{t.text(row, "FD1").trimmed(), t.text(row, "FD2").trimmed()};
    for (const char* f : {"Mal", "Skp", "Lfd_nr", "P_Nr"})
        parts << QString::number(t.intOr0(row, f));
    parts << t.trimmed(row, "Farb2");
    return parts.join(u'|').toStdString();
}

// Variant A rows where a slip is easy (finals, last rows, a blocked row, the two swapped
// places of `D_3` 9 and 10), in both sexes.
TEST(EngineTop24Build, VariantAKeyRows) {
    const std::map<int, std::string> rows{
        {4, "R7|R8|3|4|0|1|ge"},    {8, "R15||4|8|0|0|g+"},     {11, "S5|S6|1|-1|-99|0|g+"},
        {16, "S15|S16|4|8|0|5|ge"}, {24, "S31||5|16|0|0|g+"},   {32, "F15|F16|4|8|0|13|ge"},
        {42, "P27|P28|2|2|0|9|ge"}, {44, "P31||3|4|0|0|g+"},    {53, "P1|P2|1|1|0|3|ge"},
        {54, "P3||2|2|0|0|g+"},     {57, "P9|P10|1|1|0|15|ge"}, {59, "P13|P14|1|1|0|11|ge"},
    };
    const TempFolder tmp;
    const store::Table t = buildTop24aTable(tmp.file(QStringLiteral("Top24a_KO.dbf")));
    ASSERT_EQ(t.recordCount(), 128);
    for (const auto& [blockRow, expected] : rows)
        for (const int offset : {0, 64})
            EXPECT_EQ(summary(t, offset + blockRow - 1), expected) << "block row " << blockRow;
    EXPECT_EQ(t.intOr0(64, "RNO"), 65);
}

// Variant B: the eight finals are exactly these rows with these places, and exactly these rows
// drive no winner slot, in both sexes.
TEST(EngineTop24Build, VariantBFinalsAndRowsWithoutWinnerSlot) {
    const std::map<int, int> finals{{8, 1},  {24, 9},  {34, 5}, {38, 13},
                                    {41, 3}, {43, 11}, {45, 7}, {47, 15}};
    const std::set<int> noWinnerSlot{16, 32, 36, 40, 42, 44, 46, 48};
    const TempFolder tmp;
    const store::Table t = buildTop24bTable(tmp.file(QStringLiteral("Top24_KO.dbf")));
    ASSERT_EQ(t.recordCount(), 96);
    for (const int offset : {0, 48}) {
        for (int local = 1; local <= 48; ++local) {
            const int row = offset + local - 1;
            SCOPED_TRACE(testing::Message() << "record " << row + 1);
            const auto f = finals.find(local);
            EXPECT_EQ(t.trimmed(row, "Farb2"),
                      QString::fromLatin1(f != finals.end() ? "ge" : "g+"));
            EXPECT_EQ(t.intOr0(row, "P_Nr"), f != finals.end() ? f->second : 0);
            EXPECT_EQ(t.trimmed(row, "FD2").isEmpty(), noWinnerSlot.count(local) == 1);
        }
    }
    EXPECT_EQ(t.intOr0(48, "RNO"), 49);
    EXPECT_EQ(t.text(48, "FD1"), padded("R1"));
}

// Slot names are unique within a block and compared over three characters: the builder puts
// each where the layout locates it, and "S2" finds no row of "S20" to "S28".
TEST(EngineTop24Build, EverySlotNameNamesOneRowOfItsBlock) {
    for (const auto& s : kBoth) {
        const TempFolder tmp;
        const store::Table t = s.built(tmp.path());
        const SystemLayout& L = s.layout();
        for (const int offset : {0, s.blockRows}) {
            for (int r = offset; r < offset + s.blockRows; ++r) {
                for (const char* field : {"FD1", "FD2"}) {
                    const QString text = t.text(r, field);
                    if (text.trimmed().isEmpty()) continue;
                    SCOPED_TRACE(testing::Message() << s.name << " " << text.toStdString());
                    const auto slot = SlotName::parse(text.toStdString());
                    ASSERT_TRUE(slot);
                    const auto ref = L.locate(*slot);
                    ASSERT_TRUE(ref);
                    EXPECT_EQ(ref->row(), r - offset + 1);
                    EXPECT_EQ(ref->side, field[2] == '1' ? Side::Player : Side::Winner);
                    int found = 0;
                    for (int o = offset; o < offset + s.blockRows; ++o)
                        for (const char* g : {"FD1", "FD2"})
                            found += sameSlot(t.text(o, g).toStdString(), slot->padded());
                    EXPECT_EQ(found, 1);
                }
            }
        }
    }
}

// The draws tile a block without gaps, so the builder's rows fall on their block rows.
TEST(EngineTop24Build, DrawsCoverTheBlockInRowOrder) {
    for (const auto& s : kBoth) {
        SCOPED_TRACE(s.name);
        const SystemLayout& L = s.layout();
        bracket_golden::expectDrawsTileThePartition(L);
        ASSERT_EQ(L.partitions.size(), 2u);
        EXPECT_EQ(L.partitions[0].d1, 'H');
        EXPECT_EQ(L.partitions[1].d1, 'D');
        EXPECT_EQ(L.partitions[1].first, s.blockRows + 1);
        EXPECT_EQ(L.partitions[1].numberBase, s.blockRows);
        EXPECT_EQ(L.totalRows(), 2 * s.blockRows);
    }
}

// The switches by which the two variants' operations differ: B calls to tables 1-16 only,
// starts from R alone and gives automatic byes; neither keeps its routes in `Verl`.
TEST(EngineTop24Build, RuleSwitchesOfBothVariants) {
    struct Case {
        const SystemLayout& (*layout)();
        int scheduleMax;
        bool autoByes;
        const char* startLetters;
    };
    const Case cases[] = {{top24aSystem, 24, false, "RSF"}, {top24bSystem, 16, true, "R"}};
    for (const auto& c : cases) {
        const Rules& r = c.layout().rules;
        SCOPED_TRACE(c.startLetters);
        EXPECT_EQ(r.winningGames, 3);
        EXPECT_TRUE(r.callRequired);
        EXPECT_EQ(r.scheduleMax, c.scheduleMax);
        EXPECT_TRUE(r.takeBackKeepsPlan);
        EXPECT_FALSE(r.clearR1OnResult);
        EXPECT_EQ(r.autoByesFirstRound, c.autoByes);
        EXPECT_EQ(r.autoByesAfterResult, c.autoByes);
        EXPECT_EQ(r.startLetters, c.startLetters);
        EXPECT_EQ(r.moves, MoveScope::WithinPartition);
        EXPECT_FALSE(r.verlHoldsRoutes);
        EXPECT_EQ(r.lastRowSkpOverride, 0);
    }
}

}  // namespace
