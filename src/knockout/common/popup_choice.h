#pragma once

#include <QStringList>

class QWidget;

namespace knockout {

// A popup at the mouse with the entries (an empty entry is a separator line); the text of the
// entry chosen, empty when it closed without a choice.
QString popupChoice(QWidget* owner, const QStringList& entries);

}  // namespace knockout
