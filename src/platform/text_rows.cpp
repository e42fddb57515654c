#include "platform/text_rows.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

namespace platform {

namespace {

// Keeps every item hint at least one text row high for the item's own font.
class FontRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        s.setHeight(std::max(s.height(), textRowHeight(opt.font)));
        return s;
    }
};

}  // namespace

int textRowHeight(const QFont& font) {
    const QFontMetrics fm(font);
    // Capitals with marks above and letters reaching below the baseline.
    const QRect ink = fm.tightBoundingRect(QStringLiteral("ÄÖÜÅÉÇgjpqy"));
    const int above = std::max(0, -ink.top() - fm.ascent());
    const int below = std::max(0, ink.bottom() + 1 - fm.descent());
    // The text is centred, so what sticks out on one side needs room on both.
    return std::max(fm.height(), fm.lineSpacing()) + 2 * std::max(above, below) + 2;
}

void fitRowsToFont(QAbstractItemView* view) {
    if (auto* table = qobject_cast<QTableView*>(view)) {
        QHeaderView* rows = table->verticalHeader();
        const int h = textRowHeight(table->font());
        // Setting the default resizes every row, also those a screen sized on purpose.
        if (rows->defaultSectionSize() < h) {
            rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), h));
            rows->setDefaultSectionSize(h);
        }
        return;
    }
    if (!dynamic_cast<FontRowDelegate*>(view->itemDelegate()))
        view->setItemDelegate(new FontRowDelegate(view));
}

void fitRowsToFontBelow(QWidget* root) {
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(view)) continue;
        bool inCombo = false;
        for (QObject* up = view->parent(); up && up != root && !inCombo; up = up->parent())
            inCombo = qobject_cast<QComboBox*>(up) != nullptr;
        if (!inCombo) fitRowsToFont(view);
    }
}

}  // namespace platform
