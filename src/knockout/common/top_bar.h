#pragma once

#include <QColor>
#include <functional>

class QFrame;
class QLabel;
class QRadioButton;
class QString;
class QWidget;

// The top bar of the knock-out windows: the heading and the sex switch of the Top windows.
namespace knockout {

// The option colours of the Top windows: yellow while the men's draw is on show, orange for the
// women's.
inline const QColor kMenOptions(255, 255, 0);
inline const QColor kWomenOptions(255, 128, 64);

// A frame's background in a colour.
void colourFrame(QWidget* frame, const QColor& colour);

// The window's heading "Ueberschrift", bold in 14 points.
QLabel* windowHeading(const QString& text, QWidget* bar);

// The sex switch "Option_M_W" of the Top windows: the buttons "Option1" (men, chosen) and
// "Option2" (women), each followed by its symbol "Shape_man" / "Shape_fem", which chooses as its
// button does. symbolHeight: a fixed height of the symbols (0: their own).
QFrame* sexOptions(QWidget* bar, QRadioButton*& men, QRadioButton*& women,
                   const std::function<void(bool women)>& choose, int symbolHeight = 0);

}  // namespace knockout
