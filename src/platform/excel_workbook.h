#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringView>
#include <functional>
#include <map>
#include <optional>
#include <variant>

// A spreadsheet workbook written as a real .xlsx file: one sheet of cells with their look, the
// column widths, row heights and the page set-up. The whole sheet is kept in memory, so looks
// can be given to ranges after the values are in (as the lists do when they finish a block), and
// the file is written in one go by saveAs(). Rows and columns count from 1 (A = 1), as the
// sheets are described.
namespace platform {

// Border lines by their weight as the spreadsheet program numbers them: 1 hairline, 2 thin,
// 3 medium, 4 thick; all continuous.
enum class Line { None, Hairline, Thin, Medium, Thick };
Line lineOfWeight(int weight);

enum class Align { General, Left, Center, Right };
enum class Side { Top, Bottom, Left, Right };

struct CellStyle {
    QString fontName;     // empty: the workbook's default font
    double fontSize = 0;  // 0: the default size
    bool bold = false;
    bool italic = false;
    Align align = Align::General;
    QColor fill;           // invalid: no fill
    QString numberFormat;  // empty: general
    Line top = Line::None;
    Line bottom = Line::None;
    Line left = Line::None;
    Line right = Line::None;

    bool operator==(const CellStyle&) const = default;
    bool isPlain() const { return *this == CellStyle{}; }
};

inline constexpr double kDefaultFontSize = 11;  // of the workbook's default font
inline constexpr double kDefaultColumnWidth = 8.43;
inline constexpr const char* kGermanDateFormat = "dd.mm.yyyy";

// Inclusive, counted from 1.
struct CellRange {
    int firstRow;
    int firstCol;
    int lastRow;
    int lastCol;
};

// "A" = 1, "Z" = 26, "AL" = 38; 0 for anything that is not a column name.
int columnNumber(QStringView letters);
QString columnName(int column);

enum class Orientation { Portrait, Landscape };

struct Margins {
    double left, right, top, bottom;  // inches
};

// Header and footer texts use the spreadsheet's codes: "&L", "&C", "&R" open the left, centre and
// right part, "&P" is the page number, "&N" the page count, "&&" a literal "&".
struct PageSetup {
    Orientation orientation = Orientation::Portrait;
    std::optional<Margins> margins;  // none: the program's defaults
    QString header;
    QString footer;
    bool printGridlines = false;
    bool centerHorizontally = false;
    int repeatFirstRow = 0;  // rows printed at the top of every page; 0: none
    int repeatLastRow = 0;
    int fitToPagesWide = 0;  // 0: printed at full size
};

// The page number of the page count, on the right: the footer the exported sheets share.
inline constexpr const char* kPageOfPagesFooter = "&R&P of &N";
// A literal text for a header or footer, its "&" doubled.
QString headerLiteral(const QString& text);

using CellValue = std::variant<std::monostate, QString, double, QDate>;

struct Cell {
    CellValue value;
    CellStyle style;
};

// The one sheet of a workbook.
class Sheet {
  public:
    void setText(int row, int col, const QString& text);
    void setNumber(int row, int col, double value);
    void setDate(int row, int col, const QDate& date);  // an invalid date leaves the cell empty

    // The look of a cell, made when it does not exist yet.
    CellStyle& style(int row, int col);
    void styleRange(const CellRange& range, const std::function<void(CellStyle&)>& change);
    void setBold(const CellRange& range, bool bold = true);
    void setFontSize(const CellRange& range, double size);
    // A line along one outer edge of the range (the bottom of its last row, say).
    void setEdge(const CellRange& range, Side side, Line line);
    // A line on that side of every cell of the range (dividers between columns, say).
    void setEachCell(const CellRange& range, Side side, Line line);

    // In characters of the default font, as the spreadsheet program shows the width.
    void setColumnWidth(int col, double width);
    void setRowHeight(int row, double points);
    // Each column of the range as wide as its longest entry within the range, as the spreadsheet
    // program's own fitting would make it: one unit per character at the default font size,
    // scaled by the cell's font size and a little for bold (the file adds the cell margin).
    // Trailing blanks count, as they do there. A column without entries in the range keeps its
    // width.
    void fitColumns(const CellRange& range);

    PageSetup& page() { return page_; }
    const PageSetup& page() const { return page_; }

    const Cell* cell(int row, int col) const;
    std::optional<double> columnWidth(int col) const;
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }
    const std::map<int, double>& columnWidths() const { return widths_; }
    const std::map<int, double>& rowHeights() const { return heights_; }

  private:
    Cell& at(int row, int col);

    std::map<std::pair<int, int>, Cell> cells_;  // by (row, column)
    std::map<int, double> widths_;
    std::map<int, double> heights_;
    PageSetup page_;
};

// The width fitColumns() gives an entry.
double fittedWidth(const QString& shownText, const CellStyle& style);
// The text a cell shows, as its width is measured.
QString shownText(const Cell& cell);

class Workbook {
  public:
    Sheet& sheet() { return sheet_; }
    const Sheet& sheet() const { return sheet_; }

    // Writes the file. It is written completely under a temporary name first and only then
    // put in the place of an older file of that name, so a failed save leaves the older file as
    // it was. False on failure, with errorText() saying so in German and naming the file.
    bool saveAs(const QString& path);
    const QString& errorText() const { return error_; }

  private:
    Sheet sheet_;
    QString error_;
};

inline constexpr const char* kSheetName = "Tabelle1";

}  // namespace platform
