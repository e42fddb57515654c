#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListWidget>
#include <QTableView>
#include <QTreeWidget>
#include <vector>

// Rows of lists and grids as an operator sees them.

// Does one line of text in `font`, centred in a row `height` pixels high, keep all its ink (the
// dots of capital umlauts above, the tails of g and j below) inside the row?
inline bool rowHoldsText(const QFont& font, int height) {
    const QFontMetrics fm(font);
    const QRect ink = fm.tightBoundingRect(QStringLiteral("ÄÖÜÅÉÇgjpqy"));
    const int baseline = (height - fm.height()) / 2 + fm.ascent();
    return baseline + ink.top() >= 0 && baseline + ink.bottom() <= height - 1;
}

// The height a row of `view` has for its text: the first row's, or a probe row's when the
// list is empty. Table cells lose the grid line.
inline int shownRowHeight(QAbstractItemView* view) {
    if (auto* table = qobject_cast<QTableView*>(view)) {
        const int h = table->model() && table->model()->rowCount() > 0
                          ? table->rowHeight(0)
                          : table->verticalHeader()->defaultSectionSize();
        return h - (table->showGrid() ? 1 : 0);
    }
    // The hint a row is laid out with, also in a view that is not shown yet.
    if (view->model() && view->model()->rowCount() > 0) return view->sizeHintForRow(0);
    int h = -1;
    if (auto* tree = qobject_cast<QTreeWidget*>(view)) {
        auto* probe = new QTreeWidgetItem(tree, {QStringLiteral("Öztürk")});
        h = tree->sizeHintForRow(0);
        delete probe;
    } else if (auto* list = qobject_cast<QListWidget*>(view)) {
        auto* probe = new QListWidgetItem(QStringLiteral("Öztürk"), list);
        h = list->sizeHintForRow(0);
        delete probe;
    }
    return h;
}

// Every list and grid of a screen, without the lists inside combo boxes.
inline std::vector<QAbstractItemView*> itemViews(QWidget* root) {
    std::vector<QAbstractItemView*> out;
    for (QAbstractItemView* v : root->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(v)) continue;
        bool inCombo = false;
        for (QObject* up = v->parent(); up && !inCombo; up = up->parent())
            inCombo = qobject_cast<QComboBox*>(up) != nullptr;
        if (!inCombo) out.push_back(v);
    }
    return out;
}

// Names of the views of `root` whose rows cut their text.
inline QStringList viewsCuttingText(QWidget* root) {
    QStringList out;
    for (QAbstractItemView* v : itemViews(root)) {
        const int h = shownRowHeight(v);
        if (h < 0 || !rowHoldsText(v->font(), h))
            out << QStringLiteral("%1 (%2 px)").arg(v->objectName()).arg(h);
    }
    return out;
}
