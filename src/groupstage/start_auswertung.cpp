/*
 * Evaluates one group and turns the outcome into a GroupEvaluation. Both overloads hand
 * evaluateWith a function that calls Auswertung_neuB, one with the group code alone, the other
 * also with a table built from bytes the caller already holds. evaluateWith trims the code, runs
 * the function and collects the messages without showing them.
 */
#include "groupstage/start_auswertung.h"

#include <functional>

#include "groupstage/standings.h"
#include "platform/outcome.h"
#include "shell/group_files.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace groupstage {
namespace {

GroupEvaluation evaluateWith(const store::WorkFolder& work, const QString& group,
                             const std::function<BallComparison(const QString& code)>& run) {
    GroupEvaluation done;
    const QString code = group.trimmed();
    // A code of blanks only ends here too, with written false and no message.
    if (code.isEmpty()) return done;
    BallComparison ball;
    try {
        // A StoreError becomes a message and leaves written false; any other exception passes on
        // to the caller.
        ball = run(code);
    } catch (const store::StoreError& e) {
        done.messages.push_back(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
        return done;
    }
    done.written = true;
    // This warning comes on top of a written table, so written stays true beside it.
    if (ball.mBallfehlt && work.tableExists(standingsTableName(code))) {
        done.messages.push_back(platform::toTell(
            QString::number(ball.mBall_Anz) +
                QStringLiteral(" -Spieler sind total gleich.\n"
                               "Es müssen deshalb die Bälle für diese Spiele ausgezählt werden."
                               "\n\nDie genaue Satzeingabe fehlt jedoch"),
            QStringLiteral("ACHTUNG:")));
    }
    return done;
}

}  // namespace

GroupEvaluation start_auswertung(const store::WorkFolder& work, const QString& group, int seats,
                                 int winningGames) {
    Q_UNUSED(winningGames);
    return evaluateWith(work, group,
                        [&](const QString& code) { return Auswertung_neuB(work, code, seats); });
}

GroupEvaluation start_auswertung(const store::WorkFolder& work, const QString& group, int seats,
                                 int winningGames, const QString& gamesPath,
                                 const QByteArray& gamesBytes) {
    Q_UNUSED(winningGames);
    // The function runs inside evaluateWith's try block, so a StoreError from the name check or
    // from decoding the bytes also ends as a message.
    return evaluateWith(work, group, [&](const QString& code) {
        // A code that may not name a file is refused as when the table is read by its name.
        shell::groupTableName(code);
        return Auswertung_neuB(work, code, seats, store::Table::fromBytes(gamesPath, gamesBytes));
    });
}

}  // namespace groupstage
