/*
 * Checks how the tables for draws with a main and a consolation half are built, field by field,
 * against rows transcribed by hand in a separate header. The tests either loop over one shared
 * list of systems or pick from it by position, so the order of that list matters. A table is made
 * in two ways: firstDisciplineTable returns a new one holding a single discipline, while
 * ko_feld_neu2 appends a discipline to an open table. Either way a discipline is one block of two
 * equal halves, main half first, and the row arithmetic of the tests rests on that.
 */
#include <gtest/gtest.h>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/engine/top48_layout.h"
#include "main_consolation_systems.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using namespace knockout::engine;
namespace golden = main_consolation_golden;

namespace {

using golden::kSystems;
using golden::SystemCase;

// The index times the rows of a half gives the zero-based row where that half begins.
struct HalfCase {
    const char* d1;
    int index;  // 0 main, 1 consolation
};
constexpr HalfCase kHalves[] = {{"H", 0}, {"D", 1}};

// Needed where a field is read with text() rather than trimmed(): the blanks that fill the field
// are then part of the comparison, so a two-character entry is expected with one blank after it.
QString padded(const char* s) {
    return QString::fromLatin1(s).leftJustified(3, u' ');
}

// Joins the raw fields in record order, so comparing two results notices a change in any field,
// including those no test names.
QByteArray rowBytes(const store::Table& t, int row) {
    QByteArray out;
    for (int f = 0; f < t.fieldCount(); ++f) out += t.raw(row, f);
    return out;
}

// The header length is checked twice, on the table in memory and in the bytes it saves, and the
// record layout is then compared after loading the file again.
TEST(EngineMainConsolationBuild, HeaderIs1224AndTheFileHasTheBracketRecord) {
    const store::Layout& record =
        knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation);
    for (const auto& sys : kSystems) {
        SCOPED_TRACE(sys.name);
        const TempFolder tmp;
        auto t = firstDisciplineTable(tmp.file(QLatin1String(sys.file)), sys.layout(), 1,
                                      QStringLiteral("Jungen U11"), QStringLiteral("J11"));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->headerSize(), 1224);
        t->save();
        const QByteArray bytes = readFile(t->path());
        ASSERT_GE(bytes.size(), 12);
        // A dBASE header keeps its own length in bytes 8 and 9, low byte first: 200 + 4 * 256 =
        // 1224. Without the casts a signed char would turn the 200 negative and spoil the sum.
        const int header =
            static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
        EXPECT_EQ(header, 1224);
        const store::Table back = store::Table::load(t->path());
        EXPECT_EQ(back.recordCount(), 2 * sys.halfRows);
        // Stops the test here on a different field count, as the loop below indexes both layouts
        // together.
        ASSERT_EQ(back.layout().size(), record.size());
        for (std::size_t i = 0; i < record.size(); ++i) {
            EXPECT_EQ(back.layout()[i].name.toUpper(), record[i].name.toUpper());
            EXPECT_EQ(back.layout()[i].type, record[i].type);
            EXPECT_EQ(back.layout()[i].width, record[i].width);
        }
    }
}

