#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "groups/umpire_slips.h"
#include "platform/report_document.h"

class QToolButton;

namespace store {
class Session;
class WorkFolder;
}  // namespace store

// What the print page prints: the group list it offers and, per marked group, the game list,
// the umpire slips and the blank raster, each one document for the report output.
namespace groups {

// One row of the print page's group list.
struct GroupPrintRow {
    QString code;     // four characters
    QString games;    // games to play (not locked), three characters
    QString sheets;   // A4 sheets of umpire slips, two characters
    QString winning;  // winning games, one character
    QString seats;    // seat count, two characters
    int winningGames() const { return winning.trimmed().toInt(); }
    int seatCount() const { return seats.trimmed().toInt(); }
};

// One row per tt_ausw row in group-code order; a group whose game table is missing counts no
// games. Empty when tt_ausw is missing.
std::vector<GroupPrintRow> groupPrintRows(const store::WorkFolder& work);

// Where a print goes: the preview window (printing from it may ask for the printer first), or
// straight to the printer, with or without the printer dialog.
struct PrintTarget {
    bool direct = false;
    bool printerDialog = false;
};
void sendReport(const platform::report::Document& doc, const PrintTarget& target);
// The picture and tooltip of a preview switch (checked: print without preview); before the
// operator's first click it offers switching the preview off.
void showPreviewState(QToolButton* b, bool clicked);

// The game list of a group; a collective group lists the games of its groups as they stand now.
platform::report::Document gameListDocument(store::Session& session, const QString& code);

// The umpire slips of a group; none for winning games without a slip layout. With the barcode
// on, the codes are written into the game table first (upgrading an old table). When unlocked
// games already have results, skipPlayed is asked whether to leave them out.
std::optional<platform::report::Document> umpireSheetDocument(
    store::Session& session, const QString& code, int winningGames, const BarcodeSettings& barcode,
    const std::function<bool()>& skipPlayed);

// The blank raster of a group, with the players' names; none for a seat count without a raster
// (a collective group).
std::optional<platform::report::Document> rasterDocument(store::Session& session,
                                                         const QString& code, int seats);

// The raster layout's name for a seat count; empty when none fits.
QString rasterLayoutName(int seats);

}  // namespace groups
