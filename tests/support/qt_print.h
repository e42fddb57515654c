/*
 * Makes failed assertions show Qt strings, points, sizes and rectangles as text; GoogleTest finds
 * the overloads through argument-dependent lookup, so they must stay in the global namespace,
 * where the Qt types live.
 */
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <ostream>

// Readable GoogleTest messages for Qt values (lists of them print element by element).
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QPointF& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QSizeF& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}
// Corner first, then size: QRect(1, 2, 30, 40) prints as (1, 2 30x40).
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
