#include "knockout/engine/decided_matches.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <numeric>

#include "knockout/engine/bracket_record.h"
#include "support/temp_folder.h"

namespace {

using knockout::engine::decidedMatches;

// A field of n rows in which every slot is filled: player slot of row p holds number p, the
// winner slot of row p the number 100 + p.
store::Table fullField(const TempFolder& tmp, int n) {
    store::Table t(tmp.file(QStringLiteral("Top48.dbf")),
                   knockout::engine::bracketRecord(knockout::engine::FieldSet::Top48));
    for (int p = 1; p <= n; ++p) {
        const int r = t.appendBlank();
        t.setInteger(r, "Lfd_nr", p);
        t.setText(r, "Spi", QStringLiteral("S%1").arg(p));
        t.setInteger(r, "G_Nr1", 100 + p);
        t.setText(r, "Gew", QStringLiteral("G%1").arg(p));
        t.setText(r, "Ergebnis", QStringLiteral("5,5,5"));
    }
    return t;
}

std::vector<int> rows(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// "A-winner-B" numbers per match of the round.
QString walk(const store::Table& t, int n, int round) {
    QStringList out;
    for (const auto& m : decidedMatches(t, rows(n), round))
        out << QStringLiteral("%1-%2-%3").arg(m.numberA).arg(m.winnerNumber).arg(m.numberB);
    return out.join(u' ');
}

TEST(DecidedMatches, RoundsTakeTheirSlotsFromTheTree) {
    TempFolder tmp;
    struct Case {
        int rows, round;
        const char* matches;
    } cases[] = {
        // A 4-row field: round 1 pairs rows 1/2 and 3/4, round 2 plays the winners of rows 1 and
        // 3 into row 2.
        {4, 1, "1-101-2 3-103-4"},
        {4, 2, "101-102-103"},
        {4, 3, ""},
        {32, 4, "104-108-112 120-124-128"},
        // The final: A in the winner slot of row 8, the winner in row 16, B in row 24.
        {32, 5, "108-116-124"},
        {2, 1, "1-101-2"},
    };
    for (const Case& c : cases) {
        const store::Table t = fullField(tmp, c.rows);
        EXPECT_EQ(walk(t, c.rows, c.round), QString::fromLatin1(c.matches))
            << c.rows << " rows, round " << c.round;
    }
    EXPECT_EQ(decidedMatches(fullField(tmp, 32), rows(32), 1).size(), 16u);
}

TEST(DecidedMatches, MatchesWithoutBothPlayersOrAWinnerSlotGiveNothing) {
    TempFolder tmp;
    struct Case {
        const char* what;
        int row;  // 0-based table row changed
        const char* field;
        const char* value;
        int round;
        const char* matches;
    } cases[] = {
        {"a bye", 1, "Spi", "", 1, "3-103-4"},
        {"a number 0", 2, "Lfd_nr", "0", 1, "1-101-2"},
        {"no winner yet", 0, "Gew", "", 1, "3-103-4"},
        // A called match has a row, without a result.
        {"called to a table", 0, "Gew", "<Tisch: 3", 1, "1-101-2 3-103-4"},
        // The feeding match is called: its slot is no player yet.
        {"player still called", 2, "Gew", "<Tisch: 3", 2, ""},
    };
    for (const Case& c : cases) {
        store::Table t = fullField(tmp, 4);
        if (QLatin1String(c.field) == QLatin1String("Lfd_nr"))
            t.setInteger(c.row, c.field, QByteArray(c.value).toInt());
        else
            t.setText(c.row, c.field, QString::fromLatin1(c.value));
        EXPECT_EQ(walk(t, 4, c.round), QString::fromLatin1(c.matches)) << c.what;
    }
}

}  // namespace
