/*
 * Builds the rows of a game table for tests, with player data derived from the player number so
 * that a test can predict each text. Every way of adding a game goes through pairing(), which
 * appends a complete row without a result; game() and score() then write a result over it, while
 * open() leaves it as it is. Rows are numbered in the order of the calls, and save() is a separate
 * step for the caller once the table is filled.
 */
#pragma once

#include <QString>

#include "groupstage/game_row.h"
#include "groupstage/game_score.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

// A group's game table built in a test folder, one game at a time, the way result entry leaves
// it. Player i is "Spieler i" of "Verein i".
class FixtureGroup {
  public:
    // The group code serves both as the table's name in the folder and as the value of "gruppe" in
    // its rows.
    FixtureGroup(const TempFolder& tmp, const QString& code,
                 const store::Layout& layout = tables::gameTable())
        : code_(code), table_(tmp.folder().tablePath(code), layout) {}

    const QString& code() const { return code_; }
    store::Table& table() { return table_; }

    // A game with its game scores in the notation ("8,-7,9,5"); returns its row.
    int game(int a, int b, const QString& games, bool to15 = false) {
        const int row = pairing(a, b);
        // The match score is counted from the same games that are written, so the two agree in the
        // row: "8,-7,9,5" stores four games and 3:1. The read fault is not looked at, so the
        // notation passed in has to be valid.
        const auto read =
            groupstage::entry::read(games, groupstage::kGameFields, groupstage::pointSystem(to15));
        groupstage::writeGames(table_, row, read.games);
        groupstage::writeMatchScore(table_, row, groupstage::MatchScore::of(read.games));
        return row;
    }
    // A game entered as a match score only ("3:1" given as 3, 1).
    int score(int a, int b, int gamesA, int gamesB) {
        const int row = pairing(a, b);
        groupstage::writeMatchScore(table_, row, {gamesA, gamesB});
        return row;
    }
    // A game without a result yet.
    int open(int a, int b) { return pairing(a, b); }

    // Marks only rows that exist at the time of the call, on whichever side the player stands, so
    // add the player's games first.
    void lockPlayer(int nr) {
        for (int row = 0; row < table_.recordCount(); ++row) {
            if (table_.intOr0(row, "nr_a") == nr || table_.intOr0(row, "nr_b") == nr) {
                table_.setLogical(row, "sperr", true);
            }
        }
    }

    void save() { table_.save(); }

    static QString name(int nr) { return QStringLiteral("Spieler %1").arg(nr); }
    static QString club(int nr) { return QStringLiteral("Verein %1").arg(nr); }

  private:
    int pairing(int a, int b) {
        const int row = table_.appendBlank();
        // The descriptive texts are written only where the layout has the field, which lets a test
        // pass a narrower layout. The numeric and logical fields below have no such guard and must
        // exist in any layout used.
        const auto set = [&](const char* field, const QString& value) {
            if (table_.hasField(QLatin1String(field))) table_.setText(row, field, value);
        };
        table_.setInteger(row, "runde", 1);
        // Game numbers start at 1 while rows start at 0, so the game in row 0 is number 1.
        table_.setInteger(row, "spiel", row + 1);
        table_.setInteger(row, "nr_a", a);
        table_.setInteger(row, "nr_b", b);
        set("name_a", name(a));
        set("name_b", name(b));
        set("verein_a", club(a));
        set("verein_b", club(b));
        set("bezirk_a", QStringLiteral("BZ%1").arg(a));
        set("bezirk_b", QStringLiteral("BZ%1").arg(b));
        set("internr_a", QStringLiteral("NU%1").arg(a));
        set("internr_b", QStringLiteral("NU%1").arg(b));
        set("ak_group_a", QStringLiteral("Jungen 15"));
        set("ak_group_b", QStringLiteral("Jungen 15"));
        set("player_a", QStringLiteral("P%1").arg(a));
        set("player_b", QStringLiteral("P%1").arg(b));
        set("geb_jahr_a", QString::number(2008 + a));
        set("geb_jahr_b", QString::number(2008 + b));
        set("gruppe", code_);
        // Zeros in the score fields are the state of a game not yet played, and open() returns the
        // row just like this.
        table_.setInteger(row, u"SÄTZE", 0);
        table_.setInteger(row, "satz_a", 0);
        table_.setInteger(row, "satz_b", 0);
        table_.setInteger(row, "punkt_a", 0);
        table_.setInteger(row, "punkt_b", 0);
        table_.setInteger(row, "satz_diff", 0);
        table_.setLogical(row, "sperr", false);
        return row;
    }

    QString code_;
    store::Table table_;
};
