#include "shell/startup_refresh.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace shell {
namespace {

constexpr int kTries = 2;

// One pass over the old copies; a reader may hold some open, so a second pass follows once.
void deleteOldCopies(const QString& displayDir, const DisplayIo& io) {
    const store::WorkFolder display(displayDir);
    const auto pass = [&] {
        bool allGone = true;
        for (const QString& name : display.match(QStringLiteral("Ext_*.dbf"))) {
            allGone = io.remove(QDir(display.dir()).filePath(name)) && allGone;
        }
        return allGone;
    };
    if (!pass()) {
        io.wait(kRefreshRetryWaitMs);
        pass();
    }
}

void tableCopy(const store::WorkFolder& work, const QString& table, const QString& displayDir,
               const DisplayIo& io) {
    const QString target = displayPath(displayDir, displayName(table));
    std::optional<TableImage> image;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0) io.wait(kRefreshRetryWaitMs);
        try {
            if (!image) image = readTableImage(work, table);
            if (writeTableImage(*image, target, io) == WriteOutcome::Written) return;
        } catch (const store::StoreError&) {
            // Tried again below, then skipped.
        }
    }
}

void fileCopy(const QString& source, const QString& target, const DisplayIo& io) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0) io.wait(kRefreshRetryWaitMs);
        QFile in(source);
        if (source.isEmpty() || !in.open(QIODevice::ReadOnly)) continue;
        if (io.write(target, in.readAll()) == WriteOutcome::Written) return;
    }
}

// Game tables go byte for byte, under the name spelt as the group code gives it.
void copyGameTables(const store::WorkFolder& work, const QString& displayDir, const DisplayIo& io) {
    std::optional<store::Table> groups;
    try {
        groups = store::Table::load(work.find(QString::fromLatin1(tables::kTtAusw)));
    } catch (const store::StoreError&) {
        return;
    }
    // Every row in file order, those marked deleted as well.
    for (int r = 0; r < groups->recordCount(); ++r) {
        const QString code = groups->text(r, "gruppe").trimmed();
        // Collective umpire-sheet groups are no groups of their own for the display.
        if (code.startsWith(QStringLiteral("___"))) continue;
        const QString fileName = code + QStringLiteral(".DBF");
        fileCopy(work.find(fileName), displayPath(displayDir, QStringLiteral("Ext_") + fileName),
                 io);
    }
}

void copyTables(const store::WorkFolder& work, const QString& displayDir, const DisplayIo& io) {
    const auto has = [&](const char* table) {
        return work.tableExists(QString::fromLatin1(table));
    };
    struct Row {
        const char* table;
        bool wanted;
    };
    // A player or occupancy table alone is a leftover: the display shows it only beside its draw.
    const Row knockOut[] = {
        {"Top48", has("Top48")},
        {"Top48Spieler", has("Top48") && has("Top48Spieler")},
        {"Top24_KO", has("Top24_KO")},
        {"Top24Spieler", has("Top24_KO") && has("Top24Spieler")},
        {"Top24a_KO", has("Top24a_KO")},
        {"Top24aSpieler", has("Top24a_KO") && has("Top24aSpieler")},
        {"KO_Hpt_Tro", has("KO_Hpt_Tro")},
        {"KO_Hpt8_Tro8", has("KO_Hpt8_Tro8")},
        {"Hpt_Tro_Tisch", has("Hpt_Tro_Tisch") && (has("KO_Hpt_Tro") || has("KO_Hpt8_Tro8"))},
        {"f_vari_g", has("f_vari_g")},
    };
    tableCopy(work, QStringLiteral("tt_Ausw"), displayDir, io);
    copyGameTables(work, displayDir, io);
    for (const Row& row : knockOut) {
        if (row.wanted) tableCopy(work, QString::fromLatin1(row.table), displayDir, io);
    }
}

// The place-offset file counts only for the day it was written and the next.
void deleteOldPlaceOffsets(const QString& displayDir) {
    const QString path = store::WorkFolder(displayDir).find(QString::fromLatin1(kPlaceOffsetFile));
    if (path.isEmpty()) return;
    if (QFileInfo(path).lastModified().date() < QDate::currentDate().addDays(-1)) {
        QFile::remove(path);
    }
}

// A folder of the display folder's name under the working folder is not the one the readers use.
void removeStrayDisplayFolder(const store::WorkFolder& work, const QString& displayDir) {
    const QDir workDir(work.dir());
    const QStringList dirs = workDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : dirs) {
        if (name.compare(QLatin1String(kStrayDisplayFolder), Qt::CaseInsensitive) != 0) continue;
        const QString path = workDir.filePath(name);
        // When the working folder is the drive root, this is the display folder itself.
        if (QFileInfo(path) == QFileInfo(displayDir)) return;
        QDir stray(path);
        for (const QString& file : stray.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile::remove(stray.filePath(file));
        }
        workDir.rmdir(name);
        return;
    }
}

}  // namespace

void refreshDisplayFolder(const store::WorkFolder& work, const QString& displayDir,
                          const DisplayIo& io) {
    bool ready = true;
    if (QFileInfo(displayDir).isDir()) {
        deleteOldCopies(displayDir, io);
    } else {
        ready = QDir().mkpath(displayDir);
    }
    // Without a folder every copy would fail; the start-up goes on without them.
    if (ready) {
        copyTables(work, displayDir, io);
        deleteOldPlaceOffsets(displayDir);
    }
    removeStrayDisplayFolder(work, displayDir);
}

}  // namespace shell
