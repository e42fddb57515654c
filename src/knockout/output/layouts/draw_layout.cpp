/*
 * Turns a draw definition and its rows of a print array into text fields and lines on a report
 * band. In a bracket, player s sits on slot 2s - 1 and the winner of row s on slot 2s, so a
 * winner's line lies midway between the two slots it joins. Positions are worked out while the
 * page is built, but the array's texts are formulas that look their values up by name in the
 * Context. drawHeads, drawBracket and bracketBottom need the same BracketPlace, or captions and
 * the draws placed below no longer line up.
 */
#include <QFont>
#include <algorithm>

#include "knockout/output/draw_print_data.h"
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

using platform::report::Context;

namespace {

bool contains(std::span<const int> setz, int s) {
    return std::find(setz.begin(), setz.end(), s) != setz.end();
}

QFont font(qreal size, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

// Column 0 holds the players, column 1 the first winners. With numberWidth 0, playerWidth 0 and
// entryWidth 67, column 1 starts at the left edge and column 2 begins 67 further right.
qreal columnWidth(const BracketPlace& at, int column) {
    if (column == 0) return at.playerWidth;
    return column == 1 && at.entryWidth > 0 ? at.entryWidth : at.roundWidth;
}
qreal columnX(const BracketPlace& at, int column) {
    qreal x = at.x + at.numberWidth;
    for (int c = 0; c < column; ++c) x += columnWidth(at, c);
    return x;
}
qreal slotY(const BracketPlace& at, int slot) {
    return at.y + slot * at.unit;
}

// The name is captured by value because the formula is evaluated after this function has returned.
platform::report::Formula cell(const QString& array, int row, int column) {
    const QString name = printValueName(array, row, column);
    return [name](const Context& c) { return c.value(name).toString(); };
}

// The slot's text above its line, and the line.
void slotLine(Band& b, const BracketPlace& at, int column, int slot, const QString& name,
              platform::report::Formula text, bool bold) {
    const qreal x = columnX(at, column), w = columnWidth(at, column), y = slotY(at, slot);
    // The text box is 1.6 units high but at most 4: a unit of 2 gives 3.2, a unit of 2.75 would
    // give 4.4 and is held at 4.
    const qreal h = qMin<qreal>(at.unit * 1.6, 4);
    b.formula({x + 0.5, y - h, w - 1, h}, std::move(text))
        .named(name)
        .withFont(font(at.fontSize, bold))
        .aligned(Qt::AlignLeft | Qt::AlignBottom)
        .shrunkToFit();
    b.line({x, y}, {x + w, y}, 0.2);
}

}  // namespace

QString drawCaptionName(int d3) {
    return QStringLiteral("CAPTION_D3_%1").arg(d3);
}

// The last player is on slot 2 * size - 1, and one text height is added below it. Size 8 at y 20
// with unit 4.5 gives 20 + 67.5 + 4 = 91.5.
qreal bracketBottom(const engine::DrawDef& d, const BracketPlace& at) {
    return slotY(at, 2 * d.size - 1) + qMin<qreal>(at.unit * 1.6, 4);
}

void drawHeads(Band& b, const BracketPlace& at, const QStringList& heads, qreal height) {
    for (int c = 0; c < heads.size(); ++c)
        b.text({columnX(at, c), at.y - height - 1, columnWidth(at, c), height}, heads[c])
            .withFont(font(8, true))
            .aligned(Qt::AlignCenter);
}

void drawBracket(Band& b, const QString& array, int firstRow, const engine::DrawDef& d,
                 const BracketPlace& at) {
    const QString prefix = array.toLower();
    for (int s = 1; s <= d.size; ++s) {
        // The array's row goes into the field names, so draws sharing one array keep theirs apart:
        // firstRow 13 and s = 2 in pt48 give "pt48_14_".
        const int row = firstRow + s - 1;
        const QString id = QStringLiteral("%1_%2_").arg(prefix).arg(row);
        const int player = 2 * s - 1;
        if (!contains(d.blockedPlayerSetz, s)) {
            if (at.numberWidth > 0)
                b.formula({at.x, slotY(at, player) - 3.5, at.numberWidth - 1, 3.5},
                          cell(array, row, 5))
                    .named(id + u'5')
                    .withFont(font(6, s % 4 <= 1))
                    .aligned(Qt::AlignRight | Qt::AlignBottom)
                    .shrunkToFit();
            slotLine(b, at, 0, player, id + u'1', cell(array, row, 1), false);
        }
        // A draw has one match fewer than it has slots for players, so the last row has no winner
        // to draw.
        if (s == d.size || contains(d.blockedWinnerSetz, s)) continue;
        const int level = engine::mal(s);
        const int winner = 2 * s;
        const auto winnerText = cell(array, row, 2);
        const auto plan = [t = cell(array, row, 6), z = cell(array, row, 7)](const Context& c) {
            const QString text = t(c) + QStringLiteral("  ") + z(c);
            return text.trimmed();
        };
        slotLine(b, at, level, winner, id + u'2', winnerText, s == d.finalSetz());
        const qreal x = columnX(at, level), w = columnWidth(at, level), y = slotY(at, winner);
        b.formula({x + 0.5, y + 0.2, w - 1, 3}, cell(array, row, 3))
            .named(id + u'3')
            .withFont(font(6))
            .shrunkToFit();
        // This takes the space of the winner's name, so it may print only while that name is
        // empty.
        b.formula({x + 0.5, y - 3.2, w - 1, 3}, plan)
            .named(id + QStringLiteral("6"))
            .withFont(font(6))
            .colored(Qt::darkGray)
            .shrunkToFit()
            .printWhen([winnerText](const Context& c) { return winnerText(c).isEmpty(); });
        // The line that joins the two slots of this match, at the right edge of their column.
        const int half = level >= 2 ? 1 << (level - 2) : 0;
        // Level 1 joins the players on slots 2s - 1 and 2s + 1. Further right the winners half a
        // step away are joined: s = 4 on level 3 has half = 2, so the line runs from slot 4 to
        // slot 12 around its own slot 8.
        const int upper = level == 1 ? player : 2 * (s - half);
        const int lower = level == 1 ? player + 2 : 2 * (s + half);
        // An entry slot above blocked slots has no match below it.
        const bool blocked =
            level == 1 ? contains(d.blockedPlayerSetz, s) || contains(d.blockedPlayerSetz, s + 1)
                       : contains(d.blockedWinnerSetz, s - half) ||
                             contains(d.blockedWinnerSetz, s + half);
        const qreal jx = columnX(at, level - 1) + columnWidth(at, level - 1);
        if (!blocked) b.line({jx, slotY(at, upper)}, {jx, slotY(at, lower)}, 0.2);
        if (s == d.finalSetz()) {
            const QString caption = drawCaptionName(d.d3);
            // The caption starts 3.4 below the line because the result fills the space from 0.2 to
            // 3.2.
            b.formula({x + 0.5, y + 3.4, w - 1, 4},
                      [caption](const Context& c) { return c.value(caption).toString(); })
                .named(QStringLiteral("caption_%1").arg(d.d3))
                .withFont(font(8, true))
                .shrunkToFit();
        }
    }
}

void drawTitle(Band& b, qreal width) {
    b.formula({0, 0, width, 8},
              [](const Context& c) {
                  return c.value(QStringLiteral("ueschr0")).toString() + QStringLiteral("   ") +
                         c.value(printValueName(QStringLiteral("pt48"), 21, 4)).toString() +
                         QStringLiteral("   ") +
                         c.value(printValueName(QStringLiteral("pt48"), 20, 4)).toString();
              })
        .named(QStringLiteral("title"))
        .withFont(font(14, true));
}

}  // namespace knockout::output::layouts
