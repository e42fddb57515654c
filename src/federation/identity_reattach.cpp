/*
 * Blanks the player ids in built group and knock-out tables and fills them again from current
 * identities. A player with an internal number is looked up in spieler_ttr through IdentityLookup;
 * a player without one is looked up in tt_alle by name, club and age group and takes his internal
 * number from there as well. The two routes never mix: a number that finds no entry is not
 * followed by a search by name. Each refresh loads its table, works through the rows and saves as
 * its last step.
 */
#include "federation/identity_reattach.h"

#include <map>
#include <vector>

#include "shell/table_defs.h"
#include "store/store_error.h"

namespace federation {

namespace {

// Only blanks at the end go: "AB  " becomes "AB", " AB" stays as it is, and a field of nothing but
// blanks becomes empty.
QString rtrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ') --n;
    return s.left(n);
}

// For tables the refresh cannot do without: a missing file raises StoreError here, whereas
// refreshKnockoutTable() passes over a missing knock-out table quietly.
store::Table loadExisting(const store::WorkFolder& work, const QString& tableName) {
    const QString path = work.find(store::WorkFolder::tableFileName(tableName));
    if (path.isEmpty())
        throw store::StoreError(QStringLiteral("Die Tabelle „%1“ fehlt.")
                                    .arg(store::WorkFolder::tableFileName(tableName)));
    return store::Table::load(path);
}

// The first participant with that name, club and age group, and with that group unless none
// is given; all compared over the full field widths.
int findParticipant(const store::Table& alle, const QString* group, const QString& name,
                    const QString& club, const QString& ageGroup) {
    for (int r = 0; r < alle.recordCount(); ++r) {
        if (alle.isDeleted(r)) continue;
        // A null group switches this test off; an empty group does not, it matches only
        // participants whose group is blank.
        if (group && !sameText(alle.text(r, "gruppe"), *group)) continue;
        if (sameText(alle.text(r, "name"), name) && sameText(alle.text(r, "verein"), club) &&
            sameText(alle.text(r, "age_group"), ageGroup))
            return r;
    }
    return -1;
}

// A copy of the player's fields as they stood before the refresh. The refresh functions compare
// rows with this copy while they overwrite the same columns, so a changed name in one row does not
// disturb the match in the next.
struct GroupPlayer {
    QString internalNr, ageGroup, name, club, group;
};

// Each start number once: from his first A side, from his first B side only when he never
// plays on side A.
std::vector<GroupPlayer> groupPlayers(const store::Table& games) {
    std::vector<GroupPlayer> players;
    // Shared by both passes, so a start number met on side A is skipped on side B; emplace()
    // reports false for a number already there.
    std::map<long long, bool> seen;
    for (const char side : {'a', 'b'}) {
        const auto f = [side](const char* base) { return QString::fromLatin1(base) + side; };
        for (int r = 0; r < games.recordCount(); ++r) {
            if (games.isDeleted(r)) continue;
            const long long nr = games.intOr0(r, f("nr_"));
            if (!seen.emplace(nr, true).second) continue;
            players.push_back({games.text(r, f("internr_")), games.text(r, f("ak_group_")),
                               games.text(r, f("name_")), games.text(r, f("verein_")),
                               games.text(r, "gruppe")});
        }
    }
    return players;
}

// Finds the player's games by internal number alone, on either side of a row, so an outdated name
// or club in the table does not stop the update.
void refreshGroupFromDownload(store::Table& games, const GroupPlayer& p, const store::Table& ttr,
                              int entry) {
    for (int r = 0; r < games.recordCount(); ++r) {
        if (games.isDeleted(r)) continue;
        for (const char side : {'a', 'b'}) {
            const auto f = [side](const char* base) { return QString::fromLatin1(base) + side; };
            if (!sameText(games.text(r, f("internr_")), p.internalNr)) continue;
            games.setText(r, f("player_"), ttr.text(entry, "player"));
            // The running number is taken from the copied old name: "012-Meier, Hans" with the
            // entry "Meier, Johann" gives "012-Meier, Johann". Without this the new name would
            // lose its number and isKnockoutProgramName() would no longer recognise it.
            const QString name = isKnockoutProgramName(p.name)
                                     ? knockoutProgramName(p.name, ttr.text(entry, "name"))
                                     : ttr.text(entry, "name");
            games.setText(r, f("name_"), name);
            games.setText(r, f("verein_"), ttr.text(entry, "verein").left(14));
            games.setText(r, f("geb_jahr_"), ttr.text(entry, "geb_jahr"));
        }
    }
}

// With no internal number to go by, name, club and age group must all agree. Only the two ids are
// written, so the fields used for matching stay unchanged.
void refreshGroupFromParticipant(store::Table& games, const GroupPlayer& p,
                                 const store::Table& alle, int row) {
    for (int r = 0; r < games.recordCount(); ++r) {
        if (games.isDeleted(r)) continue;
        for (const char side : {'a', 'b'}) {
            const auto f = [side](const char* base) { return QString::fromLatin1(base) + side; };
            if (!sameText(games.text(r, f("name_")), p.name) ||
                !sameText(games.text(r, f("verein_")), p.club) ||
                !sameText(games.text(r, f("ak_group_")), p.ageGroup))
                continue;
            games.setText(r, f("player_"), alle.text(row, "player"));
            games.setText(r, f("internr_"), alle.text(row, "internalnr"));
        }
    }
}

// The player fields of one kind of knock-out table.
struct KnockoutFields {
    const char* player;
    const char* internalNr;
    const char* ageGroup;
    const char* name;
    const char* club;
};

void refreshKnockoutTable(const store::WorkFolder& work, const IdentityLookup& lookup,
                          const QString& tableName, const KnockoutFields& k, bool withoutGroupToo) {
    const QString path = work.find(store::WorkFolder::tableFileName(tableName));
    if (path.isEmpty()) return;
    store::Table t = store::Table::load(path);
    // Needed even when every row has an internal number; if tt_alle is missing, the exception
    // comes before anything is saved.
    const store::Table alle = loadExisting(work, QString::fromLatin1(tables::kTtAlle));
    // Blanked in a pass of its own, so that a row without a match below ends with an empty id
    // instead of one from an earlier download.
    for (int r = 0; r < t.recordCount(); ++r)
        if (!t.isDeleted(r)) t.setBlank(r, k.player);
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) continue;
        const QString internalNr = t.text(r, k.internalNr);
        if (!internalNr.trimmed().isEmpty()) {
            const int e = lookup.find(internalNr, t.text(r, k.ageGroup));
            if (e >= 0) t.setText(r, k.player, lookup.table().text(e, "player"));
            continue;
        }
        const QString group = t.text(r, "gruppe");
        // Compared by its first 20 characters, the length to which knockoutProgramName() cuts as
        // well.
        const QString name = t.text(r, k.name).left(20);
        int p = findParticipant(alle, &group, name, t.text(r, k.club), t.text(r, k.ageGroup));
        // The search without group runs only after the one with group has failed, so a participant
        // in the right group wins over a namesake listed earlier in another.
        if (p < 0 && withoutGroupToo)
            p = findParticipant(alle, nullptr, name, t.text(r, k.club), t.text(r, k.ageGroup));
        if (p < 0) continue;
        t.setText(r, k.player, alle.text(p, "player"));
        t.setText(r, k.internalNr, alle.text(p, "internalnr"));
    }
    t.save();
}

}  // namespace

