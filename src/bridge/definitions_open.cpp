/*
 * Prepares page 4 in a fixed order: the stale copy is emptied, the path and the discipline file
 * are tested, the draw folder is settled, the singles are read, and ruv_def is cleaned up last.
 * The early returns all come before ruv_def is opened, so a refusal or an empty discipline list
 * leaves that table untouched. Warnings are added to the outcome without turning it into a
 * refusal.
 */
#include "bridge/definitions_open.h"

#include <QDir>
#include <QFileInfo>

#include "bridge/folder_probe.h"
#include "bridge/ko_folder_check.h"
#include "bridge/ko_path.h"
#include "platform/path_map.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace bridge {

namespace {

using platform::Icon;
using platform::toTell;

// Callers take an empty result to mean that the display folder has no such file.
QString displayFile(const QString& name) {
    return store::WorkFolder(platform::existingLocalPath(QString::fromLatin1(kDisplayPath)))
        .find(name);
}

void makeFolder(const QString& windowsFolder) {
    QDir().mkpath(platform::existingLocalPath(windowsFolder));
}

}  // namespace

bool emptyStaleDisciplineCopy(const QDate& today, int probeMs) {
    // The date is captured by copy, so the probe does not depend on a variable of the caller.
    return answersWithin(
        [today] {
            const QString file = displayFile(koFileName(KoFile::Disz, true));
            if (file.isEmpty()) return false;
            const QDate date = QFileInfo(file).lastModified().date();
            // Exactly 30 days is still accepted; emptying starts at 31.
            if (date.daysTo(today) <= kStaleDays) return false;
            store::Table t = store::Table::load(file);
            t.zap();
            t.save();
            return true;
        },
        probeMs);
}

// The order decides which file wins when several exist. Each name is probed separately with the
// full time limit, so a path that does not answer can cost up to three waits.
QString disciplineFileFor(const QString& path, int ms) {
    const QString own = koFileName(KoFile::Disz, false);
    const QString copy = koFileName(KoFile::Disz, true);
    const QString shared = QString::fromLatin1(kKoDiszRuv);
    const QStringList order =
        namesDisplayCopies(path) ? QStringList{copy, shared, own} : QStringList{shared, copy, own};
    for (const QString& name : order) {
        if (fileExists(path, name, ms)) return name;
    }
    return {};
}

// After a No the rows stay, groupListing flags them as unbuilt, and the page writes "nicht
// erstellt" beside them.
platform::Message unbuiltGroupsQuestion(const QStringList& groups) {
    return {platform::Message::Kind::Box,
            QStringLiteral("Diese Gruppen sind noch nicht erstellt:\r\r   ") +
                groups.join(QStringLiteral(", ")) +
                QStringLiteral("\r\rIhre Einträge für die KO-Disziplinen löschen ?\r"
                               "(Nein: die Einträge bleiben und sind in der Liste markiert.)"),
            QStringLiteral("ACHTUNG:"),
            Icon::Question,
            platform::Buttons::YesNo,
            platform::Answer::No,
            0};
}

DefinitionsOpening openDefinitions(const store::WorkFolder& work, store::Session& session,
                                   const QString& path, const QDate& today, int probeMs,
                                   const Ask& ask) {
    DefinitionsOpening out;
    // Has to come before the discipline file is chosen, since that choice can fall on this very
    // copy. The emptied file still exists, so it is read as a list without disciplines instead of
    // an outdated one.
    emptyStaleDisciplineCopy(today, probeMs);
    out.outcome =
        checkKoFolder(path, probeMs,
                      toTell(QStringLiteral("KO-Teilnehmer-File:  'ko_teiln.dbf'  fehlt !!\r\r"
                                            "Bitte Pfadeingabe zum KO-Programm überprüfen !\r"
                                            "(oder KO-Programm wurde noch nicht gestartet.)"),
                             {}, Icon::Exclamation));
    if (!out.outcome) return out;
    const QString discFile = disciplineFileFor(path, probeMs);
    if (discFile.isEmpty()) {
        out.outcome = platform::refused(
            toTell(QStringLiteral("KO-Disziplin-File:  'ko_disz.dbf'  fehlt !!\r\r"
                                  "( Bitte KO-Programm zuerst installieren ! )")));
        return out;
    }
    if (isDisplayOrNetworkPath(path)) {
        out.pathRuvKo = QString::fromLatin1(kDrawCopyFolder);
    } else {
        // The two strings are simply joined, so the separator has to be part of one of them.
        out.pathRuvKo = path + QString::fromLatin1(kDrawSubfolder);
    }
    makeFolder(out.pathRuvKo);

    // The age of the display copy is judged only when the path itself does not name display
    // copies. An older date merely warns; the opening goes on.
    if (!namesDisplayCopies(path)) {
        const QString copy = displayFile(koFileName(KoFile::Teiln, true));
        if (!copy.isEmpty()) {
            const QDate date = QFileInfo(copy).lastModified().date();
            if (date != today) {
                out.outcome.messages.push_back(
                    toTell(QStringLiteral("Die KO-Daten sind nicht von heute sondern vom:  ") +
                               date.toString(QStringLiteral("dd.MM.yyyy")) +
                               QStringLiteral("\r\rentweder wurde heute das KO-Programm noch nicht "
                                              "gestartet,\roder  Pfadeingabe falsch !"),
                           {}, Icon::Stop));
            }
        }
    }

    const QString local = store::WorkFolder(platform::existingLocalPath(path)).path(discFile);
    const std::vector<KoDiscipline> singles =
        singlesDisciplines(readKoDisciplines(store::Table::load(local)));
    // This return also protects ruv_def: with an empty list no description would be known, and
    // dropVanishedDisciplines would delete every "E_" row.
    if (singles.empty()) {
        out.noDisciplines = true;
        return out;
    }
    out.disciplines = disciplineList(singles);

    const QString ruvDefName = QString::fromLatin1(tables::kRuvDef);
    if (work.tableExists(ruvDefName)) {
        store::Table& ruvDef = session.open(ruvDefName);
        if (dropVanishedDisciplines(ruvDef, out.disciplines)) ruvDef.pack();
        // Asked after the vanished disciplines are gone, so that the operator is not questioned
        // about rows that were just dropped.
        const QStringList unbuilt = unbuiltGroups(ruvDef, builtGroups(work));
        // The question appears only when there is something to list, and every answer but Yes
        // keeps the rows.
        if (!unbuilt.isEmpty() && ask(unbuiltGroupsQuestion(unbuilt)) == platform::Answer::Yes) {
            if (dropGroups(ruvDef, unbuilt)) ruvDef.pack();
        }
        followMovedLetters(ruvDef, out.disciplines);
        clearEvaluationMarks(ruvDef);
        ruvDef.save();
        // Counts go by code, so they have to follow followMovedLetters. With no rows left this
        // caller name changes nothing, and the entries keep their initial blanks.
        countGroups(ruvDef, out.disciplines, QStringLiteral("Cmd_Gew_KO"), {});
    }
    return out;
}

}  // namespace bridge
