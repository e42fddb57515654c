/*
 * Builds a group's game table and enters the group in tt_ausw as two separate steps, so that
 * several groups can be built first and then registered in one write. buildGameTable stores the
 * old table's bytes in a TargetBuild before the builder runs, and registerBuilt uses them to put
 * the file back when the list cannot be written. The same TargetBuild objects must therefore go
 * through both steps, in that order. t24_spiele_erstellen puts the code check, the schedule choice
 * and the overwrite question in front and presents the resulting messages.
 */
#include "followup/top/group_build.h"

#include <QFile>

#include "followup/top/group_code_gate.h"
#include "groups/game_table_builder.h"
#include "groups/group_registration.h"
#include "groupstage/standings.h"
#include "platform/outcome.h"
#include "shell/schedule_tables.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/dbf_table.h"
#include "store/file_save.h"
#include "store/store_error.h"

namespace followup {
namespace {

// The text in `after` is joined on directly, so it has to bring its own blank lines, as
// removeStaleGroup's text does.
platform::Message failureMessage(const QString& code, const QString& after) {
    return platform::toTell(code.trimmed() +
                                QStringLiteral(" - Spieleliste konnte nicht erstellt werden !!\n\n"
                                               "(vermutlich fehlt noch eine Auswertung.)") +
                                after,
                            QStringLiteral("FEHLER:"), platform::Icon::Stop);
}

// Marks the group's row of tt_ausw deleted; true when there was one.
bool unlistGroup(const store::WorkFolder& work, const QString& code) {
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return false;
    store::Table ausw = store::Table::load(path);
    bool found = false;
    // The loop runs on after a hit, so duplicate rows of the group are marked deleted as well.
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (ausw.isDeleted(r) || !store::exactEquals(ausw.text(r, "gruppe"), code)) continue;
        ausw.setDeleted(r, true);
        found = true;
    }
    // Without a hit the file is not written at all.
    if (found) ausw.save();
    return found;
}

// What an earlier build left of a group that can no longer be built, as one line for the
// failure message (empty when nothing was there).
QString removeStaleGroup(const store::WorkFolder& work, const QString& code) {
    // The trimmed code names the files; the list row is looked up with the code as it was passed
    // in.
    const QString c = code.trimmed();
    QStringList gone, stuck;
    // A table that does not exist is skipped and appears in neither list; one that exists ends up
    // in exactly one of them, by the result of its removal.
    for (const QString& table : {c, groupstage::standingsTableName(c)}) {
        if (!work.tableExists(table)) continue;
        const QString file = QStringLiteral("'%1.dbf'").arg(table);
        (work.removeTable(table) ? gone : stuck) << file;
    }
    // A damaged or unwritable list becomes a line of the message here. If the exception went on,
    // the operator would not hear that the group has too few players, nor which tables are already
    // gone.
    try {
        if (unlistGroup(work, code)) gone << QStringLiteral("Eintrag in 'tt_ausw'");
    } catch (const store::StoreError&) {
        stuck << QStringLiteral("Eintrag in 'tt_ausw'");
    }
    QString text;
    if (!gone.isEmpty())
        text += QStringLiteral("\n\nVom früheren Aufbau gelöscht:  ") + gone.join(u",  ");
    if (!stuck.isEmpty())
        text += QStringLiteral("\n\nNicht löschbar (veraltet):  ") + stuck.join(u",  ");
    return text;
}

// No file and an unreadable file both give nothing, which is why TargetBuild records separately
// whether there was a table.
std::optional<QByteArray> fileBytes(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

// Puts the game table back as it was before this build: the old bytes, or no table. An old
// table that could not be read beforehand is not deleted.
void restoreTable(const store::WorkFolder& work, const TargetBuild& b) {
    const QString path = work.tablePath(b.code.trimmed());
    if (b.oldTable) {
        store::saveFile(path, *b.oldTable);
    } else if (!b.hadTable) {
        QFile::remove(path);
    }
}

}  // namespace

// Only the special file is checked for existence; the normal one is returned unchecked in both
// cases where it is chosen.
ScheduleChoice chooseSchedule(const store::WorkFolder& work, Schedule requested) {
    const QString normal = QString::fromLatin1(tables::kG2_20erSys);
    if (requested == Schedule::Normal) return {normal, std::nullopt};
    const QString ext = QString::fromLatin1(tables::kExt2_20Sys);
    if (work.exists(ext)) return {ext, std::nullopt};
    return {normal,
            platform::toTell(QStringLiteral("Spezial-System-File: 'Ext_2_20.sys'  fehlt !\n\n"
                                            "Gruppe wird mit normalem 'G_2_20er.sys'  erstellt !\n"
                                            "(nicht optimal, da übernommene Spiele jetzt nicht am "
                                            "Anfang stehen.)"),
                             {}, platform::Icon::Stop)};
}

std::optional<platform::Message> overwriteQuestion(const store::WorkFolder& work,
                                                   const QString& code) {
    // The question concerns the game table alone: a group that is listed in tt_ausw but has no
    // table raises none.
    const QString c = code.trimmed();
    if (!work.tableExists(c)) return std::nullopt;
    platform::Message m;
    m.text = QStringLiteral("ACHTUNG:\n\n\"%1\"   schon vorhanden. Überschreiben ?").arg(c);
    m.title = QStringLiteral("ACHTUNG");
    m.icon = platform::Icon::Question;
    m.buttons = platform::Buttons::YesNo;
    m.defaultButton = platform::Answer::Yes;
    return m;
}

groups::GameTableBuild t24_spiele_liste(const store::WorkFolder& work, const QString& code,
                                        const QString& scheduleFile, const QString& displayDir) {
    return groups::spiele_liste1(work, code, scheduleFile, false, displayDir);
}

groups::GameTableBuild t24_spiele_liste(const QString& code, groups::GameTableSources& sources,
                                        const QString& displayDir) {
    return groups::spiele_liste1(code, sources, false, displayDir);
}

TargetBuild buildGameTable(const store::WorkFolder& work, const QString& code,
                           groups::GameTableSources& sources, const QString& displayDir,
                           bool hadTable) {
    TargetBuild done;
    done.code = code;
    // With hadTable false the folder is not searched, and done.hadTable stays false. Putting the
    // group back then means removing the new file.
    const QString old =
        hadTable ? work.find(store::WorkFolder::tableFileName(code.trimmed())) : QString();
    done.hadTable = !old.isEmpty();
    // This must come before the builder runs, because afterwards the file may already hold the new
    // games.
    done.oldTable = fileBytes(old);
    const groups::GameTableBuild build = t24_spiele_liste(code, sources, displayDir);
    switch (build.outcome) {
        case groups::BuildOutcome::TooFew:
            done.result = TargetResult::TooFew;
            // The old bytes stay in the result, but registerBuilt passes over everything that is
            // not Built, so a table deleted here does not come back.
            done.messages.push_back(failureMessage(code, removeStaleGroup(work, code)));
            break;
        case groups::BuildOutcome::Refused:
            done.result = TargetResult::Failed;
            // The builder may refuse without a message; the result is then Failed with nothing to
            // show.
            if (build.refusal) done.messages.push_back(*build.refusal);
            break;
        case groups::BuildOutcome::Built:
            done.result = TargetResult::Built;
            done.seats = build.seats;
            done.games = build.games;
            break;
    }
    return done;
}

void registerBuilt(const store::WorkFolder& work, std::vector<TargetBuild>& builds,
                   int winningGames) {
    std::vector<groups::BuiltGroup> list;
    // Groups that were too small or failed stay out of the list but keep their places and messages
    // in `builds`.
    for (const TargetBuild& b : builds) {
        if (b.result == TargetResult::Built) list.push_back({b.code, b.seats});
    }
    // When nothing was built, the group list is not touched.
    if (list.empty()) return;
    // One call covers all groups, so they are confirmed together or put back together.
    const platform::Outcome registered =
        groups::registerBuiltGroupsKeepingRally(work, list, winningGames);
    bool told = false;
    for (TargetBuild& b : builds) {
        if (b.result != TargetResult::Built) continue;
        if (registered) {
            b.messages.push_back(platform::toTell(
                QStringLiteral("Spielfolgeablauf Gruppe: '%1'   erstellt.").arg(b.code.trimmed()),
                QStringLiteral("ERLEDIGT !"), platform::Icon::Exclamation));
            continue;
        }
        restoreTable(work, b);
        b.result = TargetResult::Failed;
        // The reason is the same for all groups, so only the first one carries it. With three
        // builds of which the second was TooFew, the first gets the messages, the third becomes
        // Failed without any, and the second keeps its own.
        if (!told) b.messages = registered.messages;
        told = true;
    }
}

TargetBuild buildAndRegister(const store::WorkFolder& work, const QString& code, int winningGames,
                             const QString& scheduleFile, const QString& displayDir) {
    groups::GameTableSources sources(work, scheduleFile);
    // hadTable keeps its default of true here, so an existing table is always looked up and its
    // bytes are kept.
    std::vector<TargetBuild> one{buildGameTable(work, code, sources, displayDir)};
    registerBuilt(work, one, winningGames);
    return one.front();
}

TargetBuild t24_spiele_erstellen(const store::WorkFolder& work, const QString& code,
                                 int winningGames, Schedule schedule, platform::Messages& messages,
                                 const QString& displayDir) {
    const TopCode gated = topCode(code);
    // Two cases end here: an empty box, which is accepted but names no group, and a refused text.
    // The result stays at its default, Failed, with an empty code.
    if (!gated.named()) {
        TargetBuild refused;
        refused.messages.push_back(gated.accepted()
                                       ? missingCodeMessage(QStringLiteral("Gruppe"))
                                       : topCodeRefusal(QStringLiteral("Gruppe"), gated));
        for (const platform::Message& m : refused.messages) messages.present(m);
        return refused;
    }
    const ScheduleChoice choice = chooseSchedule(work, schedule);
    if (choice.notice) messages.present(*choice.notice);
    // Up to this point nothing has been written, so any answer but Yes leaves the group untouched
    // and returns Kept with zero seats and games.
    if (const auto question = overwriteQuestion(work, gated.code)) {
        if (messages.present(*question) != platform::Answer::Yes) {
            TargetBuild kept;
            kept.code = gated.code;
            kept.result = TargetResult::Kept;
            return kept;
        }
    }
    TargetBuild done = buildAndRegister(work, gated.code, winningGames, choice.file, displayDir);
    // The messages also stay in the returned result; a caller that presents them again would show
    // them twice.
    for (const platform::Message& m : done.messages) messages.present(m);
    return done;
}

}  // namespace followup
