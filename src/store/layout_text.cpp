/*
 * Turns a text description of fields into a Layout, one line at a time. Blank lines and lines
 * starting with # are skipped, and the first malformed line ends the parse with a StoreError.
 */
#include "store/layout_text.h"

#include <QStringList>

#include "store/store_error.h"

namespace store {

Layout parseLayout(const QString& text) {
    Layout out;
    const QStringList lines = text.split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() < 2 || parts[1].size() != 1) {
            throw StoreError(QStringLiteral("Ungültige Feldzeile: %1").arg(line));
        }
        const auto type = static_cast<FieldType>(parts[1][0].toLatin1());
        FieldDef f = field(parts[0], type);
        if (parts.size() >= 3) f.width = parts[2].toInt();
        if (parts.size() >= 4) f.decimals = parts[3].toInt();
        // A type without a fixed width still has 0 here if the line gave none, and toInt() yields
        // 0 for text that is no number, so both are refused.
        if (f.width <= 0 || f.width > 254) {
            throw StoreError(QStringLiteral("Ungültige Feldbreite: %1").arg(line));
        }
        out.push_back(f);
    }
    return out;
}

}  // namespace store
