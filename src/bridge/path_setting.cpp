/*
 * Keeps the path in one row of a settings table: pathRow finds the row, readStoredPath and
 * storePath read and write it, and both create the table first when it is missing.
 * copyPathToDisplay passes the whole table on and works from the saved file, so a new path has to
 * go through storePath before it can reach the display folder.
 */
#include "bridge/path_setting.h"

#include "shell/table_defs.h"
#include "store/store_error.h"

namespace bridge {

namespace {

QString settingsPath(const store::WorkFolder& work) {
    return work.tablePath(QString::fromLatin1(tables::kSettings));
}

store::Table loadOrCreate(const store::WorkFolder& work) {
    if (!work.tableExists(QString::fromLatin1(tables::kSettings))) {
        return store::Table::create(settingsPath(work), tables::settings());
    }
    return store::Table::load(settingsPath(work));
}

}  // namespace

int pathRow(const store::Table& settings) {
    for (int r = 0; r < settings.recordCount(); ++r) {
        if (settings.isDeleted(r)) continue;
        if (settings.text(r, "ko_ruv").startsWith(QLatin1String(tables::kOwner)) &&
            settings.text(r, "zweck").startsWith(QStringLiteral("PFAD"))) {
            return r;
        }
    }
    return -1;
}

StoredPath readStoredPath(const store::WorkFolder& work) {
    store::Table settings = loadOrCreate(work);
    StoredPath out;
    const int daten = settings.fieldIndex(u"daten");
    if (daten >= 0 && settings.layout()[daten].width == 60) {
        store::Layout wider = settings.layout();
        // Field 0 of the defined layout supplies the new width, so `daten` has to stay first
        // there.
        wider[daten].width = tables::settings()[0].width;
        store::Table widened(settingsPath(work), wider);
        widened.appendFrom(settings);
        widened.save();
        settings = std::move(widened);
        // Without rows this is an empty string, not an unset optional, so the caller can still
        // tell that the table was widened.
        out.widenedFirstRow = settings.recordCount() > 0 ? settings.trimmed(0, daten) : QString();
    }
    const int r = pathRow(settings);
    if (r >= 0) out.path = settings.text(r, "daten").trimmed();
    return out;
}

void storePath(const store::WorkFolder& work, const QString& path) {
    store::Table settings = loadOrCreate(work);
    int r = pathRow(settings);
    if (r < 0) r = settings.appendBlank();
    // setText cuts to the field's width.
    settings.setText(r, "daten", path);
    // Both key fields are written for an existing row too; pathRow finds the row by them next
    // time.
    settings.setText(r, "ko_ruv", QString::fromLatin1(tables::kOwner));
    settings.setText(r, "zweck", QStringLiteral("PFAD"));
    settings.save();
}

bool copyPathToDisplay(const store::WorkFolder& work, const QString& displayDir,
                       const shell::DisplayIo& io) {
    if (!work.tableExists(QString::fromLatin1(tables::kSettings))) return false;
    shell::TableImage image;
    try {
        image = shell::readTableImage(work, QString::fromLatin1(tables::kSettings));
    } catch (const store::StoreError&) {
        return false;
    }
    const store::WorkFolder display(displayDir);
    const QString name = shell::displayName(QStringLiteral("f_vari_g"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The wait comes before the second attempt only; the image was read once and serves both.
        if (attempt > 0) io.wait(kPathCopyRetryMs);
        if (shell::writeTableImage(image, display, name, io) == shell::WriteOutcome::Written) {
            return true;
        }
    }
    return false;
}

}  // namespace bridge
