#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/messages.h"
#include "upload/upload_row.h"

namespace store {
class Table;
}

// The <player> elements of one competition, built from the download's person rows so that
// names, clubs and numbers go back to the service exactly as it sent them.
namespace upload {

// The person rows of spieler_ttr by player id, in table order (both partners of a pair carry
// the pair's id). singlesOnly: only the rows whose type begins with "single".
class PersonIndex {
  public:
    PersonIndex(const store::Table& persons, bool singlesOnly);
    const store::Table& table() const { return persons_; }
    const std::vector<int>* rows(const QString& id) const;

  private:
    const store::Table& persons_;
    QHash<QString, std::vector<int>> rows_;
};

enum class Writer { Combined, GroupOnly };
enum class PlayerKind { Singles, Pairs };

struct WrittenPerson {  // a row of Players
    QString name, player, ageGroup, internalNr;
};

struct PlayerElements {
    QByteArray elements;  // between <players> and </players>
    std::vector<WrittenPerson> persons;
    bool mismatchKnockOut = false;  // an id whose internal number differs, first met in a KO row
    bool mismatchGroup = false;     // the same in a group game
    int incompletePairs = 0;        // pairs left out: their second partner is missing
    // Persons whose stored values were not well-formed and went into the file escaped: the
    // person's name and the attributes, one line each.
    QStringList repaired;
    std::vector<platform::Message> messages;
};

// Every player-a id of the rows in order, then every player-b id not met before; each id is
// handled once. A pair whose second partner is missing is left out whole, so the file stays
// well-formed.
PlayerElements playerElements(const std::vector<const UploadRow*>& rows, const PersonIndex& persons,
                              PlayerKind kind, Writer writer);

}  // namespace upload
