/*
 * Seats a qualified player in tt_alle by writing a group code and a position into a row: a free
 * row of his is taken, an occupied one is copied, and failing both a new row is appended. Placer
 * searches by internal number first and falls back on t24e_2erzeugen, which goes by name, age
 * group, club and district. All changes stay in the table object passed in; nothing here saves it.
 */
#include "followup/top/placement.h"

#include <functional>

#include "store/compare.h"

namespace followup {
namespace {

// Free means without a group; deleted rows have to be ruled out separately.
bool isFree(const store::Table& t, int r) {
    return t.text(r, "gruppe").trimmed().isEmpty();
}

// The first row from `from` on that is not deleted and passes the test; -1 when none does.
int firstRow(const store::Table& t, int from, const std::function<bool(int)>& test) {
    for (int r = from; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r) && test(r)) return r;
    }
    return -1;
}

void placeRow(store::Table& t, int r, const QString& code, const QString& pos) {
    t.setText(r, "gruppe", code);
    t.setText(r, "lfdnr", pos);
}

int placeCopy(store::Table& t, int r, const QString& code, const QString& pos) {
    const int copy = appendCopy(t, r);
    placeRow(t, copy, code, pos);
    return copy;
}

bool sameClubAndDistrict(const store::Table& t, int r, const StandingsPlace& q) {
    return store::exactEquals(t.text(r, "verein"), q.club) &&
           store::exactEquals(t.text(r, "bezirk"), q.district);
}

}  // namespace

bool hasIdentity(QStringView internalNr) {
    const QStringView t = internalNr.trimmed();
    // A lone dash counts as no number. Otherwise all players carrying it would be taken for one
    // person.
    return !t.isEmpty() && t != u"-";
}

int releaseGroup(store::Table& ttAlle, const QString& code) {
    int freed = 0;
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        if (ttAlle.isDeleted(r) || !store::exactEquals(ttAlle.text(r, "gruppe"), code)) continue;
        // Emptying the group makes the row free again, so a placement that follows can reuse it
        // instead of copying.
        ttAlle.setText(r, "gruppe", QString());
        ttAlle.setText(r, "lfdnr", QString());
        ++freed;
    }
    return freed;
}

int appendCopy(store::Table& table, int row) {
    const int copy = table.appendBlank();
    // The copy includes the group and position of the source row, so the caller must overwrite
    // both, as placeCopy does.
    for (int f = 0; f < table.fieldCount(); ++f) table.setRaw(copy, f, table.raw(row, f));
    return copy;
}

int t24e_1erzeugen(store::Table& ttAlle, const StandingsPlace& q, const QString& code,
                   const QString& pos) {
    // Each call indexes the table afresh; for many players in a row, one Placer kept throughout
    // avoids that.
    return Placer(ttAlle).place(q, code, pos);
}

void Placer::takeInNewRows() {
    // Only rows added since the last call are indexed, including those place itself appended.
    // Deleted rows go in too, so place has to skip them.
    for (; takenIn_ < t_.recordCount(); ++takenIn_) {
        const QString nr = t_.text(takenIn_, "internalnr");
        rowsByInternalNr_[store::rtrimmed(nr).toString()].push_back(takenIn_);
    }
}

int Placer::place(const StandingsPlace& q, const QString& code, const QString& pos) {
    if (!hasIdentity(q.internalNr)) return t24e_2erzeugen(t_, q, code, pos);
    takeInNewRows();
    const auto found = rowsByInternalNr_.constFind(store::rtrimmed(q.internalNr).toString());
    if (found == rowsByInternalNr_.cend()) return t24e_2erzeugen(t_, q, code, pos);
    int firstSame = -1;
    for (const int r : *found) {
        if (t_.isDeleted(r) || !store::exactEquals(t_.text(r, "age_group"), q.ageGroup)) continue;
        // A free row wins even when an occupied one comes first: with row 3 occupied and row 7
        // free, row 7 is taken. Only without a free row is row 3 copied, which leaves the player's
        // entry in his other group intact.
        if (isFree(t_, r)) {
            placeRow(t_, r, code, pos);
            return r;
        }
        if (firstSame < 0) firstSame = r;
    }
    if (firstSame >= 0) return placeCopy(t_, firstSame, code, pos);
    return t24e_2erzeugen(t_, q, code, pos);
}

int t24e_2erzeugen(store::Table& ttAlle, const StandingsPlace& q, const QString& code,
                   const QString& pos) {
    const auto namesake = [&](int r) {
        return store::exactEquals(ttAlle.text(r, "name"), q.name) &&
               store::exactEquals(ttAlle.text(r, "age_group"), q.ageGroup);
    };
    const auto freeNamesake = [&](int r) { return namesake(r) && isFree(ttAlle, r); };

    // One free namesake is enough to shut out the occupied ones: if neither the first nor, where
    // it is tried, the second free row fits, a new row is appended.
    if (const int f1 = firstRow(ttAlle, 0, freeNamesake); f1 >= 0) {
        if (sameClubAndDistrict(ttAlle, f1, q)) {
            placeRow(ttAlle, f1, code, pos);
            return f1;
        }
        // Only a namesake of another club gets a second look; the same club in another
        // district does not.
        if (!store::exactEquals(ttAlle.text(f1, "verein"), q.club)) {
            const int f2 = firstRow(ttAlle, f1 + 1, freeNamesake);
            if (f2 >= 0 && sameClubAndDistrict(ttAlle, f2, q)) {
                placeRow(ttAlle, f2, code, pos);
                return f2;
            }
        }
    } else if (const int r1 = firstRow(ttAlle, 0, namesake); r1 >= 0) {
        if (sameClubAndDistrict(ttAlle, r1, q)) return placeCopy(ttAlle, r1, code, pos);
        if (!store::exactEquals(ttAlle.text(r1, "verein"), q.club)) {
            // As with the free rows, only the next namesake is tried, not a third.
            const int r2 = firstRow(ttAlle, r1 + 1, namesake);
            if (r2 >= 0 && sameClubAndDistrict(ttAlle, r2, q))
                return placeCopy(ttAlle, r2, code, pos);
        }
    }
    // Only these fields are filled. internalnr is not among them, so a later search finds this row
    // by name.
    const int r = ttAlle.appendBlank();
    placeRow(ttAlle, r, code, pos);
    ttAlle.setText(r, "name", q.name);
    ttAlle.setText(r, "verein", q.club);
    ttAlle.setText(r, "bezirk", q.district);
    ttAlle.setText(r, "age_group", q.ageGroup);
    return r;
}

}  // namespace followup
