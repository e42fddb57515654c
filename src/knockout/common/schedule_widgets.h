#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QRadioButton;
class QWidget;

// Small pieces the schedule panels of the knock-out windows share.
namespace knockout {

// The box colour of the shown sex: pale yellow for the men, pale rose for the women.
QColor scheduleColour(bool women);
void colourBox(QWidget* w, const QColor& c);
// The member name of a pair's control: kind, round, "x" and number ("T2x5").
QString boxMember(char kind, int round, int k);
QLabel* namedLabel(QWidget* parent, const char* member, const QString& text);
// An option group of two buttons "Option1" and "Option2", the first chosen; the second is
// handed back.
QWidget* optionPair(QWidget* parent, const char* member, const QString& first,
                    const QString& second, bool horizontal, QRadioButton** secondButton);

}  // namespace knockout
