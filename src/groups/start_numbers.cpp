#include "groups/start_numbers.h"

#include <QMap>
#include <algorithm>

#include "store/index_tag.h"

namespace groups {
namespace {

using platform::Message;

struct Club {
    QString key;  // empty: one member without a club
    int count = 0;
};

Message tooManyOfOneClub() {
    Message m;
    m.kind = Message::Kind::Timed;
    m.text = QStringLiteral("Nicht möglich !\n\nZu viele vom selben Verein !    Bitte abbrechen !");
    m.timeoutMs = 2000;
    return m;
}

Message noFreeNumber() {
    Message m;
    m.text = QStringLiteral("?-?");
    return m;
}

Message optimisationFailed(const QString& supportEmail) {
    Message m;
    m.text = QStringLiteral(
                 "Fehler beim optimieren der SpielerNr.\nBitte E-Mail an: %1\n"
                 "mit Versuchsdaten des Fehlers. DANKE")
                 .arg(supportEmail);
    m.title = QStringLiteral("ACHTUNG: Optimierung abgebrochen !");
    return m;
}

// The club list: each club once with its number of members, largest first. Clubs of equal
// size stay in ascending order of their keys, the members without a club last.
std::vector<Club> clubList(const QStringList& keys) {
    std::vector<Club> clubs;
    QMap<QString, int> counts;
    for (const QString& k : keys) {
        if (!k.isEmpty()) ++counts[k];
    }
    QStringList named = counts.keys();
    const QCollator& coll = store::germanCollator();
    std::stable_sort(named.begin(), named.end(),
                     [&](const QString& a, const QString& b) { return coll.compare(a, b) < 0; });
    for (const QString& k : named) clubs.push_back({k, counts.value(k)});
    for (const QString& k : keys) {
        if (k.isEmpty()) clubs.push_back({QString(), 1});
    }
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const Club& a, const Club& b) { return a.count > b.count; });
    return clubs;
}

// Places the clubs on start numbers and puts the clubs of the first two members back where
// they stood.
class Placement {
  public:
    Placement(std::vector<Club> clubs, int n) : clubs_(std::move(clubs)), n_(n), at_(n + 1, -1) {}

    // False when a one-member club found no number: the proposal is then void.
    bool place(std::vector<Message>& messages, const QString& supportEmail);
    void restoreSeed(int p, const QString& seedKey);
    // The club placed on number r, or -1.
    int clubAt(int r) const { return at_[r]; }
    const Club& club(int c) const { return clubs_[c]; }

  private:
    bool isFree(int r) const { return r >= 1 && r <= n_ && at_[r] < 0; }
    int count(int r) const { return at_[r] < 0 ? 0 : clubs_[at_[r]].count; }
    int lowestFree() const {
        for (int r = 1; r <= n_; ++r) {
            if (isFree(r)) return r;
        }
        return 0;
    }
    // The fall-backs of an upper turn: number 1, number n, the lowest free number.
    int fallback() const {
        if (isFree(1)) return 1;
        if (isFree(n_)) return n_;
        return lowestFree();
    }
    void placeClub(int c, std::vector<Message>& messages);
    int firstNumberOf(const QString& key) const {
        for (int r = 1; r <= n_; ++r) {
            if (at_[r] >= 0 && clubs_[at_[r]].key == key) return r;
        }
        return 0;
    }

    std::vector<Club> clubs_;
    int n_;
    std::vector<int> at_;  // per start number 1..n the club list row, -1 free
    int m_ = 0, lower_ = 0, upper_ = 0, turn_ = 0, reserved_ = 0;
};

bool Placement::place(std::vector<Message>& messages, const QString& supportEmail) {
    m_ = (n_ + 1) / 2;
    lower_ = m_;
    upper_ = m_ + 1;
    turn_ = m_;
    reserved_ = 0;
    for (int c = 0; c < static_cast<int>(clubs_.size()); ++c) {
        if (clubs_[c].count >= 2) {
            placeClub(c, messages);
            continue;
        }
        // A number that was filled meanwhile is no longer reserved.
        if (reserved_ && !isFree(reserved_)) reserved_ = 0;
        int r = reserved_;
        reserved_ = 0;
        if (!r) r = lowestFree();
        if (!r) {
            messages.push_back(optimisationFailed(supportEmail));
            return false;
        }
        at_[r] = c;
    }
    return true;
}

