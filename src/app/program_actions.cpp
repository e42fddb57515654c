#include "app/program_actions.h"

#include "federation/download_chooser.h"
#include "federation/download_import.h"
#include "federation/download_import_command.h"
#include "federation/info_form_ctt.h"
#include "federation/new_tournament_import.h"
#include "federation/participant_update.h"
#include "federation/rating_list.h"
#include "followup/knockout_openers.h"
#include "groupstage/info_form.h"
#include "groupstage/upload_writer_hook.h"
#include "knockout/common/score_help.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/top48/form_top48.h"
#include "participants/print_dialog_excel.h"
#include "participants/print_dialog_sheet.h"
#include "platform/outcome.h"
#include "shell/click_tt_actions.h"
#include "shell/occupancy_rebuild.h"
#include "upload/upload_writer.h"

namespace shell {
namespace {

ClickTtActions federationActions() {
    ClickTtActions a;
    a.readDownload = [](const store::WorkFolder& work) {
        return federation::xml_Einlesen2(work, federation::kNewTournament) != federation::kAbbruch;
    };
    a.tournamentName = federation::downloadTournamentName;
    a.takeParticipants = [](const store::WorkFolder& work) {
        const int withoutRating = federation::takeSinglesIntoParticipants(work);
        return ClickTtDone{federation::importDoneText(withoutRating), federation::kImportDoneTitle};
    };
    a.updateParticipants = [](const store::WorkFolder& work) {
        federation::UpdateEntry entry;
        entry.form = federation::ReattachForm::ResetScreen;
        federation::runParticipantUpdate(work, entry);
    };
    a.chooseRatingList = [] {
        return federation::fileChooser()({{}, {}, QStringLiteral("*.csv")});
    };
    a.convertRatingList = [](const store::WorkFolder& work, const QString& path) {
        platform::show(federation::convertRatingList(work, path));
    };
    a.showInfo = federation::showInfoFormCtt;
    return a;
}

}  // namespace

void wireProgramActions() {
    // The print dialog opens from the participant screen and from the group formation screen.
    participants::setPrintDialogExcel(participants::writePrintDialogSheet);
    // The new-tournament screen carries the federation's import buttons.
    setClickTtActions(federationActions());
    // The structure check of every start and restore fills the occupancy from the knock-outs.
    setOccupancyRebuild(knockout::engine::rebuildHptTroOccupancy);
    // The group-stage screen's upload page writes the results service's file.
    groupstage::setGroupUploadWriter(upload::runGroupUpload);
    // The knock-out score dialog explains its mouse entry with the group-stage help window.
    knockout::setScoreHelp([](QWidget* dialog) {
        groupstage::InfoForm help(dialog);
        help.exec();
    });
}

void wireProgramActions(const store::WorkFolder& work) {
    wireProgramActions();
    // The special-systems selector opens the knock-out windows by their window names.
    followup::setKnockoutOpener(QLatin1String(followup::kWindowTop48), [work]() -> QWidget* {
        return knockout::top48::Form_Top48::open(work);
    });
    followup::setKnockoutOpener(QLatin1String(followup::kWindowTop24a), [work]() -> QWidget* {
        return knockout::top24a::Form_Top24a::open(work);
    });
    followup::setKnockoutOpener(QLatin1String(followup::kWindowHauptTrost), [work]() -> QWidget* {
        return knockout::sixteen::Form_Haupt_Trost::open(work);
    });
    followup::setKnockoutOpener(QLatin1String(followup::kWindow8Haupt8Trost), [work]() -> QWidget* {
        return knockout::eight::Form_8Haupt_8Trost::open(work);
    });
}

}  // namespace shell
