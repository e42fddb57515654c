/*
 * Builds the table of final places for one sex and turns it into a workbook. A blank table with
 * numbered rows is made first, then the places of both halves are written over it by row position,
 * with names looked up in the player list. The export reads that table alone and needs neither
 * engine nor bracket.
 */
#include "knockout/common/places_list.h"

#include "knockout/common/places_workbook.h"
#include "knockout/engine/player_list.h"
#include "knockout/engine/top48_layout.h"
#include "store/layout_text.h"

namespace knockout {
namespace {

// Equals the width of the C 30 name and club fields in placesListRecord, so the two must change
// together.
constexpr int kTextWidth = 30;

}  // namespace

void namePlace(store::Table& places, int row, const store::Table* players, int n,
               const QString& shown) {
    // A missing player list is treated like a player not found: the shown name is used and the
    // club is written empty.
    const int at = players ? engine::TopPlayerList::rowOf(*players, n) : -1;
    QString who = shown, club;
    if (at >= 0) {
        const QString surname = players->trimmed(at, "L_Nachname").trimmed();
        // The surname decides between long and short form for name and club together, so the two
        // are not mixed from different columns.
        if (!surname.isEmpty()) {
            who = surname + QStringLiteral(", ") + players->trimmed(at, "L_Vorname").trimmed();
            club = players->trimmed(at, "L_Verein").trimmed();
        } else {
            who = players->trimmed(at, "Name_a");
            club = players->trimmed(at, "Verein_a");
        }
    }
    places.setText(row, "Name_a", who.left(kTextWidth));
    places.setText(row, "Verein_a", club.left(kTextWidth));
}

const store::Layout& placesListRecord() {
    // Parsed once, on the first call; the static keeps the returned reference valid afterwards.
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Platz     N 2
        Name_a    C 30
        Verein_a  C 30
        Bezirk_a  C 5
        fem       L
    )"));
    return l;
}

store::Table blankPlacesList(const QString& path, Sex sex, int places) {
    store::Table t(path, placesListRecord());
    // Place p lands in row p - 1, which placesList relies on when it writes by place number.
    for (int p = 1; p <= places; ++p) {
        const int r = t.appendBlank();
        t.setInteger(r, "Platz", p);
        t.setLogical(r, "fem", sex == Sex::Women);
    }
    return t;
}

store::Table placesList(const QString& path, const engine::Engine& engine,
                        const store::Table& bracket, const store::Table* players, Sex sex) {
    store::Table t = blankPlacesList(path, sex);
    for (const Half half : {Half::Upper, Half::Lower}) {
        const auto part =
            engine::findPartition(bracket, engine::top48System(), Part{sex, half}.key()).ref;
        // A half whose partition is not found keeps its numbered rows without names; the other
        // half is still filled.
        if (!part) continue;
        for (const engine::PlaceEntry& e : engine.places(*part)) {
            // Skips undecided places and keeps the row index within the 48 rows. No half offset is
            // added, so the engine's place must already count through both halves: place 25 goes
            // to row 24.
            if (e.number <= 0 || e.place < 1 || e.place > kPlaces) continue;
            namePlace(t, e.place - 1, players, e.number, e.name);
        }
    }
    return t;
}

QString placesTitle(Sex sex) {
    return QStringLiteral("TOP 48  Platzierungen (%1)")
        .arg(sex == Sex::Men ? QStringLiteral("männlich") : QStringLiteral("weiblich"));
}

platform::Workbook placesWorkbook(const store::Table& places, Sex sex) {
    return placesWorkbook(places, placesTitle(sex));
}

platform::Workbook placesWorkbook(const store::Table& places, const QString& title) {
    platform::Workbook book = placesWorkbookPage(title);
    platform::Sheet& s = book.sheet();
    // The predicate accepts each row, since this table holds a single sex; the returned row bounds
    // the column fitting.
    const int row = writePlacesBlock(s, 1, 1, places, [](int) { return true; });
    s.fitColumns({1, 1, row, 4});
    return book;
}

}  // namespace knockout
