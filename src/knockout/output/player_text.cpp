#include "knockout/output/player_text.h"

namespace knockout::output {

QString suchEinz(const store::Table* players, int number, PlayerForm form,
                 const QString& storedText) {
    if (!players || number < 1) return storedText;
    for (int row = 0; row < players->recordCount(); ++row) {
        if (players->isDeleted(row) || players->intOr0(row, "LfdNr") != number) continue;
        QString text = players->text(row, "Name_a").trimmed();
        if (form == PlayerForm::Plain) return text;
        const QString club = players->text(row, "Verein_a").trimmed();
        const QString district = players->text(row, "Bezirk_a").trimmed();
        if (!club.isEmpty()) text += u',' + club;
        if (!district.isEmpty()) text += QStringLiteral(" (") + district + u')';
        return text;
    }
    return storedText;
}

}  // namespace knockout::output
