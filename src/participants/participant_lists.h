#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "participants/participant_view.h"
#include "platform/report_layout.h"
#include "store/dbf_table.h"

class QWidget;

namespace participants {

// The printed participant lists by layout name: "Tln_verein_g", "Tln_gruppe_g",
// "Tln_alterskl_g", "Tln_allg_g", "Tln_bezirk_g" and "Tln_allg_g_e" (the print dialog's first
// list). Names compare without regard to case; an unknown name gives nothing.
std::optional<platform::report::Layout> participantListLayout(const QString& layoutName);

// Renders the named list layout over the given rows of tt_alle in that order, with the
// headings, and shows it in the preview window PreviewForm (printerDialog: offer the printer
// choice when printing). Throws std::runtime_error with a German message for an unknown
// layout, for the caller's error handler.
void printParticipantList(const QString& layoutName, const store::Table& ttAlle,
                          const std::vector<int>& rows, const QString& ueschr0,
                          const QString& mUeberschr1, bool printerDialog);

// The participant print dialog gr_e_druck (modal), on the screen's open tables. headline
// becomes the dialog's main heading; "===Turniername fehlt===" makes it read the tournament
// name itself. The dialog has its own printer toggle, which starts released as always:
// printerDialog is not taken over.
void openParticipantPrintDialog(QWidget* parent, const ParticipantView& view,
                                const QString& headline, bool printerDialog);

}  // namespace participants
