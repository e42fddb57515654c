#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace platform {

// Whether a button may become the dialog's default when it has the focus. Screens whose Return
// belongs to an entry field, or must never start an action, switch it off.
enum class AutoDefault { On, Off };

// A push button under its member name, by which tests and the screens' own code find it.
QPushButton* namedButton(QWidget* parent, const char* member, const QString& caption,
                         const QString& tip = {}, AutoDefault autoDefault = AutoDefault::On);

}  // namespace platform
