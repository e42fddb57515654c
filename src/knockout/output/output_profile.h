#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "knockout/engine/partition.h"
#include "knockout/output/player_text.h"
#include "knockout/output/umpire_sheets.h"
#include "platform/excel_workbook.h"
#include "platform/report_layout.h"
#include "store/field.h"

// What the outputs of one knock-out system look like, as data over its SystemLayout: the umpire
// sheets' texts and table, the print arrays and the steps that fill them, the rows of the HTML
// page and the cells of the spreadsheet. One writer per format reads a profile; each system
// holds one profile beside its window.
namespace knockout::output {

// What the window shows when a command is given.
struct Shown {
    QString key;        // the partition: "H/ob" ... "D/un" (Top48), "H" or "D" (the others)
    int d0 = 0;         // main/consolation: the discipline
    QString heading{};  // main/consolation: the discipline's heading as the window shows it

    Shown(QString partKey = {}, int discipline = 0, QString discHeading = {})  // NOLINT
        : key(std::move(partKey)), d0(discipline), heading(std::move(discHeading)) {}

    // `D_1` of the shown partition: "H" for the men or the main draw, "D" for the women or the
    // consolation draw.
    QChar letter() const { return key.isEmpty() ? QChar(u'H') : key[0]; }
    bool second() const { return letter() == u'D'; }
    // Top48: "ob" or "un".
    QString half() const { return key.mid(2); }
};

// "männlich" or "weiblich".
QString sexWord(bool women);

// Which partition a piece of an output shows, from what the window shows.
enum class PartOf {
    Shown,
    UpperHalf,    // places 1-24 of the shown sex (Top48)
    LowerHalf,    // places 25-48 of the shown sex
    Main,         // the main draw of the shown discipline
    Consolation,  // its consolation draw
};
std::string partKey(PartOf part, const Shown& shown);

// Where the players of the outputs come from: the window's open player list, else the file;
// a main/consolation player file holds every discipline, of which the shown one's rows count.
struct PlayerSource {
    QString file{};             // the player list, or the main draw's file
    QString consolationFile{};  // the consolation draw's file where it has one of its own
    bool disciplines = false;   // a main/consolation player file
    // Umpire sheets need the file: without it no player was ever put into the draw.
    bool sheetsNeedFile = false;
    // Told when the spreadsheet finds no file (nothing is written then); empty: written without.
    QString workbookNeedsFile{};

    QString fileFor(const Shown& shown) const {
        return shown.second() && !consolationFile.isEmpty() ? consolationFile : file;
    }
};

struct SheetProfile {
    // The texts and codes of a partition's sheets; heading and the winning games as the window
    // has them.
    std::function<SheetSystem(const engine::PartitionRef&, const QString& heading, bool satz4)>
        system{};
    // The table the label layouts print, holding the last run only; empty: kept in memory.
    QString table{};
    const store::Layout* record = nullptr;
    bool barcodes = true;  // false: always the layout without the codes
    // The partitions of a batch: the shown one, or both draws of a discipline.
    std::vector<PartOf> batch{PartOf::Shown};
};

// One step of a print: array rows filled from draws, a picture taken of the arrays.
struct PrintStep {
    enum class Kind {
        Rows,     // the draws' rows into the array from `row` on, one array row each
        Pair,     // the two rows of a 2-slot draw by name (PlayerForm::Plain), from `row` on
        Entries,  // the winners of the draw's odd rows, who enter it, in column 2 with their
                  // club, as players of a first round are printed
        Picture,  // a page of the layout, of the arrays as they are now
    };
    Kind kind = Kind::Rows;
    PartOf part = PartOf::Shown;
    int array = 0;  // in PrintProfile::arrays
    int row = 1;
    std::vector<int> draws{};  // `D_3`: Rows in this order; Pair and Entries the first
    PlayerForm form = PlayerForm::Club;
    bool trimmedFallback = false;  // Entries: a number the list lacks shows the stored text trimmed
    QString layout{};              // Picture
};

struct PrintArrayDef {
    QString name{};
    int rows{};
    bool numbered{};  // column 5 holds the row number
};

struct PrintProfile {
    std::vector<PrintArrayDef> arrays{};
    std::vector<PartOf> parts{};  // the partitions a print needs, all of them
    // Column 4 of the last array, the placement draws': the row and its caption.
    std::function<std::vector<std::pair<int, QString>>(const Shown&)> captions;
    // The title and settings every page takes.
    std::function<QVariantMap(const Shown&)> values;
    // The captions beside the draws' finals by `D_3`; empty: every draw's from the row that
    // decides its places.
    std::vector<std::pair<int, QString>> drawCaptions{};
    std::vector<PrintStep> steps{};
    std::function<std::optional<platform::report::Layout>(const QString&)> layout;
};

// One row of the HTML page's main table: a draw with its caption in the cell beside it, the
// spacer between two parts, or (main/consolation pages of both draws) the frame closed and
// opened again under a title of its own.
struct HtmlRow {
    enum class Kind { Draw, Spacer, Title };
    Kind kind = Kind::Draw;
    PartOf part = PartOf::Shown;
    int d3 = 0;
    QString open{};     // before the draw's table
    QString close{};    // after it, closing the draw's cell
    QString caption{};  // empty: the places the draw's final decides
    bool centred = false;
    QStringList rounds{};  // main draws: the winner columns' captions, as markup
    QString firstHead = QStringLiteral("1.Runde");
    bool padded = true;
    bool pairsRight = false;  // 2-slot tables at the right of their cell
    QString subtitle{};       // Title
};

// A run of rows written when all their partitions are there.
struct HtmlSection {
    std::vector<HtmlRow> rows{};
};

struct HtmlProfile {
    std::function<QString(const Shown&)> title, headline;
    std::function<QString(const Shown&)> fileName;  // proposed in the working folder
    std::vector<HtmlSection> sections{};
    // An empty bracket table gives the page head alone, and the operator is told nothing.
    bool headOnlyWhenEmpty = false;
    // The closing message names the file, not the title.
    bool doneNamesFile = false;
};

// One item of the spreadsheet: a main draw from its header row, a place caption with the
// placement draw beside it, or a text.
struct XlsxItem {
    enum class Kind { Draw, Place, Text };
    Kind kind = Kind::Draw;
    PartOf part = PartOf::Shown;
    int d3 = 0;
    int row = 0, col = 0;  // Draw: the header row; Place, Text: the cell
    int drawRow = 0;       // Place: the placement draw's first row; 0: the caption alone
    QString text{};        // Place: empty for the places the final decides; Text
    platform::Align align = platform::Align::General;
    bool slotColumn = true;             // Draw: the slot numbers in A
    std::optional<bool> playerLines{};  // Draw: the lines under the players; default slotColumn
    double size = 0;                    // Text: the font size; 0 keeps the sheet's
    bool bold = false;                  // Text
};

struct XlsxProfile {
    std::function<QString(const Shown&)> title;
    std::function<QString(const Shown&)> fileName;  // in the export folder
    int lastRow = 210;            // cells in 9 points and columns fitted up to this row
    std::vector<PartOf> parts{};  // the partitions the sheet needs, all of them
    std::vector<XlsxItem> items{};
    std::vector<XlsxItem> afterFit{};  // texts that must not widen their columns
    bool dropCallMarker = false;       // a called match's marker is no name: its cell stays empty
};

struct OutputProfile {
    const engine::SystemLayout* layout = nullptr;
    PlayerSource players{};
    SheetProfile sheets{};
    PrintProfile print{};
    HtmlProfile html{};
    XlsxProfile xlsx{};
};

}  // namespace knockout::output