// Every row of both halves of one discipline against the hand transcription.
TEST(EngineMainConsolationBuild, RowsMatchTheTranscribedHalves) {
    for (const auto& sys : kSystems) {
        const TempFolder tmp;
        const auto t = firstDisciplineTable(tmp.file(QLatin1String(sys.file)), sys.layout(), 7,
                                            QStringLiteral("Mädchen U13"), QStringLiteral("M13"));
        ASSERT_TRUE(t);
        ASSERT_EQ(t->recordCount(), 2 * sys.halfRows);
        for (const auto& half : kHalves) {
            for (const auto& g : sys.half) {
                // Positions in the transcription count from 1 within a half. With 16 rows per
                // half, position 8 of the consolation half is row 1 * 16 + 8 - 1 = 23, which is
                // record 24.
                const int row = half.index * sys.halfRows + g.pos - 1;
                SCOPED_TRACE(testing::Message() << sys.name << " record " << row + 1);
                // The numbering runs on through the consolation half instead of starting again at
                // 1 there.
                EXPECT_EQ(t->intOr0(row, "RNO"), row + 1);
                EXPECT_EQ(t->intOr0(row, "D_0"), 7);
                EXPECT_EQ(t->text(row, "D_1"), QString::fromLatin1(half.d1));
                EXPECT_EQ(t->intOr0(row, "D_3"), g.d3);
                EXPECT_EQ(t->intOr0(row, "Setz_Nr"), g.setz);
                EXPECT_EQ(t->text(row, "FD1"), padded(g.fd1));
                EXPECT_EQ(t->text(row, "FD2"), padded(g.fd2));
                EXPECT_EQ(t->intOr0(row, "Verl"), 0);
                EXPECT_EQ(t->intOr0(row, "Skp"), g.skp);
                EXPECT_EQ(t->intOr0(row, "Mal"), g.mal);
                EXPECT_EQ(t->intOr0(row, "Lfd_nr"), g.lfdNr);
                EXPECT_EQ(t->intOr0(row, "G_Nr1"), 0);
                EXPECT_EQ(t->intOr0(row, "P_Nr"), g.pNr);
                EXPECT_EQ(t->trimmed(row, "Farb1"), QStringLiteral("g+"));
                EXPECT_EQ(t->trimmed(row, "Farb2"), QString::fromLatin1(g.farb2));
                EXPECT_EQ(t->trimmed(row, "Bemerkung"), QStringLiteral("Mädchen U13"));
                EXPECT_EQ(t->trimmed(row, "Ak"), QStringLiteral("M13"));
                // The fields a new draw leaves unfilled in both halves. The field name is streamed
                // because the trace names only the record.
                for (const char* f : {"Ergebnis", "T_1", "Z_1", "Spi", "Gew", "Satz_5", "R1", "R2",
                                      "InterneNr", "Verein", "Bezirk", "Aufruf_am"})
                    EXPECT_TRUE(t->isBlank(row, f)) << f;
            }
        }
    }
}

// The eight-player table keeps -4 as `Skp` of its draw's last row in both halves; the sixteen-
// player draw's last row keeps the rule's +16.
TEST(EngineMainConsolationBuild, OnlyTheEightPlayerDrawsLastRowHasSkpMinus4) {
    // lastRow is the last row of the draw itself, not of the half: the eight-player draw ends at
    // position 8, and further rows follow it.
    struct Case {
        const SystemCase& sys;
        int lastRow, skp;
    };
    const Case cases[] = {{kSystems[0], 16, 16}, {kSystems[1], 8, -4}};
    for (const auto& c : cases) {
        const TempFolder tmp;
        const auto t = firstDisciplineTable(tmp.file(QLatin1String(c.sys.file)), c.sys.layout(), 1,
                                            QStringLiteral("x"), QStringLiteral("x"));
        ASSERT_TRUE(t);
        // Each half has its own copy of that row; for the eight-player table these are records 8
        // and 24.
        for (int offset : {0, c.sys.halfRows})
            EXPECT_EQ(t->intOr0(offset + c.lastRow - 1, "Skp"), c.skp)
                << c.sys.name << " record " << offset + c.lastRow;
    }
}

// A second discipline follows the first with its own number, name and code and `RNO` from 1;
// apart from those its rows are the first one's, and the first one's rows stay as they were.
TEST(EngineMainConsolationBuild, DisciplinesLieTogetherWithTheirNumbers) {
    for (const auto& sys : kSystems) {
        SCOPED_TRACE(sys.name);
        const SystemLayout& L = sys.layout();
        const int block = 2 * sys.halfRows;
        const TempFolder tmp;
        store::Table t(tmp.file(QLatin1String(sys.file)), bracketRecord(L.fields));
        ASSERT_TRUE(ko_feld_neu2(t, L, 3, QStringLiteral("Jungen U11"), QStringLiteral("J11")));
        std::vector<QByteArray> first;
        // Taken before the second discipline is added, so that the loop below can prove that
        // appending leaves the earlier block untouched.
        for (int r = 0; r < block; ++r) first.push_back(rowBytes(t, r));
        ASSERT_TRUE(ko_feld_neu2(t, L, 5, QStringLiteral("Mädchen U13"), QStringLiteral("M13")));
        ASSERT_EQ(t.recordCount(), 2 * block);
        for (int r = 0; r < block; ++r) {
            SCOPED_TRACE(testing::Message() << "record " << block + r + 1);
            EXPECT_EQ(rowBytes(t, r), first[r]);
            EXPECT_EQ(t.intOr0(r, "D_0"), 3);
            EXPECT_EQ(t.intOr0(block + r, "D_0"), 5);
            EXPECT_EQ(t.intOr0(block + r, "RNO"), r + 1);
            EXPECT_EQ(t.trimmed(block + r, "Bemerkung"), QStringLiteral("Mädchen U13"));
            EXPECT_EQ(t.trimmed(block + r, "Ak"), QStringLiteral("M13"));
            // D_0, Bemerkung and Ak are left out because they differ by discipline. Lfd_nr and
            // P_Nr are in the list, so player numbers must not run on from one discipline to the
            // next.
            for (const char* f : {"RNO", "D_1", "D_3", "FD1", "FD2", "Verl", "Setz_Nr", "Skp",
                                  "Mal", "Lfd_nr", "P_Nr", "Farb1", "G_Nr1", "Farb2"})
                EXPECT_EQ(t.raw(block + r, f), t.raw(r, f)) << f;
        }
    }
}

