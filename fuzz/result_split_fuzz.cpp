// Feeds arbitrary text to the splitting of a knock-out result as the upload's collectors split
// it: the stored result (from the winner's side) into player A's view, the game scores and the
// totals of the export row.
//
// Input: byte 0 bit 0 set means that player B won the match; the rest is the stored result,
// as UTF-8.
//
// What must hold for any text: at most seven games are split; a row with fewer than two commas
// is no result (not uploaded); totals, where there are any, count the games split and give the
// match point to the side with more games. For a text of games as the result dialogs write
// them, every game reads back from its four characters and the text from the other side turns
// back into itself.
//
// The seeds in fuzz/seeds/result_split/ are stored results as the tests use them: deuce games,
// a match B won, two games only, a trailing comma, letters, a blank before a game, more than
// seven games.

#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>

#include "knockout/engine/score.h"
#include "upload/knockout_collector.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// A game as the result dialogs write it: blank, or an optional minus sign and the loser's
// points, which stay below 98 (from 98 on the winner's points need three characters, which a
// game's field cannot hold).
bool dialogGame(const QString& entry) {
    static const QRegularExpression game(
        QRegularExpression::anchoredPattern(QStringLiteral(" *(-? *([0-9]{1,2}))? *")));
    const QRegularExpressionMatch m = game.match(entry);
    return m.hasMatch() && m.captured(2).toInt() <= 97;
}

// A game's four characters: A's points in the first two, B's in the last two.
void checkGameField(const QString& field) {
    require(field.size() == 4);
    bool okA = false, okB = false;
    const int a = field.left(2).trimmed().toInt(&okA);
    const int b = field.mid(2).trimmed().toInt(&okB);
    require(okA || field.left(2).trimmed().isEmpty());
    require(okB || field.mid(2).trimmed().isEmpty());
    // One side has the winner's points of the other's.
    require(a == knockout::engine::score::winnerPoints(b) ||
            b == knockout::engine::score::winnerPoints(a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool bWon = data[0] & 1;
    const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                             static_cast<qsizetype>(size - 1));

    upload::UploadRow row;
    row.ok = 3;
    upload::applyResult(row, stored, bWon);
    const QString s = stored.trimmed();

    if (s.isEmpty()) {
        require(row.saetze == 0 && row.ok == 3);
        return 0;
    }
    if (s.count(u',') < 2) {
        require(row.saetze == 0 && row.ok == 0);
        return 0;
    }
    int games = 0;
    for (const QString& g : row.satz) games += g.isEmpty() ? 0 : 1;
    require(games <= 7);
    if (row.saetze != 0) {
        require(row.satzA + row.satzB == games);
        require(row.saetze == 10 * row.satzA + row.satzB);
        require(row.punktA + row.punktB == 1);
        require((row.punktB == 1) == (row.satzB > row.satzA));
    }

    bool fromDialogs = true;
    for (const QString& entry : s.split(u',')) fromDialogs = fromDialogs && dialogGame(entry);
    if (fromDialogs) {
        for (const QString& g : row.satz) {
            if (!g.isEmpty()) checkGameField(g);
        }
        // Seen from the other side, the text turns back into itself.
        const QString other = knockout::engine::score::flipSigns(row.ergebnis);
        require(knockout::engine::score::flipSigns(other) == QString(row.ergebnis).remove(u' '));
    }
    return 0;
}
