/*
 * Holds the table lookups and question texts used when group players are put on the start slots of
 * the main draw. It changes no table: callers compare a slot with sameSeed() and can put one of
 * the two questions before they overwrite or blank it.
 */
#include "knockout/top24b/top24b_seeding.h"

#include "knockout/engine/top24b_layout.h"

namespace knockout::top24b {

namespace {

QString occupiedBy(const store::Table& bracket, int row) {
    return QStringLiteral("   belegt mit:     ") + bracket.trimmed(row, "Spi").trimmed() + u' ' +
           bracket.text(row, "Verein");
}

}  // namespace

std::array<engine::SlotName, 4> letterSlots(int k) {
    std::array<engine::SlotName, 4> out{};
    const char letter = char('A' + k - 1);
    // The place in the group picks the array index, whatever the order of the starts: for k = 3
    // the letter is 'C', and its groupPlace 2 fills out[1].
    for (const engine::StartDef& s : engine::top24bSystem().starts)
        if (s.group == letter) out[std::size_t(s.groupPlace - 1)] = s.slot;
    return out;
}

bool sameSeed(const store::Table& b, int row, const store::Table& standings, int source,
              const engine::PlayerData& player) {
    // The number is compared within the bracket row itself; the standings supply just the name,
    // while club and district come from player.
    return b.intOr0(row, "Lfd_nr") == b.intOr0(row, "RNO") &&
           b.text(row, "Spi").left(20).trimmed() == standings.text(source, "name_a").trimmed() &&
           b.trimmed(row, "Verein").trimmed() == player.club &&
           b.trimmed(row, "Bezirk").trimmed() == player.district;
}

engine::Question replaceSeedQuestion(const store::Table& bracket, int row,
                                     const engine::PlayerData& player, int k) {
    const QString tail = k == 1 ? u' ' + player.club + QStringLiteral("  ?? ")
                                : QStringLiteral(", ") + player.club + QStringLiteral(" ?? ");
    return {occupiedBy(bracket, row) + QStringLiteral("\n\nAUSTAUSCHEN:  ") + player.name + tail,
            QString(), false};
}

engine::Question blankSeedQuestion(const store::Table& bracket, int row) {
    return {occupiedBy(bracket, row) +
                QStringLiteral("\n\nfehlender Teiln. deshalb 'LEERFELD'  erzeugen  ?? "),
            QString(), false};
}

}  // namespace knockout::top24b
