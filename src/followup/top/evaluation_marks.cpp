/*
 * Remembers from which state of its game table a group was last evaluated, so that an unchanged
 * group is not evaluated again. evaluate takes a fingerprint of the table, skips the run when it
 * equals the stored mark and the standings exist, and otherwise runs start_auswertung and stores
 * the new mark. Seats and winning games come from tt_ausw through GroupListRead, which a caller
 * can share across several groups. Marks are kept by group code alone, so the same code in another
 * folder replaces the earlier mark.
 */
#include "followup/top/evaluation_marks.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "groupstage/score_entry.h"
#include "groupstage/standings.h"
#include "groupstage/start_auswertung.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace followup {
namespace {

// The game table's bytes; nothing when it cannot be opened.
std::optional<QByteArray> readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

// Place, size and content of the game table as it is on disk; empty when it cannot be read. The
// place counts because the program's one set of marks outlives a change of tournament folder.
QByteArray fingerprint(const QString& path, const std::optional<QByteArray>& bytes) {
    if (!bytes) return {};
    // A table of 1200 bytes gives its absolute path, then "|1200:" and the 20 raw bytes of the
    // hash. The result is binary, meant for comparing and not for display.
    return QFileInfo(path).absoluteFilePath().toUtf8() + '|' + QByteArray::number(bytes->size()) +
           ':' + QCryptographicHash::hash(*bytes, QCryptographicHash::Sha1);
}

}  // namespace

std::optional<GroupListRead::Group> GroupListRead::find(const store::WorkFolder& work,
                                                        const QString& code) {
    // The list is read once and kept, so this object sees neither later changes of tt_ausw nor a
    // different folder. read_ stays false when the file is missing or the load throws, and the
    // next call tries again.
    if (!read_) {
        const QString path = work.find(QLatin1String(tables::kTtAusw));
        if (path.isEmpty()) return std::nullopt;
        const store::Table ausw = store::Table::load(path);
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (ausw.isDeleted(r)) continue;
            const QString listed = ausw.text(r, "gruppe").trimmed();
            // The first row of a code counts, as a search from the top finds it.
            if (groups_.contains(listed)) continue;
            groups_.insert(listed, Group{static_cast<int>(ausw.intOr0(r, "gr_sys")),
                                         static_cast<int>(ausw.intOr0(r, "t2_5satz"))});
        }
        read_ = true;
    }
    // The stored codes are trimmed, so the code passed in has to be trimmed too, as evaluate does.
    const auto it = groups_.constFind(code);
    if (it == groups_.cend()) return std::nullopt;
    return *it;
}

namespace {

// The fingerprint of the group's game table now; empty when it is missing or unreadable.
QByteArray fingerprintOf(const store::WorkFolder& work, const QString& code) {
    const QString table = work.find(store::WorkFolder::tableFileName(code.trimmed()));
    return table.isEmpty() ? QByteArray() : fingerprint(table, readBytes(table));
}

}  // namespace

bool EvaluationMarks::isCurrent(const store::WorkFolder& work, const QString& code) const {
    const QString key = code.trimmed();
    const auto it = marks_.constFind(key);
    // An empty mark comes from a table that could not be read. Without this test it would equal
    // the empty fingerprint of a table that is still unreadable.
    if (it == marks_.constEnd() || it->isEmpty()) return false;
    if (!work.tableExists(groupstage::standingsTableName(key))) return false;
    // Comes last because it reads and hashes the whole file.
    return *it == fingerprintOf(work, key);
}

void EvaluationMarks::mark(const store::WorkFolder& work, const QString& code) {
    // Takes the table as it is now for evaluated, without running an evaluation.
    marks_.insert(code.trimmed(), fingerprintOf(work, code));
}

Evaluation EvaluationMarks::evaluate(const store::WorkFolder& work, const QString& code,
                                     GroupListRead* groupList) {
    Evaluation done;
    const QString c = code.trimmed();
    if (c.isEmpty()) return done;
    try {
        // This list lives for one call and reads tt_ausw afresh; a caller's list saves that read
        // for further groups.
        GroupListRead ownList;
        const std::optional<GroupListRead::Group> listed =
            (groupList ? groupList : &ownList)->find(work, c);
        // A group that is not listed, or below one without a game table, gives a result without
        // messages and keeps its mark.
        if (!listed) return done;
        const QString table = work.find(store::WorkFolder::tableFileName(c));
        if (table.isEmpty()) return done;
        // The bytes of the fingerprint are the bytes evaluated: the table is read once.
        const std::optional<QByteArray> bytes = readBytes(table);
        // Taken before the run, so a change made to the file after this read gives a different
        // fingerprint and the next call evaluates again.
        const QByteArray print = fingerprint(table, bytes);
        const auto mark = marks_.constFind(c);
        if (mark != marks_.cend() && *mark == print &&
            work.tableExists(groupstage::standingsTableName(c))) {
            return done;
        }
        groupstage::GroupEvaluation ran =
            bytes ? groupstage::start_auswertung(work, c, listed->seats, listed->winningGames,
                                                 table, *bytes)
                  : groupstage::start_auswertung(work, c, listed->seats, listed->winningGames);
        done.messages = std::move(ran.messages);
        if (!ran.written) {
            done.failed = true;
            // Without written standings the old mark must go, or it would match again once the
            // table returned to its earlier content.
            marks_.remove(c);
            return done;
        }
        marks_.insert(c, print);
    } catch (const store::StoreError& e) {
        done.failed = true;
        done.messages.push_back(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    return done;
}

Evaluation spez_auswertung(EvaluationMarks& marks, const store::WorkFolder& work,
                           const QString& code) {
    return marks.evaluate(work, code);
}

std::optional<bool> groupComplete(const store::WorkFolder& work, const QString& code) {
    const QString path = work.find(store::WorkFolder::tableFileName(code.trimmed()));
    if (path.isEmpty()) return std::nullopt;
    try {
        return groupstage::allResultsIn(store::Table::load(path));
    } catch (const store::StoreError&) {
        // No answer, as for a missing table; false is kept for a table that was read and lacks
        // results.
        return std::nullopt;
    }
}

EvaluationMarks& programMarks() {
    // Created on the first call and shared by all callers until the program ends.
    static EvaluationMarks marks;
    return marks;
}

}  // namespace followup
