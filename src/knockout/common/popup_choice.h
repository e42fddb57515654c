#pragma once

#include <QStringList>

class QWidget;

namespace knockout {

// A popup menu at the mouse with the entries (an empty entry: a separator); the text of the
// entry chosen, empty when it closed without a choice.
QString popupChoice(QWidget* owner, const QStringList& entries);

}  // namespace knockout
