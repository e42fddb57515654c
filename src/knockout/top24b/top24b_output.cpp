/*
 * Ties the window's output commands to the shared output routines. Each command passes on the
 * tables and the one description from top24bOutput; printing, HTML and spreadsheet add a callback
 * that receives the bracket and player tables and produces this system's own result. The umpire
 * sheets and the printed draws take the sex directly, while the HTML and spreadsheet commands
 * derive it from ko48Teil.
 */
#include "knockout/top24b/top24b_output.h"

#include "knockout/engine/top24b_layout.h"
#include "knockout/output/top24_zettel.h"
#include "knockout/top24b/top24b_excel.h"
#include "knockout/top24b/top24b_html.h"
#include "knockout/top24b/top24b_print.h"
#include "knockout/top24b/top24b_sheets.h"

namespace knockout::top24b {

namespace {

// The description keeps addresses of the engine layout and the sheet record, so both must live as
// long as this static object.
const output::TopOutputSystem& top24bOutput() {
    static const output::TopOutputSystem s{&engine::top24bSystem(), QStringLiteral("Top24Spieler"),
                                           QLatin1String(output::kTop24Zettel),
                                           &output::top24ZettelRecord(), top24bSheetSystem};
    return s;
}

// These sheets carry no barcode: always the plain label layout.
constexpr bool kNoBarcode = false;

}  // namespace

// Values below 48 give "H", from 48 on "D", the same limit as in top24bSexWord.
QString top24bSex(int ko48Teil) {
    return ko48Teil < 48 ? QStringLiteral("H") : QStringLiteral("D");
}

bool schiri_zettel(const Top24bTables& t, const QString& sex) {
    return output::topBatchSheets(t, top24bOutput(), sex, kNoBarcode);
}

bool schiri_z_einzel(const Top24bTables& t, const QString& sex, engine::SlotName slot) {
    return output::topSingleSheet(t, top24bOutput(), sex, slot, kNoBarcode);
}

bool schi_m_entf_e(const Top24bTables& t, const QString& sex, engine::SlotName slot) {
    return output::topRemoveMark(t, top24bOutput(), sex, slot);
}

void ko24_Drucken(const Top24bTables& t, const QString& sex) {
    output::topPrintDraws(t, top24bOutput(), [&](const store::Table& b, const store::Table* p) {
        // Without rows or without a partition for the sex there is no print data, and an empty
        // document list is returned instead.
        const auto print = ko24PrintData(b, p, sex);
        return print ? ko24Documents(*print) : std::vector<platform::report::Document>{};
    });
}

void top24bHtmlCommand(const Top24bTables& t, int ko48Teil, const HtmlSaveChooser& chooser,
                       QWidget* owner) {
    // The proposed name, the title word and the sex all come from the same ko48Teil, which keeps
    // the file name in step with the content.
    output::topHtmlCommand(t, top24bOutput(), top24bHtmlDefaultName(ko48Teil), chooser,
                           [&](const QString& path, const store::Table& b, const store::Table* p) {
                               return Top24_KO_html(path, b, p, top24bSexWord(ko48Teil),
                                                    top24bSex(ko48Teil), owner);
                           });
}

void top24bExcelCommand(const Top24bTables& t, int ko48Teil) {
    output::topExcelCommand(t, top24bOutput(), [&](const store::Table& b, const store::Table* p) {
        Excel_Top24_KO(t.work, b, p, top24bSex(ko48Teil));
    });
}

}  // namespace knockout::top24b
