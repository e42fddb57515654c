/*
 * Turns a group's standings into display rows and keeps the nominees picked from them. The two
 * lists are tied only by the key, compared trimmed, so nominees stay when another group's
 * standings are shown and the marks are worked out again from them. A nominee's position in the
 * list is his future start number.
 */
#include "followup/nomination.h"

#include <algorithm>

#include "groupstage/standings_reader.h"
#include "platform/outcome.h"

namespace followup {

std::vector<StandingLine> readStandings(const store::WorkFolder& work, const QString& code) {
    const auto places = groupstage::readStandingsTable(work, code.trimmed());
    if (!places) return {};
    std::vector<StandingLine> lines;
    for (const groupstage::PlacedPlayer& p : *places) {
        StandingLine l;
        l.place = QString::number(static_cast<int>(lines.size()) + 1).rightJustified(2, u' ');
        l.name = p.name;
        l.club = p.club;
        l.district = p.district;
        l.nr = QString::number(p.nr).rightJustified(2, u' ');
        // Fixed widths let Nominee::group() cut the code off again: group "A" with place "3" gives
        // "A", four spaces and "3", and a longer code is cut to four characters.
        l.key = p.gruppe.leftJustified(4, u' ').left(4) +
                p.platz.trimmed().rightJustified(2, u' ');
        lines.push_back(l);
    }
    return lines;
}

void Nomination::showStandings(std::vector<StandingLine> lines) {
    standings_ = std::move(lines);
    for (StandingLine& l : standings_) {
        l.marked = std::any_of(nominees_.begin(), nominees_.end(), [&](const Nominee& n) {
            return n.key.trimmed() == l.key.trimmed();
        });
    }
}

std::optional<platform::Message> Nomination::toggle(int standingsRow) {
    if (standingsRow < 0 || standingsRow >= static_cast<int>(standings_.size())) return {};
    StandingLine& l = standings_[standingsRow];
    if (l.marked) {
        l.marked = false;
        removeKey(l.key);
        return {};
    }
    // Checked only after the unmarking branch, so a full group can still give a player up; the
    // 21st nominee is refused before anything changes.
    if (nominees_.size() >= kMaxNominees) {
        return platform::toTell(QStringLiteral("maximale Gruppengröße = 20  überschritten !"));
    }
    nominees_.push_back({l.name, l.club, l.district, l.nr, l.key});
    l.marked = true;
    return {};
}

void Nomination::withdraw(int nomineeRow) {
    if (nomineeRow < 0 || nomineeRow >= static_cast<int>(nominees_.size())) return;
    // A copy, because removeKey erases the nominee that holds this key while the loop below still
    // needs it.
    const QString key = nominees_[nomineeRow].key;
    removeKey(key);
    for (StandingLine& l : standings_) {
        if (l.key.trimmed() == key.trimmed()) l.marked = false;
    }
}

void Nomination::removeKey(const QString& key) {
    const auto it = std::find_if(nominees_.begin(), nominees_.end(), [&](const Nominee& n) {
        return n.key.trimmed() == key.trimmed();
    });
    if (it != nominees_.end()) nominees_.erase(it);
}

// Keys that match no nominee are skipped, so with three nominees and keys for two of them the old
// order stays.
void Nomination::reorder(const std::vector<QString>& keys) {
    std::vector<Nominee> ordered;
    for (const QString& key : keys) {
        const auto it = std::find_if(nominees_.begin(), nominees_.end(), [&](const Nominee& n) {
            return n.key.trimmed() == key.trimmed();
        });
        if (it != nominees_.end()) ordered.push_back(*it);
    }
    // A list that no longer holds every nominee changes nothing.
    if (ordered.size() == nominees_.size()) nominees_ = std::move(ordered);
}

void Nomination::clear() {
    nominees_.clear();
    standings_.clear();
}

}  // namespace followup
