/*
 * Supplies the rules for searching, sorting and filtering the participant list, as constant tables
 * and free functions without any window. In a search, searchOrder names the order, one of the text
 * functions shapes the input, and findFirst compares it with the keys of the order the list has at
 * that time, so the order must be set first. For the filter, filterFieldFor turns the choice into
 * a field, filterValues lists its values, and paddedFilterValue shapes the picked one for the row
 * test that filterFor builds. Both sides of that test must be padded and upper-cased in the same
 * way.
 */
#include "participants/participant_search.h"

#include <QSet>
#include <algorithm>

#include "store/store_error.h"

namespace participants {

// ---- Search boxes

const std::array<SearchBoxRule, 6>& searchBoxRules() {
    using B = SearchBox;
    static const std::array<SearchBoxRule, 6> rules = {{
        {B::Gruppe,
         "SuchGruppe",
         "Suchfeld: Gruppe",
         ColGruppe,
         4,
         {B::Gruppe, B::Name, B::Verein, B::Bezirk, B::Ak}},
        {B::Nr,
         "SuNr",
         "Suchfeld: LfdNr  (nur wenn Teilnehmer vom KO-Programm übernommen !)",
         -1,
         3,
         {B::Nr}},
        {B::Name,
         "SuchName",
         "Suchfeld: Name",
         ColName,
         20,
         {B::Name, B::Gruppe, B::Verein, B::Bezirk, B::Ak}},
        {B::Verein,
         "SuchVerein",
         "Suchfeld: Verein",
         ColVerein,
         14,
         {B::Gruppe, B::Name, B::Bezirk, B::Ak}},
        {B::Bezirk,
         "SuchBezirk",
         "Suchfeld: Bezirk (Bemerkung)",
         ColBezirk,
         5,
         {B::Bezirk, B::Gruppe, B::Name, B::Verein, B::Ak}},
        {B::Ak,
         "SuchAk",
         "Suchfeld: Altersklasse",
         ColAk,
         9,
         {B::Ak, B::Gruppe, B::Name, B::Verein, B::Bezirk}},
    }};
    return rules;
}

const SearchBoxRule& searchBoxRule(SearchBox box) {
    for (const auto& r : searchBoxRules()) {
        if (r.box == box) return r;
    }
    // Reached only for a value without a rule; the reference must refer to something, so the first
    // rule stands in.
    return searchBoxRules().front();
}

QString searchOrder(SearchBox box, bool koNames) {
    switch (box) {
        case SearchBox::Gruppe:
            return QStringLiteral("gruppe");
        case SearchBox::Nr:
            return QStringLiteral("name");
        case SearchBox::Name:
            // With KO names ticked the name search runs over a different tag, so findFirst
            // compares with that tag's keys.
            return koNames ? QString::fromLatin1(kTeilNameTag) : QStringLiteral("name");
        case SearchBox::Verein:
            return QStringLiteral("verein");
        case SearchBox::Bezirk:
            return QStringLiteral("bezirk");
        case SearchBox::Ak:
            return QStringLiteral("ak");
    }
    return {};
}

QString groupSearchText(const QString& typed, bool byItself) {
    // Longer input is cut to four characters, shorter input filled with blanks: "A1" becomes "A1
    // ".
    QString t = typed.left(4).leftJustified(4, u' ');
    if (byItself) {
        // Only the second and third places are changed. "A  1" becomes "A__1" and "A 12" becomes
        // "A_12", while a blank in the fourth place stays.
        if (t[1] == u' ') t[1] = u'_';
        if (t[2] == u' ') t[2] = u'_';
    }
    return t;
}

QString numberSearchText(const QString& typed, bool onReturn) {
    // "7" becomes "  7" on Return. Text longer than three characters is not cut, and without
    // Return the input goes through unchanged, blanks included.
    return onReturn ? typed.trimmed().rightJustified(3, u' ') : typed;
}

QString textSearchText(const QString& typed) {
    return upperKeepLength(typed.trimmed());
}

bool searchesByItself(SearchBox box, const QString& text) {
    if (box != SearchBox::Gruppe && box != SearchBox::Nr) return false;
    // Blanks at the ends do not count: "A1  " has length 2 and does not start a group search, "A
    // 1" has length 4 and does.
    return text.trimmed().size() == searchBoxRule(box).autoSearchLength;
}

std::optional<int> findFirst(const ParticipantList& list, const QString& text) {
    // Entry order has no tag and so no keys to compare with; nothing can be found.
    if (list.orderTag().isEmpty()) return std::nullopt;
    const store::Table& t = list.table();
    const store::Order& order = t.order(list.orderTag());
    const QString probe = upperKeepLength(text);
    // rows and keys run in parallel, so position i gives both the row number and its key. The scan
    // follows the order, which makes the first hit the topmost matching row. An empty text matches
    // the first row that passes the filter.
    for (std::size_t i = 0; i < order.rows.size(); ++i) {
        if (!list.passes(order.rows[i])) continue;
        if (upperKeepLength(order.keys[i]).startsWith(probe)) return order.rows[i];
    }
    return std::nullopt;
}

// ---- Sort orders

const std::array<SortOption, 8>& sortOptions() {
    // The position in this array is the option number. kSortUnsortiert, kSortTtr and kSortGebJahr
    // are such positions (4, 6 and 7), so moving or inserting an entry means changing them too.
    static const std::array<SortOption, 8> options = {{
        {"Gruppe", "gruppe", ColGruppe},
        {"Name", "name", ColName},
        {"Verein", "verein", ColVerein},
        {"Bezirk/Bem.", "bezirk", ColBezirk},
        {"unsortiert", "", -1},
        {"Altersklasse", "ak", ColAk},
        {"TTR-Wert", "ttr", ColTtr},
        {"Geburts-Jahr", "geb_jahr", ColGebJahr},
    }};
    return options;
}

int sortOptionForColumn(int column) {
    const auto& opts = sortOptions();
    for (int i = 0; i < static_cast<int>(opts.size()); ++i) {
        // "unsortiert" has the header -1, so a column of -1 would give option 4 and not "none".
        // Real columns without an entry, such as ColPkte, fall through to -1.
        if (opts[i].header == column) return i;
    }
    return -1;
}

void chooseSort(ParticipantList& list, int option) {
    // at() throws for an option outside the table, such as the -1 from sortOptionForColumn;
    // callers must sort that out first.
    const SortOption& o = sortOptions().at(option);
    list.setOrder(QString::fromLatin1(o.tag));
    const bool firstInstead = option == kSortTtr || option == kSortGebJahr;
    if (list.atEnd()) {
        if (firstInstead)
            list.first();
        else
            list.last();
        return;
    }
    if (firstInstead) {
        // These rows are read after setOrder, so back() is the last shown row of the new order. If
        // the current row is that one, the list jumps to the first row; otherwise the current row
        // stays.
        const std::vector<int> shown = list.rows();
        if (!shown.empty() && shown.back() == *list.current()) list.first();
    }
}

// ---- Filter

QStringList filterChoices() {
    return {QString::fromLatin1(kKeinFilter), QStringLiteral("Altersklasse"),
            QStringLiteral("Verein"), QStringLiteral("Bezirk")};
}

FilterField filterFieldFor(const QString& choice) {
    if (choice == u"Altersklasse") return FilterField::Ak;
    if (choice == u"Verein") return FilterField::Verein;
    if (choice == u"Bezirk") return FilterField::Bezirk;
    return FilterField::None;
}

QString filterFieldName(FilterField field) {
    switch (field) {
        case FilterField::Ak:
            return QStringLiteral("Ak");
        case FilterField::Verein:
            return QStringLiteral("Verein");
        case FilterField::Bezirk:
            return QStringLiteral("Bezirk");
        case FilterField::None:
            break;
    }
    return {};
}

QString tableField(FilterField field) {
    // The table's field names are the display names in lower case, so a change in filterFieldName
    // also changes which field is read.
    return filterFieldName(field).toLower();
}

int filterWidth(FilterField field) {
    switch (field) {
        case FilterField::Ak:
            return 9;
        case FilterField::Verein:
            return 14;
        case FilterField::Bezirk:
            return 5;
        case FilterField::None:
            break;
    }
    return 0;
}

QString upperKeepLength(QString text) {
    // QString::toUpper would turn "ß" into "SS" and lengthen the text, which would break
    // comparisons over a fixed width. The parameter is a copy, so the caller's text is untouched.
    for (QChar& c : text) c = c.toUpper();
    return text;
}

std::vector<FilterValue> filterValues(const store::Table& ttAlle, FilterField field) {
    if (field == FilterField::None) return {};
    const QString f = tableField(field);
    const int width = filterWidth(field);
    QSet<QString> seen;
    std::vector<QString> distinct;
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        // Padding makes every value equally long. Distinctness is case-sensitive here, so "Ak" and
        // "AK" give two entries.
        const QString v = ttAlle.text(r, f).leftJustified(width, u' ');
        if (!seen.contains(v)) {
            seen.insert(v);
            distinct.push_back(v);
        }
    }
    const QCollator& coll = store::germanCollator();
    std::stable_sort(distinct.begin(), distinct.end(),
                     [&](const QString& a, const QString& b) { return coll.compare(a, b) < 0; });
    std::vector<FilterValue> out;
    for (const QString& v : distinct) {
        // The count ignores case, unlike the list of values: with two rows "Ak" and one "AK", both
        // entries show 3. This matches the rows filterFor lets through for either spelling.
        const QString key = upperKeepLength(v);
        int count = 0;
        for (int r = 0; r < ttAlle.recordCount(); ++r) {
            if (upperKeepLength(ttAlle.text(r, f).leftJustified(width, u' ')) == key) ++count;
        }
        out.push_back({v, count});
    }
    // A blank value is looked for only at the front, where the sort puts it. In the district's
    // width of 5 its caption is cut to "-ohne", which filterFor still recognises.
    if (!out.empty() && out.front().value.trimmed().isEmpty()) {
        out.front().value = QStringLiteral("-ohne-").left(width).leftJustified(width, u' ');
    }
    return out;
}

