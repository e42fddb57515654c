#pragma once

#include <QFont>

namespace knockout {

// The fixed-pitch font of the dialogs' lists, whose columns line up by characters.
inline QFont listFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

}  // namespace knockout
