// Feeds arbitrary bytes to the bridge's readers of the separate knock-out program's tables as
// a table file: its participants, disciplines, draw lines and settings are read from it as the
// bridge reads them, and every name is split as the draw rows split it. A damaged file must be
// refused with a StoreError; a file that is read must give one value per row that is not
// deleted, in file order, and nothing may crash or read outside the file.
//
// The seeds in fuzz/seeds/ko_tables/ are tables of the other program's field lists written by
// the store: participants with and without the player fields, disciplines, draw lines and the
// settings.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "bridge/ko_data.h"
#include "bridge/name_split.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

const QString& tableFile() {
    // scripts/fuzz.sh points TMPDIR at tmpfs where there is one.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ko_tables_fuzz-XXXXXX"));
    static const QString path = dir.path() + QStringLiteral("/ko_teiln.dbf");
    return path;
}

// The rows the readers must give: every row that is not deleted, in file order.
std::vector<int> liveRows(const store::Table& t) {
    std::vector<int> rows;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r)) rows.push_back(r);
    }
    return rows;
}

void checkName(const QString& name) {
    const bridge::NameParts parts = bridge::splitName(name);
    require(parts.number >= -99 && parts.number <= 999);
    require(parts.surname.size() <= name.size() && parts.firstName.size() <= name.size());
    require(name.contains(parts.surname) && name.contains(parts.firstName));
}

void readAll(const store::Table& t) {
    const std::vector<int> rows = liveRows(t);

    const std::vector<bridge::KoPlayer> players = bridge::readKoPlayers(t);
    require(players.size() == rows.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const bridge::KoPlayer& p = players[i];
        require(p.row == rows[i]);
        const QString letters = p.entryLetters();
        require(letters.size() <= bridge::kSinglesDisciplines);
        for (qsizetype k = 0; k < letters.size(); ++k) {
            require(letters[k] >= u'A' && letters[k] < QChar(u'A' + bridge::kSinglesDisciplines));
            require(k == 0 || letters[k - 1] < letters[k]);
        }
        if (p.hasSinglesEntry()) require(!letters.isEmpty());
        checkName(p.name);
        checkName(p.firstName);
    }

    const std::vector<bridge::KoDiscipline> disciplines = bridge::readKoDisciplines(t);
    require(disciplines.size() == rows.size());
    for (const bridge::KoDiscipline& d : bridge::singlesDisciplines(disciplines))
        require(d.code.startsWith(u"E_") && !d.description.isEmpty());

    const std::vector<bridge::KoDrawLine> lines = bridge::readKoDrawLines(t);
    require(lines.size() == rows.size());
    for (const bridge::KoDrawLine& l : lines) {
        checkName(l.spi);
        checkName(l.gew);
    }

    require(bridge::readTournamentName(t).has_value() == !rows.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile f(tableFile());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // As the bridge opens it: not held by the other program.
    const bridge::KoTableResult loaded = bridge::loadKoTable(tableFile(), false);
    if (!loaded.table) {
        require(!loaded.failure.inUse && !loaded.failure.message.isEmpty());
        return 0;
    }
    try {
        readAll(*loaded.table);
    } catch (const store::StoreError&) {
        // a value the file declares but cannot hold is refused as the store refuses it
    }
    return 0;
}