void writeFilterValueFile(const store::WorkFolder& work, FilterField field,
                          const std::vector<FilterValue>& values) {
    if (field == FilterField::None) return;
    const store::Layout layout = {
        store::field(tableField(field), store::FieldType::Character, filterWidth(field)),
        store::field(QStringLiteral("Anz"), store::FieldType::Character, 3),
    };
    store::Table t(work.path(QLatin1String(kFilterValueFile)), layout);
    for (const FilterValue& v : values) {
        const int r = t.appendBlank();
        t.setText(r, 0, v.value);
        // Counts are stored as right-aligned text: 7 becomes "  7".
        t.setText(r, 1, QString::number(v.count).rightJustified(3, u' '));
    }
    t.save();
}

QString paddedFilterValue(const QString& boxValue, FilterField field) {
    // A district "ost" becomes "OST  ". The padding is needed because filterFor compares the whole
    // width.
    return upperKeepLength(boxValue.trimmed()).leftJustified(filterWidth(field), u' ');
}

store::RowFilter filterFor(FilterField field, const QString& padded) {
    const QString f = tableField(field);
    const int width = filterWidth(field);
    // Tests the beginning only, since the caption may be cut or padded. The text must already be
    // upper case, as paddedFilterValue delivers it.
    if (padded.startsWith(u"-OHNE")) {
        return [f](const store::Table& t, int r) { return t.trimmed(r, f).trimmed().isEmpty(); };
    }
    // Everything is captured by value, because the returned filter outlives this call.
    return [f, width, padded](const store::Table& t, int r) {
        return upperKeepLength(t.text(r, f).leftJustified(width, u' ')) == padded;
    };
}

}  // namespace participants
