/*
 * Works out the data behind the print dialog: the groups on offer, the merging of chosen codes and
 * the two headings. The functions keep no state; only mainHeading reads the session or a file.
 */
#include "participants/print_choices.h"

#include <algorithm>
#include <map>

#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/index_tag.h"

namespace participants {

std::vector<GroupChoice> groupChoices(const store::Table& ttAlle) {
    std::map<QString, int> counts;
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        const QString code = ttAlle.text(r, "gruppe");
        // Codes are counted with their stored padding, so the key stays the exact text that later
        // comparisons need.
        if (!code.trimmed().isEmpty()) ++counts[code];
    }
    std::vector<GroupChoice> out;
    for (const auto& [code, n] : counts) out.push_back({code, n});
    const QCollator& collator = store::germanCollator();
    // The map is in plain character order; this sort brings German order, and codes the collator
    // treats as equal keep the map's order.
    std::stable_sort(out.begin(), out.end(), [&](const GroupChoice& a, const GroupChoice& b) {
        return collator.compare(a.code, b.code) < 0;
    });
    return out;
}

QStringList appendMissing(const QStringList& chosen, const QStringList& candidates) {
    QStringList out = chosen;
    for (const QString& c : candidates) {
        // The test runs against the growing result, so duplicates among the candidates are dropped
        // too. Chosen B with candidates A, B, C gives B, A, C.
        const bool present = std::any_of(out.cbegin(), out.cend(), [&](const QString& have) {
            return store::exactEquals(have, c);
        });
        if (!present) out.append(c);
    }
    return out;
}

QString mainHeading(const QString& headline, store::Session& session) {
    if (headline != QLatin1String(kTournamentNameMissing)) return headline;
    const QString alias = store::Session::aliasOf(QString::fromLatin1(tables::kSettings));
    QString name;
    if (const store::Table* open = session.find(alias)) {
        name = tables::readSetting(*open, QStringLiteral("TURNIERNAME"));
    } else {
        const QString path = session.folder().find(QString::fromLatin1(tables::kSettings));
        if (path.isEmpty()) return {};
        // A StoreError from loading is passed on to the caller; the dialog's constructor reports
        // it.
        name = tables::readSetting(store::Table::load(path), QStringLiteral("TURNIERNAME"));
    }
    name = name.trimmed();
    return name.isEmpty() ? QString() : u' ' + name + u' ';
}

QString subHeading(const QStringList& chosen, bool keepWidth) {
    if (chosen.size() != 1) return {};
    return u'(' + (keepWidth ? chosen.front() : chosen.front().trimmed()) + u')';
}

}  // namespace participants
