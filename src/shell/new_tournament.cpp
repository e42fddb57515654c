/*
 * Clears the tables of a tournament, wholly or group by group, and keeps the tournament name and
 * the list of built groups for the screen that starts a new one. Tables that must remain are
 * emptied and keep their fields, the others are deleted. The group list is saved before its
 * display copy is made, because that copy is read back from the file. Errors in the working tables
 * reach the caller, whereas a display step that fails is tried once more and then dropped.
 */
#include "shell/new_tournament.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

#include "shell/group_files.h"
#include "shell/knockout_screens.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/store_error.h"

namespace shell {
namespace {

using store::Table;
using store::WorkFolder;

const QString kNameKey = QStringLiteral("TURNIERNAME");
const QString kDurationKey = QStringLiteral("TURNIERDAUER");

// A missing table stays missing; it is not created just to be empty.
void zapIfExists(const WorkFolder& work, const QString& name) {
    const QString path = work.find(WorkFolder::tableFileName(name));
    if (path.isEmpty()) return;
    Table t = Table::load(path);
    t.zap();
    t.save();
}

void removeMatching(const WorkFolder& work, const QString& pattern) {
    for (const QString& f : work.match(pattern)) work.remove(f);
}

// recordCount() includes rows marked as deleted, so they are left out here: five records with two
// marked give 3.
int liveRows(const Table& t) {
    int n = 0;
    for (int r = 0; r < t.recordCount(); ++r) n += t.isDeleted(r) ? 0 : 1;
    return n;
}

// A missing table counts as no assignment, and so does a row whose group is only blanks.
bool anyAssignment(const WorkFolder& work) {
    const QString path = work.find(QString::fromLatin1(tables::kTtAlle));
    if (path.isEmpty()) return false;
    const Table t = Table::load(path);
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r) && !t.text(r, "gruppe").trimmed().isEmpty()) return true;
    }
    return false;
}

int builtGroups(const WorkFolder& work) {
    const QString path = work.find(QString::fromLatin1(tables::kTtAusw));
    return path.isEmpty() ? 0 : liveRows(Table::load(path));
}

// A missing table yields a new one with the settings layout, so callers need no check of their
// own. resetTournamentFiles() asks for the table first, as there is nothing to clear in a new one.
Table loadSettings(const WorkFolder& work) {
    const QString name = QString::fromLatin1(tables::kSettings);
    if (!work.tableExists(name)) return Table::create(work.tablePath(name), tables::settings());
    return Table::load(work.tablePath(name));
}

// The first row of owner "RUV" whose trimmed key is exactly the key gets an empty value.
void clearSetting(Table& s, const QString& key) {
    for (int r = 0; r < s.recordCount(); ++r) {
        if (s.isDeleted(r)) continue;
        if (store::exactEquals(s.text(r, "ko_ruv"), QString::fromLatin1(tables::kOwner)) &&
            s.text(r, "zweck").trimmed() == key) {
            // The row itself stays. A key without a row changes nothing, so the caller can skip
            // saving.
            s.setText(r, "daten", QString());
            return;
        }
    }
}

// A step in the display folder that a reader may block: tried once more after a pause, then
// given up without a word.
void twice(const DisplayIo& io, const std::function<bool()>& step) {
    if (!step()) {
        io.wait(kResetRetryWaitMs);
        // The whole step runs again, not just the part that failed, so a step must bear being
        // repeated.
        step();
    }
}

bool removeDisplayCopies(const QString& displayDir, const QString& pattern, const DisplayIo& io) {
    const WorkFolder display(displayDir);
    bool allGone = true;
    for (const QString& name : display.match(pattern)) {
        // The removal stands left of && so that it is tried for every match, even after one has
        // failed. The second run lists the folder again and finds only the copies still there; no
        // match at all counts as success and costs no wait.
        allGone = io.remove(QDir(display.dir()).filePath(name)) && allGone;
    }
    return allGone;
}

bool writeGroupListCopy(const WorkFolder& work, const QString& displayDir, const DisplayIo& io) {
    const QString name = QStringLiteral("tt_Ausw");
    try {
        const TableImage image = readTableImage(work, name);
        return writeTableImage(image, WorkFolder(displayDir), displayName(name), io) ==
               WriteOutcome::Written;
    } catch (const store::StoreError&) {
        // An unreadable source counts as a failed step like a blocked target: it gets the second
        // try and does not stop the caller's work.
        return false;
    }
}

