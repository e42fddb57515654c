/*
 * Reads a group's standings table into PlacedPlayer values and cuts out the places a quota takes.
 * readStandingsTable finds and loads the table, lets placeOrder choose and sort the live records,
 * and copies them through placedPlayer. quotaOf turns a signed number into a skip and a count,
 * which takenByQuota then applies to such a list.
 */
#include "groupstage/standings_reader.h"

#include <algorithm>
#include <limits>

#include "groupstage/standings.h"
#include "groupstage/standings_fields.h"
#include "store/dbf_table.h"

namespace groupstage {

namespace {

// Only the won side is padded: 12 and 3 give "12:3", 4 and 10 give " 4:10".
QString pairText(long long won, long long lost) {
    return QString::number(won).rightJustified(2, u' ') + u':' + QString::number(lost);
}

PlacedPlayer placedPlayer(const store::Table& t, int r) {
    using namespace standings_fields;
    // Looks for the field before reading it, because an older table may lack it; the fields read
    // without this helper must exist.
    const auto optional = [&](const char* f) { return t.hasField(f) ? t.text(r, f) : QString(); };
    PlacedPlayer p;
    p.platz = t.text(r, kPlatz);
    p.gruppe = optional(kGruppe);
    p.nr = t.intOr0(r, kNrA);
    p.name = t.text(r, kNameA);
    p.club = t.text(r, kVereinA);
    p.district = t.text(r, kBezirkA);
    p.punktA = t.intOr0(r, kPunktA);
    p.punktB = t.intOr0(r, kPunktB);
    p.satzA = t.intOr0(r, kSatzA);
    p.satzB = t.intOr0(r, kSatzB);
    p.satzDiff = t.intOr0(r, kSatzDiff);
    p.internalNr = optional(kInternrA);
    p.ageGroup = optional(kAkGroupA);
    p.player = optional(kPlayerA);
    p.birthYear = optional(kGebJahrA);
    return p;
}

}  // namespace

QString PlacedPlayer::punkte() const {
    return pairText(punktA, punktB);
}

QString PlacedPlayer::saetze() const {
    return pairText(satzA, satzB);
}

QString PlacedPlayer::sDif() const {
    return QString::number(satzDiff).rightJustified(3, u' ');
}

std::optional<std::vector<PlacedPlayer>> readStandingsTable(const store::WorkFolder& work,
                                                            const QString& group) {
    const QString path = work.find(store::WorkFolder::tableFileName(standingsTableName(group)));
    if (path.isEmpty()) return std::nullopt;
    const store::Table t = store::Table::load(path);
    const std::vector<int> rows = placeOrder(t);
    std::vector<PlacedPlayer> places;
    places.reserve(rows.size());
    for (int r : rows) places.push_back(placedPlayer(t, r));
    return places;
}

std::vector<int> placeOrder(const store::Table& t) {
    // The field index is looked up once, as the comparison below reads the field many times. Equal
    // place texts keep their record order.
    const int platz = t.fieldIndex(standings_fields::kPlatz);
    std::vector<int> rows;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r)) rows.push_back(r);
    }
    // " 1" .. "20": the right-aligned text orders as the places do.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return t.text(a, platz) < t.text(b, platz); });
    return rows;
}

Quota quotaOf(int q, bool asManyAsQuota) {
    if (q >= 0) return {0, static_cast<std::size_t>(q)};
    // For q = -3 the skip is 2, so the third place is the first one taken. With asManyAsQuota the
    // count is 2 as well, the third and fourth places; otherwise it has no limit.
    const int skip = -q - 1;
    return {skip, asManyAsQuota ? static_cast<std::size_t>(skip)
                                : std::numeric_limits<std::size_t>::max()};
}

std::vector<PlacedPlayer> takenByQuota(const std::vector<PlacedPlayer>& places, Quota quota) {
    const std::size_t skip = static_cast<std::size_t>(quota.skip);
    // Guards the unsigned subtraction below, which would wrap round if skip were larger than the
    // list.
    if (skip >= places.size()) return {};
    const std::size_t count = std::min(quota.count, places.size() - skip);
    return {places.begin() + std::ptrdiff_t(skip), places.begin() + std::ptrdiff_t(skip + count)};
}

}  // namespace groupstage
