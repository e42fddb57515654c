/*
 * Ties the output commands of variant A to the output code shared by the Top systems. Each command
 * passes the tables and one common system description to its shared counterpart. The sheet
 * commands need nothing more, while printing, HTML and spreadsheet also pass a callback that
 * receives the bracket and player tables and makes the output itself.
 */
#include "knockout/top24a/top24a_output.h"

#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top24a/top24a_excel.h"
#include "knockout/top24a/top24a_html.h"
#include "knockout/top24a/top24a_print.h"
#include "knockout/top24a/top24a_sheets.h"
#include "knockout/top24a/top24a_tables.h"

namespace knockout::top24a {

namespace {

// Built once, at the first call, and used by each command here. It holds the addresses of the
// layout and the sheet record, so both must stay in place as long as the program uses it.
const output::TopOutputSystem& top24aOutput() {
    static const output::TopOutputSystem s{&engine::top24aSystem(),
                                           QLatin1String(kTop24aSpieler),
                                           {},
                                           &engine::top48ZettelRecord(),
                                           top24aSheetSystem};
    return s;
}

}  // namespace

bool top24aBatchSheets(const output::TopOutputTables& t, const QString& sex, bool barcodeOn) {
    return output::topBatchSheets(t, top24aOutput(), sex, barcodeOn);
}

bool top24aSingleSheet(const output::TopOutputTables& t, const QString& sex, engine::SlotName slot,
                       bool barcodeOn) {
    return output::topSingleSheet(t, top24aOutput(), sex, slot, barcodeOn);
}

bool top24aRemoveMark(const output::TopOutputTables& t, const QString& sex, engine::SlotName slot) {
    return output::topRemoveMark(t, top24aOutput(), sex, slot);
}

// The callback works in two steps: it collects the print data of the sex, then renders one
// document per known layout.
void ko24a_Drucken(const output::TopOutputTables& t, const QString& sex) {
    output::topPrintDraws(t, top24aOutput(), [&](const store::Table& b, const store::Table* p) {
        return ko24aDocuments(ko24aPrintData(b, p, sex));
    });
}

// File name, title and sex letter all come from the offset, which must be 0 or 64 for them to
// agree: 64 gives "Top24__weiblich", "weiblich" and "D". The callback captures by reference and is
// valid only during this call.
void top24aHtmlCommand(const output::TopOutputTables& t, int ko80Teil,
                       const output::HtmlSaveChooser& chooser, QWidget* owner) {
    output::topHtmlCommand(
        t, top24aOutput(), top24aHtmlDefaultName(ko80Teil), chooser,
        [&](const QString& path, const store::Table& b, const store::Table* p) {
            return top24a_html(path, b, p, top24aSexWord(ko80Teil),
                               ko80Teil == 0 ? QStringLiteral("H") : QStringLiteral("D"), owner);
        });
}

void top24aExcelCommand(const output::TopOutputTables& t, const QString& sex) {
    output::topExcelCommand(t, top24aOutput(), [&](const store::Table& b, const store::Table* p) {
        excel_top24a(t.work, b, p, sex);
    });
}

}  // namespace knockout::top24a
