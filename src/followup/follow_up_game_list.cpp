#include "followup/follow_up_game_list.h"

#include "groups/game_table_builder.h"
#include "groups/group_registration.h"
#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace followup {

namespace {

QString padded(const QString& name) {
    return name.trimmed().leftJustified(4, u' ');
}

platform::Outcome failed() {
    return platform::refused(
        platform::toTell(QStringLiteral("Spieleliste konnte nicht erstellt werden !!"),
                         QStringLiteral("FEHLER:"), platform::Icon::Stop));
}

}  // namespace

std::optional<platform::Message> overwriteQuestion(const store::WorkFolder& work,
                                                   const QString& name) {
    const QString file = shell::fileSafeGroup(name);
    if (file.isEmpty() || !work.tableExists(file)) return std::nullopt;
    return platform::Message{
        platform::Message::Kind::Box,
        u'"' + padded(name) + QStringLiteral("\"   schon vorhanden. Überschreiben ?"),
        QStringLiteral("ACHTUNG"),
        platform::Icon::None,
        platform::Buttons::YesNo,
        platform::Answer::None,
        0};
}

platform::Outcome registerFollowUpGroup(const store::WorkFolder& work, const QString& code,
                                        int seats, int winningGames) {
    try {
        const QString path = work.find(QLatin1String(tables::kTtAusw));
        store::Table ausw = path.isEmpty() ? store::Table(work.path(QLatin1String(tables::kTtAusw)),
                                                          tables::ttAusw())
                                           : store::Table::load(path);
        int row = -1;
        for (int r = 0; r < ausw.recordCount() && row < 0; ++r) {
            if (!ausw.isDeleted(r) && store::exactEquals(ausw.text(r, "gruppe"), code)) row = r;
        }
        if (row < 0) {
            row = ausw.appendBlank();
            ausw.setLogical(row, "gr_sp", false);
            ausw.setLogical(row, "add", false);
            ausw.setLogical(row, "click_ball", false);
        }
        ausw.setText(row, "gruppe", code);
        ausw.setInteger(row, "gr_sys", seats);
        ausw.setInteger(row, "t2_5satz", winningGames);
        ausw.save();
        return {};
    } catch (const store::StoreError& e) {
        return platform::refused(
            platform::toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop));
    }
}

platform::Outcome buildFollowUpGameList(const store::WorkFolder& work,
                                        const GameListRequest& request, const QString& displayDir) {
    const QString code = padded(request.name);
    const groups::GameTableBuild b =
        groups::spiele_liste1(work, code, request.scheduleFile, request.changedOrder, displayDir);
    if (b.outcome == groups::BuildOutcome::Refused && b.refusal)
        return platform::refused(*b.refusal);
    if (!b.built()) return failed();
    platform::Outcome registered = registerFollowUpGroup(work, code, b.seats, request.winningGames);
    if (!registered) return registered;
    groups::copyGroupListToDisplay(work, displayDir);
    platform::Outcome done;
    done.messages.push_back(platform::toTell(
        QStringLiteral("Spielfolgeablauf Gruppe: '") + code +
            QStringLiteral("'   erstellt.\n\nSpiele von Vorrunde können übernommen werden."),
        QStringLiteral("ERLEDIGT !"), platform::Icon::Exclamation));
    return done;
}

}  // namespace followup