// Upper and lower case and leading blanks still count.
bool sameText(const QString& a, const QString& b) {
    return rtrim(a) == rtrim(b);
}

// Two blank numbers would compare equal, so the callers here ask only with a number that is not
// blank.
int IdentityLookup::find(const QString& internalNr, const QString& ageGroup) const {
    for (int r = 0; r < ttr_.recordCount(); ++r) {
        if (ttr_.isDeleted(r)) continue;
        if (sameText(ttr_.text(r, "internalnr"), internalNr) &&
            sameText(ttr_.text(r, "age_group"), ageGroup))
            return r;
    }
    return -1;
}

// "012-Meier" reads as 12 and is accepted. "Meier" gives no digits and "1.2.3" is no number, so
// the conversion fails; "0-Meier" and "-3" convert but are not positive.
bool isKnockoutProgramName(const QString& name) {
    // The numeric value of the text from its first character, as far as it reads as a number.
    QString digits;
    qsizetype i = 0;
    while (i < name.size() && name.at(i) == u' ') ++i;
    if (i < name.size() && (name.at(i) == u'+' || name.at(i) == u'-')) digits += name.at(i++);
    while (i < name.size() && (name.at(i).isDigit() || name.at(i) == u'.')) digits += name.at(i++);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && value > 0;
}