// A number already present, one that `D_0` cannot hold, a table without the discipline fields
// or a layout of one block: nothing is written.
TEST(EngineMainConsolationBuild, RefusedDisciplinesWriteNothing) {
    for (const auto& sys : kSystems) {
        SCOPED_TRACE(sys.name);
        const SystemLayout& L = sys.layout();
        const TempFolder tmp;
        store::Table t(tmp.file(QLatin1String(sys.file)), bracketRecord(L.fields));
        ASSERT_TRUE(ko_feld_neu2(t, L, 3, QStringLiteral("Jungen U11"), QStringLiteral("J11")));
        const QByteArray before = t.fileBytes();
        struct Case {
            const SystemLayout& layout;
            int d0;
        };
        // Discipline 3 is already in the table. The last case uses 4, which is free and in range,
        // so only its layout can be the reason for the refusal.
        const Case cases[] = {{L, 3}, {L, 0}, {L, -1}, {L, 100}, {top48System(), 4}};
        for (const auto& c : cases) {
            EXPECT_FALSE(ko_feld_neu2(t, c.layout, c.d0, QStringLiteral("Neu"), QString())) << c.d0;
            // Comparing the whole file image also catches a call that returns false after writing
            // part of a block.
            EXPECT_EQ(t.fileBytes(), before) << c.d0;
        }
        store::Table other(tmp.file(QStringLiteral("Top24_KO.dbf")),
                           bracketRecord(FieldSet::Top24));
        // The number 1 is valid and the table is empty, which leaves the record without discipline
        // fields as the ground for refusal.
        EXPECT_FALSE(ko_feld_neu2(other, L, 1, QStringLiteral("Neu"), QString()));
        EXPECT_EQ(other.recordCount(), 0);
        // The single-discipline builder keeps the same upper limit and reports it by returning no
        // table.
        EXPECT_FALSE(firstDisciplineTable(tmp.file(QStringLiteral("x.dbf")), L, 100,
                                          QStringLiteral("Neu"), QString()));
    }
}

// The halves as the layout tables give them: where each starts in the discipline and the base
// of its player numbers.
TEST(EngineMainConsolationBuild, HalvesOfTheLayouts) {
    // consolationFirst counts rows from 1 and consolationBase is added to a position, so the base
    // is one less: in the eight-player table position 1 of the consolation half starts at row 17
    // and has player number 16 + 1 = 17.
    struct Case {
        const SystemCase& sys;
        const char* table;
        int consolationFirst, consolationBase;
    };
    const Case cases[] = {{kSystems[0], "KO_Hpt_Tro", 49, 48},
                          {kSystems[1], "KO_Hpt8_Tro8", 17, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sys.name);
        const SystemLayout& L = c.sys.layout();
        EXPECT_EQ(L.table, c.table);
        EXPECT_EQ(L.fields, FieldSet::MainConsolation);
        EXPECT_TRUE(L.perDiscipline);
        EXPECT_EQ(L.partitionRows, c.sys.halfRows);
        // Must hold before the two partitions are indexed below.
        ASSERT_EQ(L.partitions.size(), 2u);
        EXPECT_EQ(L.partitions[0].d1, 'H');
        EXPECT_EQ(L.partitions[0].first, 1);
        EXPECT_EQ(L.partitions[0].numberBase, 0);
        EXPECT_EQ(L.partitions[1].d1, 'D');
        EXPECT_EQ(L.partitions[1].first, c.consolationFirst);
        EXPECT_EQ(L.partitions[1].numberBase, c.consolationBase);
        for (const PartitionDef& p : L.partitions) {
            EXPECT_TRUE(p.d2.empty());
            EXPECT_EQ(p.placeOffset, 0);
        }
    }
}

}  // namespace
