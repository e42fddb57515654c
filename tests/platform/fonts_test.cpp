/*
 * Checks which fonts stand behind the names that layouts use, and how letters set in a symbol font
 * turn into Unicode symbols. installFonts() has to run before a font is resolved or measured; the
 * translation of text is tested without it.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/fonts.h"
#include "support/qt_print.h"

using namespace platform;

namespace {

TEST(Fonts, LayoutFontsResolveToMetricCompatibleFreeFonts) {
    installFonts();
    installFonts();  // a second call changes nothing
    // QFontInfo tells the font really used, whereas QFont would just repeat the name asked for.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"), 10)).family(),
              QStringLiteral("Liberation Sans"));
    const QFontInfo mono(QFont(QStringLiteral("Courier New"), 10));
    EXPECT_EQ(mono.family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(mono.fixedPitch());
}

struct SymbolCase {
    const char* family;
    const char* text;
    const char* shown;
};

TEST(Fonts, SymbolFontCharactersBecomeUnicodeSymbols) {
    // The font name is matched without regard to case, and characters without a counterpart, such
    // as "Z" or a blank, stay as they are.
    const SymbolCase cases[] = {
        {"Wingdings", "è", "→"},       {"Wingdings", "n", "■"},     {"Wingdings", "q", "↓"},
        {"wingdings", "ê", "↓"},       {"Wingdings", "ç é", "← ↑"}, {"Wingdings", "o", "□"},
        {"Wingdings", "ßàáâ", "←→↑↓"}, {"Wingdings", "Z", "Z"},     {"Arial", "è", "è"},
        {"Courier New", "n", "n"},
    };
    for (const SymbolCase& c : cases) {
        EXPECT_EQ(symbolText(QString::fromUtf8(c.family), QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.shown))
            << c.family << " " << c.text;
    }
}

TEST(Fonts, TheDrawingFontHasEverySymbol) {
    installFonts();
    const QFontMetrics metrics(QFont(symbolDrawingFamily(), 10));
    // The letters are translated first, so the check covers the symbols actually drawn.
    for (const QChar c : symbolText(QStringLiteral("Wingdings"), QStringLiteral("noqßàáâçèéê"))) {
        EXPECT_TRUE(metrics.inFont(c)) << "U+" << QString::number(c.unicode(), 16).toStdString();
    }
}

}  // namespace
