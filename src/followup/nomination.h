#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/messages.h"
#include "store/work_folder.h"

// Choosing the players of a new follow-up group from the standings of preliminary groups: the
// shown standings with their marks and the nominees in the order of their future start
// numbers.
namespace followup {

// A standings row as the standings list shows it.
struct StandingLine {
    QString place;  // running number, two characters right-aligned
    bool marked = false;
    QString name, club, district;
    QString nr;   // start number in the preliminary group, two characters
    QString key;  // group code (four characters) and place (two, right-aligned)
};

// A nominee: whom to place, and the standings row he came from.
struct Nominee {
    QString name, club, district, nr, key;
    // The preliminary group of the key, trimmed.
    QString group() const { return key.left(4).trimmed(); }
};

inline constexpr int kMaxNominees = 20;
// Lab_SetzNr, the start numbers beside the nominees, has room for this many.
inline constexpr int kSetzNrShownUpTo = 16;

// The standings table ENDE_<code> in place order; throws store::StoreError when it cannot be
// read.
std::vector<StandingLine> readStandings(const store::WorkFolder& work, const QString& code);

class Nomination {
  public:
    const std::vector<StandingLine>& standings() const { return standings_; }
    const std::vector<Nominee>& nominees() const { return nominees_; }

    // Shows a group's standings, marking the rows of players already nominated.
    void showStandings(std::vector<StandingLine> lines);
    // A double click on a standings row: nominates an unmarked player, withdraws a marked
    // one. Returns the refusal when the group is full; nothing is changed then.
    std::optional<platform::Message> toggle(int standingsRow);
    // A double click on a nominee: withdraws him and clears his mark when his row is shown.
    void withdraw(int nomineeRow);
    // The nominees in the order of these keys, as the operator dragged them in the list;
    // the start numbers follow it.
    void reorder(const std::vector<QString>& keys);
    // "Clear": no nominees, no standings.
    void clear();

    bool setzNrVisible() const { return nominees_.size() <= kSetzNrShownUpTo; }

  private:
    void removeKey(const QString& key);

    std::vector<StandingLine> standings_;
    std::vector<Nominee> nominees_;
};

}  // namespace followup
