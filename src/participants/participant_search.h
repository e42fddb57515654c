#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "participants/participant_list.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Finding participants in the entry screen's list: the six search boxes, the eight sort orders
// and the filter by age class, club or district.
namespace participants {

// Columns of the participant list.
enum Column {
    ColGruppe,
    ColName,
    ColVerein,
    ColBezirk,
    ColAk,
    ColTtr,
    ColGebJahr,
    ColGeboren,
    ColPkte,
    kColumnCount
};

// ---- Search boxes

enum class SearchBox { Gruppe, Nr, Name, Verein, Bezirk, Ak };

struct SearchBoxRule {
    SearchBox box;
    const char* member;
    const char* tooltip;
    int header;            // column highlighted on focus; -1: none
    int autoSearchLength;  // Gruppe/Nr: trimmed length that searches at once; others: length
                           // at which any key searches
    QList<SearchBox> clearedOnFocus;
};

const std::array<SearchBoxRule, 6>& searchBoxRules();
const SearchBoxRule& searchBoxRule(SearchBox box);

// The order a box sets when it gets the focus. koNames: "KO-Daten ?" is ticked.
QString searchOrder(SearchBox box, bool koNames);

// What the group box looks for: the text in the field's four characters; when it searches by
// itself, blanks in the second and third place first become "_", as stored group codes have them.
QString groupSearchText(const QString& typed, bool byItself);
// What the number box looks for: on Return the trimmed text right-aligned in three characters.
QString numberSearchText(const QString& typed, bool onReturn);
// What the name, club, district and age-class boxes look for.
QString textSearchText(const QString& typed);
// Whether a keystroke that leaves this text makes the group or number box search by itself.
bool searchesByItself(SearchBox box, const QString& text);

// The first shown row, in the list's order, whose key begins with the text, case ignored.
std::optional<int> findFirst(const ParticipantList& list, const QString& text);

// ---- Sort orders

struct SortOption {
    const char* caption;
    const char* tag;  // empty: entry order
    int header;       // -1: none
};

inline constexpr int kSortUnsortiert = 4;
inline constexpr int kSortTtr = 6;
inline constexpr int kSortGebJahr = 7;

const std::array<SortOption, 8>& sortOptions();
// The option a header click chooses; -1 for the columns that sort nothing.
int sortOptionForColumn(int column);
// Sets the option's order and the current row: it stays; without one the last row becomes
// current, for the rating and the birth year the first (also when the current row is the last
// of the new order).
void chooseSort(ParticipantList& list, int option);

// ---- Filter

enum class FilterField { None, Ak, Verein, Bezirk };

inline constexpr const char* kKeinFilter = "kein Filter";
// The choices of the filter field box, in order.
QStringList filterChoices();
FilterField filterFieldFor(const QString& choice);
// "Ak", "Verein", "Bezirk" or empty.
QString filterFieldName(FilterField field);
QString tableField(FilterField field);
int filterWidth(FilterField field);

struct FilterValue {
    QString value;  // in the field's width, "-ohne-" (cut to the width) for the empty value
    int count = 0;  // participants with that value, case ignored
};

// One row per distinct value of the field, in value order.
std::vector<FilterValue> filterValues(const store::Table& ttAlle, FilterField field);
// The value list as the work file tmp_Filter1.dbf.
void writeFilterValueFile(const store::WorkFolder& work, FilterField field,
                          const std::vector<FilterValue>& values);
inline constexpr const char* kFilterValueFile = "tmp_Filter1.dbf";

// The chosen value as the filter compares it: trimmed, upper case, padded to the field's width.
QString paddedFilterValue(const QString& boxValue, FilterField field);
// Lets through the rows whose field equals the padded value over its whole width, case
// ignored; a value beginning with "-OHNE" lets through the rows whose field is empty.
store::RowFilter filterFor(FilterField field, const QString& padded);

// Upper case letter by letter, so that the text keeps its length ("ß" stays).
QString upperKeepLength(QString text);

}  // namespace participants
