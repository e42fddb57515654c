#pragma once

#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "support/qt_print.h"

// Names from the tables shown as they stand: what a label draws for a name that rich text would
// read as markup. QLabel::text() hands back the raw string either way, so only the drawing tells.
namespace plain_text {

// A name as it may stand in the tables.
inline QString markupName() {
    return QStringLiteral("Müller <b>&\"Co\"");
}

// What the label draws with the text in place of its own, which it gets back afterwards. The
// label is as large as the text asks for while it is drawn, so that no part of it is cut off.
inline QImage drawn(QLabel* label, const QString& text) {
    const QString own = label->text();
    const QSize size = label->size();
    const QSize least = label->minimumSize();
    const QSize most = label->maximumSize();
    label->setText(text);
    label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    label->resize(size.expandedTo(label->sizeHint()));
    const QImage picture = label->grab().toImage();
    label->setText(own);
    label->setMinimumSize(least);
    label->setMaximumSize(most);
    label->resize(size);
    return picture;
}

// Why the label does not draw the name as it stands; empty when it does. Read as markup, "<b>"
// and "<B>" are the same tag and draw alike, and the tag itself is never drawn.
inline QString markupFault(QLabel* label, const QString& name = markupName()) {
    if (label->textFormat() != Qt::PlainText) {
        return QStringLiteral("text format %1, not plain").arg(int(label->textFormat()));
    }
    const QImage asItStands = drawn(label, name);
    if (asItStands ==
        drawn(label, QString(name).replace(QStringLiteral("<b>"), QStringLiteral("<B>"))))
        return QStringLiteral("draws <b> as <B>: the tag is read, not shown");
    if (asItStands == drawn(label, QString(name).remove(QStringLiteral("<b>"))))
        return QStringLiteral("draws the name as if it had no tag");
    return {};
}

// Every visible label of the window that shows text (not a picture), each with the name put into
// it: "objectName (class): fault" for those that do not draw it as it stands. Labels named in
// richText ask for rich text on purpose and show no data.
inline QStringList labelsReadingMarkup(QWidget* window, const QSet<QString>& richText = {}) {
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || richText.contains(label->objectName())) continue;
        if (!label->pixmap().isNull() || label->movie()) continue;
        const QString fault = markupFault(label);
        if (fault.isEmpty()) continue;
        faults << QStringLiteral("%1 (%2) \"%3\": %4")
                      .arg(label->objectName(),
                           QString::fromLatin1(label->metaObject()->className()), label->text(),
                           fault);
    }
    return faults;
}

}  // namespace plain_text
