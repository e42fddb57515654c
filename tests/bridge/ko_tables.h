/*
 * Writes the small dBase tables that tests of the bridge read: players, disciplines and the
 * tournament name of the knock-out program, and the group list and standings of this program. A
 * test describes the rows with short structs; each function builds a table from a layout, appends
 * one row per struct and saves it at the end. The knock-out tables go into a folder given by its
 * path, the others into a WorkFolder under the names this program uses. koTeiln and koDisz make
 * their folder, but koConfig does not, so its folder has to exist before the call.
 */
#pragma once

#include <QDir>
#include <QString>
#include <initializer_list>
#include <vector>

#include "groupstage/standings.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/work_folder.h"

// Small tables of the separate knock-out program, written from its field lists with invented
// people, and the tables of this program the bridge reads.
namespace ko_tables {

// A player of the knock-out program: entries are the letters of his singles disciplines ("AC"),
// each with its age group "AK<letter>" and player id "P<number><letter>" unless given.
struct Player {
    // Also goes into the player ids, so two players of one table need different numbers to keep
    // their ids apart.
    int lfdNr;
    const char* name;
    const char* firstName;
    const char* club = "TTC Nord";
    const char* entries = "A";
    const char* internalNr = "";
    const char* ageGroups = nullptr;  // "|"-separated per entry letter, in entry order
    const char* doubles = "";         // entry letters of doubles only: "N" marks, no "J"
};

// The fields of the player table. With `false` the InternalNr, Player and AgeGroup fields are left
// out, which gives a table without player ids; the fifteen E_ fields are there in both forms.
inline store::Layout koTeilnLayout(bool withPlayerFields = true) {
    QString text = QStringLiteral(
        "Lfd_nr N 3\nName C 30\nVorname C 25\nVerein C 30\nVerband C 5\nttr C 4\ngeb_Jahr C 4\n");
    if (withPlayerFields) {
        text += QStringLiteral("InternalNr C 13\n");
        // The numbers 1 to 15 run beside the letters A to O of the E_ fields below: Player1 and
        // AgeGroup1 belong to E_A, Player3 and AgeGroup3 to E_C.
        for (int n = 1; n <= 15; ++n) {
            text += QStringLiteral("Player%1 C 10\nAgeGroup%1 C 20\n").arg(n);
        }
    }
    for (int n = 0; n < 15; ++n) text += QStringLiteral("E_%1 C 1\n").arg(QChar(u'A' + n));
    return store::parseLayout(text);
}

// Writes one row per player. A caller may pass a smaller layout: Verband, ttr, geb_Jahr,
// InternalNr and the player fields are filled only if present. The number, both names, the club
// and the E_ fields of the letters used are written without that check, so the layout must have
// them.
inline void koTeiln(const QString& folder, const QString& file, std::initializer_list<Player> ps,
                    const store::Layout& layout = koTeilnLayout()) {
    QDir().mkpath(folder);
    store::Table t(store::WorkFolder(folder).path(file), layout);
    for (const Player& p : ps) {
        const int r = t.appendBlank();
        t.setInteger(r, "Lfd_nr", p.lfdNr);
        t.setText(r, "Name", QString::fromUtf8(p.name));
        t.setText(r, "Vorname", QString::fromUtf8(p.firstName));
        t.setText(r, "Verein", QString::fromUtf8(p.club));
        for (const auto& [field, value] : {std::pair{"Verband", "BZ1"}, std::pair{"ttr", "1500"},
                                           std::pair{"geb_Jahr", "2011"}}) {
            if (t.hasField(QLatin1String(field))) t.setText(r, field, QString::fromLatin1(value));
        }
        if (t.hasField(u"InternalNr")) t.setText(r, "InternalNr", QString::fromUtf8(p.internalNr));
        const QString entries = QString::fromUtf8(p.entries);
        const QStringList groups =
            p.ageGroups ? QString::fromUtf8(p.ageGroups).split(u'|') : QStringList();
        // With lfdNr 7 and entries "AC", E_A and E_C get "J", Player1 is "P7A" and Player3 is
        // "P7C"; the age groups default to "AKA" and "AKC".
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // From letter to field number: 'A' gives 1, 'C' gives 3. Entries must be capital
            // letters from A to O, or the field names built from them do not exist.
            const int n = entries[i].unicode() - u'A' + 1;
            t.setText(r, QStringLiteral("E_%1").arg(entries[i]), QStringLiteral("J"));
            // Player1 stands for the whole set, as the layout above has either all of the numbered
            // fields or none.
            if (!t.hasField(u"Player1")) continue;
            t.setText(r, QStringLiteral("Player%1").arg(n),
                      QStringLiteral("P%1%2").arg(p.lfdNr).arg(entries[i]));
            // Age groups are counted by entry order, not by letter: for "AC" the second part goes
            // to AgeGroup3. If there are fewer parts than entries, the rest get the default; an
            // empty part between two bars is written as empty.
            t.setText(r, QStringLiteral("AgeGroup%1").arg(n),
                      i < groups.size() ? groups[i] : QStringLiteral("AK") + entries[i]);
        }
        // Runs after the singles, so a letter given in both lists ends as "N" but keeps its player
        // id.
        for (QChar d : QString::fromUtf8(p.doubles)) {
            t.setText(r, QStringLiteral("E_%1").arg(d), QStringLiteral("N"));
        }
    }
    t.save();
}

