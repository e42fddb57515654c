#pragma once

#include <QString>
#include <vector>

#include "platform/outcome.h"
#include "shell/display_feed.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The certificate data of a TOP system for the certificate program, which reads them from the
// display folder: the final groups with the places they decide, and the players' long names.
namespace followup {

inline constexpr const char* kLongNameFile = "Ext_Spi_Langtext_RUV.dbf";
inline constexpr const char* kParticipantPersons = "Spieler_ttr.dbf";
inline constexpr const char* kRatingTable = "ttr_tabelle.dbf";

// "Ext_Top16m_Gruppen" (male) or "Ext_Top16w_Gruppen" (female).
QString certificateGroupTable(bool female);

const store::Layout& certificateGroupLayout();

// A final group of the page: its code and the final places it decides.
struct CertificateGroup {
    QString group;
    int firstPlace = 0;  // Pl_16
    int places = 0;      // Quali
};

// The group file's rows, in the order given.
store::Table certificateGroupsTable(const QString& path, bool female, const QString& disziplin,
                                    const std::vector<CertificateGroup>& groups);

// Nachname, Vorname, Verein and InternalNr of every row of the source, in its order and with its
// field widths.
store::Table longNameTable(const store::Table& source);

// Where the long names come from: the imported participants (a click) or the rating list (the
// hidden gesture).
enum class LongNameSource { Participants, RatingList };

// The page's own texts.
struct CertificatePage {
    QString suffix;       // after "Dort 'Top16' auswählen !" in the click's message
    QString ratingAbort;  // the gesture's message when the rating table is missing
};

// The question of the hidden gesture, asked before anything is written.
platform::Message ratingListQuestion();

// Writes the long names into the display folder, then the group file of the sex into the
// working folder and its copy into the display folder, and confirms it. Not done when the
// source table is missing (its message; nothing written), or when a file could not be written:
// then one message names each file not written and each one written, and no confirmation comes.
platform::Outcome exportCertificateData(const store::WorkFolder& work, LongNameSource source,
                                        bool female, const QString& disziplin,
                                        const std::vector<CertificateGroup>& groups,
                                        const CertificatePage& page,
                                        const QString& displayDir = platform::displayFolder(),
                                        const shell::DisplayIo& io = {});

}  // namespace followup
