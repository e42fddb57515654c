/*
 * Keeps one sheet in memory as sorted maps of cells, widths and heights, and turns it into an
 * .xlsx file with libxlsxwriter. Setters create a cell on first use, so values and looks can be
 * given in either order; nothing reaches the disk before saveAs(). Saving walks the maps, shares
 * one library format between equal looks, and writes to a temporary directory before the bytes
 * replace the target. Rows and columns count from 1 in the sheet and are lowered to the library's
 * 0 only where they are handed over.
 */
#include "platform/excel_workbook.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

Line lineOfWeight(int weight) {
    switch (weight) {
        case 1:
            return Line::Hairline;
        case 2:
            return Line::Thin;
        case 3:
            return Line::Medium;
        case 4:
            return Line::Thick;
        default:
            return Line::None;
    }
}

// Reads the letters as digits of a base-26 number that run from 1 to 26 and have no zero: "AL" is
// 1 * 26 + 12 = 38. Lower case counts as upper. Empty input, more than three letters or any other
// character gives 0, and the three-letter limit keeps n at 18278 or less.
int columnNumber(QStringView letters) {
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    for (QChar ch : letters) {
        const char16_t c = QChar::toUpper(ch.unicode());
        if (c < u'A' || c > u'Z') return 0;
        n = n * 26 + (c - u'A' + 1);
    }
    return n;
}

