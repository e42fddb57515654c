/*
 * Writes the bracket and player tables of a Top48 folder by hand, without the bracket engine, and
 * checks the rows or the notice that Top48Collector makes of them. Writing the fields directly
 * allows states that are awkward to reach by play, such as a called match without a result. Two
 * consecutive bracket rows form a match, A above B, and the winner and result stand in A's row.
 * Tests fill the tables through the fixture's helpers and then call collect, which saves both
 * because the collector is given only the folder.
 */
#include "upload/top48_collector.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "knockout/engine/bracket_record.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/top48_work_tables.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"
#include "upload/upload_xml.h"

namespace {

class Top48Upload : public ::testing::Test {
  protected:
    Top48Upload()
        : bracket(tmp.folder().tablePath(QStringLiteral("Top48")),
                  knockout::engine::bracketRecord(knockout::engine::FieldSet::Top48)),
          players(tmp.folder().tablePath(QStringLiteral("Top48Spieler")),
                  knockout::engine::playerListRecord()) {}

    // A field's n rows: first-round players by number, empty winner slots.
    int field(const char* sex, const char* half, int d3, std::vector<int> numbers) {
        // The index of the field's first row is returned so that a test can address its matches:
        // match k, counted from 0, starts at first + 2 * k.
        const int first = bracket.recordCount();
        for (int nr : numbers) {
            const int r = bracket.appendBlank();
            bracket.setText(r, "D_1", QString::fromLatin1(sex));
            bracket.setText(r, "D_2", QString::fromLatin1(half));
            bracket.setInteger(r, "D_3", d3);
            bracket.setInteger(r, "Lfd_nr", nr);
            // Number 0 leaves the name blank, which makes an empty slot.
            if (nr) bracket.setText(r, "Spi", QStringLiteral("Spieler %1").arg(nr));
        }
        return first;
    }
    // The row must be the upper one of a pair. The result is stored from the winner's view, so for
    // a win by B the collector has to turn the signs.
    void decide(int row, int winner, const char* result) {
        bracket.setInteger(row, "G_Nr1", winner);
        bracket.setText(row, "Gew", QStringLiteral("Spieler %1").arg(winner));
        bracket.setText(row, "Ergebnis", QString::fromLatin1(result));
    }
    void player(int nr, const char* id, const char* ageGroup) {
        const int r = players.appendBlank();
        players.setInteger(r, "LfdNr", nr);
        players.setText(r, "Name_a", QStringLiteral("Spieler %1").arg(nr));
        players.setText(r, "Player_a", QString::fromLatin1(id));
        players.setText(r, "InterNr_a", QStringLiteral("N%1").arg(nr));
        players.setText(r, "Ak_Group_a", QString::fromLatin1(ageGroup));
    }
    upload::CollectorRun collect() {
        bracket.save();
        players.save();
        return upload::Top48Collector().collect(tmp.folder());
    }

    // Declared before the tables because their paths come from it, and so also destroyed after
    // them.
    TempFolder tmp;
    store::Table bracket;
    store::Table players;
};

TEST_F(Top48Upload, DecidedMatchesBecomeRowsFromAsView) {
    // Player 6 has no id and player 4 is in another age group, so the pairs 3-4 and 5-6 each have
    // a reason to be kept out.
    for (int nr = 1; nr <= 8; ++nr) player(nr, nr == 6 ? "" : "P", nr == 4 ? "Damen" : "Herren");
    // Women's places 3/4 first in the table: the walk still takes the men first.
    const int women = field("D", "ob", 7, {1, 2});
    // B wins three games to none, so the games value is 0 * 10 + 3 and prints as 3, with points
    // 0:1.
    decide(women, 2, "5,5,5");
    const int eight = field("H", "ob", 1, {1, 2, 3, 4, 5, 6, 7, 8});
    // Player 2 is B, so A's view is 5:11, 11:8, 9:11, 7:11. That gives 13 for the games, 0:1 for
    // the points and " 511/11 8" for the first two.
    decide(eight, 2, "5,-8,9,7");   // B won
    decide(eight + 2, 3, "5,7,9");  // different age groups: 8
    decide(eight + 4, 5, "");       // 5 against 6 without id: 0
    bracket.setText(eight + 4, "Gew", QStringLiteral("<Tisch: 4"));
    // Two games give no totals and ok is 0, yet the match keeps number 2. The pairs 3-4 and 5-6
    // get number 0 instead, as their players rule them out.
    decide(eight + 6, 7, "5,7");  // two games only
    const int lower = field("H", "un", 7, {1, 2});
    // Such a match still becomes a row: ok 3 and number 3, with zero totals and blank games.
    bracket.setText(lower, "Gew", QStringLiteral("<Tisch: 9"));  // called, not decided

    const upload::CollectorRun run = collect();
    EXPECT_TRUE(run.messages.empty());
    QStringList got;
    for (const upload::UploadRow& r : run.rows) {
        got << QStringLiteral("%1|r%2|ok%3|nr%4|%5|%6:%7|%8")
                   .arg(QString::fromUtf8(upload::groupText(r)))
                   .arg(r.runde)
                   .arg(r.ok)
                   .arg(r.spiel)
                   .arg(r.saetze)
                   .arg(r.punktA)
                   .arg(r.punktB)
                   .arg(r.satz[0] + u'/' + r.satz[1]);
    }
    EXPECT_EQ(got.join(u'\n').toStdString(),
              QStringList({
                              QStringLiteral("H 8er 1-24|r1|ok3|nr1|13|0:1| 511/11 8"),
                              QStringLiteral("H 8er 1-24|r1|ok8|nr0|30|1:0|11 5/11 7"),
                              QStringLiteral("H 8er 1-24|r1|ok0|nr0|0|0:0|/"),
                              QStringLiteral("H 8er 1-24|r1|ok0|nr2|0|0:0|/"),
                              QStringLiteral("H Pl.27/28|r1|ok3|nr3|0|0:0|/"),
                              QStringLiteral("D Pl. 3/4|r1|ok3|nr4|3|0:1| 511/ 511"),
                          })
                  .join(u'\n')
                  .toStdString());
}

// collect saves both tables without any records, so the collector finds the files but no matches
// in them, and answers with its notice instead of rows.
TEST_F(Top48Upload, EmptyBracketGivesTheNotice) {
    const upload::CollectorRun run = collect();
    EXPECT_TRUE(run.rows.empty());
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, QStringLiteral("Im KO-Teil noch keine Spiele vorhanden !"));
}

}  // namespace
