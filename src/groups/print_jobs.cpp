/*
 * Turns the groups' game tables into printable documents and sends them to the printer or the
 * preview. groupPrintRows() fills the overview of groups, while the document functions each open a
 * table in the session under a print alias, render it with a layout and close the alias again.
 * Rendering has to come before closing, because the rows are read from the open table. An empty
 * optional means that there is no layout for the requested size, and then no table has been
 * touched.
 */
#include "groups/print_jobs.h"

#include "shell/group_files.h"

#include <QToolButton>

#include "graphic/graphic.h"
#include "groups/collective_groups.h"
#include "groups/game_table_upgrade.h"
#include "groups/layouts/report_layouts.h"
#include "groups/raster_arrays.h"
#include "groups/umpire_barcode.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/index_tag.h"
#include "store/session.h"

namespace groups {

namespace {

// Game lists and rasters share this alias, so each of them closes it when done; the slips have
// their own.
const QString kReportList = QStringLiteral("Reportliste");
const QString kSlips = QStringLiteral("Schirizettel");

constexpr layouts::RasterSize kRasters[] = {
    {4, "e04raster", layouts::e04raster},  {8, "e08raster", layouts::e08raster},
    {12, "e12raster", layouts::e12raster}, {14, "e14raster", layouts::e14raster},
    {16, "e16raster", layouts::e16raster}, {kRasterSeats, "e20raster", layouts::e20raster}};

// No raster for an empty group or one larger than the rasters.
const layouts::RasterSize* rasterOf(int seats) {
    return seats > 0 ? layouts::rasterFor(kRasters, seats) : nullptr;
}

std::vector<int> unlockedRows(const store::Table& t) {
    // The second argument says whether played games are left out; here they stay in, unlike in
    // umpireSheetDocument(), where the user may skip them.
    return slipRows(t, false);
}

// The group's game table under the alias a print reads it from; what was open under that alias
// is closed first. Slips and rasters also close the table open under the group's own name, so
// that changes made there are on disk before they are printed or codes are written.
store::Table& openGameTable(store::Session& session, const QString& code, const QString& alias,
                            bool closeOwnName) {
    const QString table = shell::groupTableName(code);
    session.close(alias);
    if (closeOwnName) session.close(table);
    // The reference belongs to the session's table and is used only until the alias is closed.
    return session.open(table, alias);
}

}  // namespace

// Loads its own copies of the tables instead of opening them in the session, so the aliases used
// there stay as they are. Without the table of groups the result is empty.
std::vector<GroupPrintRow> groupPrintRows(const store::WorkFolder& work) {
    std::vector<GroupPrintRow> rows;
    const QString name = QLatin1String(tables::kTtAusw);
    if (!work.tableExists(name)) return rows;
    const store::Table ausw = store::Table::load(work.find(name));
    std::vector<int> order;
    for (int r = 0; r < ausw.recordCount(); ++r)
        if (!ausw.isDeleted(r)) order.push_back(r);
    // Sorts record numbers, not records; groups with equal names keep their order in the table.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return store::germanCollator().compare(ausw.text(a, "gruppe"), ausw.text(b, "gruppe")) < 0;
    });
    for (int r : order) {
        GroupPrintRow row;
        // Exactly four characters: "A1" is padded with two blanks and a longer name is cut. The
        // table name below is taken from this cut form.
        row.code = ausw.text(r, "gruppe").leftJustified(4, u' ', true);
        const int winning = int(ausw.intOr0(r, "t2_5satz"));
        // Stays 0 for a group without a game table, which is still listed.
        int games = 0;
        const QString table = row.code.trimmed();
        if (!table.isEmpty() && work.tableExists(table))
            games = int(
                unlockedRows(store::Table::load(work.find(store::WorkFolder::tableFileName(table))))
                    .size());
        // Padded to fixed widths so that the columns line up: 12 games become " 12".
        row.games = QString::number(games).rightJustified(3);
        row.sheets = QString::number(sheetsFor(games, winning)).rightJustified(2);
        // Keeps the last digit only, as the column is one character wide.
        row.winning = QString::number(winning).right(1);
        row.seats = QString::number(ausw.intOr0(r, "gr_sys")).rightJustified(2);
        rows.push_back(row);
    }
    return rows;
}

void showPreviewState(QToolButton* b, bool clicked) {
    const bool on = b->isChecked();
    b->setIcon(graphicIcon(on ? "preview.bmp" : "preview_off.bmp"));
    // The tooltip names what a click does; before the first click it offers switching off.
    if (!clicked)
        b->setToolTip(QStringLiteral("Vorschau ausschalten."));
    else
        b->setToolTip(on ? QStringLiteral("Vorschau 'EIN'") : QStringLiteral("Vorschau 'AUS'"));
}

