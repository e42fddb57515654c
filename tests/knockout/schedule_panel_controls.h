#pragma once

// The named boxes of the knock-out schedule panels as the operator reaches them.
#include <QByteArray>
#include <QString>
#include <QTest>

#include "knockout/common/masked_box.h"
#include "support/named_child.h"

// The box of kind 'T' (table) or 'Z' (time) of pair k of the round ("T3x2").
inline knockout::MaskedBox* scheduleBox(QWidget* panel, char kind, int round, int k) {
    const QByteArray member =
        QStringLiteral("%1%2x%3").arg(QLatin1Char(kind)).arg(round).arg(k).toLatin1();
    return namedChild<knockout::MaskedBox>(panel, member.constData());
}

// Clicks into the box and types there, as the operator does.
inline void typeIntoBox(knockout::MaskedBox* b, const char* keys) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
    QTest::keyClicks(b, QString::fromLatin1(keys));
}
