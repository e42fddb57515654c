/*
 * Keeps one group's game table in memory, merges results of other groups into it, and repeats the
 * merge on the real table when saving. choose must come first; carryFrom may then follow several
 * times, and save replaces the copy with what it wrote. uebernahme_ links the two steps: a carry
 * that brought at least one game sets it, and without it save writes nothing.
 */
#include "followup/carry_work_copy.h"

#include "followup/top/carry_over.h"
#include "shell/group_files.h"
#include "store/store_error.h"

namespace followup {

namespace {

QString gameTablePath(const store::WorkFolder& work, const QString& code) {
    const QString file = shell::fileSafeGroup(code);
    if (file.isEmpty()) return {};
    return work.find(store::WorkFolder::tableFileName(file));
}

platform::Message storeFailure(const store::StoreError& e) {
    return platform::toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
}

}  // namespace

platform::Outcome CarryWorkCopy::choose(const store::WorkFolder& work, const QString& code) {
    // Cleared before loading, so after a failure there is neither group nor copy, and carryFrom
    // and save return without doing anything.
    clear();
    const QString path = gameTablePath(work, code);
    if (path.isEmpty()) return {false, {}};
    try {
        copy_ = store::Table::load(path);
    } catch (const store::StoreError& e) {
        return platform::refused(storeFailure(e));
    }
    group_ = code.trimmed();
    return {};
}

platform::Outcome CarryWorkCopy::carryFrom(const store::WorkFolder& work, const QString& code) {
    if (!copy_) return {false, {}};
    const QString path = gameTablePath(work, code);
    if (path.isEmpty()) return {false, {}};
    // group_ is stored trimmed, so "HA  " from the list must be trimmed to be recognised as "HA".
    if (code.trimmed() == group_) {
        return platform::refused(
            platform::toTell(QStringLiteral("Doch nicht die selbe Gruppe auswählen !"),
                             QStringLiteral("Na, na ... ")));
    }
    CarryCount count;
    try {
        count = carryResults(*copy_, store::Table::load(path));
    } catch (const store::StoreError& e) {
        return platform::refused(storeFailure(e));
    }
    // Set but not reset here: if one group brings 5 games and the next none, the 5 still wait to
    // be saved.
    if (count.carried > 0) uebernahme_ = true;
    return {true, {workCopyCarryMessage(count)}};
}

platform::Outcome CarryWorkCopy::save(const store::WorkFolder& work, const QString& displayDir,
                                      const shell::DisplayIo& io) {
    if (!uebernahme_ || !copy_) {
        uebernahme_ = false;
        return {false, {}};
    }
    const QString path = gameTablePath(work, group_);
    try {
        if (path.isEmpty()) {
            throw store::StoreError(
                QStringLiteral("Die Tabelle „%1.DBF“ gibt es nicht mehr.").arg(group_));
        }
        // The table as it is now: a result typed in another window since the copy was taken
        // is kept, and the carried games go over as carried into the copy.
        store::Table target = store::Table::load(path);
        // Only undeleted records marked vorrunde serve as the source. The copy's other results may
        // be out of date by now and must not reach the target.
        store::Table carried(QString(), copy_->layout());
        carried.appendFrom(*copy_, [](const store::Table& t, int row) {
            return !t.isDeleted(row) && t.isTrue(row, "vorrunde");
        });
        const CarryCount count = carryResults(target, carried);
        target.save();
        // Copy and flag change only once the file is written.
        copy_ = std::move(target);
        uebernahme_ = false;
        // Its own try keeps a failure here from the outer catch, which would report the saved
        // table as refused.
        try {
            shell::Ext_Ergebnisse(work, shell::fileSafeGroup(group_), displayDir, io);
        } catch (const store::StoreError&) {
            // The display copy never stops the work; the game table itself is saved.
        }
        QString text = group_ + QStringLiteral(".DBF") + QStringLiteral("    gespeichert !");
        const QString kept = ownResultsLine(count);
        if (!kept.isEmpty()) {
            return {true, {platform::toTell(text + QStringLiteral("\n\n") + kept)}};
        }
        platform::Message saved = platform::toTell(text);
        saved.kind = platform::Message::Kind::Timed;
        saved.timeoutMs = 1000;
        return {true, {saved}};
    } catch (const store::StoreError& e) {
        // Nothing was written: the carried results stay in the copy for another try.
        return platform::refused(storeFailure(e));
    }
}

void CarryWorkCopy::clear() {
    group_.clear();
    copy_.reset();
    uebernahme_ = false;
}

}  // namespace followup
