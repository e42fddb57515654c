#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace platform {

// A push button under its member name, by which tests and the screens' own code find it.
QPushButton* namedButton(QWidget* parent, const char* member, const QString& caption,
                         const QString& tip = {});

}  // namespace platform