// Inverse of columnNumber(). Taking 1 off before each division makes up for the missing zero
// digit: 38 gives rest 11, "L", then column 1 gives "A"; 26 gives rest 25, "Z", and ends there.
// Zero or a negative column gives an empty name.
QString columnName(int column) {
    QString name;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        name.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

QString headerLiteral(const QString& text) {
    QString s = text;
    s.replace(u'&', QStringLiteral("&&"));
    return s;
}

// ---- Sheet ----------------------------------------------------------------------------------

Cell& Sheet::at(int row, int col) {
    return cells_[{row, col}];
}

void Sheet::setText(int row, int col, const QString& text) {
    at(row, col).value = text;
}

void Sheet::setNumber(int row, int col, double value) {
    at(row, col).value = value;
}

void Sheet::setDate(int row, int col, const QDate& date) {
    Cell& c = at(row, col);
    if (date.isValid()) {
        c.value = date;
        // A format chosen earlier is kept; without any format the cell would show the bare day
        // number it is stored as.
        if (c.style.numberFormat.isEmpty()) {
            c.style.numberFormat = QString::fromLatin1(kGermanDateFormat);
        }
    } else {
        // Only the value goes; the look set so far stays, so borders and fill are still written.
        c.value = std::monostate{};
    }
}

CellStyle& Sheet::style(int row, int col) {
    return at(row, col).style;
}

void Sheet::styleRange(const CellRange& r, const std::function<void(CellStyle&)>& change) {
    // Both ends count, so a range whose last row or column lies before its first changes nothing.
    // Every cell visited is created, even one without a value.
    for (int row = r.firstRow; row <= r.lastRow; ++row) {
        for (int col = r.firstCol; col <= r.lastCol; ++col) change(style(row, col));
    }
}

void Sheet::setBold(const CellRange& range, bool bold) {
    styleRange(range, [bold](CellStyle& s) { s.bold = bold; });
}

void Sheet::setFontSize(const CellRange& range, double size) {
    styleRange(range, [size](CellStyle& s) { s.fontSize = size; });
}

namespace {

Line& lineOf(CellStyle& s, Side side) {
    switch (side) {
        case Side::Top:
            return s.top;
        case Side::Bottom:
            return s.bottom;
        case Side::Left:
            return s.left;
        case Side::Right:
            break;
    }
    return s.right;
}

}  // namespace

void Sheet::setEdge(const CellRange& r, Side side, Line line) {
    // Shrinks the range to the one row or column on that side: for rows 2 to 5, Bottom leaves only
    // row 5. The neighbouring cells across the edge keep their own lines.
    CellRange edge = r;
    if (side == Side::Top) edge.lastRow = r.firstRow;
    if (side == Side::Bottom) edge.firstRow = r.lastRow;
    if (side == Side::Left) edge.lastCol = r.firstCol;
    if (side == Side::Right) edge.firstCol = r.lastCol;
    setEachCell(edge, side, line);
}

void Sheet::setEachCell(const CellRange& range, Side side, Line line) {
    styleRange(range, [side, line](CellStyle& s) { lineOf(s, side) = line; });
}

void Sheet::setColumnWidth(int col, double width) {
    widths_[col] = width;
}

void Sheet::setRowHeight(int row, double points) {
    heights_[row] = points;
}

QString shownText(const Cell& cell) {
    if (const auto* s = std::get_if<QString>(&cell.value)) return *s;
    if (const auto* d = std::get_if<double>(&cell.value)) return QString::number(*d, 'g', 15);
    if (const auto* d = std::get_if<QDate>(&cell.value)) {
        return d->toString(QStringLiteral("dd.MM.yyyy"));
    }
    return {};
}

// Scales the character count by font size and bold, rounds to two decimals and stops at 255, the
// widest column a spreadsheet allows. Seven characters at 14 points give 7 * 14 / 11 = 8.91, or
// 9.8 in bold.
double fittedWidth(const QString& text, const CellStyle& style) {
    const double size = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
    const double chars = static_cast<double>(text.size()) * size / kDefaultFontSize;
    const double width = chars * (style.bold ? 1.1 : 1.0);
    return std::min(255.0, std::round(width * 100) / 100);
}

void Sheet::fitColumns(const CellRange& r) {
    for (int col = r.firstCol; col <= r.lastCol; ++col) {
        // Stays empty until an entry with text is found, so that a column without any keeps its
        // width instead of getting 0. Reading through cell() creates no cells, unlike at().
        std::optional<double> widest;
        for (int row = r.firstRow; row <= r.lastRow; ++row) {
            const Cell* c = cell(row, col);
            if (!c) continue;
            const QString text = shownText(*c);
            if (text.isEmpty()) continue;
            widest = std::max(widest.value_or(0), fittedWidth(text, c->style));
        }
        if (widest) widths_[col] = *widest;
    }
}

const Cell* Sheet::cell(int row, int col) const {
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

std::optional<double> Sheet::columnWidth(int col) const {
    const auto it = widths_.find(col);
    if (it == widths_.end()) return std::nullopt;
    return it->second;
}

// ---- Writing the file -----------------------------------------------------------------------

namespace {

uint8_t borderOf(Line line) {
    switch (line) {
        case Line::None:
            return LXW_BORDER_NONE;
        case Line::Hairline:
            return LXW_BORDER_HAIR;
        case Line::Thin:
            return LXW_BORDER_THIN;
        case Line::Medium:
            return LXW_BORDER_MEDIUM;
        case Line::Thick:
            return LXW_BORDER_THICK;
    }
    return LXW_BORDER_NONE;
}

uint8_t alignOf(Align align) {
    switch (align) {
        case Align::General:
            return LXW_ALIGN_NONE;
        case Align::Left:
            return LXW_ALIGN_LEFT;
        case Align::Center:
            return LXW_ALIGN_CENTER;
        case Align::Right:
            return LXW_ALIGN_RIGHT;
    }
    return LXW_ALIGN_NONE;
}

// One format object per distinct look; the library shares them between cells.
class Formats {
  public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const CellStyle& s) {
        // Null stands for the default format in the library, and writeCell() relies on it to tell
        // a look from none.
        if (s.isPlain()) return nullptr;
        for (const auto& [style, format] : made_) {
            if (style == s) return format;
        }
        lxw_format* f = workbook_add_format(book_);
        if (!s.fontName.isEmpty()) format_set_font_name(f, s.fontName.toUtf8().constData());
        if (s.fontSize > 0) format_set_font_size(f, s.fontSize);
        if (s.bold) format_set_bold(f);
        if (s.italic) format_set_italic(f);
        if (s.align != Align::General) format_set_align(f, alignOf(s.align));
        if (s.fill.isValid()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, static_cast<lxw_color_t>(s.fill.rgb() & 0xFFFFFF));
        }
        if (!s.numberFormat.isEmpty())
            format_set_num_format(f, s.numberFormat.toUtf8().constData());
        if (s.top != Line::None) format_set_top(f, borderOf(s.top));
        if (s.bottom != Line::None) format_set_bottom(f, borderOf(s.bottom));
        if (s.left != Line::None) format_set_left(f, borderOf(s.left));
        if (s.right != Line::None) format_set_right(f, borderOf(s.right));
        made_.emplace_back(s, f);
        return f;
    }

  private:
    lxw_workbook* book_;
    std::vector<std::pair<CellStyle, lxw_format*>> made_;
};

// The serial day number of the spreadsheet's 1900 date system.
double serialDay(const QDate& date) {
    // Day 0 lies at 30 December 1899 because that date system counts a 29 February 1900 that never
    // existed; 1 March 1900 so gets its number 61.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

// Header and footer texts are limited to 255 bytes by the file format.
QByteArray pageText(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= 255) return bytes;
    QString cut = text;
    while (cut.toUtf8().size() > 255) cut.chop(1);
    // A cut must not leave half of a "&&" or of a code behind.
    int amps = 0;
    // Pairs of "&" at the end are whole, an odd one is the start of something cut off: a text
    // ending in "&&&" loses one and keeps "&&".
    for (qsizetype i = cut.size() - 1; i >= 0 && cut[i] == u'&'; --i) ++amps;
    if (amps % 2 == 1) cut.chop(1);
    return cut.toUtf8();
}

lxw_error writeCell(lxw_worksheet* ws, int row, int col, const Cell& c, lxw_format* f) {
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto k = static_cast<lxw_col_t>(col - 1);
    if (const auto* s = std::get_if<QString>(&c.value)) {
        // An empty text is treated like no value: it is written only when it has a look to show,
        // else the file gets no cell.
        if (s->isEmpty()) return f ? worksheet_write_blank(ws, r, k, f) : LXW_NO_ERROR;
        return worksheet_write_string(ws, r, k, s->toUtf8().constData(), f);
    }
    if (const auto* d = std::get_if<double>(&c.value))
        return worksheet_write_number(ws, r, k, *d, f);
    if (const auto* d = std::get_if<QDate>(&c.value)) {
        return worksheet_write_number(ws, r, k, serialDay(*d), f);
    }
    return f ? worksheet_write_blank(ws, r, k, f) : LXW_NO_ERROR;
}

void setUpPage(lxw_worksheet* ws, const PageSetup& p) {
    if (p.orientation == Orientation::Landscape) {
        worksheet_set_landscape(ws);
    } else {
        worksheet_set_portrait(ws);
    }
    worksheet_set_paper(ws, 9);  // A4
    if (p.margins) {
        worksheet_set_margins(ws, p.margins->left, p.margins->right, p.margins->top,
                              p.margins->bottom);
    }
    if (!p.header.isEmpty()) worksheet_set_header(ws, pageText(p.header).constData());
    if (!p.footer.isEmpty()) worksheet_set_footer(ws, pageText(p.footer).constData());
    worksheet_gridlines(ws, p.printGridlines ? LXW_SHOW_ALL_GRIDLINES : LXW_SHOW_SCREEN_GRIDLINES);
    if (p.centerHorizontally) worksheet_center_horizontally(ws);
    if (p.repeatFirstRow > 0) {
        // A last row left at 0 or before the first repeats just the first: 3 and 0 give the
        // library rows 2 to 2.
        worksheet_repeat_rows(
            ws, static_cast<lxw_row_t>(p.repeatFirstRow - 1),
            static_cast<lxw_row_t>(std::max(p.repeatFirstRow, p.repeatLastRow) - 1));
    }
    if (p.fitToPagesWide > 0) {
        // The 0 leaves the height open, so the sheet takes as many pages downwards as it needs.
        worksheet_fit_to_pages(ws, static_cast<uint16_t>(p.fitToPagesWide), 0);
    }
}

// Writes the whole workbook to path with the library; empty on success, else its reason.
QString writeXlsx(const Sheet& sheet, const QString& path, const QString& scratchDir) {
    QByteArray scratch = QDir::toNativeSeparators(scratchDir).toLocal8Bit();
    lxw_workbook_options options{};
    options.tmpdir = scratch.data();
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book) return QStringLiteral("Arbeitsmappe nicht angelegt");
    lxw_worksheet* ws = workbook_add_worksheet(book, kSheetName);
    if (!ws) {
        workbook_close(book);
        return QStringLiteral("Tabellenblatt nicht angelegt");
    }

    Formats formats(book);
    lxw_error err = LXW_NO_ERROR;
    for (const auto& [at, cell] : sheet.cells()) {
        const lxw_error e = writeCell(ws, at.first, at.second, cell, formats.of(cell.style));
        if (e != LXW_NO_ERROR && err == LXW_NO_ERROR) err = e;
    }
    for (const auto& [col, width] : sheet.columnWidths()) {
        const auto k = static_cast<lxw_col_t>(col - 1);
        worksheet_set_column(ws, k, k, width, nullptr);
    }
    for (const auto& [row, height] : sheet.rowHeights()) {
        worksheet_set_row(ws, static_cast<lxw_row_t>(row - 1), height, nullptr);
    }
    setUpPage(ws, sheet.page());

    // This call assembles the file and frees the workbook, so everything must be set before it,
    // and ws and the formats are unusable after it. Its result counts only when no cell failed
    // earlier.
    const lxw_error closed = workbook_close(book);
    if (err == LXW_NO_ERROR) err = closed;
    if (err != LXW_NO_ERROR) return QString::fromUtf8(lxw_strerror(err));
    return {};
}

