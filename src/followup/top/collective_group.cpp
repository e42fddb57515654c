/*
 * Gathers the games of several groups into one table in memory, saves it under a free code and
 * registers that code in tt_ausw. The order matters: all reading comes first, then the save, then
 * the registration, whose failure takes a newly created table away again. Store errors on this
 * path end as a message in the result, after those for groups without a table.
 */
#include "followup/top/collective_group.h"

#include <optional>
#include <string_view>
#include <vector>

#include "groups/collective_groups.h"
#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace followup {
namespace {

constexpr const char kDigits[] = "1234567890";

platform::Message missingGroup(const QString& name) {
    return platform::toTell(
        QStringLiteral("ACHTUNG:\n\nGruppe:  ") + name + QStringLiteral("    nicht vorhanden !"),
        {}, platform::Icon::Stop);
}

// The winning games of a group as tt_ausw holds them; none without a row.
std::optional<int> winningGamesOf(const store::WorkFolder& work, const QString& code) {
    const QString path = work.find(QString::fromLatin1(tables::kTtAusw));
    if (path.isEmpty()) return std::nullopt;
    const store::Table ausw = store::Table::load(path);
    for (int row = 0; row < ausw.recordCount(); ++row) {
        // The first undeleted row of the code decides. A failed load throws and is left to the
        // caller.
        if (!ausw.isDeleted(row) && ausw.text(row, "gruppe").trimmed() == code)
            return static_cast<int>(ausw.intOr0(row, "t2_5satz"));
    }
    return std::nullopt;
}

}  // namespace

QString nextCollectiveCode(const store::WorkFolder& work, const QString& fallback) {
    // The string_view leaves out the terminating zero, which a loop over the array would take as
    // an eleventh digit. Gaps are filled first: with ___1 and ___3 present the result is ___2.
    for (const char digit : std::string_view(kDigits)) {
        const QString code = QStringLiteral("___") + QLatin1Char(digit);
        if (!work.tableExists(code)) return code;
    }
    // Returned without a check, so a table of this code may already exist.
    return fallback;
}

CollectiveGroup buildCollectiveGroup(const store::WorkFolder& work, const QStringList& boxes,
                                     const QString& fallback, int winningGames) {
    CollectiveGroup built;
    // Set first, so that each early return reports not done.
    built.outcome.done = false;
    std::vector<platform::Message>& told = built.outcome.messages;
    const QString code = nextCollectiveCode(work, fallback);
    const QString path = work.tablePath(code);
    // Has to be asked before the save, after which the table exists in any case. It is false when
    // the fallback names an existing table, and that one is not removed on an error.
    const bool isNew = !work.tableExists(code);
    try {
        // Every gathered table is read before anything is written.
        store::Table collective(path, tables::gameTable());
        QString last;
        for (const QString& box : boxes) {
            const QString name = box.trimmed();
            const QString safe = shell::fileSafeGroup(name);
            // A name whose file-safe form is empty is not looked up and counts as missing.
            const QString source =
                safe.isEmpty() ? QString() : work.find(store::WorkFolder::tableFileName(safe));
            if (source.isEmpty()) {
                told.push_back(missingGroup(name));
                continue;
            }
            collective.appendFrom(store::Table::load(source),
                                  [](const store::Table& t, int row) { return !t.isDeleted(row); });
            last = safe;
        }
        // Without any gathered group there is no collective group, and the code stays free.
        if (last.isEmpty()) return built;
        // The parameter steps in just for a missing row; a 0 read from the row is kept.
        const int games = winningGamesOf(work, last).value_or(winningGames);
        collective.save();
        try {
            groups::registerCollectiveGroup(work, code, games);
        } catch (const store::StoreError&) {
            // Left in place, the unregistered table would keep its code taken, since
            // nextCollectiveCode goes by existing tables. The rethrow lets the outer handler add
            // the message.
            if (isNew) work.removeTable(code);
            throw;
        }
    } catch (const store::StoreError& e) {
        told.push_back(
            platform::toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop));
        return built;
    }
    built.outcome.done = true;
    built.code = code;
    told.push_back(platform::toTell(QStringLiteral("Sammelgruppe für Schiri-Zettel ausdrucken "
                                                   "erstellt !\n\nGruppen-Name:  \"") +
                                        code + u'"',
                                    {}, platform::Icon::Exclamation));
    return built;
}

}  // namespace followup
