/*
 * Turns a layout and its rows into pages of positioned items in two passes. The first finds the
 * group boundaries and lets the planner assign bands to pages using their fixed heights alone. The
 * second sets the context to each placement's row and group range and evaluates the elements.
 * Planning everything first means the total page count is known before any text is produced. All
 * positions are in millimetres.
 */
#include "platform/report_engine.h"

#include "platform/fonts.h"
#include "platform/report_text_fit.h"

namespace platform::report {

namespace {

// Tolerance for rounding in summed heights. With a body from 25 to 277, 42 rows of 6 mm end
// exactly at the limit and must not lose the last one to a new page.
constexpr qreal kEpsilon = 0.001;

// One band to be drawn later. The pointer leads into the layout, which must outlive the plan. The
// group range excludes its end, row is -1 when there are no rows, x counts from the left margin
// and y from the top of the paper.
struct Placement {
    const Band* band;
    int row;
    int groupBegin;
    int groupEnd;
    qreal x;
    qreal y;
};

// The first and last row placed on the page serve its page header and footer; -1 means that no
// band with a row is on it.
struct PlannedPage {
    std::vector<Placement> body;
    int firstRow = -1;
    int lastRow = -1;
};

// Which rows start a group at which level, and where each group ends.
struct GroupRuns {
    std::vector<int> changeLevel;         // per row: outermost level whose key changes there
    std::vector<std::vector<int>> endOf;  // [level][row]: end of the group starting at row
};

// Keys are compared with the row before, outermost level first. For the rows (A,1), (A,2), (B,2)
// the change levels are 0, 1, 0, and the group ends are 2, 2, 3 at the outer level and 1, 2, 3 at
// the inner one. The last row starts a new inner group although its inner key is unchanged,
// because the outer one changed.
GroupRuns groupRuns(const Layout& layout, const RowSource& rows, Context& ctx) {
    const int n = rows.rowCount();
    const int levels = static_cast<int>(layout.groups.size());
    std::vector<std::vector<QString>> keys(levels, std::vector<QString>(n));
    for (int lv = 0; lv < levels; ++lv) {
        // A level without a key function keeps empty keys, so it changes only where an outer level
        // does, or at row 0.
        if (!layout.groups[lv].key) continue;
        for (int r = 0; r < n; ++r) {
            ctx.place(r, 0, n);
            keys[lv][r] = layout.groups[lv].key(ctx);
        }
    }
    GroupRuns runs;
    // The number of levels stands for "no group starts here", which makes the loops over changed
    // levels run zero times.
    runs.changeLevel.assign(n, levels);
    for (int r = 0; r < n; ++r) {
        for (int lv = 0; lv < levels; ++lv) {
            if (r == 0 || keys[lv][r] != keys[lv][r - 1]) {
                runs.changeLevel[r] = lv;
                break;
            }
        }
    }
    runs.endOf.assign(levels, std::vector<int>(n, n));
    std::vector<int> nextStart(levels, n);
    // Runs backwards so that the start of the following group is already known. The end is stored
    // before this row becomes the next start itself.
    for (int r = n - 1; r >= 0; --r) {
        for (int lv = 0; lv < levels; ++lv) {
            runs.endOf[lv][r] = nextStart[lv];
            if (runs.changeLevel[r] <= lv) nextStart[lv] = r;
        }
    }
    return runs;
}

// Fills pages from top to bottom with y_ as the writing position. Bands go through put(), or
// putDetail() for details, which start a page when the space runs out. plan() moves the result
// out, so a planner serves for one run.
class Planner {
  public:
    Planner(const Layout& layout, const RowSource& rows, Context& ctx)
        : l_(layout), n_(rows.rowCount()) {
        const QMarginsF m = layout.page.margins(QPageLayout::Millimeter);
        const qreal paperHeight = layout.page.fullRect(QPageLayout::Millimeter).height();
        top_ = m.top() + layout.pageHeader.height;
        bottom_ = paperHeight - m.bottom() - layout.pageFooter.height;
        runs_ = groupRuns(layout, rows, ctx);
        active_.assign(layout.groups.size(), {-1, -1});
    }

