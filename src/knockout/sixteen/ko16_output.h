#pragma once

#include <QChar>
#include <QString>
#include <functional>

#include "knockout/engine/tree.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

class QWidget;

// The output commands of the sixteen-player window's command bar and slot menu: umpire sheets,
// the printed draw, the HTML page and the spreadsheet of the shown draw. Each previews, asks and
// tells through the program's report output and message service; the window pauses its scanner
// around them and repaints afterwards.
namespace knockout::sixteen {

struct Ko16Tables {
    store::WorkFolder work;
    store::Table* bracket = nullptr;  // the window's open KO_Hpt_Tro; null: not open
    int d0 = 0;                       // the shown discipline
    QChar d1 = u'H';                  // the shown draw
    QString heading;                  // the shown discipline's heading
};

// The shown draw's players of the discipline, from "TLN_Haupt" or "TLN_Trost" in the folder;
// false when that file is missing.
bool loadDrawPlayers(const Ko16Tables& tables, store::Table& into);

// "Schiri - Zettel": the sheets of every ready, unmarked pair of the shown draw in one preview,
// then the question whether to mark them printed. True when marks were written (saved).
bool schiri_zettel(const Ko16Tables& tables, bool barcodeOn, bool satz4);
// "Direkt drucken": the sheet of the pair the slot plays in; a ready, unmarked pair is then
// offered for marking.
bool schiri_z_einzel(const Ko16Tables& tables, engine::SlotName slot, bool barcodeOn, bool satz4);
// "Markierung entfernen".
bool schi_m_entf_e(const Ko16Tables& tables, engine::SlotName slot);

// "KO-Felder drucken": the two pages of the shown draw, one preview after the other.
void Hpt_Tro_Drucken(const Ko16Tables& tables);

// The save dialog of the HTML button: gets the proposed path, returns the chosen one (empty:
// cancelled).
using Ko16HtmlChooser = std::function<QString(const QString& proposedPath)>;
// "HTML": the page of the shown draw into the file the operator chooses, its lines going by in
// the echo window over owner.
void ko16HtmlCommand(const Ko16Tables& tables, const Ko16HtmlChooser& chooser,
                     QWidget* owner = nullptr);
// "Excel ": the spreadsheet of the shown draw, opened with the desktop's program.
void ko16ExcelCommand(const Ko16Tables& tables);

}  // namespace knockout::sixteen
