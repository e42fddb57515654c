#include "platform/fonts.h"

#include <QFont>
#include <QHash>

namespace platform {

void installFonts() {
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)done;
}

bool isSymbolFont(const QString& family) {
    return family.compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0;
}

namespace {

// Only symbols that the stand-in text fonts carry (the WGL4 set), so nothing falls back to a
// box. "q" is the overflow mark of the group side window, drawn as a down arrow.
const QHash<char16_t, char16_t>& wingdings() {
    static const QHash<char16_t, char16_t> map = {
        {u'n', u'\u25A0'},       // filled square
        {u'o', u'\u25A1'},       // empty square
        {u'q', u'\u2193'},       // down arrow
        {u'\u00DF', u'\u2190'},  // arrows: left, right, up, down
        {u'\u00E0', u'\u2192'}, {u'\u00E1', u'\u2191'}, {u'\u00E2', u'\u2193'},
        {u'\u00E7', u'\u2190'},  // heavy arrows: left, right ("è"), up, down
        {u'\u00E8', u'\u2192'}, {u'\u00E9', u'\u2191'}, {u'\u00EA', u'\u2193'},
    };
    return map;
}

}  // namespace

QString symbolText(const QString& family, const QString& text) {
    if (!isSymbolFont(family)) return text;
    QString out = text;
    for (QChar& c : out) c = QChar(wingdings().value(c.unicode(), c.unicode()));
    return out;
}

QString symbolDrawingFamily() {
    return QStringLiteral("Arial");
}

}  // namespace platform
