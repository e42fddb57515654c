/*
 * Runs the participant update for the operator and turns its outcome into an UpdateResult.
 * runParticipantUpdate checks the tables, lets xml_Einlesen2 import a download and hands over to
 * updateFromImportedDownload, which checks again and then pairs, takes over and re-attaches.
 * Failures found here are shown in a box before Failed is returned, while a cancelled import
 * returns without a message from here.
 */
#include "federation/participant_update.h"

#include "federation/austausch_hand_input.h"
#include "federation/download_import_command.h"
#include "platform/outcome.h"
#include "store/store_error.h"

namespace federation {

namespace {

void failed(const QString& text) {
    platform::messages().present(updateFailedMessage(text));
}

}  // namespace

UpdateResult updateFromImportedDownload(const store::WorkFolder& work, const UpdateEntry& entry) {
    try {
        // Checked again with imported set, because spieler_ttr has to exist from here on, whereas
        // before a first import it may be missing.
        if (const QString problem = firstUnusableTable(work, true); !problem.isEmpty()) {
            failed(problem);
            return UpdateResult::Failed;
        }
        matchAutomatically(work);
        // When no hand matching is needed, the unpaired entries are taken over without a question;
        // otherwise the hand matching decides.
        bool takeOver = true;
        if (handMatchingNeeded(work)) {
            if (entry.beforeHandMatching) entry.beforeHandMatching();
            platform::messages().ask(kHandMatchingNeeded, kHandMatchingTitle,
                                     platform::Icon::Information, platform::Buttons::Ok);
            takeOver = entry.handMatching ? entry.handMatching(work) : runHandMatching(work);
        }
        if (takeOver) takeOverUnpairedEntries(work);
        // Also runs when the take-over was declined, since the pairs already found still have to
        // reach the built tables.
        reattachIdentities(work, entry.form);
        emptyExportCandidates(work);
    } catch (const store::StoreError& e) {
        // A table that went bad while the update ran: what was written so far stays.
        failed(e.message() + QStringLiteral("\n\nAktualisierung abgebrochen !"));
        return UpdateResult::Failed;
    }
    platform::messages().ask(kUpdateDone, kUpdateDoneTitle, platform::Icon::None,
                             platform::Buttons::Ok);
    return UpdateResult::Done;
}

UpdateResult runParticipantUpdate(const store::WorkFolder& work, const UpdateEntry& entry) {
    // Checked before the file choice too, so that a broken tournament keeps even its old
    // download.
    try {
        if (const QString problem = firstUnusableTable(work, false); !problem.isEmpty()) {
            failed(problem);
            return UpdateResult::Failed;
        }
    } catch (const store::StoreError& e) {
        // Reached when tt_ausw fails to load while the list of needed tables is being built, which
        // happens outside the per-table handling in firstUnusableTable.
        failed(e.message() + QStringLiteral("\n\nAktualisierung abgebrochen !"));
        return UpdateResult::Failed;
    }
    if (xml_Einlesen2(work, kUpdate, entry.callerTables) == kAbbruch)
        return UpdateResult::Cancelled;
    return updateFromImportedDownload(work, entry);
}

}  // namespace federation
