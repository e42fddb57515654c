/*
 * Filters, sorts and searches the participants still to be placed, keeping no state between calls.
 * filterValues() offers the choices, filterKey() turns the chosen one into a key and
 * passesFilter() compares rows with it. These share the text form made by fit(), so a key has to
 * come from filterKey() to match. sortRows() orders indices into the work list and leaves the list
 * itself alone.
 */
#include "groups/participant_filter.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

#include "store/index_tag.h"

namespace groups {

namespace {

const QString& valueOf(const WorkRow& row, FilterKind kind) {
    // Static because a reference is returned, which must outlive the call.
    static const QString none;
    switch (kind) {
        case FilterKind::Ak:
            return row.ak;
        case FilterKind::Verein:
            return row.club;
        case FilterKind::Bezirk:
            return row.district;
        case FilterKind::None:
            break;
    }
    return none;
}

QString fit(const QString& s, int width) {
    return s.toUpper().trimmed().left(width).leftJustified(width, u' ');
}

// Ratings are text; right-aligned they sort as numbers, a blank one last in descending order.
QString ratingKey(const QString& ttr) {
    // Shorter ratings are padded, "987" to " 987"; text longer than four characters is not cut.
    return ttr.trimmed().rightJustified(4, u' ');
}

}  // namespace

QString filterColumn(FilterKind kind) {
    switch (kind) {
        case FilterKind::Ak:
            return QStringLiteral("Ak");
        case FilterKind::Verein:
            return QStringLiteral("Exp_9");
        case FilterKind::Bezirk:
            return QStringLiteral("Bezirk");
        case FilterKind::None:
            break;
    }
    return {};
}

std::vector<FilterValue> filterValues(const store::Table& ttAlle, const std::vector<WorkRow>& work,
                                      FilterKind kind) {
    if (kind == FilterKind::None) return {};
    const QString field = participants::tableField(kind);
    QStringList values;
    QSet<QString> seen;
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        if (ttAlle.isDeleted(r)) continue;
        const QString v = ttAlle.text(r, field);
        // Values are told apart exactly as stored, so two spellings that differ only in case are
        // both listed.
        if (seen.contains(v)) continue;
        seen.insert(v);
        values << v;
    }
    const QCollator& coll = store::germanCollator();
    std::sort(values.begin(), values.end(),
              [&](const QString& a, const QString& b) { return coll.compare(a, b) < 0; });
    std::vector<FilterValue> out;
    const int width = participants::filterWidth(kind);
    for (const QString& v : values) {
        int n = 0;
        for (const WorkRow& w : work) {
            // Both sides go through fit(), so case and surrounding blanks do not matter, and the
            // blank value counts the free participants that have none.
            if (w.available && fit(valueOf(w, kind), width) == fit(v, width)) ++n;
        }
        // The label for the blank value is itself not empty, so it can be chosen like any other;
        // filterKey() makes it "-OHNE-", which passesFilter() recognises.
        out.push_back({v.trimmed().isEmpty() ? QLatin1String(kOhne) : v,
                       QString::number(n).rightJustified(3, u' ')});
    }
    return out;
}

QString filterKey(FilterKind kind, const QString& value) {
    return fit(value, participants::filterWidth(kind));
}

bool passesFilter(const WorkRow& row, FilterKind kind, const QString& key) {
    if (kind == FilterKind::None || key.trimmed().isEmpty()) return true;
    const QString& v = valueOf(row, kind);
    // Tested before the comparison, since no row holds this text as its value. Only the first five
    // characters are looked at, so the padding behind them does not matter.
    if (key.startsWith(u"-OHNE")) return v.trimmed().isEmpty();
    return fit(v, participants::filterWidth(kind)) == key;
}

void sortRows(std::vector<int>& rows, const std::vector<WorkRow>& work, ParticipantOrder order) {
    const QCollator& coll = store::germanCollator();
    // The rows are positions in the work list and must lie within it.
    auto at = [&](int r) -> const WorkRow& { return work[static_cast<std::size_t>(r)]; };
    auto key = [&](int r) -> QString {
        const WorkRow& w = at(r);
        switch (order) {
            case ParticipantOrder::Name:
                return w.name;
            case ParticipantOrder::TeilName:
                // Skips the running number and the blank behind it: "012 MEIER" sorts as "MEIER".
                return w.name.mid(4);
            case ParticipantOrder::Club:
                return w.club.left(13);
            case ParticipantOrder::AgeClass:
                return w.ak + w.gruppe;
            case ParticipantOrder::Rating:
                return ratingKey(w.ttr) + w.gruppe;
            case ParticipantOrder::BirthYear:
                return w.birthYear + ratingKey(w.ttr);
        }
        return {};
    };
    const bool descending =
        order == ParticipantOrder::Rating || order == ParticipantOrder::BirthYear;
    // Descending order turns the comparison round instead of reversing the result, which would
    // also reverse the ties that the stable sort keeps in place.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int c = coll.compare(key(a), key(b));
        return descending ? c > 0 : c < 0;
    });
}

int findName(const std::vector<QString>& names, const QString& typed, bool koNames) {
    const QString probe = typed.trimmed().toUpper();
    // Every name begins with an empty text, so without this an empty search would find the first
    // row.
    if (probe.isEmpty()) return -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString n = (koNames ? names[i].mid(4) : names[i]).toUpper();
        if (n.startsWith(probe)) return static_cast<int>(i);
    }
    return -1;
}

int findNumber(const std::vector<QString>& names, const QString& digits) {
    // "7" becomes "  7" and so does not match a name numbered 70.
    const QString probe = digits.trimmed().rightJustified(3, u' ');
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].startsWith(probe)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace groups
