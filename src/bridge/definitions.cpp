/*
 * Ties the rows of ruv_def to the disciplines of the knock-out program and turns them into the
 * counts and group lines the page shows. Rows are matched to a discipline by description, since
 * its code may have moved, while counting and listing go by code, so the codes have to be brought
 * up to date first. Deleting only marks a record, which is why the matching loops skip marked
 * records. The table is changed in memory alone; packing and saving are left to the caller.
 */
#include "bridge/definitions.h"

#include <map>

#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace bridge {

namespace {

// The prefix has to stand at the very start of the untrimmed field, in capitals.
bool isKoCode(const store::Table& t, int r) {
    return t.text(r, "disz").startsWith(QStringLiteral("E_"));
}

// Pads but does not cut: 7 becomes " 7", while 123 would stay three characters wide.
QString twoChars(int n) {
    return QString::number(n).rightJustified(2, u' ');
}

}  // namespace

// The second trim is needed because the cut can fall just behind a blank: "Herren Einzel AB
// Klasse" is cut to "Herren Einzel AB " and must compare equal to the trimmed field "Herren Einzel
// AB".
QString storedDescription(const QString& description) {
    return description.trimmed().left(17).trimmed();
}

std::vector<DisciplineEntry> disciplineList(const std::vector<KoDiscipline>& singles) {
    std::vector<DisciplineEntry> out;
    for (const KoDiscipline& d : singles) out.push_back({d.code, d.description});
    return out;
}

bool dropVanishedDisciplines(store::Table& ruvDef, const std::vector<DisciplineEntry>& listed) {
    bool dropped = false;
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (ruvDef.isDeleted(r)) continue;
        const QString bemerkung = ruvDef.trimmed(r, "bemerkung");
        bool known = false;
        for (const DisciplineEntry& d : listed) {
            known = known || storedDescription(d.description) == bemerkung;
        }
        if (known) continue;
        // All "E_" rows sharing the unknown description go in one pass, and the outer loop then
        // skips them as deleted. A row of another code can start this pass but stays itself.
        for (int o = 0; o < ruvDef.recordCount(); ++o) {
            if (!ruvDef.isDeleted(o) && isKoCode(ruvDef, o) &&
                ruvDef.trimmed(o, "bemerkung") == bemerkung) {
                ruvDef.setDeleted(o, true);
                dropped = true;
            }
        }
    }
    return dropped;
}

QStringList unbuiltGroups(const store::Table& ruvDef, const QStringList& built) {
    QStringList out;
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (ruvDef.isDeleted(r)) continue;
        const QString g = ruvDef.trimmed(r, "gruppe");
        if (!built.contains(g) && !out.contains(g)) out << g;
    }
    return out;
}

bool dropGroups(store::Table& ruvDef, const QStringList& groups) {
    bool dropped = false;
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (!ruvDef.isDeleted(r) && groups.contains(ruvDef.trimmed(r, "gruppe"))) {
            ruvDef.setDeleted(r, true);
            dropped = true;
        }
    }
    return dropped;
}

// Because rows are found by description, two disciplines that swapped their codes do not get mixed
// up. The first matching row speaks for the rest: if it already has the present code, none of them
// is rewritten.
void followMovedLetters(store::Table& ruvDef, const std::vector<DisciplineEntry>& listed) {
    for (const DisciplineEntry& d : listed) {
        const QString desc = storedDescription(d.description);
        int first = -1;
        for (int r = 0; r < ruvDef.recordCount() && first < 0; ++r) {
            if (!ruvDef.isDeleted(r) && isKoCode(ruvDef, r) &&
                ruvDef.trimmed(r, "bemerkung") == desc) {
                first = r;
            }
        }
        if (first < 0 || store::exactEquals(ruvDef.text(first, "disz"), d.code)) continue;
        for (int r = 0; r < ruvDef.recordCount(); ++r) {
            if (!ruvDef.isDeleted(r) && isKoCode(ruvDef, r) &&
                ruvDef.trimmed(r, "bemerkung") == desc) {
                ruvDef.setText(r, "disz", d.code);
            }
        }
    }
}

