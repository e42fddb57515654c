/*
 * Lays the draws out on a spreadsheet page, with cell borders as the bracket lines. xlsxRecord
 * reads a bracket row, and the draw functions place the records relative to a start row:
 * xlsxMainDraw for a full bracket, the other two for draws of two and four slots. Results stand
 * one row under their winner. The records must be in slot order, because neighbours are found by
 * position.
 */
#include "knockout/output/ko_xlsx.h"

#include "platform/spreadsheet_export.h"

namespace knockout::output {

namespace {

using platform::CellRange;
using platform::Line;
using platform::Side;

// Column numbers count from A = 1.
constexpr int kF = 6, kG = 7, kC = 3, kD = 4, kE = 5;

// Trailing blanks of the table's fields are not written; a single blank (an empty winner) is.
void put(platform::Sheet& s, int row, int col, const QString& text) {
    if (text == u" ") {
        s.setText(row, col, text);
        return;
    }
    // A field of two or more blanks trims to nothing and leaves its cell unset.
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ') --n;
    if (n > 0) s.setText(row, col, text.left(n));
}

void bottom(platform::Sheet& s, int row, int col, Line line = Line::Thin) {
    s.style(row, col).bottom = line;
}

// Right edges from firstRow to lastRow join into one vertical bracket line.
void right(platform::Sheet& s, int firstRow, int lastRow, int col) {
    s.setEachCell(CellRange{firstRow, col, lastRow, col}, Side::Right, Line::Thin);
}

// Out of range gives a shared empty record, so the first slot can ask for the one above it. The
// reference is valid only as long as the records are.
const XlsxRecord& at(const std::vector<XlsxRecord>& r, int setz) {
    static const XlsxRecord none;
    return setz >= 1 && setz <= int(r.size()) ? r[setz - 1] : none;
}

}  // namespace

XlsxRecord xlsxRecord(const store::Table& t, int row, const store::Table* players, PlayerForm form,
                      bool stored) {
    XlsxRecord r;
    r.setz = int(t.intOr0(row, "Setz_Nr"));
    r.mal = int(t.intOr0(row, "Mal"));
    const QString spi = t.text(row, "Spi");
    r.playerBlank = spi.trimmed().isEmpty();
    // The stored text is taken without a lookup, and `form` then has no effect on the player; the
    // winner is looked up either way.
    if (stored)
        r.player = spi;
    else
        r.player = r.playerBlank ? QStringLiteral(" ")
                                 : suchEinz(players, int(t.intOr0(row, "Lfd_nr")), form, spi);
    const QString gew = t.text(row, "Gew");
    r.winner = gew.trimmed().isEmpty()
                   ? QStringLiteral(" ")
                   : suchEinz(players, int(t.intOr0(row, "G_Nr1")), PlayerForm::Plain, gew);
    r.result = t.text(row, "Ergebnis");
    return r;
}

// Slot n stands in row h + 1 + n under the heads in row h. Column 2 holds the players, and each
// head adds one winner column after it.
void xlsxMainDraw(platform::Sheet& s, int h, const std::vector<XlsxRecord>& records,
                  const QStringList& heads, bool slotColumn, std::optional<bool> playerLines) {
    const int m = int(heads.size());
    // Unless the caller decides, the player lines go with the slot numbers.
    const bool lines = playerLines.value_or(slotColumn);
    s.setText(h, 2, QStringLiteral("       1.Runde       "));
    for (int i = 1; i <= m; ++i) s.setText(h, 2 + i, heads[i - 1]);
    s.styleRange(CellRange{h, 2, h, 2 + m}, [](platform::CellStyle& st) {
        st.fontName = QStringLiteral("Arial");
        st.fontSize = 9;
        st.bold = true;
        st.align = platform::Align::Center;
    });
    // The bottom edge of the row above slot 1 serves as the top line of the bracket.
    bottom(s, h + 1, 1);
    bottom(s, h + 1, 2);
    for (const XlsxRecord& rec : records) {
        const int sz = rec.setz;
        const int r = h + 1 + sz;
        s.setRowHeight(r, 13.5);
        if (slotColumn) {
            s.setText(r, 1, QString::number(sz).rightJustified(3, u' '));
            if (sz % 4 == 1 || sz % 4 == 0) s.style(r, 1).bold = true;
        }
        if (!rec.playerBlank) put(s, r, 2, rec.player);
        // A hairline parts the two players of a match, a thin line closes the pair.
        if (lines && sz % 2 == 1) {
            bottom(s, r, 2, Line::Hairline);
        } else if (lines) {
            bottom(s, r, 1);
            bottom(s, r, 2);
        }
        s.style(r, 2).right = Line::Thin;
        const int i = rec.mal;
        // A slot whose `mal` lies outside the winner columns shows no winner.
        if (i >= 1 && i <= m) {
            const int col = 2 + i;
            put(s, r, col, rec.winner);
            if (i == m) {
                bottom(s, r, col);
            } else if (sz % (1 << (i + 1)) == (1 << (i - 1))) {
                // The upper winner of a pair: the line down to its partner.
                right(s, r + 1, r + (1 << i), col);
                // The upper winner underlines its partner as well, as the partner's own row draws
                // no lines here. With i = 2, slot 2 draws the edge over the next four rows down to
                // slot 6.
                bottom(s, r, col);
                bottom(s, r + (1 << i), col);
            }
        }
        // The result one row under the winner it belongs to.
        const QString result = at(records, sz - 1).result;
        // Finds the column of the winner one row up: even slots use column 1, slot 3 column 2 and
        // slot 5 column 3. No slot matches two columns.
        for (int k = 1; k <= m; ++k) {
            const int period = 1 << k;
            const bool here = k == 1 ? sz % 2 == 0 : sz % period == period / 2 + 1;
            if (here) put(s, r, 2 + k, result);
        }
    }
}

// The players stand two rows apart with the winner on the row between them, so that its line meets
// the vertical edge. Fewer than two records write nothing.
void xlsxTwoSlotDraw(platform::Sheet& s, const std::vector<XlsxRecord>& r, int z) {
    if (r.size() < 2) return;
    put(s, z, kF, r[0].player);
    bottom(s, z, kF);
    put(s, z + 1, kG, r[0].winner);
    bottom(s, z + 1, kG);
    right(s, z + 1, z + 2, kF);
    put(s, z + 2, kF, r[1].player);
    bottom(s, z + 2, kF);
    put(s, z + 3, kG, r[1].winner);
    put(s, z + 2, kG, r[0].result);
}

// Players take every second row from z to z + 6 in column C. The winners of the two pairs stand
// between them in D at z + 1 and z + 5, and the second record's winner in E at z + 3, halfway
// between those.
void xlsxFourSlotDraw(platform::Sheet& s, const std::vector<XlsxRecord>& r, int z) {
    if (r.size() < 4) return;
    put(s, z, kC, r[0].player);
    bottom(s, z, kC);
    put(s, z + 1, kD, r[0].winner);
    bottom(s, z + 1, kD);
    right(s, z + 1, z + 2, kC);
    // Joins the two winners in column D, from below the upper one's line to the lower one's.
    right(s, z + 2, z + 5, kD);
    bottom(s, z + 3, kE);
    put(s, z + 2, kC, r[1].player);
    bottom(s, z + 2, kC);
    put(s, z + 3, kE, r[1].winner);
    put(s, z + 2, kD, r[0].result);
    put(s, z + 4, kC, r[2].player);
    bottom(s, z + 4, kC);
    put(s, z + 5, kD, r[2].winner);
    bottom(s, z + 5, kD);
    right(s, z + 5, z + 6, kC);
    put(s, z + 4, kE, r[1].result);
    put(s, z + 6, kC, r[3].player);
    bottom(s, z + 6, kC);
    put(s, z + 7, kE, r[3].winner);
    put(s, z + 6, kD, r[2].result);
}

void xlsxPlaceLabel(platform::Sheet& s, int row, int col, const QString& text, bool centred) {
    s.setText(row, col, text);
    platform::CellStyle& st = s.style(row, col);
    st.fontName = QStringLiteral("Arial");
    st.fontSize = 10;
    st.bold = true;
    if (centred) st.align = platform::Align::Center;
}

void xlsxDrawPage(platform::Sheet& s, const QString& title, const QDate& today, int lastRow) {
    platform::PageSetup& page = s.page();
    page.orientation = platform::Orientation::Landscape;
    // An ampersand starts a code in a spreadsheet header, here "&C" for the centre and "&R" for
    // the right part, so title and date go through headerLiteral.
    page.header = QStringLiteral("&C") + platform::headerLiteral(title) + QStringLiteral("&R") +
                  platform::headerLiteral(platform::germanDate(today));
    page.footer = QLatin1String(platform::kPageOfPagesFooter);
    page.printGridlines = false;
    page.centerHorizontally = true;
    page.repeatFirstRow = 1;
    page.repeatLastRow = 1;
    s.setFontSize(platform::CellRange{1, 1, lastRow, 26}, 9);
}

}  // namespace knockout::output
