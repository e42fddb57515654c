/*
 * Binds the commands of the Top48 window to the general output routines. Each command passes on
 * the caller's tables and the one description from top48Output. The print, HTML and Excel commands
 * add a callback that takes the bracket and player tables and produces the Top48 form of the
 * output. The sheet and mark commands pass a part key instead, in the form top48PartKey makes.
 */
#include "knockout/top48/top48_output.h"

#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top48/top48_excel.h"
#include "knockout/top48/top48_html.h"
#include "knockout/top48/top48_print.h"
#include "knockout/top48/top48_sheets.h"

namespace knockout::top48 {

namespace {

const output::TopOutputSystem& top48Output() {
    static const output::TopOutputSystem s{
        &engine::top48System(), QLatin1String(engine::kTop48Spieler),
        QLatin1String(engine::kTop48Zettel), &engine::top48ZettelRecord(), top48SheetSystem};
    return s;
}

}  // namespace

// Option 2 picks the women or the lower half, any other value the men or the upper half: 2 and 1
// give "D/ob".
QString top48PartKey(int sexOption, int halfOption) {
    return QString(sexOption == 2 ? u'D' : u'H') +
           (halfOption == 2 ? QStringLiteral("/un") : QStringLiteral("/ob"));
}

bool schiri_zettel(const Top48Tables& t, const QString& key, bool barcodeOn) {
    return output::topBatchSheets(t, top48Output(), key, barcodeOn);
}

bool schiri_z_einzel(const Top48Tables& t, const QString& key, engine::SlotName slot,
                     bool barcodeOn) {
    return output::topSingleSheet(t, top48Output(), key, slot, barcodeOn);
}

bool schi_m_entf_e(const Top48Tables& t, const QString& key, engine::SlotName slot) {
    return output::topRemoveMark(t, top48Output(), key, slot);
}

void ko48_drucken(const Top48Tables& t, const QString& md1, const QString& md2) {
    output::topPrintDraws(t, top48Output(), [&](const store::Table& b, const store::Table* p) {
        return ko48Documents(ko48PrintData(b, p, md1, md2));
    });
}

// ko80Teil settles the proposed name and the title, mhd the halves looked up in the table, so both
// must stand for the same sex.
void top48HtmlCommand(const Top48Tables& t, int ko80Teil, const QString& mhd,
                      const HtmlSaveChooser& chooser, QWidget* owner) {
    output::topHtmlCommand(t, top48Output(), top48HtmlDefaultName(ko80Teil), chooser,
                           [&](const QString& path, const store::Table& b, const store::Table* p) {
                               return top48_html(path, b, p, top48SexWord(ko80Teil), mhd, owner);
                           });
}

void top48ExcelCommand(const Top48Tables& t, const QString& mhd) {
    output::topExcelCommand(t, top48Output(), [&](const store::Table& b, const store::Table* p) {
        excel_top48(t.work, b, p, mhd);
    });
}

}  // namespace knockout::top48
