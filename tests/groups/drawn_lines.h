#pragma once

#include <QImage>
#include <QTableWidget>
#include <vector>

// The vertical middles, in viewport coordinates, of the text lines painted in one cell of a
// grid, found in the painted pixels: a band of pixel rows holding dark pixels is one line.
inline std::vector<int> drawnLines(QTableWidget* grid, int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    const QImage shot = grid->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect seen = cell.intersected(QRect(QPoint(0, 0), shot.deviceIndependentSize().toSize()));
    std::vector<int> middles;
    int bandTop = -1;
    for (int y = seen.top(); y <= seen.bottom() + 1; ++y) {
        bool ink = false;
        for (int x = seen.left() + 1; !ink && y <= seen.bottom() && x < seen.right() - 1; ++x) {
            ink = qGray(shot.pixel(QPoint(x, y) * ratio)) < 128;
        }
        if (ink && bandTop < 0) bandTop = y;
        if (!ink && bandTop >= 0) {
            middles.push_back((bandTop + y - 1) / 2);
            bandTop = -1;
        }
    }
    return middles;
}

// A point on the k-th text line (from 1) of the cell; below the last painted line it goes on
// at the painted lines' pitch. An invalid point when fewer than two lines are painted.
inline QPoint pointOnLine(QTableWidget* grid, int row, int column, int k) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    const std::vector<int> lines = drawnLines(grid, row, column);
    if (lines.size() < 2) return {-1, -1};
    const int n = static_cast<int>(lines.size());
    const int y = k <= n ? lines[static_cast<std::size_t>(k - 1)]
                         : lines.back() + (k - n) * (lines[1] - lines[0]);
    return {cell.left() + 20, y};
}
