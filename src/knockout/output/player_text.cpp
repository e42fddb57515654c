/*
 * Builds a player's display text from his list row, or hands back the text the caller got from the
 * bracket.
 */
#include "knockout/output/player_text.h"

#include "knockout/engine/player_list.h"

namespace knockout::output {

QString suchEinz(const store::Table* players, int number, PlayerForm form,
                 const QString& storedText) {
    // A number below 1 finds no row: a freed row is nobody.
    const int row = players ? engine::TopPlayerList::rowOf(*players, number) : -1;
    // Returned untrimmed, unlike the list's fields below.
    if (row < 0) return storedText;
    QString text = players->text(row, "Name_a").trimmed();
    if (form == PlayerForm::Plain) return text;
    const QString club = players->text(row, "Verein_a").trimmed();
    const QString district = players->text(row, "Bezirk_a").trimmed();
    // Name "N", club "C", district "D" give "N,C (D)"; without a club "N (D)".
    if (!club.isEmpty()) text += u',' + club;
    if (!district.isEmpty()) text += QStringLiteral(" (") + district + u')';
    return text;
}

}  // namespace knockout::output
