#pragma once

#include <QFont>
#include <QString>

// Fitting a line of text into the width a report element gives it.
namespace platform::report {

// The font, set smaller where the text in it would be wider than the width (millimetres), so
// that nothing of the text is cut at the element's edge; the font itself where it fits.
QFont fittingFont(const QFont& font, const QString& text, qreal width);

}  // namespace platform::report
