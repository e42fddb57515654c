/*
 * Turns the participant table into the picker's list of players who can still be placed.
 * buildCandidates copies the live participants into a work cursor, marks those already in the
 * bracket through Spi_vorh and leaves the order to sortCandidates, which fills shown with cursor
 * row numbers. The cursor itself is not reordered, so a row number keeps its meaning across sorts.
 * The marks are set once while building, and a new sort needs nothing but the cursor.
 */
#include "knockout/common/player_candidates.h"

#include <QSet>

#include "platform/outcome.h"
#include "store/layout_text.h"

namespace knockout {

namespace {

const QString kNeuaufnahme = QStringLiteral(
    "\r\rNeuaufnahme in: 'Eingabe der Teilnehmer', od. Einlesen einer XML-Datei aus Click-tt");

platform::Message question(const QString& text) {
    return platform::toTell(text, {}, platform::Icon::Question);
}

// The participant's columns, as the cursor takes them over.
constexpr struct {
    const char* cursor;
    const char* ttAlle;
} kTaken[] = {
    {"Name", "name"},
    {"Verein", "verein"},
    {"Ak", "ak"},
    {"TTR", "ttr"},
    {"Geb_Jahr", "geb_jahr"},
    {"Bezirk", "bezirk"},
    {"InternalNr", "internalnr"},
    {"Age_Group", "age_group"},
    {"Player", "player"},
};

// Who stands in the searched rows of the bracket table: by internal number, and by the first 20
// characters of the name with the club.
struct Placed {
    QSet<QString> numbers;
    QSet<QString> namesAndClubs;
};

// The line break keeps the two parts apart, so "Ab" with "c" and "A" with "bc" give different
// keys; trimming makes field padding irrelevant.
QString nameAndClub(const QString& name, const QString& club) {
    return name.trimmed() + u'\n' + club.trimmed();
}

Placed placedIn(const CallerTraits& traits, const PickerView& view, const store::Table& bracket) {
    Placed out;
    for (int r = 0; r < bracket.recordCount(); ++r) {
        if (bracket.isDeleted(r)) continue;
        // The main/consolation systems look at the first draws of the discipline's main and
        // consolation sections; the Top systems at every row of both sexes.
        if (traits.mainConsolation &&
            (bracket.intOr0(r, "D_0") != view.aktivD0 || bracket.intOr0(r, "D_3") != 1))
            continue;
        const QString nr = bracket.trimmed(r, "InterneNr").trimmed();
        if (!nr.isEmpty()) out.numbers.insert(nr);
        // The name is entered even when the row has a number, so that a candidate without one can
        // still be recognised. It is cut to 20 characters because the cursor's Name holds no more.
        out.namesAndClubs.insert(
            nameAndClub(bracket.text(r, "Spi").left(20), bracket.text(r, "Verein")));
    }
    return out;
}

bool isPlaced(const CallerTraits& traits, const Placed& placed, const store::Table& c, int row) {
    const QString nr = c.trimmed(row, "InternalNr").trimmed();
    // A number decides alone: a namesake of the same club with a different number stays in the
    // list.
    if (!nr.isEmpty()) return placed.numbers.contains(nr);
    return traits.placedByNameAndClub &&
           placed.namesAndClubs.contains(nameAndClub(c.text(row, "Name"), c.text(row, "Verein")));
}

store::TagDef sortTag(int option) {
    auto cat = [](const char* a, const char* b) {
        return [a, b](const store::Table& t, int r) { return t.text(r, a) + t.text(r, b); };
    };
    // Goes into the tag for every option, so placed players stay hidden whichever sort is chosen.
    auto notPlaced = [](const store::Table& t, int r) { return !t.isTrue(r, "Spi_vorh"); };
    store::TagDef tag{QStringLiteral("sort"), {}, false, false, notPlaced};
    switch (option) {
        case 1:
            tag.key = cat("Name", "Verein");
            break;
        case 2:
            tag.key = cat("Verein", "Name");
            break;
        case 3:
            tag.key = cat("Ak", "Verein");
            break;
        case 4:
            // Blanks on the left let ratings of up to four digits sort by value; no rating last.
            tag.key = [](const store::Table& t, int r) {
                // As plain text "950" would rank above "1850"; padded to " 950" it ranks below.
                return t.text(r, "TTR").trimmed().rightJustified(4, u' ');
            };
            tag.descending = true;
            break;
        case 6:
            tag.key = cat("Geb_Jahr", "Name");
            break;
        default:
            tag.key = {};
    }
    return tag;
}

}  // namespace

const store::Layout& candidateRecord() {
    // Parsed once and kept for the program's run, so the returned reference stays valid. The
    // column names are used as text in kTaken, the sort keys and the dialog's columns; a rename
    // must reach them too.
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Name       C 20
        Verein     C 14
        Ak         C 9
        TTR        C 4
        Geb_Jahr   C 4
        Leer       C 2
        Bezirk     C 5
        InternalNr C 13
        Age_Group  C 20
        Player     C 10
        Spi_vorh   L
    )"));
    return l;
}