void deleteGroupTables(const WorkFolder& work) {
    for (const char* prefix : {"ende_*.*", "ergn_*.*", "verg_*.*"}) {
        removeMatching(work, QString::fromLatin1(prefix));
    }
    // A group's game table bears the bare code as its name, so these tables can only be told by
    // the length of the name: "A1.DBF" is found by two question marks. A table that is to survive
    // a reset must therefore not have so short a name. Four characters are handled below because
    // of zeit.dbf.
    for (int length = 1; length <= 3; ++length) {
        for (const char* ext : {".DBF", ".MDX", ".CDX"}) {
            removeMatching(work, QString(length, u'?') + QLatin1String(ext));
        }
    }
    work.remove(QStringLiteral("Doppel_Fehler.dbf"));
    // The separate knock-out program may keep its draws in zeit.dbf here, a name of four
    // characters like a group's.
    if (work.tableExists(QStringLiteral("zeit"))) {
        for (const QString& f : work.match(QStringLiteral("????.dbf"))) {
            if (f.compare(QLatin1String("ZEIT.DBF"), Qt::CaseInsensitive) == 0) continue;
            const QString base = QFileInfo(f).completeBaseName();
            work.remove(f);
            work.remove(base + QStringLiteral(".MDX"));
            work.remove(base + QStringLiteral(".CDX"));
        }
    } else {
        for (const char* ext : {".DBF", ".MDX", ".CDX"}) {
            removeMatching(work, QStringLiteral("????") + QLatin1String(ext));
        }
    }
}

void deleteWorkFiles(const WorkFolder& work) {
    work.remove(QStringLiteral("tmp___X.DBF"));
    // The question mark stands for one character: "TLN_E_1.DBF" goes here, while TLN_Haupt is left
    // to deleteKnockOutTables().
    for (const char* pattern : {"TLN_E_?.*", "KO_E_?.*", "curteiln?.*"}) {
        removeMatching(work, QString::fromLatin1(pattern));
    }
    for (const char* name : {"mgru.ndx", "aaa.ndx", "tt_ausw1.dbf", "tt_ausw2.dbf", "temp.dbf",
                             "temp1.dbf", "hgruppe.ndx", "gru_lfnr.ndx"}) {
        work.remove(QString::fromLatin1(name));
    }
}

// Without a display folder there is nothing to do, and no retry wait is spent. The old copies go
// first, so that their removal cannot take the new group list with them. That list is copied from
// the table the caller has already emptied, so readers see a list without groups.
void clearDisplayFolder(const WorkFolder& work, const QString& displayDir, const DisplayIo& io) {
    if (!QFileInfo(displayDir).isDir()) return;
    twice(io, [&] { return removeDisplayCopies(displayDir, QStringLiteral("Ext_*.dbf"), io); });
    twice(io, [&] { return writeGroupListCopy(work, displayDir, io); });
    const QDir display(displayDir);
    // The subfolder is looked up in the listing to find it in any case. Only the files directly in
    // it go, the folder itself stays, and they get one try each.
    for (const QString& sub : display.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (sub.compare(QLatin1String(kBridgeDrawFolder), Qt::CaseInsensitive) != 0) continue;
        QDir draws(display.filePath(sub));
        for (const QString& f : draws.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile::remove(draws.filePath(f));
        }
    }
}

void deleteKnockOutTables(const WorkFolder& work) {
    for (const char* name :
         {"Top48", "Top48Spieler", "Top48Tisch", "Top48Plaetze", "Top48Zettel", "Top24_KO",
          "Top24Spieler", "Top24Tisch", "Top24Plaetze", "Top24a_KO", "Top24aSpieler", "Top24aTisch",
          "Top24aPlaetze", "Top24Zettel", "KO_Hpt_Tro", "TLN_Haupt", "TLN_Trost"}) {
        work.removeTable(QString::fromLatin1(name));
    }
    // The occupancy window holds its table; it goes first.
    closeTableOccupancyWindow();
    work.removeTable(QStringLiteral("Hpt_Tro_Tisch"));
    work.removeTable(QStringLiteral("KO_Hpt8_Tro8"));
    work.removeTable(QStringLiteral("TLN_Hpt8_Tro8"));
}

}  // namespace

// Parsed at the first call and kept until the program ends, so the returned reference stays valid.
const store::Layout& tempCalLayout() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        gruppe C 4
        gr_sys N 2
        rec_nr N 6
    )"));
    return l;
}

// Reading can also write: when no live row holds the key, one with an empty value is added and the
// table saved. The name returned is the one read before that.
QString loadTournamentName(const WorkFolder& work) {
    Table s = loadSettings(work);
    const QString name = tables::readSetting(s, kNameKey);
    bool present = false;
    for (int r = 0; r < s.recordCount() && !present; ++r) {
        present = !s.isDeleted(r) &&
                  store::exactEquals(s.text(r, "ko_ruv"), QString::fromLatin1(tables::kOwner)) &&
                  store::exactEquals(s.text(r, "zweck"), kNameKey);
    }
    if (!present) {
        tables::writeSetting(s, kNameKey, QString());
        s.save();
    }
    return name;
}

void storeTournamentName(const WorkFolder& work, const QString& name) {
    Table s = loadSettings(work);
    tables::writeSetting(s, kNameKey, name);
    s.save();
}

