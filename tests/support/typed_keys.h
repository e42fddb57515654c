#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Key strokes for a text, letters outside ASCII included, as a keyboard types them: one key
// event per character, a sign outside the basic plane as one key with both halves.
inline void keys(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.unicode() < 128) {
            QTest::keyClick(w, ch.toLatin1());
            continue;
        }
        const qsizetype n = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, n);
        i += n - 1;
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, key, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, key, Qt::NoModifier);
    }
}
