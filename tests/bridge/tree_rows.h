#pragma once

#include <QStringList>
#include <QTreeWidget>

// A list's rows as the operator reads them: the cells of a row joined by "|".
inline QStringList treeRows(const QTreeWidget* l) {
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < l->columnCount(); ++c) cells << l->topLevelItem(r)->text(c);
        out << cells.join(u'|');
    }
    return out;
}
