#pragma once

#include <QString>

// A string of the test's own text, written in UTF-8 in the source.
inline QString s(const char* text) {
    return QString::fromUtf8(text);
}

// The text as a dBase field of the given width holds it: cut or padded with blanks.
inline QString padded(const char* text, int width) {
    return QString::fromUtf8(text).leftJustified(width, u' ', true);
}
