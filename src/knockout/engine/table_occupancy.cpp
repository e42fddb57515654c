/*
 * Works out which match is being played at which table from the bracket's called rows, and writes
 * the players, slot label and call time into the occupancy record of that table. The central
 * derivation only overwrites records of called matches, so stale entries must be blanked
 * beforehand where they matter. One group of callers derives into a blanked copy that can be
 * compared with the live table; the others find the tables through the session and write into the
 * target directly.
 */
#include "knockout/engine/table_occupancy.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "store/compare.h"

namespace knockout::engine {
namespace {

// Pair takes both players from the called row and the one after it; Winners takes them from the
// winner fields of the two rows that feed the match.
enum class Mode { Pair, Winners };

struct Slot {
    Mode mode;
    QString label;
};

// The fields a derivation writes; an occupancy table has those of its kind.
constexpr const char* kDerivedFields[] = {"Spieler1", "SpiNr1",    "Spieler2",  "SpiNr2",
                                          "Feldname", "D_1",       "D_2",       "Aufruf_am",
                                          "D_0",      "Bemerkung", "Feld_8_16", "_8er"};

// The slot label by which the knock-out window finds a called match, or nothing when the
// combination has no label in that program.
std::optional<Slot> slotFor(OccupancyProgram prog, bool is16, int d3, bool firstRound, int s) {
    const bool top48 = prog == OccupancyProgram::Top48;
    const bool top24a = prog == OccupancyProgram::Top24a;
    // The first round is labelled by its upper player slot, later rounds by the upper feeder's
    // winner slot: s = 3 in R gives R5 or R6. For the P draws the offset moves the number into
    // that draw's range, so s = 1 with offset 24 gives P25 or P26.
    auto ranged = [&](const char* letter, int offset) -> Slot {
        return firstRound ? Slot{Mode::Pair,
                                 QString::fromLatin1(letter) + QString::number(2 * s - 1 + offset)}
                          : Slot{Mode::Winners,
                                 QString::fromLatin1(letter) + QString::number(2 * s + offset)};
    };
    // Draws 7 to 12 have one fixed label each, whatever s is, and are read as a Pair in any round.
    auto fixed = [](int place) { return Slot{Mode::Pair, QStringLiteral("P%1").arg(place)}; };
    switch (d3) {
        case 1:
            return ranged("R", 0);
        case 2:
            // Only the first round is limited to these two programs; later rounds of draw 2 have a
            // label in all of them.
            if (firstRound && !(top48 || top24a)) return std::nullopt;
            return ranged("S", 0);
        case 3:
            if (!(top48 || top24a)) return std::nullopt;
            return ranged("F", 0);
        case 4:
            // Top48 is named beside is16 because its rebuild passes no draw size, which leaves
            // is16 false.
            return ranged("P", (top48 || is16) ? 24 : 8);
        case 5:
            if (!(top48 || is16)) return std::nullopt;
            return ranged("P", 32);
        case 6:
            if (!(top48 || (top24a && is16))) return std::nullopt;
            return ranged("P", 40);
        case 7:
            return fixed(1);
        case 8:
            return fixed(5);
        case 9:
        case 10:
            if (!(top48 || is16)) return std::nullopt;
            return fixed(d3 == 9 ? 9 : 13);
        case 11:
        case 12:
            if (!(top48 || (top24a && is16))) return std::nullopt;
            return fixed(d3 == 11 ? 17 : 21);
        default:
            return std::nullopt;
    }
}

void copyIfPresent(const store::Table& from, int frow, store::Table& to, int trow,
                   const char* name) {
    // Bracket and occupancy tables do not all carry the same fields, so a field missing on either
    // side is passed over.
    if (!from.hasField(QLatin1String(name)) || !to.hasField(QLatin1String(name))) return;
    to.setRaw(trow, name, from.raw(frow, name));
}

void growTo(store::Table& target, int tables) {
    while (target.recordCount() < tables) {
        const int n = target.appendBlank();
        // Record n stands for table n + 1, numbered in two places (" 7"). The derivation relies on
        // this when it addresses table t as record t - 1.
        target.setText(n, "tisch", QString::number(n + 1).rightJustified(2, u' '));
    }
}

}  // namespace

void deriveOccupancy(const OccupancySource& source, store::Table& target) {
    const store::Table& ko = *source.bracket;
    // Taken before any growth, so that the Top48 limit below refers to the table as it was passed
    // in.
    const int r0 = target.recordCount();
    const bool is16 = source.drawSize.trimmed() == u"16er";

    std::vector<int> called;
    for (int row = 0; row < ko.recordCount(); ++row) {
        // The called rows are handled in record order; if two name the same table, the later one
        // writes over the earlier.
        if (ko.text(row, "Gew").startsWith(u"<Tisch:")) called.push_back(row);
    }
    for (int row : called) {
        const int t = ko.trimmed(row, "T_1").trimmed().toInt();
        // Empty or non-numeric text converts to 0 and is dropped here too.
        if (t < 1 || t > 99) continue;
        // A Top48 table is not extended: a call beyond its records is ignored, while the other
        // programs grow the target up to the table number.
        if (t > r0 && source.program == OccupancyProgram::Top48) continue;
        growTo(target, t);
        const int tr = t - 1;
        const bool firstRound = ko.intOr0(row, "Mal") == 1;
        const int d3 = static_cast<int>(ko.intOr0(row, "D_3"));

        int upper = row;
        int lower = row;
        if (!firstRound) {
            // Half the size of `Skp` is the distance to both feeding rows, and its sign does not
            // matter: with 4 or -4 in row 5 the winners stand in rows 3 and 7.
            const int k = static_cast<int>(std::llabs(ko.intOr0(row, "Skp"))) / 2;
            upper = row - k;
            lower = row + k;
            if (upper < 0 || lower >= ko.recordCount()) continue;
        }
        // In later rounds the label names the upper feeder's slot, so the number must come from
        // that row and not from the called one.
        const int s = static_cast<int>(ko.intOr0(firstRound ? row : upper, "Setz_Nr"));
        const auto slot = slotFor(source.program, is16, d3, firstRound, s);
        if (!slot) continue;

        if (slot->mode == Mode::Pair) {
            target.setText(tr, "Spieler1", ko.trimmed(row, "Spi"));
            target.setRaw(tr, "SpiNr1", ko.raw(row, "Lfd_nr"));
            // When the called row is the bracket's last record there is no opponent to read, and
            // the second player's fields keep what they held.
            if (row + 1 < ko.recordCount()) {
                target.setText(tr, "Spieler2", ko.trimmed(row + 1, "Spi"));
                target.setRaw(tr, "SpiNr2", ko.raw(row + 1, "Lfd_nr"));
            }
        } else {
            target.setText(tr, "Spieler1", ko.trimmed(upper, "Gew"));
            target.setRaw(tr, "SpiNr1", ko.raw(upper, "G_Nr1"));
            target.setText(tr, "Spieler2", ko.trimmed(lower, "Gew"));
            target.setRaw(tr, "SpiNr2", ko.raw(lower, "G_Nr1"));
        }
        // Draw and discipline fields come from the row that supplied the first player. The call
        // time is always read from the called row, which in later rounds is a different one.
        const int src = slot->mode == Mode::Pair ? row : upper;
        copyIfPresent(ko, src, target, tr, "D_1");
        copyIfPresent(ko, src, target, tr, "D_2");
        target.setDateTime(tr, "Aufruf_am", ko.dateTime(row, "Aufruf_am"));
        target.setText(tr, "Feldname", slot->label);
        if (source.withDiscipline) {
            copyIfPresent(ko, src, target, tr, "D_0");
            target.setText(tr, "Bemerkung", ko.trimmed(src, "Bemerkung"));
            target.setText(tr, "Feld_8_16", source.drawSize);
            // Every draw size other than "16er" is marked as an eight draw.
            target.setLogical(tr, "_8er", !is16);
        }
    }
}

store::Table derivedOccupancy(const store::Table& live, std::span<const OccupancySource> sources) {
    store::Table fresh = live;
    // Only a copy to compare with: it must never be saved over the live file.
    fresh.setPath(QString());
    // Only fields that a derivation can write are blanked. The rest keep their live values and so
    // cannot show up as differences.
    for (const char* f : kDerivedFields) {
        if (!fresh.hasField(QLatin1String(f))) continue;
        for (int r = 0; r < fresh.recordCount(); ++r) fresh.setBlank(r, f);
    }
    // All sources write into the same copy, so for a table claimed by several the last source
    // counts.
    for (const OccupancySource& s : sources) deriveOccupancy(s, fresh);
    return fresh;
}

store::Table derivedOccupancy(const store::Table& live, const OccupancySource& source) {
    return derivedOccupancy(live, std::span<const OccupancySource>(&source, 1));
}

// The result is a record number counted from 1, or nothing when the tables agree. A different
// field layout is reported as record 1, since records cannot then be compared field by field.
std::optional<int> firstOccupancyDifference(const store::Table& a, const store::Table& b) {
    const auto sameField = [](const store::FieldDef& x, const store::FieldDef& y) {
        return x.name.compare(y.name, Qt::CaseInsensitive) == 0 && x.type == y.type &&
               x.width == y.width && x.decimals == y.decimals;
    };
    if (a.fieldCount() != b.fieldCount()) return 1;
    for (int f = 0; f < a.fieldCount(); ++f)
        if (!sameField(a.layout()[f], b.layout()[f])) return 1;
    const int common = std::min(a.recordCount(), b.recordCount());
    for (int r = 0; r < common; ++r) {
        if (a.isDeleted(r) != b.isDeleted(r)) return r + 1;
        for (int f = 0; f < a.fieldCount(); ++f)
            if (a.raw(r, f) != b.raw(r, f)) return r + 1;
    }
    // With an equal common part, the first surplus record is the difference: 8 against 10 records
    // gives 9.
    if (a.recordCount() != b.recordCount()) return common + 1;
    return std::nullopt;
}

void clearOccupancy(store::Table& target) {
    // The table number stays because growTo writes it only for records it appends; a blanked one
    // would not be restored.
    const int tisch = target.fieldIndex(u"tisch");
    for (int r = 0; r < target.recordCount(); ++r) {
        for (int f = 0; f < target.fieldCount(); ++f) {
            if (f != tisch) target.setBlank(r, f);
        }
    }
}

void rebuildOccupancy(OccupancyProgram program, store::Session& session, store::Table& target,
                      const QString& bracketTable, const QString& drawSize, bool withDiscipline) {
    // A bracket already open in the session is used as it stands; otherwise it is opened from the
    // folder. If it does not exist there, the target is left untouched. Nothing is cleared here,
    // so entries of tables without a call remain.
    store::Table* ko = session.find(store::Session::aliasOf(bracketTable));
    if (!ko) {
        if (!session.folder().tableExists(bracketTable)) return;
        ko = &session.open(bracketTable);
    }
    deriveOccupancy({program, ko, drawSize, withDiscipline}, target);
}

void tischbelHptTroNeu(store::Session& session, store::Table& target, const QString& bracketTable,
                       const QString& drawSize, const QString& ja) {
    rebuildOccupancy(OccupancyProgram::HptTro, session, target, bracketTable, drawSize,
                     store::trimmedEquals(ja, u"JA"));
}

namespace {

// With "JA" the shared table of the main and consolation knock-outs, with its discipline fields;
// otherwise the system's own table.
void rebuildNamed(OccupancyProgram program, store::Session& session, const QString& ownTable,
                  const QString& bracketTable, const QString& drawSize, const QString& ja) {
    const bool withDiscipline = store::trimmedEquals(ja, u"JA");
    store::Table& target = session.get(withDiscipline ? QStringLiteral("Hpt_Tro_Tisch") : ownTable);
    rebuildOccupancy(program, session, target, bracketTable, drawSize, withDiscipline);
}

}  // namespace

void tischbelHptTroNeu(store::Session& session, const QString& bracketTable,
                       const QString& drawSize, const QString& ja) {
    rebuildNamed(OccupancyProgram::HptTro, session, QStringLiteral("Top24Tisch"), bracketTable,
                 drawSize, ja);
}

void tischbelTop24aNeu(store::Session& session, const QString& bracketTable,
                       const QString& drawSize, const QString& ja) {
    rebuildNamed(OccupancyProgram::Top24a, session, QStringLiteral("Top24aTisch"), bracketTable,
                 drawSize, ja);
}

void tischbelTop48Neu(store::Session& session) {
    // The empty draw size has no effect on the labels, because slotFor tests for Top48 separately
    // wherever the size matters.
    rebuildOccupancy(OccupancyProgram::Top48, session, session.get(QStringLiteral("Top48Tisch")),
                     QStringLiteral("Top48"), QString(), false);
}

void rebuildHptTroOccupancy(store::Session& session, store::Table& target) {
    // Clearing must happen once, ahead of both brackets: done between them it would wipe the first
    // one's entries. If both name the same table, the "8er" bracket is written last and prevails.
    clearOccupancy(target);
    tischbelHptTroNeu(session, target, QLatin1String(kKoHptTro), QStringLiteral("16er"),
                      QStringLiteral("JA"));
    tischbelHptTroNeu(session, target, QLatin1String(kKoHpt8Tro8), QStringLiteral("8er"),
                      QStringLiteral("JA"));
}

}  // namespace knockout::engine
