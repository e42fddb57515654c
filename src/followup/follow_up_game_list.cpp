/*
 * Prepares the question before a game table is overwritten, and builds and registers the table of
 * a follow-up group. The question is only returned: the caller has to put it and start the build
 * after a Yes. The build makes the game table, registers the group with the seats found there and
 * copies the group list to the display folder; a failure in the first two steps ends it.
 */
#include "followup/follow_up_game_list.h"

#include "groups/game_table_builder.h"
#include "groups/group_registration.h"
#include "shell/group_files.h"

namespace followup {

namespace {

// "HA" becomes "HA  "; a longer name is not cut.
QString padded(const QString& name) {
    return name.trimmed().leftJustified(4, u' ');
}

platform::Outcome failed() {
    return platform::refused(
        platform::toTell(QStringLiteral("Spieleliste konnte nicht erstellt werden !!"),
                         QStringLiteral("FEHLER:"), platform::Icon::Stop));
}

}  // namespace

std::optional<platform::Message> followUpOverwriteQuestion(const store::WorkFolder& work,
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

platform::Outcome buildFollowUpGameList(const store::WorkFolder& work,
                                        const GameListRequest& request, const QString& displayDir) {
    const QString code = padded(request.name);
    const groups::GameTableBuild b =
        groups::spiele_liste1(work, code, request.scheduleFile, request.changedOrder, displayDir);
    // A refusal with its own text is passed on; without one, the general message below serves.
    if (b.outcome == groups::BuildOutcome::Refused && b.refusal)
        return platform::refused(*b.refusal);
    if (!b.built()) return failed();
    platform::Outcome registered =
        groups::registerGroupKeepingRallyMode(work, code, b.seats, request.winningGames);
    // Stops before the group list is copied to the display.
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