// Neither the code nor the deletion mark is tested here, so the rows of the other knock-outs lose
// their marks too.
void clearEvaluationMarks(store::Table& ruvDef) {
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        ruvDef.setLogical(r, "ausw_erl", false);
        ruvDef.setLogical(r, "erl", false);
    }
}

void countGroups(const store::Table& ruvDef, std::vector<DisciplineEntry>& list,
                 const QString& caller, const QString& chosenCode) {
    std::map<QString, int> counts;
    int rows = 0;
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (ruvDef.isDeleted(r)) continue;
        ++counts[ruvDef.trimmed(r, "disz")];
        ++rows;
    }
    // One live row of whatever code is enough to refresh the whole list, and disciplines without
    // rows then turn blank. Without live rows the old counts stay, except for the chosen
    // discipline after a save.
    if (rows > 0) {
        for (DisciplineEntry& d : list) {
            const auto it = counts.find(d.code.trimmed());
            d.count = it == counts.end() ? QStringLiteral("  ") : twoChars(it->second);
        }
    } else if (caller.toUpper() == QStringLiteral("CMD_SPEICHERN")) {
        for (DisciplineEntry& d : list) {
            if (d.code == chosenCode) d.count = QStringLiteral("  ");
        }
    }
}

// Without a tt_ausw table the result is empty, so every group then counts as unbuilt.
QStringList builtGroups(const store::WorkFolder& work) {
    QStringList out;
    if (!work.tableExists(QString::fromLatin1(tables::kTtAusw))) return out;
    const store::Table t = store::Table::load(work.tablePath(QString::fromLatin1(tables::kTtAusw)));
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r)) out << t.trimmed(r, "gruppe");
    }
    return out;
}

// Adds 1 + 2 + 3 ... until the sum meets the number of games: 6 is reached at k = 3, which gives 4
// players. A number between two sums, such as 5, gives 0, as do 0 games and more than 190 (20
// players).
int playersForGames(int games) {
    int sum = 0;
    for (int k = 1; k <= 19; ++k) {
        sum += k;
        if (sum == games) return k + 1;
    }
    return 0;
}

std::vector<ListedGroup> groupListing(const store::Table& ruvDef, const QString& code,
                                      const store::WorkFolder& work, const QStringList& built) {
    std::vector<ListedGroup> out;
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (ruvDef.isDeleted(r) || !store::exactEquals(ruvDef.text(r, "disz"), code)) continue;
        ListedGroup g;
        g.code = ruvDef.text(r, "gruppe").leftJustified(4, u' ').left(4);
        g.mark = QStringLiteral(" ");
        g.players = QStringLiteral("  ");
        g.quota = twoChars(static_cast<int>(ruvDef.intOr0(r, "qanz")));
        g.unbuilt = !built.contains(g.code.trimmed());
        const QString table = shell::fileSafeGroup(g.code);
        if (!table.isEmpty() && work.tableExists(table)) {
            try {
                const store::Table games = store::Table::load(work.tablePath(table));
                int counted = 0;
                bool complete = true;
                for (int k = 0; k < games.recordCount(); ++k) {
                    // Locked games count neither as open nor as played. A group of five has 10
                    // games; with the four games of one player locked, 6 remain and the line shows
                    // " 4".
                    if (games.isDeleted(k) || games.isTrue(k, "sperr")) continue;
                    ++counted;
                    if (games.intOr0(k, u"SÄTZE") == 0) complete = false;
                }
                if (complete) g.mark = QStringLiteral("^");
                // A count that fits no full round-robin leaves the two blanks set above.
                if (const int n = playersForGames(counted)) g.players = twoChars(n);
            } catch (const store::StoreError&) {
                // A game table that cannot be read tells nothing; the row stays blank.
            }
        }
        out.push_back(g);
    }
    return out;
}

}  // namespace bridge
