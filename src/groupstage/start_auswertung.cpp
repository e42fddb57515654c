#include "groupstage/start_auswertung.h"

#include "groupstage/standings.h"
#include "platform/outcome.h"
#include "store/store_error.h"

namespace groupstage {

GroupEvaluation start_auswertung(const store::WorkFolder& work, const QString& group, int seats,
                                 int winningGames) {
    Q_UNUSED(winningGames);
    GroupEvaluation done;
    const QString code = group.trimmed();
    if (code.isEmpty()) return done;
    BallComparison ball;
    try {
        ball = Auswertung_neuB(work, code, seats);
    } catch (const store::StoreError& e) {
        done.messages.push_back(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
        return done;
    }
    done.written = true;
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

}  // namespace groupstage
