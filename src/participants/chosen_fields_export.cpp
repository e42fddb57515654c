/*
 * Writes the participants a view shows to a one-sheet workbook, with one column for each chosen
 * field. transferChosenFields runs the whole path: chosenFieldsRows turns the view's order, filter
 * and sort text into a list of row numbers, chosenFieldsWorkbook writes headings and cells for
 * them, and the book is then saved under a fresh path and opened. The row numbers point into the
 * view's table, so the table that selects them must also be the one that is read for the cells.
 * Sort texts reach the sort keys only through the table in choices().
 */
#include "participants/chosen_fields_export.h"

#include <QDate>

#include "participants/chosen_fields_dialog.h"
#include "participants/row_sort.h"
#include "platform/spreadsheet_export.h"
#include "shell/table_defs.h"

namespace participants {
namespace {

using platform::Line;
using platform::Side;

constexpr int kColumnAL = 38;

// The sort keys in the order they are tried: the first one the sort text begins with decides.
struct SortChoice {
    // Must be in upper case, since chosenFieldsRows compares it with upper-cased text.
    const char* key;
    // Called only for the choice that matched; "UNSORTIERT" returns an empty list, which names no
    // field to sort by.
    std::vector<SortKey> (*keys)();
};

const std::vector<SortChoice>& choices() {
    // No key here is the beginning of another, so the order decides nothing yet. A new key that
    // begins with an existing one has to stand before it, or the shorter one would match first.
    static const std::vector<SortChoice> list = {
        {"GRUPPE",
         [] {
             return std::vector{fieldsKey({"gruppe", "lfdnr", "name"})};
         }},
        {"NAME",
         [] {
             return std::vector{fieldsKey({"name", "verein"})};
         }},
        {"VEREIN",
         [] {
             return std::vector{fieldsKey({"verein", "name"})};
         }},
        {"ALTERSKLASSE",
         [] {
             return std::vector{fieldsKey({"ak", "verein", "name"})};
         }},
        {"BEZIRK",
         [] {
             return std::vector{fieldsKey({"bezirk", "verein", "name"})};
         }},
        {"PUNKTE",
         [] {
             return std::vector{fieldsKey({"pkte", "name"})};
         }},
        // The stored text, as every other choice here: a rating of three digits comes after
        // one of four ("987 " after "1500").
        {"TTR",
         [] {
             return std::vector{fieldsKey({"ttr", "verein", "name"})};
         }},
        // Dates are stored as yyyymmdd, an empty one as blanks that come first.
        {"GEBOREN",
         [] {
             return std::vector{fieldsKey({"geboren", "name"})};
         }},
        {"GEB_JAHR",
         [] {
             return std::vector{fieldsKey({"geb_jahr", "verein", "name"})};
         }},
        {"UNSORTIERT", [] { return std::vector<SortKey>{}; }},
    };
    return list;
}

// The view's rows in its current order: the tag's order where the table has the tag, else the
// order the tag would give.
std::vector<int> viewOrder(const ParticipantView& view) {
    const store::Table& t = view.ttAlle();
    std::vector<int> rows;
    // Without a tag the view is in record order.
    if (view.orderTag.isEmpty()) {
        for (int r = 0; r < t.recordCount(); ++r) rows.push_back(r);
        return rows;
    }
    if (t.hasTag(view.orderTag)) return t.order(view.orderTag).rows;
    // The table lacks the tag, so its definition is looked up by name and the order is built from
    // it for this call.
    for (const store::TagDef& tag : tables::ttAlleTags()) {
        if (tag.name.compare(view.orderTag, Qt::CaseInsensitive) == 0) {
            return store::buildOrder(t, tag).rows;
        }
    }
    // A tag that is unknown here as well falls back to record order, so the export still has its
    // rows.
    for (int r = 0; r < t.recordCount(); ++r) rows.push_back(r);
    return rows;
}

void writeField(platform::Sheet& sheet, int row, int col, const store::Table& t, int r,
                const store::FieldDef& f) {
    switch (f.type) {
        case store::FieldType::Date:
            sheet.setDate(row, col, t.date(r, f.name));
            return;
        case store::FieldType::Logical:
            // Only a true value is written; otherwise the cell stays empty.
            if (t.isTrue(r, f.name)) sheet.setText(row, col, QStringLiteral("Ja"));
            return;
        case store::FieldType::Numeric:
        case store::FieldType::Float:
        case store::FieldType::Integer:
        case store::FieldType::Double:
        case store::FieldType::Currency:
            // A field that yields no number leaves its cell empty instead of showing 0.
            if (const auto v = t.number(r, f.name)) sheet.setNumber(row, col, *v);
            return;
        default:
            // Group codes such as "12" or "01" are written as text like every text field.
            sheet.setText(row, col, t.text(r, f.name));
            return;
    }
}

}  // namespace

std::vector<OfferedField> offeredFields(const store::Layout& layout) {
    std::vector<OfferedField> out;
    for (const store::FieldDef& f : layout) {
        if (f.name.compare(QLatin1String("j"), Qt::CaseInsensitive) == 0) continue;
        out.push_back({f.name.toUpper(), QChar(static_cast<char>(f.type)), f.width});
    }
    return out;
}

QStringList sortChoices() {
    return {QStringLiteral("Name"),         QStringLiteral("Verein"), QStringLiteral("Gruppe"),
            QStringLiteral("Altersklasse"), QStringLiteral("Bezirk"), QStringLiteral("TTR"),
            QStringLiteral("Geb_Jahr"),     QStringLiteral("Punkte"), QStringLiteral("Geboren"),
            QStringLiteral("unsortiert")};
}

std::vector<int> chosenFieldsRows(const ParticipantView& view, const QString& sortText) {
    const store::Table& t = view.ttAlle();
    std::vector<int> rows;
    for (int r : viewOrder(view)) {
        // Filtering comes before sorting, and it keeps the view's order among the rows that
        // remain.
        if (!t.isDeleted(r) && view.passes(r)) rows.push_back(r);
    }
    const QString text = sortText.trimmed().toUpper();
    if (text.isEmpty()) return rows;
    for (const SortChoice& c : choices()) {
        // Only the beginning has to match: " Geb_Jahr" is trimmed and upper-cased to "GEB_JAHR"
        // and finds that key, and "Name, Verein" is sorted as "NAME".
        if (text.startsWith(QLatin1String(c.key))) return sortRows(t, std::move(rows), c.keys());
    }
    return rows;
}

QString fieldHeading(const QString& fieldName) {
    if (fieldName.isEmpty()) return fieldName;
    return fieldName.left(1).toUpper() + fieldName.mid(1).toLower();
}

// Needs at least one field: with none, lastCol would be 0 and the ranges below would end before
// their first column. transferChosenFields returns early in that case. An empty row list is fine
// and gives a sheet with headings only.
platform::Workbook chosenFieldsWorkbook(const store::Table& t, const std::vector<int>& rows,
                                        const QStringList& fields, ChosenFieldsPrint print) {
    platform::Workbook book;
    platform::Sheet& sheet = book.sheet();
    platform::PageSetup& p = sheet.page();
    p.orientation = platform::Orientation::Portrait;
    // "&R" is the spreadsheet code that places the following header text on the right.
    p.header = QStringLiteral("&R") + platform::germanDate(QDate::currentDate());
    p.footer = QString::fromLatin1(platform::kPageOfPagesFooter);
    p.printGridlines = print.gridlines;
    p.centerHorizontally = print.centred;

    const int lastCol = static_cast<int>(fields.size());
    for (int c = 1; c <= lastCol; ++c) {
        // Sheet columns count from 1 and the field list from 0, hence c - 1 here and below.
        sheet.setText(1, c, fieldHeading(fields[c - 1]));
        sheet.style(1, c).fontSize = 9;
        sheet.style(1, c).bold = true;
    }
    sheet.setEdge({1, 1, 1, lastCol}, Side::Bottom, Line::Medium);

    int row = 2;
    for (int r : rows) {
        for (int c = 1; c <= lastCol; ++c) {
            const int f = t.fieldIndex(fields[c - 1]);
            // A name the table does not have keeps its heading, but the cells below it stay empty.
            if (f >= 0) writeField(sheet, row, c, t, r, t.layout()[f]);
        }
        ++row;
    }
    // The row after the last participant belongs to the frame, so the dividers run past it.
    const int frameRow = row;
    // The fit covers columns A to AL however many fields were chosen, while the dividers stop at
    // the last chosen field.
    sheet.fitColumns({1, 1, frameRow, kColumnAL});
    sheet.setEachCell({1, 1, frameRow, lastCol}, Side::Right, Line::Hairline);
    return book;
}

void transferChosenFields(const ParticipantView& view, const QStringList& fields,
                          const QString& sortText, ChosenFieldsPrint print) {
    if (fields.isEmpty()) return;
    // An empty selection is not turned away here: the workbook is then written with its headings
    // alone.
    const std::vector<int> rows = chosenFieldsRows(view, sortText);
    platform::Workbook book = chosenFieldsWorkbook(view.ttAlle(), rows, fields, print);
    platform::saveAndOpen(book, platform::freshExportPath(view.session.folder().dir(),
                                                          QLatin1String(kChosenFieldsFile)));
}

void openChosenFieldsExport(QWidget* parent, const ParticipantView& view) {
    FldList1Excel dialog(view, parent);
    // exec() returns only when the dialog is closed, so the view has to stay alive until then.
    dialog.exec();
}

}  // namespace participants
