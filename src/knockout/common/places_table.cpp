/*
 * Gathers the places of a main or consolation draw, writes them into the shared places table and
 * lays that table out as a sheet with two blocks. Names come from the engine's bracket result,
 * while club and district come from the participant list. The halves are filled separately into
 * fixed row ranges, so their order does not matter, but both should be in before the workbook is
 * made.
 */
#include "knockout/common/places_table.h"

#include "knockout/common/places_workbook.h"
#include "knockout/engine/main_consolation_players.h"

namespace knockout {

std::vector<Placed> halfPlaces(const engine::Engine& e, const engine::PartitionRef& half,
                               const store::Table* players, int discipline,
                               engine::MainConsolationDraws draws) {
    const engine::MainConsolationPlayers registry(draws, discipline, {});
    std::vector<Placed> out;
    for (const engine::PlaceEntry& p : e.places(half)) {
        // An entry is made for undecided places too, so the result matches the engine's list one
        // for one; the participant fields stay empty until a row is found.
        Placed pl{p.place, p.number, p.name.trimmed(), {}, {}, {}, {}};
        // A number of 0 or less names nobody and is never looked up.
        const int row = players && p.number > 0 ? registry.rowOf(*players, p.number) : -1;
        if (row >= 0) {
            pl.club = players->trimmed(row, "Verein");
            pl.district = players->trimmed(row, "Bezirk");
            pl.internalNr = players->text(row, "InternalNr").trimmed();
            // Kept beside the bracket's name instead of replacing it, so a caller can compare the
            // two.
            pl.listName = players->trimmed(row, "Name");
        }
        out.push_back(pl);
    }
    return out;
}

void fillPlaces(store::Table& places, const std::vector<Placed>& half, bool consolation,
                int perHalf) {
    for (const Placed& p : half) {
        // A skipped place leaves its row as it was; old text is not cleared.
        if (p.place < 1 || p.place > perHalf || p.number <= 0) continue;
        // The consolation draw follows the main draw: with 16 per half its place 1 goes to row 16,
        // counted from 0.
        const int r = p.place - 1 + (consolation ? perHalf : 0);
        places.setText(r, "Name_a", p.name);
        places.setText(r, "Verein_a", p.club);
        places.setText(r, "Bezirk_a", p.district);
    }
}

QString sixteenPlacesHeader() {
    return QStringLiteral("KO    Plätze 1-16  (Hauptrunde + Trostrunde)");
}

QString eightPlacesHeader() {
    return QStringLiteral("KO    Plätze 1-8 (Hauptrunde + Trostrunde + )");
}

platform::Workbook mainConsolationPlacesWorkbook(const store::Table& places,
                                                 const QString& header) {
    platform::Workbook book = placesWorkbookPage(header);
    platform::Sheet& s = book.sheet();
    // In this table the fem flag separates the draws, not the sexes: false is main, true is
    // consolation. fillPlaces does not set it, so the rows must already carry it.
    const auto block = [&](int titleRow, const QString& title, bool fem) {
        s.setText(titleRow, 3, title);
        return writePlacesBlock(s, titleRow, titleRow + 2, places,
                                [&](int r) { return places.isTrue(r, "fem") == fem; });
    };
    const int lastMain = block(1, QStringLiteral("HAUPTRUNDE"), false);
    // The consolation heading row lies five rows below the row after the last main place.
    const int last = block(lastMain + 1 + 5 - 2, QStringLiteral("TROSTRUNDE"), true);
    s.fitColumns({1, 1, last, 4});
    return book;
}

}  // namespace knockout