QString rememberedSort(int option) {
    // Unsorted is kept as "0", which sortToReapply reads as nothing to apply.
    return option == 5 ? QStringLiteral("0") : QString::number(option);
}

std::optional<int> sortToReapply(const QString& remembered) {
    // toInt yields 0 for text that is no number, so "" and "NONE" leave the same way as "0"; "7"
    // fails the upper limit.
    const int n = remembered.trimmed().toInt();
    if (n <= 0 || n > kSortOptions) return std::nullopt;
    return n;
}

CandidateList buildCandidates(const CallerTraits& traits, const PickerView& view,
                              const QString& heading, bool ageFilter, const store::Table* ttAlle,
                              const store::Table* bracket) {
    CandidateList list;
    // For a Top system the ageFilter argument has no effect.
    const bool filtered = traits.mainConsolation && ageFilter;
    list.akSortEnabled = !filtered;
    const QString discipline = heading.trimmed();
    if (ttAlle) {
        for (int r = 0; r < ttAlle->recordCount(); ++r) {
            if (ttAlle->isDeleted(r)) continue;
            // The age group must equal the heading's text exactly, upper and lower case included;
            // only surrounding blanks are ignored.
            if (filtered && ttAlle->trimmed(r, "age_group").trimmed() != discipline) continue;
            const int row = list.cursor.appendBlank();
            for (const auto& f : kTaken)
                list.cursor.setText(row, f.cursor, ttAlle->text(r, f.ttAlle));
            list.cursor.setLogical(row, "Spi_vorh", false);
        }
    }
    // With no participants there is nothing to mark or sort: the caller gets an empty list and one
    // message, worded by whether the filter was on.
    if (list.cursor.recordCount() == 0) {
        list.messages.push_back(question(
            filtered
                ? u'\'' + discipline +
                      QStringLiteral("'   Keine Teilnehmer mit dieser Altersklasse vorhanden !"
                                     "\r\rDie  'Altersklasse'  bitte in 'Eingabe der Teilnehmer'"
                                     "  ergänzen.")
                : QStringLiteral("Keine Teilnehmer vorhanden !") + kNeuaufnahme));
        return list;
    }
    if (bracket) {
        const Placed placed = placedIn(traits, view, *bracket);
        for (int r = 0; r < list.cursor.recordCount(); ++r)
            if (isPlaced(traits, placed, list.cursor, r))
                list.cursor.setLogical(r, "Spi_vorh", true);
    }
    // Fills shown in cursor order first, so that the test below can tell whether anyone is left to
    // place.
    sortCandidates(list, 5);
    if (!filtered) {
        // Reached only without the filter: an age class whose players are all placed gives an
        // empty list without a message.
        if (list.shown.empty())
            list.messages.push_back(
                question(QStringLiteral("Keine Teilnehmer zum Setzen vorhanden !") + kNeuaufnahme));
        // The Top systems start sorted by age class, main/consolation lists in the order of the
        // participant table.
        if (!traits.mainConsolation) sortCandidates(list, kSortAk);
    }
    return list;
}

void sortCandidates(CandidateList& list, int option) {
    list.shown.clear();
    const store::TagDef tag = sortTag(option);
    // Without a key, as for option 5, the rows keep cursor order and the filter is applied here by
    // hand.
    if (!tag.key) {
        for (int r = 0; r < list.cursor.recordCount(); ++r)
            if (tag.filter(list.cursor, r)) list.shown.push_back(r);
        return;
    }
    list.shown = store::buildOrder(list.cursor, tag).rows;
}

}  // namespace knockout