// The members of a club alternate below and above the middle pair, so that pairs of them
// stand on numbers r and S+1-r, which meet in the first round.
void Placement::placeClub(int c, std::vector<Message>& messages) {
    const int count = clubs_[c].count;
    const bool first = c == 0;
    if (first && count == 4 && n_ > 6) {
        --lower_;
        turn_ = lower_;
        --upper_;
    }
    if (!first && count % 2 == 1 && clubs_[c - 1].count % 2 == 1) {
        if (n_ > 8 && c < 5) {
            --lower_;
            if (upper_ < n_) ++upper_;
        }
        turn_ = 0;
    }
    for (int k = 0; k < count; ++k) {
        if (lower_ == turn_) {
            if (lower_ == 0) {
                messages.push_back(tooManyOfOneClub());
                break;
            }
            // The fall-backs below may have filled numbers of the lower half; a number is
            // never given twice, so the front moves on to the next free one.
            int r = lower_;
            while (r > 0 && !isFree(r)) --r;
            if (r > 0) {
                at_[r] = c;
                lower_ = r - 1;
            } else if (const int f = fallback()) {
                at_[f] = c;
            } else {
                messages.push_back(noFreeNumber());
            }
            continue;
        }
        if (count == 2 && k == 1 && (lower_ + upper_) % 2 == 1 && upper_ < n_) {
            reserved_ = upper_;
            ++upper_;
        }
        int r = 0;
        if (isFree(upper_)) {
            r = upper_;
        } else if (reserved_) {
            if (isFree(reserved_)) r = reserved_;
            reserved_ = 0;
        }
        if (!r) r = fallback();
        if (r)
            at_[r] = c;
        else
            messages.push_back(noFreeNumber());
        if (upper_ < n_) ++upper_;
        if (lower_ > 0) turn_ = lower_;
    }
    if (lower_ > 0) turn_ = (first && count == 4) ? 0 : lower_;
}

void Placement::restoreSeed(int p, const QString& seedKey) {
    if (n_ <= 1 || p > n_ || seedKey.isEmpty()) return;
    const int q = 2 * m_ + 1 - p;  // meets p in the first round
    const int atP = at_[p];
    if (atP >= 0 && clubs_[atP].key == seedKey) return;
    const int firstA = firstNumberOf(seedKey);
    if (!firstA) return;
    const int clubA = at_[firstA];
    const int cN = count(p);
    const int cA = clubs_[clubA].count;
    if (cN == cA) {
        // Clubs of equal size change places; a member without a club is a club of its own, so
        // only its one number takes part.
        for (int r = 1; r <= n_; ++r) {
            if (at_[r] == clubA)
                at_[r] = atP;
            else if (at_[r] == atP)
                at_[r] = clubA;
        }
        return;
    }
    if (cN == 1 && cA == 2) {
        if (q > n_) return;
        if (p == 2 && at_[1] == clubA) return;
        if (count(q) != 1) return;
        const int secondA = [&] {
            for (int r = firstA + 1; r <= n_; ++r) {
                if (at_[r] == clubA) return r;
            }
            return 0;
        }();
        if (!secondA) return;
        at_[firstA] = atP;
        at_[secondA] = at_[q];
        at_[p] = clubA;
        at_[q] = clubA;
    }
}

}  // namespace

QString clubKey(const QString& club) {
    QString key = club.toUpper().left(14);
    while (key.endsWith(u' ')) key.chop(1);
    return key;
}

StartNumberProposal lfdnr_autom(const QStringList& clubs, const QString& supportEmail) {
    StartNumberProposal proposal;
    const int n = static_cast<int>(clubs.size());
    QStringList keys;
    for (const QString& c : clubs) keys << clubKey(c);
    if (n == 0 ||
        std::all_of(keys.begin(), keys.end(), [](const QString& k) { return k.isEmpty(); }))
        return proposal;

    Placement placement(clubList(keys), n);
    if (!placement.place(proposal.messages, supportEmail)) return proposal;
    placement.restoreSeed(1, keys[0]);
    if (n >= 2) placement.restoreSeed(2, keys[1]);

    // Within a club the members keep their list order; members without a club likewise.
    std::vector<bool> taken(n, false);
    proposal.order.assign(n, -1);
    for (int r = 1; r <= n; ++r) {
        const int c = placement.clubAt(r);
        if (c < 0) continue;
        const QString& key = placement.club(c).key;
        for (int i = 0; i < n; ++i) {
            if (!taken[i] && keys[i] == key) {
                taken[i] = true;
                proposal.order[r - 1] = i;
                break;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!taken[i]) proposal.unplaced.push_back(i);
    }
    proposal.changed = true;
    return proposal;
}

}  // namespace groups
