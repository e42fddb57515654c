#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "knockout/engine/system_layout.h"
#include "store/dbf_table.h"
#include "top48_golden.h"

// The shapes of the hand transcriptions of a bracket layout (its built rows, its matches, the
// places its finals decide, its start slots) and the check of a built row against one.
namespace bracket_golden {

using Row = top48_golden::Row;

// Upper and lower participant (player A and B), the row recording the match, the slot its
// winner goes to and the slot its loser goes to ("" from a final).
struct Match {
    const char* upper;
    const char* lower;
    int matchRow;
    const char* winner;
    const char* loserTo;
};

// A final slot and the place its winner takes; the loser takes the next one.
struct Place {
    const char* finalSlot;
    int winnerPlace;
};

// A group place and where it starts: the row in its partition and the slot that row drives.
struct Seed {
    char group;
    int place;
    int row;
    const char* slot;
};

inline knockout::engine::SlotName slot(const char* name) {
    return *knockout::engine::SlotName::parse(name);
}

inline QString padded(const char* name) {
    return QString::fromLatin1(name).leftJustified(3, u' ');
}

// Every field the builder writes but the partition's own (`RNO`, `D_1`, `D_2`).
inline void expectBuiltRow(const store::Table& t, int row, const Row& g) {
    EXPECT_EQ(t.intOr0(row, "D_3"), g.d3);
    EXPECT_EQ(t.intOr0(row, "Setz_Nr"), g.setz);
    EXPECT_EQ(t.text(row, "FD1"), padded(g.fd1));
    EXPECT_EQ(t.text(row, "FD2"), padded(g.fd2));
    EXPECT_EQ(t.intOr0(row, "Verl"), g.verl);
    EXPECT_EQ(t.intOr0(row, "Skp"), g.skp);
    EXPECT_EQ(t.intOr0(row, "Mal"), g.mal);
    EXPECT_EQ(t.intOr0(row, "Lfd_nr"), g.lfdNr);
    EXPECT_EQ(t.intOr0(row, "G_Nr1"), g.gNr1);
    EXPECT_EQ(t.intOr0(row, "P_Nr"), g.pNr);
    EXPECT_EQ(t.trimmed(row, "Farb1"), QStringLiteral("g+"));
    EXPECT_EQ(t.trimmed(row, "Farb2"), QString::fromLatin1(g.farb2));
    for (const char* f : {"Ergebnis", "T_1", "Z_1", "Spi", "Gew", "R1", "R2", "InterneNr", "Verein",
                          "Bezirk", "Aufruf_am"})
        EXPECT_TRUE(t.isBlank(row, f)) << f;
}

// The draws tile a partition without gaps and with even slot bases, so the builder's rows fall
// on their partition rows and the placement draws' names do not collide.
inline void expectDrawsTileThePartition(const knockout::engine::SystemLayout& L) {
    int next = 1;
    for (const knockout::engine::DrawDef& d : L.draws) {
        EXPECT_EQ(d.firstRow, next) << "D_3 " << d.d3;
        EXPECT_EQ(d.slotBase % 2, 0) << "D_3 " << d.d3;
        next += d.size;
    }
    EXPECT_EQ(next - 1, L.partitionRows);
}

}  // namespace bracket_golden
