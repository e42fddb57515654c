#include "shell/display_feed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/screen_registry.h"
#include "store/dbf_table.h"
#include "store/file_save.h"
#include "store/store_error.h"

namespace shell {
namespace {

const QString kExtSpeichernName = QStringLiteral("Ext_xy_Speichern");

bool is(const QString& name, const char* what) {
    return name.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

bool begins(const QString& name, const char* what) {
    return name.startsWith(QLatin1String(what), Qt::CaseInsensitive);
}

}  // namespace

QString displayName(const QString& tableName) {
    const QString name = tableName.trimmed();
    if (is(name, "f_vari_g")) return QStringLiteral("Ext_Pfad__z__KO.dbf");
    if (begins(name, "Top48Spieler")) return QStringLiteral("Ext_Top48_Spi.dbf");
    if (begins(name, "Top48")) return QStringLiteral("Ext_") + name + QStringLiteral("_KO.dbf");
    if (begins(name, "Top24Spieler")) return QStringLiteral("Ext_Top24_Spi.dbf");
    if (begins(name, "Top24aSpieler")) return QStringLiteral("Ext_Top24a_Spi.dbf");
    if (is(name, "KO_Hpt_Tro")) return QStringLiteral("Ext_KO_Haupt_Trost.dbf");
    if (is(name, "Hpt_Tro_Tisch")) return QStringLiteral("Ext_KO_Hpt_Tro_Tisch.dbf");
    return QStringLiteral("Ext_") + name + QStringLiteral(".dbf");
}

bool isTop24KoCopy(const QString& tableName) {
    const QString name = tableName.trimmed();
    return is(name, "Top24_KO") || begins(name, "Top24Spieler") || begins(name, "Top24a") ||
           is(name, "KO_Hpt_Tro") || is(name, "KO_Hpt8_Tro8") || is(name, "Hpt_Tro_Tisch");
}

WriteOutcome writeDisplayFile(const QString& target, const QByteArray& bytes) {
    const QFileInfo info(target);
    if (!info.absoluteDir().exists()) return WriteOutcome::Failed;
    if (info.exists() && !info.isWritable()) return WriteOutcome::AccessDenied;
    // The copies are made anew at every start, so they need not wait for the disk; whole they
    // must be, also on a full medium.
    const store::FileSave saved = store::saveFile(target, bytes, store::Durability::Unsynced);
    if (saved.ok()) return WriteOutcome::Written;
    // Where open files cannot be replaced, a reader holding the old copy makes the rename fail.
    return saved.error == QFileDevice::RenameError ? WriteOutcome::AccessDenied
                                                   : WriteOutcome::Failed;
}

bool folderTakesNewFiles(const QString& dir) {
    // Where the system can, the probe is a file without a name, which no reader ever sees.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral("ruv_probe_XXXXXX")));
    return probe.open();
}

bool DisplayIo::removeFile(const QString& path) {
    return QFile::remove(path) || !QFileInfo::exists(path);
}

void DisplayIo::sleep(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QString displayPath(const QString& displayDir, const QString& fileName) {
    return store::WorkFolder(displayDir).path(fileName);
}

WriteOutcome replaceDisplayFile(const store::WorkFolder& display, const QString& fileName,
                                const QByteArray& bytes, const DisplayIo& io) {
    if (!store::WorkFolder::isPlainName(fileName)) return WriteOutcome::Failed;
    const QString target = QDir(display.dir()).filePath(fileName);
    const QStringList before = display.spellings(fileName);
    const WriteOutcome written = io.write(target, bytes);
    if (written != WriteOutcome::Written) return written;
    for (const QString& other : before) {
        if (other == fileName) continue;
        const QString path = QDir(display.dir()).filePath(other);
        // Where case does not count, the other spelling is the file just written.
        std::error_code ec;
        if (std::filesystem::equivalent(
                std::filesystem::path(QFile::encodeName(path).toStdString()),
                std::filesystem::path(QFile::encodeName(target).toStdString()), ec) ||
            ec) {
            continue;
        }
        io.remove(path);
    }
    return written;
}

TableImage readTableImage(const store::WorkFolder& work, const QString& tableName) {
    const QString fileName = store::WorkFolder::tableFileName(tableName);
    const QString source = work.find(fileName);
    if (source.isEmpty()) {
        throw store::StoreError(QStringLiteral("Die Tabelle „%1“ gibt es nicht.").arg(fileName));
    }
    return tableImage(store::Table::load(source));
}

namespace {

// The table's own bytes when they are its image: without memo fields nothing is laid out anew,
// as long as each field is found by its own name and each row is marked deleted or not.
std::optional<QByteArray> ownImage(const store::Table& table) {
    if (table.hasMemoFields()) return std::nullopt;
    for (int f = 0; f < table.fieldCount(); ++f) {
        if (table.fieldIndex(table.layout()[f].name) != f) return std::nullopt;
    }
    QByteArray bytes = table.fileBytes();
    for (int r = 0; r < table.recordCount(); ++r) {
        const char mark = bytes[table.headerSize() + qsizetype(r) * table.recordLength()];
        if (mark != ' ' && mark != '*') return std::nullopt;
    }
    return bytes;
}

}  // namespace

TableImage tableImage(const store::Table& table) {
    if (std::optional<QByteArray> own = ownImage(table)) return {std::move(*own), {}, false};
    // Laid out anew in memory: the same fields and rows, a memo file of its own, no index.
    store::Table copy(table.path(), table.layout());
    copy.appendFrom(table);
    TableImage image;
    image.table = copy.fileBytes();
    image.hasMemo = copy.hasMemoFields();
    if (image.hasMemo) image.memo = copy.memoBytes();
    return image;
}

WriteOutcome writeTableImage(const TableImage& image, const store::WorkFolder& display,
                             const QString& fileName, const DisplayIo& io) {
    if (image.hasMemo) {
        const QString memo = QFileInfo(fileName).completeBaseName() + QStringLiteral(".fpt");
        const WriteOutcome written = replaceDisplayFile(display, memo, image.memo, io);
        if (written != WriteOutcome::Written) return written;
    }
    return replaceDisplayFile(display, fileName, image.table, io);
}

namespace {

bool copyImage(const TableImage& image, const QString& name, const store::WorkFolder& display,
               const DisplayIo& io) {
    // Readers hold a copy open only for a moment, so immediate attempts are enough; waiting
    // here would hold up the result entry.
    for (int attempt = 0; attempt < kExtErgebnisseAttempts; ++attempt) {
        const WriteOutcome written = writeTableImage(image, display, displayName(name), io);
        if (written == WriteOutcome::Written) return true;
        if (written != WriteOutcome::AccessDenied) return false;
    }
    return false;
}

}  // namespace

bool Ext_Ergebnisse(const store::WorkFolder& work, const QString& tableName,
                    const QString& displayDir, const DisplayIo& io) {
    const QString name = tableName.trimmed();
    return copyImage(readTableImage(work, name), name, store::WorkFolder(displayDir), io);
}

bool Ext_Ergebnisse(const store::Table& table, const QString& tableName,
                    const store::WorkFolder& display, const DisplayIo& io) {
    return copyImage(tableImage(table), tableName.trimmed(), display, io);
}

DisplayFeed::DisplayFeed(store::WorkFolder work, QString displayDir, DisplayIo io)
    : work_(std::move(work)), displayDir_(std::move(displayDir)), io_(std::move(io)) {}

void DisplayFeed::copy(const QString& tableName) const {
    const QString name = tableName.trimmed();
    if (name.isEmpty()) return;
    const store::WorkFolder display(displayDir_);
    for (int attempt = 0; attempt < kExtSpeichernTries; ++attempt) {
        if (attempt > 0) io_.wait(kExtSpeichernWaitMs);
        try {
            // Read afresh for every try: a read that failed may succeed a moment later.
            const TableImage image = readTableImage(work_, name);
            if (writeTableImage(image, display, displayName(name), io_) == WriteOutcome::Written)
                return;
        } catch (const store::StoreError&) {
            // A source that cannot be read is a failed try like a failed write.
        }
    }
}

void DisplayFeed::copyTop24Ko(const QString& tableName) const {
    if (isTop24KoCopy(tableName)) copy(tableName);
}

const DisplayFeed* displayFeed() {
    const auto* ext = platform::screens().windowAs<ExtSpeichern>(kExtSpeichernName);
    return ext ? &ext->feed() : nullptr;
}

void openDisplayFeed(const store::WorkFolder& work) {
    if (!platform::screens().holds(kExtSpeichernName))
        platform::screens().bind(kExtSpeichernName, new ExtSpeichern(work));
}

void closeDisplayFeed() {
    platform::screens().release(kExtSpeichernName);
}

ExtSpeichern::ExtSpeichern(store::WorkFolder work, QString displayDir, DisplayIo io,
                           QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      feed_(std::move(work), std::move(displayDir), std::move(io)) {
    setObjectName(QStringLiteral("Form_Ext_Speichern"));
    setWindowTitle(QStringLiteral("Ext_Speichern"));
    // Shown or not, it never reaches the screen: it only serves as a window that other screens
    // can find and that closes with the program's windows.
    setAttribute(Qt::WA_DontShowOnScreen);
    setFixedSize(1, 1);
    move(0, -100);
}

void ExtSpeichern::Gruppe_Speichern() {
    if (dx_Gruppe.trimmed().isEmpty()) return;
    feed_.copy(dx_Gruppe);
    dx_Gruppe.clear();
}

void ExtSpeichern::Speichern_Top24_KO() {
    if (dx_Gruppe.trimmed().isEmpty() || !isTop24KoCopy(dx_Gruppe)) return;
    feed_.copy(dx_Gruppe);
    dx_Gruppe.clear();
}

}  // namespace shell
