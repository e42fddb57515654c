#include "followup/top/place_offsets.h"

#include <QFileInfo>
#include <optional>

#include "followup/top/display_copy.h"
#include "store/layout_text.h"
#include "store/store_error.h"

namespace followup {
namespace {

QString fileName() {
    return store::WorkFolder::tableFileName(QString::fromLatin1(kPlaceOffsetTable));
}

// The working folder's offsets file when it exists and has not expired.
std::optional<QString> currentFile(const store::WorkFolder& work, const QDate& today) {
    const QString path = work.find(fileName());
    if (path.isEmpty() || placeOffsetsExpired(QFileInfo(path).lastModified().date(), today))
        return std::nullopt;
    return path;
}

std::optional<int> rowOf(const store::Table& offsets, const QString& group) {
    const QString code = group.trimmed();
    for (int row = 0; row < offsets.recordCount(); ++row) {
        if (!offsets.isDeleted(row) && offsets.text(row, "Gruppe").trimmed() == code) return row;
    }
    return std::nullopt;
}

}  // namespace

const store::Layout& placeOffsetLayout() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Gruppe C 4
        Platz  N 2
        Datum  D
        Klasse C 11
    )"));
    return l;
}

std::vector<PlaceOffset> offsetsOfFirstPlaces(
    const std::vector<std::pair<QString, int>>& groupsWithFirstPlace) {
    std::vector<PlaceOffset> offsets;
    for (const auto& [group, firstPlace] : groupsWithFirstPlace) {
        if (firstPlace > 1) offsets.push_back({group, firstPlace - 1});
    }
    return offsets;
}

bool placeOffsetsExpired(const QDate& lastChanged, const QDate& today) {
    return lastChanged < today.addDays(-1);
}

platform::Outcome writePlaceOffsets(const store::WorkFolder& work,
                                    const std::vector<PlaceOffset>& offsets, const QString& klasse,
                                    const QDate& today, const QString& displayDir,
                                    const shell::DisplayIo& io) {
    try {
        // An expired file is replaced as a whole by the new one, so that no moment passes
        // without a file.
        const std::optional<QString> current = currentFile(work, today);
        store::Table table = current ? store::Table::load(*current)
                                     : store::Table(work.path(fileName()), placeOffsetLayout());
        for (const PlaceOffset& o : offsets) {
            const int row = rowOf(table, o.group).value_or(table.recordCount());
            if (row == table.recordCount()) table.appendBlank();
            table.setText(row, "Gruppe", o.group.trimmed());
            table.setInteger(row, "Platz", o.offset);
            table.setDate(row, "Datum", today);
            table.setText(row, "Klasse", klasse.trimmed());
        }
        table.save();
        writeDisplayTable(table, displayDir, fileName(), io);
    } catch (const store::StoreError& e) {
        return platform::refused(
            platform::toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop));
    }
    return {};
}

int placeOffsetIn(const store::Table& offsets, const QString& group) {
    const std::optional<int> row = rowOf(offsets, group);
    return row ? static_cast<int>(offsets.intOr0(*row, "Platz")) : 0;
}

int placeOffset(const store::WorkFolder& work, const QString& group, const QDate& today) {
    const std::optional<QString> path = currentFile(work, today);
    if (!path) return 0;
    try {
        return placeOffsetIn(store::Table::load(*path), group);
    } catch (const store::StoreError&) {
        return 0;
    }
}

}  // namespace followup