void sendReport(const platform::report::Document& doc, const PrintTarget& target) {
    if (target.direct)
        platform::reportOutput().print(doc, target.printerDialog);
    else
        platform::reportOutput().preview(doc, platform::PreviewSize::Narrow, target.printerDialog);
}

platform::report::Document gameListDocument(store::Session& session, const QString& code) {
    const QVariantMap values{{QStringLiteral("XXGRUPPE"), code}};
    // A collective group has its list put together by collectGameList() under the print alias, and
    // all its records are printed except deleted ones. An ordinary group prints its own table,
    // limited to unlockedRows().
    if (isCollectiveGroup(code)) {
        const store::Table& list = collectGameList(session, code, kReportList);
        std::vector<int> all;
        for (int r = 0; r < list.recordCount(); ++r)
            if (!list.isDeleted(r)) all.push_back(r);
        auto doc = platform::report::render(layouts::spiel_o_erg_spezial(),
                                            platform::report::TableRows(list, all), values);
        session.close(kReportList);
        return doc;
    }
    // The table open under the group's own name is left open here, as nothing is written to it.
    const store::Table& games = openGameTable(session, code, kReportList, false);
    auto doc = platform::report::render(
        layouts::spiel_o_erg(), platform::report::TableRows(games, unlockedRows(games)), values);
    session.close(kReportList);
    return doc;
}

namespace {

// Slips exist for two to five games to win; any other number gives no layout.
std::optional<platform::report::Layout> slipLayout(int winningGames, bool withBarcode) {
    switch (winningGames) {
        case 2:
            return withBarcode ? layouts::Label_schiri2_Code() : layouts::label_schiri2();
        case 3:
            return withBarcode ? layouts::Label_schiri3_Code() : layouts::label_schiri3();
        case 4:
            return withBarcode ? layouts::Label_schiri4_Code() : layouts::label_schiri4();
        case 5:
            return withBarcode ? layouts::Label_schiri5_Code() : layouts::label_schiri5();
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<platform::report::Document> umpireSheetDocument(
    store::Session& session, const QString& code, int winningGames, const BarcodeSettings& barcode,
    const std::function<bool()>& skipPlayed) {
    const auto layout = slipLayout(winningGames, barcode.on);
    // Decided before the session is used, so an unsupported number closes and changes nothing.
    if (!layout) return std::nullopt;
    const QString table = shell::groupTableName(code);
    session.close(kSlips);
    // Both names are closed, so that the upgrade below works on a table this session does not hold
    // open under either of them.
    session.close(table);
    if (barcode.on) {
        // The upgrade comes before the table is opened, so that the codes are written into the
        // upgraded table.
        upgradeGameTable(session.folder(), table);
        store::Table& games = session.open(table, kSlips);
        writeSheetCodes(games);
        // Saved before rendering, so the codes on the printed slips are also in the table.
        games.save();
    }
    const store::Table& games = session.open(table, kSlips);
    // The caller's question is put only if there are played games. Without a callback nothing is
    // skipped.
    const bool skip = hasPlayedGames(games) && skipPlayed && skipPlayed();
    const QVariantMap values{{QStringLiteral("XXGRUPPE"), code},
                             {QStringLiteral("BARCODE_FACTOR"), barcode.factor},
                             {QStringLiteral("BARCODE_DPI"), barcode.dpi}};
    auto doc = platform::report::render(
        *layout, platform::report::TableRows(games, slipRows(games, skip)), values);
    session.close(kSlips);
    return doc;
}

// Empty when no raster fits, for example for a group with 0 seats.
QString rasterLayoutName(int seats) {
    const layouts::RasterSize* raster = rasterOf(seats);
    return raster ? QString::fromLatin1(raster->name) : QString();
}

std::optional<platform::report::Document> rasterDocument(store::Session& session,
                                                         const QString& code, int seats) {
    const layouts::RasterSize* raster = rasterOf(seats);
    if (!raster) return std::nullopt;
    const platform::report::Layout layout = raster->layout();
    const store::Table& games = openGameTable(session, code, kReportList, true);
    RasterArrays arrays;
    // The raster is not printed row by row: the players go from the table into the arrays and from
    // there into named values, so render() is given no rows.
    fillPlayers(arrays, games);
    QVariantMap values = rasterValues(arrays);
    // Inserted last, so the group's code replaces a value of the same name.
    values.insert(QStringLiteral("XXGRUPPE"), code);
    auto doc = platform::report::render(layout, values);
    session.close(kReportList);
    return doc;
}

}  // namespace groups
