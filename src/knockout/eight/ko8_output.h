#pragma once

#include <QChar>
#include <QString>

#include "knockout/eight/eight_tables.h"
#include "knockout/engine/tree.h"
#include "knockout/output/top_output.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The output commands of the eight-player window's command bar and slot menu: umpire sheets of
// both halves, the printed draws, the HTML page and the spreadsheet of the shown discipline.
// Each previews, asks and tells through the program's report output and message service; the
// window pauses its scanner around them and repaints afterwards.
namespace knockout::eight {

struct Ko8Tables {
    store::WorkFolder work;
    store::Table* bracket = nullptr;  // the window's open KO_Hpt8_Tro8; null: not open
    int d0 = 0;                       // the shown discipline
    QString heading;                  // the shown discipline's heading
};

// The shown discipline's players of both draws, from "Tln_Hpt8_Tro8" in the folder; false when
// that file is missing.
bool loadDisciplinePlayers(const Ko8Tables& tables, store::Table& into);

// "Schiri - Zettel": the sheets of every ready, unmarked pair of both halves in one preview,
// then the question whether to mark them printed. True when marks were written (saved).
bool schiri_zettel(const Ko8Tables& tables, bool barcodeOn, bool satz4);
// "Direkt drucken": the sheet of the pair the slot of that half ("H" or "D") plays in; a ready,
// unmarked pair is then offered for marking.
bool schiri_z_einzel(const Ko8Tables& tables, QChar d1, engine::SlotName slot, bool barcodeOn,
                     bool satz4);
// "Markierung entfernen".
bool schi_m_entf_e(const Ko8Tables& tables, QChar d1, engine::SlotName slot);

// "KO-Felder drucken": both draws of the shown discipline on one page.
void Hpt8_Tro8_Drucken(const Ko8Tables& tables);
// "HTML": the page of the shown discipline into the file the operator chooses, its lines going
// by in the echo window over owner.
void ko8HtmlCommand(const Ko8Tables& tables, const output::HtmlSaveChooser& chooser,
                    QWidget* owner = nullptr);
// "Excel": the spreadsheet of the shown discipline, opened with the desktop's program; refused
// with a notice when the player file is missing.
void ko8ExcelCommand(const Ko8Tables& tables);

}  // namespace knockout::eight
