/*
 * Lists the participants and entries not yet paired, judges whether two names agree, and carries
 * out a pairing. transferPair copies the entry's identity into the participant's row, marks and
 * saves both, and then has the group games and knock-out tables corrected through the functions
 * ending in _sp_tausch. These look for the person by internal number first and by name, club and
 * age group only after that. The new identity and the previous name and club therefore travel
 * together through them, and a table is saved only when the person was found in it.
 */
#include "federation/hand_matching.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <functional>

#include "federation/identity_reattach.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace federation {

namespace {

// One mark serves both tables: field j of the participants and field utf8 of the entries, where it
// replaces the "x" that the import may have set.
const QString kPaired = QStringLiteral("P");

void sortByName(std::vector<HandRow>& rows) {
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    // Stable, so persons of the same name stay in table order.
    std::stable_sort(rows.begin(), rows.end(), [&](const HandRow& a, const HandRow& b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

// On this screen a knock-out program participant also has the hyphen after his number.
bool isKnockoutParticipant(const QString& name) {
    // The size test guards at(3): the hyphen has to be the fourth character.
    return isKnockoutProgramName(name) && name.size() > 3 && name.at(3) == u'-';
}

// In the built tables only the first three characters are looked at.
bool isKnockoutTableName(const QString& name) {
    return isKnockoutProgramName(name.left(3));
}

bool trimmedEq(const QString& a, const QString& b) {
    return a.trimmed() == b.trimmed();
}

// A side of a game, or a row of a knock-out table, under its own field names.
struct Side {
    QString player, ageGroup, internalNr, name, club;
};

// The two sides of a group game. gruppe_sp_tausch tells them apart by address, so it has to work
// with pointers to these objects and not with copies.
const Side sideA{"player_a", "ak_group_a", "internr_a", "name_a", "verein_a"};
const Side sideB{"player_b", "ak_group_b", "internr_b", "name_b", "verein_b"};

// How much of a side is overwritten, chosen by the way the row was found. Player and age group are
// written in every case.
enum class Writes { Identity, IdentityAndName, IdentityNameAndClub };

void writeSide(store::Table& t, int r, const Side& s, const NewIdentity& now, Writes w,
               bool withInternalNr = true) {
    t.setText(r, s.player, now.player);
    t.setText(r, s.ageGroup, now.ageGroup);
    if (withInternalNr) t.setText(r, s.internalNr, now.internalNr);
    // A name in the knock-out program's form stays in the table, whatever w asks for.
    if (w != Writes::Identity && !isKnockoutTableName(t.text(r, s.name)))
        t.setText(r, s.name, now.name);
    if (w == Writes::IdentityNameAndClub) t.setText(r, s.club, now.club);
}

store::Table loadTable(const store::WorkFolder& work, const QString& tableName) {
    const QString path = work.find(store::WorkFolder::tableFileName(tableName));
    // transferPair loads both of its tables first, so a missing one is reported before either is
    // altered.
    if (path.isEmpty())
        throw store::StoreError(QStringLiteral("Die Tabelle „%1“ fehlt.")
                                    .arg(store::WorkFolder::tableFileName(tableName)));
    return store::Table::load(path);
}

// The four name-based tests of a knock-out row (the first 20 characters of its name count).
std::optional<Writes> knockoutRowMatch(const store::Table& t, int r, const Side& s,
                                       const NewIdentity& now, const QString& prevName,
                                       const QString& prevClub) {
    const QString name = t.text(r, s.name).left(20);
    const QString club = t.text(r, s.club);
    const QString ak = t.text(r, s.ageGroup);
    // The tests run from the closest match to the loosest, and the answer also tells how much to
    // write. Here the present name, club and age group must all agree.
    if (sameText(name, now.name) && sameText(club, now.club) && sameText(ak, now.ageGroup))
        return Writes::Identity;
    if (trimmedEq(name, prevName) && trimmedEq(club, now.club) && trimmedEq(ak, now.ageGroup))
        return Writes::Identity;
    // The row has no club although the person now has one. The previous name and the age group
    // then suffice, and the club is filled in.
    const bool clubMissing = club.trimmed().isEmpty() && !now.club.trimmed().isEmpty();
    if (!prevName.trimmed().isEmpty() && clubMissing && trimmedEq(name, prevName) &&
        trimmedEq(ak, now.ageGroup))
        return Writes::IdentityNameAndClub;
    // The age group is not compared here, so a row under another age group is found too. Blank
    // previous values are ruled out, as they would match blank fields.
    if (!prevName.trimmed().isEmpty() && !prevClub.trimmed().isEmpty() && !clubMissing &&
        trimmedEq(name, prevName) && trimmedEq(club, prevClub))
        return Writes::IdentityNameAndClub;
    return std::nullopt;
}

int correctKnockoutTable(const store::WorkFolder& work, const QString& tableName, const Side& s,
                         const std::function<std::vector<int>(const store::Table&)>& rowsOf,
                         const NewIdentity& now, const QString& prevName, const QString& prevClub) {
    store::Table t = loadTable(work, tableName);
    const std::vector<int> rows = rowsOf(t);
    int count = 0;
    // Every row with the person's internal number is corrected, and name and club stay as they
    // are. Blank numbers are ruled out, or a person without one would match each row without one.
    for (int r : rows) {
        const QString nr = t.text(r, s.internalNr);
        if (!nr.trimmed().isEmpty() && trimmedEq(nr, now.internalNr)) {
            t.setText(r, s.player, now.player);
            t.setText(r, s.ageGroup, now.ageGroup);
            ++count;
        }
    }
    // Only when no row has the number is the person sought by name, and then the first matching
    // row alone is changed.
    if (count == 0) {
        for (int r : rows) {
            const auto w = knockoutRowMatch(t, r, s, now, prevName, prevClub);
            if (!w) continue;
            writeSide(t, r, s, now, *w);
            count = 1;
            break;
        }
    }
    if (count > 0) t.save();
    return count;
}

// keep is asked only about rows not deleted. The numbers come out in table order, which decides
// what correctKnockoutTable takes as the first match.
std::vector<int> liveRows(const store::Table& t, const std::function<bool(int)>& keep) {
    std::vector<int> rows;
    for (int r = 0; r < t.recordCount(); ++r)
        if (!t.isDeleted(r) && keep(r)) rows.push_back(r);
    return rows;
}

}  // namespace

// Any text in j takes a participant off the list, not only kPaired. Each HandRow carries its
// record number, since after sorting the place in the list no longer tells the table row, and
// transferPair works with record numbers.
std::vector<HandRow> unpairedParticipants(const store::Table& ttAlle) {
    std::vector<HandRow> rows;
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        if (ttAlle.isDeleted(r) || !ttAlle.text(r, "j").trimmed().isEmpty()) continue;
        rows.push_back({r, ttAlle.text(r, "name"), ttAlle.text(r, "verein"), ttAlle.text(r, "ak"),
                        ttAlle.text(r, "gruppe"), ttAlle.text(r, "geb_jahr")});
    }
    sortByName(rows);
    return rows;
}

// Only kPaired removes an entry; the import's "x" in the same field leaves it in the list. The
// club is cut to 14 characters, as transferPair stores it.
std::vector<HandRow> unpairedEntries(const store::Table& spielerTtr) {
    std::vector<HandRow> rows;
    for (int r = 0; r < spielerTtr.recordCount(); ++r) {
        if (spielerTtr.isDeleted(r) || spielerTtr.text(r, "utf8") == kPaired) continue;
        rows.push_back({r, spielerTtr.text(r, "name"), spielerTtr.text(r, "verein").left(14),
                        spielerTtr.text(r, "ak"), QString(), spielerTtr.text(r, "geb_jahr")});
    }
    sortByName(rows);
    return rows;
}

QString handRowText(const HandRow& row) {
    return row.name + u' ' + row.club + u' ' + row.ak + QStringLiteral("  (") + row.birthYear +
           u')';
}

NameCheck checkNames(const QString& participantName, const QString& entryName) {
    // leftJustified fills as well as cuts to 20 characters here, so trailing blanks and whatever
    // follows the twentieth character do not count, while upper and lower case do.
    if (participantName.leftJustified(20, u' ', true) == entryName.leftJustified(20, u' ', true))
        return NameCheck::Same;
    if (isKnockoutParticipant(participantName)) {
        // The entry's name is put into the participant's knock-out form before the two are
        // compared. Commas in the participant's own name become blanks one for one, so no
        // character shifts its place.
        const QString composed =
            knockoutProgramName(participantName, entryName).leftJustified(20, u' ', true);
        QString own = participantName;
        own.replace(u',', u' ');
        if (composed == own.leftJustified(20, u' ', true)) return NameCheck::KeepOwnName;
    }
    return NameCheck::Ask;
}

int gruppe_sp_tausch(const store::WorkFolder& work, const QString& groupCode,
                     const NewIdentity& now, const QString& previousName,
                     const QString& previousClub) {
    store::Table games = loadTable(work, groupTableName(groupCode));
    // Flags, not texts: they switch off the searches by previous name or club where that is blank,
    // since blank would equal every blank field.
    const bool prevName = !previousName.trimmed().isEmpty();
    const bool prevClub = !previousClub.trimmed().isEmpty();
    // Each search: does the side match, and what else is written on it.
    struct Search {
        std::function<bool(const store::Table&, int, const Side&)> found;
        Writes writes;
        bool enabled;
    };
    // Ordered from the surest to the loosest. A search goes through all games, as the person may
    // stand in several, and the first search with a hit is the last one run, so the looser ones
    // cannot add sides of someone else.
    const Search searches[] = {
        {[&](const store::Table& t, int r, const Side& s) {
             const QString nr = t.text(r, s.internalNr);
             return !nr.trimmed().isEmpty() && trimmedEq(nr, now.internalNr);
         },
         Writes::Identity, true},
        {[&](const store::Table& t, int r, const Side& s) {
             return sameText(t.text(r, s.name), now.name) &&
                    sameText(t.text(r, s.club), now.club) &&
                    sameText(t.text(r, s.ageGroup), now.ageGroup);
         },
         Writes::Identity, true},
        {[&](const store::Table& t, int r, const Side& s) {
             return trimmedEq(t.text(r, s.name), previousName) &&
                    trimmedEq(t.text(r, s.club), now.club) &&
                    trimmedEq(t.text(r, s.ageGroup), now.ageGroup);
         },
         Writes::IdentityAndName, prevName},
        {[&](const store::Table& t, int r, const Side& s) {
             // The game lacks the club, so previous name and age group decide, and the club is
             // filled in.
             return t.text(r, s.club).trimmed().isEmpty() && !now.club.trimmed().isEmpty() &&
                    trimmedEq(t.text(r, s.name), previousName) &&
                    trimmedEq(t.text(r, s.ageGroup), now.ageGroup);
         },
         Writes::IdentityNameAndClub, prevName},
        {[&](const store::Table& t, int r, const Side& s) {
             // The age group is not compared, so games stored under another one are found too.
             return trimmedEq(t.text(r, s.name), previousName) &&
                    trimmedEq(t.text(r, s.club), previousClub);
         },
         Writes::IdentityAndName, prevName && prevClub},
    };
    int count = 0;
    bool first = true;
    for (const Search& search : searches) {
        if (search.enabled) {
            for (int r = 0; r < games.recordCount(); ++r) {
                if (games.isDeleted(r)) continue;
                for (const Side* s : {&sideA, &sideB}) {
                    if (!search.found(games, r, *s)) continue;
                    // The first search found the side by its internal number, which stays.
                    writeSide(games, r, *s, now, search.writes, !first);
                    // Counts sides, not games.
                    ++count;
                    const Side& other = s == &sideA ? sideB : sideA;
                    const bool otherKnown = !games.text(r, other.internalNr).trimmed().isEmpty() &&
                                            !games.text(r, other.ageGroup).trimmed().isEmpty();
                    // Worked out after writeSide, as the new age group must already be in the row.
                    // "Herren B" on both sides gives 3, "Herren B" against "Herren C" gives 0.
                    // After a hit by name, ok keeps its value while the other side lacks its
                    // number or age group.
                    if (first || otherKnown)
                        games.setInteger(
                            r, "ok",
                            games.text(r, "ak_group_a") == games.text(r, "ak_group_b") ? 3 : 0);
                }
            }
        }
        first = false;
        if (count > 0) break;
    }
    if (count > 0) games.save();
    return count;
}

int top24_48_sp_tausch(const store::WorkFolder& work, const QString& tableName,
                       const QString& groupCode, const NewIdentity& now,
                       const QString& previousName, const QString& previousClub) {
    const Side s{"Player_a", "Ak_Group_a", "InterNr_a", "Name_a", "Verein_a"};
    const auto rowsOf = [&](const store::Table& t) {
        const std::vector<int> all = liveRows(t, [](int) { return true; });
        // If no row has the code, the first live row decides: with a blank group there all live
        // rows are searched, with another group's code none.
        std::vector<int> rows =
            liveRows(t, [&](int r) { return trimmedEq(t.text(r, "Gruppe"), groupCode); });
        // Tables written before the group codes were kept have none: all their rows count.
        if (rows.empty() && !all.empty() && t.text(all.front(), "Gruppe").trimmed().isEmpty())
            return all;
        return rows;
    };
    return correctKnockoutTable(work, tableName, s, rowsOf, now, previousName, previousClub);
}

int hpt_tro_sp_tausch(const store::WorkFolder& work, const QString& tableName,
                      const NewIdentity& now, const QString& previousName,
                      const QString& previousClub) {
    const Side s{"Player", "Age_Group", "InternalNr", "Name", "Verein"};
    const QString ageGroup = now.ageGroup.trimmed();
    const auto rowsOf = [&](const store::Table& t) {
        // The discipline only has to begin with the new age group, so "Herren B Einzel" counts for
        // "Herren B".
        return liveRows(
            t, [&](int r) { return t.text(r, "Disziplin").trimmed().startsWith(ageGroup); });
    };
    return correctKnockoutTable(work, tableName, s, rowsOf, now, previousName, previousClub);
}

void transferPair(const store::WorkFolder& work, int alleRow, int ttrRow, bool keepName) {
    store::Table alle = loadTable(work, QString::fromLatin1(tables::kTtAlle));
    store::Table ttr = loadTable(work, QStringLiteral("spieler_ttr"));
    // Read before the row is overwritten, because the corrections below look for the person under
    // the previous name and club.
    const QString prevName = alle.text(alleRow, "name");
    const QString prevClub = alle.text(alleRow, "verein");
    const QString entryName = ttr.text(ttrRow, "name");
    if (!keepName)
        alle.setText(
            alleRow, "name",
            isKnockoutParticipant(prevName) ? knockoutProgramName(prevName, entryName) : entryName);
    alle.setText(alleRow, "verein", ttr.text(ttrRow, "verein").left(14));
    for (const char* f : {"ak", "ttr", "geb_jahr", "player", "age_group", "internalnr"})
        alle.setText(alleRow, f, ttr.text(ttrRow, f));
    alle.setText(alleRow, "j", kPaired);
    ttr.setText(ttrRow, "utf8", kPaired);
    // Both are saved before the games and knock-out tables are touched, so the pairing stands even
    // if a later correction throws.
    alle.save();
    ttr.save();

    const QString group = alle.text(alleRow, "gruppe");
    // Without a group the knock-out tables are not searched either.
    if (group.trimmed().isEmpty()) return;
    // Taken from the row as it now stands, so with keepName the new name equals the previous one.
    const NewIdentity now{alle.text(alleRow, "name"), alle.text(alleRow, "verein"),
                          alle.text(alleRow, "player"), alle.text(alleRow, "age_group"),
                          alle.text(alleRow, "internalnr")};
    // Tested first, as loadTable throws for a missing table. The returned count is not used: a
    // person found nowhere is no error here.
    if (work.exists(groupTableName(group))) gruppe_sp_tausch(work, group, now, prevName, prevClub);
    for (const char* t : {kTop24Spieler, kTop48Spieler})
        if (work.tableExists(QString::fromLatin1(t)))
            top24_48_sp_tausch(work, QString::fromLatin1(t), group, now, prevName, prevClub);
    // These tables are searched by age group, so the group code is not passed on.
    for (const char* t : {kTlnHaupt, kTlnTrost, kTlnHpt8Tro8})
        if (work.tableExists(QString::fromLatin1(t)))
            hpt_tro_sp_tausch(work, QString::fromLatin1(t), now, prevName, prevClub);
}

}  // namespace federation
