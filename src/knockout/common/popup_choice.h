#pragma once

#include <QStringList>

class QWidget;

namespace knockout {

// A popup at the mouse with the entries in order, an empty entry standing for a separator; the
// text of the entry chosen, empty when the popup closed without a choice.
QString popupChoice(QWidget* owner, const QStringList& entries);

}  // namespace knockout
