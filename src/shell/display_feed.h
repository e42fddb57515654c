#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/path_map.h"
#include "store/work_folder.h"

namespace store {
class Table;
}

// The copies of the tournament tables in the display folder, which the external result display
// and the phone result program read (possibly from other computers, possibly while we write).
namespace shell {

// The one file name a table has in the display folder, whichever operation writes it. The name
// is compared ignoring case after trimming; it goes into the file name trimmed, as spelled.
QString displayName(const QString& tableName);

// Whether Speichern_Top24_KO copies this table: only the knock-out tables of the systems that
// call it.
bool isTop24KoCopy(const QString& tableName);

enum class WriteOutcome {
    Written,
    AccessDenied,  // the target is held open by a reader (or write-protected): worth retrying
    Failed,        // anything else, such as a missing display folder
};

// Writes bytes as the file target: to a temporary file in the same folder, renamed over the old
// file only when complete, so a reader sees the old copy or the new one, never half a file.
WriteOutcome writeDisplayFile(const QString& target, const QByteArray& bytes);

// Whether a new file can be made in the folder. A reader holding a copy open never stops that;
// a read-only or write-protected folder does, and then no copy into it can succeed, however
// often it is tried.
bool folderTakesNewFiles(const QString& dir);

// How the copies reach the display folder and how the retries wait. Each part defaults to the
// real one; tests replace single parts (a reader holding a file open, no waiting).
struct DisplayIo {
    std::function<WriteOutcome(const QString& target, const QByteArray& bytes)> write =
        writeDisplayFile;
    // Deletes a file; true when it is gone afterwards.
    std::function<bool(const QString& path)> remove = removeFile;
    std::function<void(int milliseconds)> wait = sleep;

    static bool removeFile(const QString& path);
    static void sleep(int milliseconds);
};

// Path of a file in the display folder: the existing file of that name in any case, or the new
// path.
QString displayPath(const QString& displayDir, const QString& fileName);

// Writes bytes as the display copy fileName in the display folder, always under that spelling: a
// copy of the same name spelt in another case is removed once the new one is written, so that no
// table ever has two copies there.
WriteOutcome replaceDisplayFile(const store::WorkFolder& display, const QString& fileName,
                                const QByteArray& bytes, const DisplayIo& io);

// A table read whole and laid out as a new table with the same fields and rows, no index.
struct TableImage {
    QByteArray table;
    QByteArray memo;  // the memo file, when the table has memo fields
    bool hasMemo = false;
};

// Reads a table of the working folder (found in any case); throws store::StoreError when it is
// missing or damaged.
TableImage readTableImage(const store::WorkFolder& work, const QString& tableName);
// The same of a table in memory.
TableImage tableImage(const store::Table& table);
// Writes the image as the display copy fileName; a memo file goes first, beside it under the
// copy's name.
WriteOutcome writeTableImage(const TableImage& image, const store::WorkFolder& display,
                             const QString& fileName, const DisplayIo& io);

// Copies a table of the working folder to its display name, for the group list and the game
// tables. The table is read from its file, which the caller has saved, so the caller's open
// tables, positions and current table are not touched. A target held open by a reader gets up
// to 10 write attempts without pause; any other write error gives up at once. Tells the operator
// nothing; returns false when no copy was written. A source that cannot be read throws
// store::StoreError to the caller, as any other table error.
bool Ext_Ergebnisse(const store::WorkFolder& work, const QString& tableName,
                    const QString& displayDir = platform::displayFolder(),
                    const DisplayIo& io = {});
// The same from the table in memory, for a caller that has just saved it, into the display
// folder as given (a listing of it serves a run of copies of different tables).
bool Ext_Ergebnisse(const store::Table& table, const QString& tableName,
                    const store::WorkFolder& display, const DisplayIo& io = {});

inline constexpr int kExtErgebnisseAttempts = 10;
inline constexpr int kExtSpeichernTries = 3;
inline constexpr int kExtSpeichernWaitMs = 50;

// The copies of named tables of the working folder under their display names, as the group-stage
// screen and the knock-out screens make them after each change. Each copy reads the table from
// its file afresh, so the caller's open tables, positions and current table are not touched. A
// copy that cannot be read or written is tried three times in all, 50 ms apart, then given up;
// it tells nobody and throws nothing.
class DisplayFeed {
  public:
    explicit DisplayFeed(store::WorkFolder work, QString displayDir = platform::displayFolder(),
                         DisplayIo io = {});

    // Copies the table under its display name; a blank name copies nothing.
    void copy(const QString& tableName) const;
    // The same for the knock-out tables of isTop24KoCopy() only.
    void copyTop24Ko(const QString& tableName) const;

  private:
    store::WorkFolder work_;
    QString displayDir_;
    DisplayIo io_;
};

// The display feed while it is open, or nullptr: it opens with the first group-stage or
// knock-out screen and stays open until the program ends.
const DisplayFeed* displayFeed();
// Opens the display feed on the working folder unless it is open already.
void openDisplayFeed(const store::WorkFolder& work);
// Closes it, at the end of the program.
void closeDisplayFeed();

// The display feed as a window, held under the public name Ext_xy_Speichern, which is what
// keeps the feed open. It is never seen: it does not show on screen, sits above the top of the
// screen and has no task-bar button. It is a window so that it lives among the program's windows
// and closes with them.
class ExtSpeichern : public QWidget {
    Q_OBJECT

  public:
    explicit ExtSpeichern(store::WorkFolder work, QString displayDir = platform::displayFolder(),
                          DisplayIo io = {}, QWidget* parent = nullptr);

    const DisplayFeed& feed() const { return feed_; }

    // The table to copy next for a caller that names it here; a finished copy empties it.
    QString dx_Gruppe;

    // Copies the table named in dx_Gruppe under its display name.
    void Gruppe_Speichern();
    // The same for the knock-out tables of isTop24KoCopy() only; for another name it copies
    // nothing and leaves dx_Gruppe as it is.
    void Speichern_Top24_KO();

  private:
    DisplayFeed feed_;
};

}  // namespace shell