struct Discipline {
    const char* code;
    const char* description;
};

// Writes the disciplines, each active and with a Feld of 16. Doppel, Diff, Age_Group and Sperre
// are not set and stay as appendBlank leaves them.
inline void koDisz(const QString& folder, const QString& file,
                   std::initializer_list<Discipline> ds) {
    QDir().mkpath(folder);
    store::Table t(store::WorkFolder(folder).path(file),
                   store::parseLayout(QStringLiteral("Disz C 3\nBemerkung C 30\nAkt L\nFeld N 3\n"
                                                     "Doppel L\nDiff L\nAge_Group C 20\n"
                                                     "Sperre L\n")));
    for (const Discipline& d : ds) {
        const int r = t.appendBlank();
        t.setText(r, "Disz", QString::fromUtf8(d.code));
        t.setText(r, "Bemerkung", QString::fromUtf8(d.description));
        t.setLogical(r, "Akt", true);
        t.setInteger(r, "Feld", 16);
    }
    t.save();
}

inline void koConfig(const QString& folder, const char* name) {
    store::Table t(store::WorkFolder(folder).path(QStringLiteral("koconfig.dbf")),
                   store::parseLayout(QStringLiteral("Turnier_Na C 60\n")));
    t.setText(t.appendBlank(), "Turnier_Na", QString::fromUtf8(name));
    t.save();
}

struct Group {
    const char* code;
    int seats;
};

// Writes the group list; `seats` goes into gr_sys, and t2_5satz is 3 for each group.
inline void ttAusw(const store::WorkFolder& work, std::initializer_list<Group> gs) {
    store::Table t(work.tablePath(QLatin1String(tables::kTtAusw)), tables::ttAusw());
    for (const Group& g : gs) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", QString::fromUtf8(g.code));
        t.setInteger(r, "gr_sys", g.seats);
        t.setInteger(r, "t2_5satz", 3);
    }
    t.save();
}

// One line of a standings table.
struct Place {
    const char* name;
    int won = 0, lost = 0;  // match points
    int gamesWon = 0, gamesLost = 0;
    const char* internalNr = "";
};

// Writes the standings of one group. The place comes from the order of the list and not from the
// points, so the caller has to list the winner first.
inline void standings(const store::WorkFolder& work, const char* code,
                      std::initializer_list<Place> places) {
    store::Table t(work.tablePath(groupstage::standingsTableName(QString::fromUtf8(code))),
                   groupstage::standingsLayout());
    for (const Place& p : places) {
        const int r = t.appendBlank();
        // Places are text, two characters wide: " 1" to " 9", then "10".
        t.setText(r, "platz", QString::number(r + 1).rightJustified(2, u' '));
        t.setText(r, "name_a", QString::fromUtf8(p.name));
        t.setText(r, "verein_a", QStringLiteral("Verein ") + QString::fromUtf8(code));
        t.setText(r, "bezirk_a", QStringLiteral("BZ2"));
        t.setInteger(r, "punkt_a", p.won);
        t.setInteger(r, "punkt_b", p.lost);
        t.setInteger(r, "satz_a", p.gamesWon);
        t.setInteger(r, "satz_b", p.gamesLost);
        // Derived from the two game counts, so it always agrees with them: 12 won and 10 lost give
        // 2, 3 and 15 give -12.
        t.setInteger(r, "satz_diff", p.gamesWon - p.gamesLost);
        t.setText(r, "internr_a", QString::fromUtf8(p.internalNr));
        t.setText(r, "ak_group_a", QStringLiteral("Jungen 15"));
        t.setText(r, "player_a", QStringLiteral("PL") + QString::number(r + 1));
    }
    t.save();
}

// A group of n players, named "<code>-<k>", all of them equal.
inline void standingsOf(const store::WorkFolder& work, const QString& code, int n) {
    store::Table t(work.tablePath(groupstage::standingsTableName(code)),
                   groupstage::standingsLayout());
    // With n = 0 the table is saved without a row. Clubs, game counts and ids stay blank; points
    // and the game difference are written as 0, so that only place and name tell the players
    // apart.
    for (int k = 1; k <= n; ++k) {
        const int r = t.appendBlank();
        t.setText(r, "platz", QString::number(k).rightJustified(2, u' '));
        t.setText(r, "name_a", code + u'-' + QString::number(k));
        t.setInteger(r, "punkt_a", 0);
        t.setInteger(r, "punkt_b", 0);
        t.setInteger(r, "satz_diff", 0);
    }
    t.save();
}

}  // namespace ko_tables
