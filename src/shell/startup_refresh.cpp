#include "shell/startup_refresh.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace shell {
namespace {

constexpr int kTries = 2;

// A failed deletion or copy asks the folder whether it takes a new file at all: a reader
// holding a copy open is worth the wait and the second try, a read-only folder is not, whatever
// error its refusals gave.
bool refuses(const QString& displayDir, DisplayRefresh& done) {
    if (!done.unwritable && !folderTakesNewFiles(displayDir)) done.unwritable = true;
    return done.unwritable;
}

void waitForRetry(const DisplayIo& io, DisplayRefresh& done) {
    io.wait(kRefreshRetryWaitMs);
    ++done.waits;
    ++done.retries;
}

// One pass over the old copies; a reader may hold some open, so a second pass follows once.
void deleteOldCopies(const QString& displayDir, const DisplayIo& io, DisplayRefresh& done) {
    const store::WorkFolder display(displayDir);
    const auto pass = [&] {
        bool allGone = true;
        for (const QString& name : display.match(QStringLiteral("Ext_*.dbf"))) {
            allGone = io.remove(QDir(display.dir()).filePath(name)) && allGone;
        }
        return allGone;
    };
    if (!pass() && !refuses(displayDir, done)) {
        waitForRetry(io, done);
        pass();
    }
}

// The copies of one refresh. Both folders are listed once (the display folder after its old
// copies went); a display folder that takes no new file, or that has refused a write and its
// retry, gets no more tries, so that a read-only or full folder does not hold up the start.
class Copies {
  public:
    Copies(const store::WorkFolder& work, const QString& displayDir, const DisplayIo& io,
           DisplayRefresh& done)
        : work_(work.listed()),
          displayDir_(displayDir),
          display_(store::WorkFolder(displayDir).listed()),
          io_(io),
          done_(done),
          refused_(done.unwritable) {}

    const store::WorkFolder& work() const { return work_; }

    // A table copy: the table read whole and written as a new table.
    void table(const QString& tableName) {
        copy(displayName(tableName), [&] { return readTableImage(work_, tableName); });
    }

    // A file copy: the table file byte for byte.
    void file(const QString& sourceFile, const QString& targetName) {
        const QString source = work_.find(sourceFile);
        copy(targetName, [&] {
            // A missing table makes only its own copy fail.
            QFile in(source);
            if (source.isEmpty() || !in.open(QIODevice::ReadOnly)) {
                throw store::StoreError(
                    QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(sourceFile));
            }
            TableImage image;
            image.table = in.readAll();
            return image;
        });
    }

  private:
    void copy(const QString& targetName, const std::function<TableImage()>& read) {
        std::optional<TableImage> image;
        for (int attempt = 0; attempt < kTries && !refused_; ++attempt) {
            if (attempt > 0) waitForRetry(io_, done_);
            try {
                if (!image) image = read();
            } catch (const store::StoreError&) {
                continue;  // read again once, then skipped
            }
            const WriteOutcome written = writeTableImage(*image, display_, targetName, io_);
            if (written == WriteOutcome::Written) {
                ++done_.written;
                return;
            }
            // A copy held open by a reader is worth its retry; a folder that takes no new file,
            // or that refuses the retry as well, refuses every copy after it.
            if (refuses(displayDir_, done_) ||
                (written == WriteOutcome::Failed && attempt + 1 == kTries)) {
                refused_ = true;
            }
        }
    }

    store::WorkFolder work_;
    QString displayDir_;
    store::WorkFolder display_;
    const DisplayIo& io_;
    DisplayRefresh& done_;
    bool refused_;
};

// Game tables go byte for byte, each under its one display name.
void copyGameTables(Copies& copies) {
    std::optional<store::Table> groups;
    try {
        groups = store::Table::load(copies.work().find(QString::fromLatin1(tables::kTtAusw)));
    } catch (const store::StoreError&) {
        return;
    }
    // Every row in file order, those marked deleted as well.
    for (int r = 0; r < groups->recordCount(); ++r) {
        const QString code = fileSafeGroup(groups->text(r, "gruppe"));
        // Collective umpire-sheet groups are no groups of their own for the display; a code
        // that may not name a file names no game table.
        if (code.isEmpty() || code.startsWith(QStringLiteral("___"))) continue;
        copies.file(code + QStringLiteral(".DBF"), displayName(code));
    }
}

void copyTables(const store::WorkFolder& work, const QString& displayDir, const DisplayIo& io,
                DisplayRefresh& done) {
    Copies copies(work, displayDir, io, done);
    const auto has = [&](const char* table) {
        return copies.work().tableExists(QString::fromLatin1(table));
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
    copies.table(QStringLiteral("tt_Ausw"));
    copyGameTables(copies);
    for (const Row& row : knockOut) {
        if (row.wanted) copies.table(QString::fromLatin1(row.table));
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

DisplayRefresh refreshDisplayFolder(const store::WorkFolder& work, const QString& displayDir,
                                    const DisplayIo& io) {
    DisplayRefresh done;
    bool ready = true;
    if (QFileInfo(displayDir).isDir()) {
        deleteOldCopies(displayDir, io, done);
    } else {
        ready = QDir().mkpath(displayDir);
    }
    // Without a folder every copy would fail; the start-up goes on without them.
    if (ready) {
        copyTables(work, displayDir, io, done);
        deleteOldPlaceOffsets(displayDir);
    }
    removeStrayDisplayFolder(work, displayDir);
    return done;
}

}  // namespace shell