QString knockoutProgramName(const QString& oldName, const QString& newName) {
    // Four characters kept plus a new name of 18 make 22, so the last two are cut off.
    return (oldName.left(4) + newName).left(20);
}

QString groupTableName(const QString& groupCode) {
    return groupCode.trimmed() + QStringLiteral(".DBF");
}

int gameReadiness(const store::Table& games, int row) {
    const auto both = [&](const char* a, const char* b) {
        return !games.trimmed(row, a).trimmed().isEmpty() &&
               !games.trimmed(row, b).trimmed().isEmpty();
    };
    int ok = 0;
    if (both("player_a", "player_b")) ++ok;
    if (both("internr_a", "internr_b")) ++ok;
    // Two blank age groups are equal but earn no point. A game with all ids and numbers but
    // different age groups therefore scores 2 of 3.
    if (both("ak_group_a", "ak_group_b") &&
        games.text(row, "ak_group_a") == games.text(row, "ak_group_b"))
        ++ok;
    return ok;
}

void gru_tausch_player(const store::WorkFolder& work, const IdentityLookup& lookup,
                       const QString& groupCode) {
    store::Table games = loadExisting(work, groupTableName(groupCode));
    const store::Table alle = loadExisting(work, QString::fromLatin1(tables::kTtAlle));
    for (int r = 0; r < games.recordCount(); ++r) {
        if (games.isDeleted(r)) continue;
        games.setBlank(r, "player_a");
        games.setBlank(r, "player_b");
    }
    // The list is complete before the first row is rewritten. It does not read the player ids, so
    // blanking them beforehand loses nothing the matching needs.
    for (const GroupPlayer& p : groupPlayers(games)) {
        if (!p.internalNr.trimmed().isEmpty()) {
            const int e = lookup.find(p.internalNr, p.ageGroup);
            if (e >= 0) refreshGroupFromDownload(games, p, lookup.table(), e);
            continue;
        }
        const int row = findParticipant(alle, &p.group, p.name, p.club, p.ageGroup);
        if (row >= 0) refreshGroupFromParticipant(games, p, alle, row);
    }
    // Must come after the refresh, since the points count the player ids and internal numbers
    // filled in above; run earlier, every game would lack the point for its player ids.
    for (int r = 0; r < games.recordCount(); ++r)
        if (!games.isDeleted(r)) games.setInteger(r, "ok", gameReadiness(games, r));
    games.save();
}

void hpt_trost_player(const store::WorkFolder& work, const IdentityLookup& lookup,
                      ReattachForm form) {
    const KnockoutFields k{"player", "internalnr", "age_group", "name", "verein"};
    const bool reset = form == ReattachForm::ResetScreen;
    refreshKnockoutTable(work, lookup, QString::fromLatin1(kTlnHaupt), k, reset);
    refreshKnockoutTable(work, lookup, QString::fromLatin1(kTlnTrost), k, reset);
    // The search without group is passed as true outright, as this table is handled for the reset
    // screen only.
    if (reset) refreshKnockoutTable(work, lookup, QString::fromLatin1(kTlnHpt8Tro8), k, true);
}

void t24_t48_player(const store::WorkFolder& work, const IdentityLookup& lookup,
                    const QString& tableName) {
    // These tables keep the player in the columns of side a; there is no search without group
    // here.
    refreshKnockoutTable(work, lookup, tableName,
                         {"Player_a", "InterNr_a", "Ak_Group_a", "Name_a", "Verein_a"}, false);
}

}  // namespace federation