QString saveError(const QString& path) {
    return QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") +
           QDir::toNativeSeparators(path) +
           QStringLiteral(
               "\n\nIst sie noch in einem anderen Programm geöffnet, oder darf in den Ordner "
               "nicht geschrieben werden ?");
}

}  // namespace

bool Workbook::saveAs(const QString& path) {
    error_.clear();
    // The directory and the file in it are removed when this goes out of scope, on failure as
    // well.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        error_ = saveError(path);
        return false;
    }
    const QString written = scratch.filePath(QStringLiteral("mappe.xlsx"));
    // The library's reason only tells success from failure here; the operator gets the German text
    // with the target's path, not the temporary one.
    if (!writeXlsx(sheet_, written, scratch.path()).isEmpty()) {
        error_ = saveError(path);
        return false;
    }
    QFile in(written);
    if (!in.open(QIODevice::ReadOnly)) {
        error_ = saveError(path);
        return false;
    }
    const QByteArray bytes = in.readAll();
    // QSaveFile writes beside the target and renames only a complete file over the old one.
    QSaveFile out(path);
    // The order matters: commit() runs only after a complete write. Returning without it discards
    // the new bytes and leaves the older file in place.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        error_ = saveError(path);
        return false;
    }
    return true;
}

}  // namespace platform
