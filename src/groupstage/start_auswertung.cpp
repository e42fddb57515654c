#include "groupstage/start_auswertung.h"

#include "groupstage/standings.h"
#include "platform/messages.h"
#include "store/store_error.h"

namespace groupstage {

bool start_auswertung(const store::WorkFolder& work, const QString& group, int seats,
                      int winningGames) {
    Q_UNUSED(winningGames);
    const QString code = group.trimmed();
    if (code.isEmpty()) return true;
    BallComparison ball;
    try {
        ball = Auswertung_neuB(work, code, seats);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return true;
    }
    if (ball.mBallfehlt && work.tableExists(standingsTableName(code))) {
        platform::messages().tell(
            QString::number(ball.mBall_Anz) +
                QStringLiteral(" -Spieler sind total gleich.\n"
                               "Es müssen deshalb die Bälle für diese Spiele ausgezählt werden."
                               "\n\nDie genaue Satzeingabe fehlt jedoch"),
            QStringLiteral("ACHTUNG:"));
    }
    return true;
}

}  // namespace groupstage