    std::vector<PlannedPage> plan() {
        startPage();
        // Without rows the title and the summary still appear, with row -1 and the empty range 0
        // to 0.
        put(l_.title, n_ > 0 ? 0 : -1, 0, n_);
        const int levels = static_cast<int>(l_.groups.size());
        for (int r = 0; r < n_; ++r) {
            const int level = runs_.changeLevel[r];
            // Footers get the last row of the ending group, not the current one, so that they are
            // evaluated within the group they close.
            if (r > 0) closeGroups(level, r - 1);
            openGroups(level, r);
            const auto [begin, end] = levels > 0 ? active_.back() : std::pair{0, n_};
            putDetail(r, begin, end);
        }
        if (n_ > 0) closeGroups(0, n_ - 1);
        put(l_.summary, n_ - 1, 0, n_);
        return std::move(pages_);
    }

  private:
    void startPage() {
        pages_.emplace_back();
        y_ = top_;
        column_ = 0;
        for (std::size_t lv = 0; lv < l_.groups.size(); ++lv) {
            const auto [begin, end] = active_[lv];
            if (begin >= 0 && l_.groups[lv].repeatHeader) {
                add(l_.groups[lv].header, begin, begin, end, 0);
            }
        }
        // Repeated headers alone do not make a page used: a band too tall for any page is
        // placed on the first fresh one instead of starting pages for ever.
        bodyUsed_ = false;
    }

    void closeGroups(int level, int lastRow) {
        // Innermost first, the reverse of the order in which headers are placed.
        for (int lv = static_cast<int>(l_.groups.size()) - 1; lv >= level; --lv) {
            const auto [begin, end] = active_[lv];
            put(l_.groups[lv].footer, lastRow, begin, end);
            active_[lv] = {-1, -1};
        }
    }

    void openGroups(int level, int row) {
        const int levels = static_cast<int>(l_.groups.size());
        if (level >= levels) return;
        bool breakPage = false;
        // The headers to come and one detail row must fit together, so that no header is left
        // alone at the foot of a page. At 265 with a limit of 277, headers of 8 and a detail of 6
        // reach 279 and go to the next page.
        qreal keep = l_.detail.height;
        for (int lv = level; lv < levels; ++lv) {
            // Row 0 never forces a break, so the first group can follow the title on its page.
            breakPage = breakPage || (l_.groups[lv].newPage && row > 0);
            if (l_.groups[lv].header.height > 0) keep += l_.groups[lv].header.height;
        }
        endColumns();
        if (bodyUsed_ && (breakPage || y_ + keep > bottom_ + kEpsilon)) startPage();
        for (int lv = level; lv < levels; ++lv) {
            const std::pair<int, int> range{row, runs_.endOf[lv][row]};
            put(l_.groups[lv].header, row, range.first, range.second);
            // Marked open only after its header is placed; a page started for that header would
            // otherwise take it for a group continued from the page before.
            active_[lv] = range;
        }
    }

    void put(const Band& band, int row, int begin, int end) {
        if (band.height <= 0) return;
        endColumns();
        if (bodyUsed_ && y_ + band.height > bottom_ + kEpsilon) startPage();
        add(band, row, begin, end, 0);
        y_ += band.height;
        bodyUsed_ = true;
    }

    void putDetail(int row, int begin, int end) {
        if (l_.columns <= 1) {
            put(l_.detail, row, begin, end);
            return;
        }
        if (l_.detail.height <= 0) return;
        // Only the first label of a line can start a page; the others share its y_ and fit if it
        // did. With columns 60 wide and a gap of 5, the third label is placed at x = 130.
        if (column_ == 0 && bodyUsed_ && y_ + l_.detail.height > bottom_ + kEpsilon) startPage();
        add(l_.detail, row, begin, end, column_ * (l_.columnWidth() + l_.columnGap));
        bodyUsed_ = true;
        if (++column_ == l_.columns) endColumns();
    }

    // A band after labels starts below the last line of labels.
    void endColumns() {
        // Moves past a partly filled line of labels; with column_ at 0 the height has already been
        // added or no line was begun.
        if (column_ == 0) return;
        column_ = 0;
        y_ += l_.detail.height;
    }

    void add(const Band& band, int row, int begin, int end, qreal x) {
        if (band.height <= 0) return;
        PlannedPage& page = pages_.back();
        page.body.push_back({&band, row, begin, end, x, y_});
        if (row >= 0) {
            if (page.firstRow < 0) page.firstRow = row;
            page.lastRow = row;
        }
    }

