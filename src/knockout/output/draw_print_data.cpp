/*
 * Turns bracket table rows into 1-based grids of text and flattens the grids into a map of named
 * values. printArray makes a grid, fillPrintRows and fillPairRows write its cells through fillRow,
 * and addPrintValues copies the cells out as they are at that moment, so it has to come last.
 */
#include "knockout/output/draw_print_data.h"

namespace knockout::output {

namespace {

const QString kMarker = QStringLiteral("<Tisch:");

bool isBlank(const QString& s) {
    return s.trimmed().isEmpty();
}

void fillRow(PrintRow& out, const store::Table& t, int row, const store::Table* players,
             PlayerForm form) {
    const QString spi = t.text(row, "Spi");
    if (!isBlank(spi) && !spi.startsWith(kMarker))
        out[1] = suchEinz(players, int(t.intOr0(row, "Lfd_nr")), form, spi);
    const QString gew = t.text(row, "Gew");
    // A winner text that begins with the marker counts as no winner: the row goes on to its table
    // and time. A real winner returns early, which leaves columns 6 and 7 untouched.
    if (!isBlank(gew) && !gew.startsWith(kMarker)) {
        out[2] = suchEinz(players, int(t.intOr0(row, "G_Nr1")), PlayerForm::Plain, gew);
        out[3] = t.trimmed(row, "Ergebnis");
        return;
    }
    const QString table = t.text(row, "T_1").trimmed();
    if (!table.isEmpty()) out[6] = QStringLiteral("T ") + table;
    const QString z = t.text(row, "Z_1");
    // Takes two characters from each end, so "0930" and "09:30" both give "09:30 Uhr".
    if (!isBlank(z)) out[7] = z.left(2) + u':' + z.right(2) + QStringLiteral(" Uhr");
}

}  // namespace

PrintArray printArray(const QString& name, int n, bool numbered) {
    PrintArray a{name, std::vector<PrintRow>(static_cast<std::size_t>(n))};
    if (numbered)
        for (int r = 1; r <= n; ++r) a.row(r)[5] = QString::number(r);
    return a;
}

void fillPrintRows(PrintArray& a, const store::Table& t, const std::vector<int>& rows,
                   const store::Table* players, const std::function<PlayerForm(int)>& playerForm,
                   int firstRow) {
    int k = firstRow;
    for (int row : rows) {
        // Table rows beyond the end of the array are dropped; row() would throw for them.
        if (k > a.size()) break;
        fillRow(a.row(k++), t, row, players, playerForm(row));
    }
}

void fillPairRows(PrintArray& a, int r, const store::Table& t, int first,
                  const store::Table* players) {
    // Both array rows and both table rows must exist, otherwise nothing at all is written.
    if (r + 1 > a.size() || first + 1 >= t.recordCount()) return;
    fillRow(a.row(r), t, first, players, PlayerForm::Plain);
    const QString spi = t.text(first + 1, "Spi");
    if (!isBlank(spi))
        a.row(r + 1)[1] =
            suchEinz(players, int(t.intOr0(first + 1, "Lfd_nr")), PlayerForm::Plain, spi);
}

QString printValueName(const QString& array, int row, int column) {
    return QStringLiteral("%1_%2_%3").arg(array.toUpper()).arg(row).arg(column);
}

void addPrintValues(QVariantMap& values, const PrintArray& a) {
    for (int r = 1; r <= a.size(); ++r)
        for (int c = 1; c <= 7; ++c) values.insert(printValueName(a.name, r, c), a.row(r)[c]);
}

}  // namespace knockout::output
