/*
 * Turns a layout name into a printed list and opens the participant print dialog.
 * printParticipantList looks the name up through participantListLayout, renders the layout over
 * the given rows and hands the finished document to the preview.
 */
#include "participants/participant_lists.h"

#include <stdexcept>

#include "participants/layouts/tln_allg_g.h"
#include "participants/layouts/tln_allg_g_e.h"
#include "participants/layouts/tln_alterskl_g.h"
#include "participants/layouts/tln_bezirk_g.h"
#include "participants/layouts/tln_gruppe_g.h"
#include "participants/layouts/tln_verein_g.h"
#include "participants/print_dialog.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"

namespace participants {

std::optional<platform::report::Layout> participantListLayout(const QString& layoutName) {
    using Maker = platform::report::Layout (*)();
    // Holds functions rather than finished layouts: a layout is built only when its name is asked
    // for, and anew each time.
    static const std::pair<const char*, Maker> known[] = {
        {"Tln_verein_g", &layouts::Tln_verein_g},     {"Tln_gruppe_g", &layouts::Tln_gruppe_g},
        {"Tln_alterskl_g", &layouts::Tln_alterskl_g}, {"Tln_allg_g", &layouts::Tln_allg_g},
        {"Tln_bezirk_g", &layouts::Tln_bezirk_g},     {"Tln_allg_g_e", &layouts::Tln_allg_g_e},
    };
    for (const auto& [name, make] : known) {
        // Blanks around the name are ignored too, so " tln_verein_g " finds Tln_verein_g.
        if (layoutName.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return make();
        }
    }
    return std::nullopt;
}

void printParticipantList(const QString& layoutName, const store::Table& ttAlle,
                          const std::vector<int>& rows, const QString& ueschr0,
                          const QString& mUeberschr1, bool printerDialog) {
    const std::optional<platform::report::Layout> layout = participantListLayout(layoutName);
    // Checked before anything is rendered; in a list operation, guarded turns this exception into
    // the error box.
    if (!layout) {
        throw std::runtime_error(
            QStringLiteral("Bericht „%1“ nicht gefunden.").arg(layoutName).toStdString());
    }
    // Filter and order arrive already applied, as the row numbers in rows.
    const platform::report::TableRows source(ttAlle, rows);
    const platform::report::Document doc = platform::report::render(
        *layout, source,
        {{QStringLiteral("ueschr0"), ueschr0}, {QStringLiteral("mUeberschr1"), mUeberschr1}});
    platform::reportOutput().preview(doc, platform::PreviewSize::Narrow, printerDialog);
}

void openParticipantPrintDialog(QWidget* parent, const ParticipantView& view,
                                const QString& headline, bool /*printerDialog*/) {
    gr_e_druck dialog(view, headline, parent);
    // exec() returns only once the dialog is closed, so the local object lives long enough.
    dialog.exec();
}

}  // namespace participants