    const Layout& l_;
    int n_;
    qreal top_ = 0;
    qreal bottom_ = 0;
    GroupRuns runs_;
    std::vector<std::pair<int, int>> active_;
    std::vector<PlannedPage> pages_;
    qreal y_ = 0;
    int column_ = 0;
    bool bodyUsed_ = false;
};

// Evaluates a band's elements for the row the context stands on and appends them in layout order.
// Elements whose condition fails, empty texts and null images leave no item behind, so
// Page::find() returns nullptr for them.
void draw(const Layout& layout, const Band& band, const Context& ctx, QPointF origin, Page& page) {
    for (const Element& e : band.elements) {
        if (e.when && !e.when(ctx)) continue;
        PageItem item;
        item.kind = e.kind;
        item.name = e.name;
        item.rect = e.rect.translated(origin);
        item.align = e.align;
        item.wrap = e.wrap;
        item.color = e.color;
        item.penWidth = e.penWidth;
        item.fill = e.fill;
        switch (e.kind) {
            case ElementKind::Text: {
                item.text = e.text ? e.text(ctx) : QString();
                if (item.text.isEmpty()) continue;
                item.font = e.font.value_or(layout.font);
                if (isSymbolFont(item.font.family())) {
                    // The text is converted while the font still names the original symbol family,
                    // then the family is replaced. Fitting comes last, because the width depends
                    // on the final text and font.
                    item.text = symbolText(item.font.family(), item.text);
                    item.font.setFamily(symbolDrawingFamily());
                }
                if (e.shrink && !e.wrap)
                    item.font = fittingFont(item.font, item.text, item.rect.width());
                break;
            }
            case ElementKind::Line:
                item.line = e.line.translated(origin);
                break;
            case ElementKind::Box:
                break;
            case ElementKind::Image:
                item.image = e.image ? e.image(ctx) : QImage();
                if (item.image.isNull()) continue;
                break;
        }
        page.items.push_back(std::move(item));
    }
}

// Makes the names of values independent of case. Where two keys differ only in case, the later one
// in map order wins: "name" replaces "Name".
QVariantMap upperKeys(const QVariantMap& values) {
    QVariantMap out;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        out.insert(it.key().toUpper(), it.value());
    }
    return out;
}

}  // namespace

Document render(const Layout& layout, const RowSource& rows, const QVariantMap& values) {
    installFonts();
    const QVariantMap upper = upperKeys(values);
    Context ctx(rows, upper);
    const std::vector<PlannedPage> planned = Planner(layout, rows, ctx).plan();

    const QMarginsF m = layout.page.margins(QPageLayout::Millimeter);
    const qreal paperHeight = layout.page.fullRect(QPageLayout::Millimeter).height();
    const int n = rows.rowCount();
    const int count = static_cast<int>(planned.size());

    Document doc;
    doc.name = layout.name;
    doc.pageLayout = layout.page;
    doc.pages.resize(planned.size());
    for (int i = 0; i < count; ++i) {
        const PlannedPage& p = planned[i];
        Page& page = doc.pages[i];
        ctx.setPage(i + 1, count);
        // The page header is evaluated for the first row on its page and the footer for the last.
        // A page without any row falls back to the last row of the report, or to -1 if there is
        // none.
        const int headRow = p.firstRow >= 0 ? p.firstRow : n - 1;
        ctx.place(headRow, 0, n);
        draw(layout, layout.pageHeader, ctx, {m.left(), m.top()}, page);
        for (const Placement& b : p.body) {
            ctx.place(b.row, b.groupBegin, b.groupEnd);
            draw(layout, *b.band, ctx, {m.left() + b.x, b.y}, page);
        }
        // Placed again because the body has moved the context on; header and footer see the range
        // of all rows, not that of a group.
        ctx.place(p.lastRow >= 0 ? p.lastRow : headRow, 0, n);
        draw(layout, layout.pageFooter, ctx,
             {m.left(), paperHeight - m.bottom() - layout.pageFooter.height}, page);
    }
    return doc;
}

// For reports made of values alone: an empty row source leaves the title, the summary and the page
// bands. The temporary lives until render() has returned.
Document render(const Layout& layout, const QVariantMap& values) {
    return render(layout, MapRows(), values);
}

}  // namespace platform::report