// Returns the list and also leaves it in the working folder as temp_cal, built anew each time.
// With no group table or no groups, temp_cal is still written, without rows.
std::vector<GroupListRow> buildGroupList(const WorkFolder& work) {
    work.removeTable(QStringLiteral("temp_cal"));
    std::vector<GroupListRow> rows;
    const QString path = work.find(QString::fromLatin1(tables::kTtAusw));
    if (!path.isEmpty()) {
        const Table ausw = Table::load(path);
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (ausw.isDeleted(r)) continue;
            // The record number counts from 1 and includes deleted rows: if the first row is
            // deleted, the second one still gets 2.
            rows.push_back({ausw.text(r, "gruppe").trimmed(),
                            static_cast<int>(ausw.intOr0(r, "gr_sys")), r + 1});
        }
    }
    Table cal(work.path(QString::fromLatin1(kTempCal)), tempCalLayout());
    for (const GroupListRow& row : rows) {
        const int r = cal.appendBlank();
        cal.setText(r, "gruppe", row.code);
        cal.setInteger(r, "gr_sys", row.grSys);
        cal.setInteger(r, "rec_nr", row.recNo);
    }
    cal.save();
    return rows;
}

// For each code the tables go first, then its row in the group list is marked; the display folder
// follows when the working folder is done. A code without a row still counts as deleted, so its
// tables and display copy go too.
GroupDeletion deleteGroups(const WorkFolder& work, const QStringList& codes,
                           const QString& displayDir, const DisplayIo& io) {
    GroupDeletion result;
    const QString auswPath = work.find(QString::fromLatin1(tables::kTtAusw));
    std::optional<Table> ausw;
    if (!auswPath.isEmpty()) ausw = Table::load(auswPath);
    for (const QString& chosen : codes) {
        const QString g = fileSafeGroup(chosen);
        // A refused code must not reach removeTable(), where it would become part of a file name.
        // Its row in the group list stays, and the caller finds the code in refused.
        if (g.isEmpty()) {
            addOnce(result.refused, chosen);
            continue;
        }
        for (const char* prefix : {"", "ende_", "verg_", "ergn_"}) {
            work.removeTable(QLatin1String(prefix) + g);
        }
        // Found by its code, not by a stored record number: the row stays found whatever
        // happened to the screen's list in the meantime.
        if (ausw) {
            for (int r = 0; r < ausw->recordCount(); ++r) {
                if (!ausw->isDeleted(r) && ausw->text(r, "gruppe").trimmed() == g) {
                    ausw->setDeleted(r, true);
                    // One row goes for each chosen code; a further row with the same code would
                    // stay.
                    break;
                }
            }
        }
        addOnce(result.deleted, g);
    }
    if (ausw) {
        // Packing waits until all codes are done, because it drops the marked rows and moves the
        // later ones up. The save must come before builtGroups(), which loads the table from its
        // file again.
        ausw->pack();
        ausw->save();
    }
    // The definitions are emptied only when neither a built group nor an assigned player is left
    // that could still need them.
    if (builtGroups(work) == 0 && !anyAssignment(work)) {
        zapIfExists(work, QString::fromLatin1(tables::kRuvDef));
    }
    // The external display must not go on showing groups that are gone.
    if (QFileInfo(displayDir).isDir()) {
        twice(io, [&] { return writeGroupListCopy(work, displayDir, io); });
        for (const QString& g : std::as_const(result.deleted)) {
            // Each group has its own retry, so one blocked copy does not hold up the others. A
            // checked code contains no * or ?, so it adds no wildcard to the pattern.
            twice(io, [&] { return removeDisplayCopies(displayDir, displayName(g), io); });
        }
    }
    return result;
}

void deleteGroupAssignment(const WorkFolder& work) {
    const QString path = work.find(QString::fromLatin1(tables::kTtAlle));
    if (!path.isEmpty()) {
        Table alle = Table::load(path);
        for (int r = 0; r < alle.recordCount(); ++r) {
            alle.setText(r, "gruppe", QString());
            alle.setText(r, "lfdnr", QString());
        }
        alle.save();
    }
    // Assignments need no check here, unlike in deleteGroups(): the loop has just blanked the
    // group in every row.
    if (builtGroups(work) == 0) zapIfExists(work, QString::fromLatin1(tables::kRuvDef));
}

// The knock-out screens have to be closed beforehand with closeKnockOutScreens(), since only the
// occupancy window is closed in here and a screen still open could write its old tables back. The
// group list must be emptied before clearDisplayFolder() copies it.
void resetTournamentFiles(const WorkFolder& work, const QString& displayDir, const DisplayIo& io) {
    zapIfExists(work, QString::fromLatin1(tables::kTtAusw));
    zapIfExists(work, QString::fromLatin1(tables::kTtAlle));
    deleteGroupTables(work);
    deleteWorkFiles(work);
    for (const char* name : {"ruv_def", "ko_export", "Ak_Vergleich"}) {
        zapIfExists(work, QString::fromLatin1(name));
    }
    if (work.tableExists(QString::fromLatin1(tables::kSettings))) {
        Table s = loadSettings(work);
        clearSetting(s, kNameKey);
        clearSetting(s, kDurationKey);
        if (s.isModified()) s.save();
    }
    zapIfExists(work, QString::fromLatin1(tables::kPlayers));
    zapIfExists(work, QString::fromLatin1(tables::kSpezialTt));
    clearDisplayFolder(work, displayDir, io);
    deleteKnockOutTables(work);
}

void deleteParticipantDownload(const WorkFolder& work) {
    removeMatching(work, QStringLiteral("spieler_ttr.*"));
}

}  // namespace shell
