#pragma once

#include <QString>
#include <functional>

#include "store/work_folder.h"

class QWidget;

// The federation's buttons on the new-tournament screen: the participant download, its update,
// the rating list and the help window belong to the federation subsystem, which sits above this
// screen. The program puts them in place at start.
namespace shell {

// The closing message of the import of a new tournament's participants.
struct ClickTtDone {
    QString text;
    QString title;
};

struct ClickTtActions {
    // Chooses and reads a download for a new tournament; false when nothing was read (cancelled
    // or refused), and the reset does not run.
    std::function<bool(const store::WorkFolder&)> readDownload;
    // After the reset: the tournament name of the download read, then its players into the
    // participant table. Both throw store::StoreError when a table cannot be read or written.
    std::function<QString(const store::WorkFolder&)> tournamentName;
    std::function<ClickTtDone(const store::WorkFolder&)> takeParticipants;
    // The participant update from a newer download, started from this screen.
    std::function<void(const store::WorkFolder&)> updateParticipants;
    // Asks for the rating list file; empty when the operator cancelled.
    std::function<QString()> chooseRatingList;
    std::function<void(const store::WorkFolder&, const QString& path)> convertRatingList;
    std::function<void(QWidget* parent)> showInfo;
};

// The actions the screen calls; an action not put in place does nothing.
const ClickTtActions& clickTtActions();
// Puts the actions in place and returns the ones before.
ClickTtActions setClickTtActions(ClickTtActions actions);

}  // namespace shell
