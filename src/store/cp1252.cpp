#include "store/cp1252.h"

#include <array>

#include "store/store_error.h"

namespace store::cp1252 {
namespace {

// 0x80..0x9F; 0 marks the five bytes that Windows-1252 leaves undefined. Those decode to the
// C1 control of the same value (as Windows does), so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString decode(const char* data, qsizetype size) {
    // Windows-1252 is Latin-1 but for 0x80-0x9F, which few texts hold: every byte is widened
    // (a loop without branches, which the compiler vectorises), then those bytes are put right.
    QString out(size, Qt::Uninitialized);
    auto* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    unsigned char anyHigh = 0;
    for (qsizetype i = 0; i < size; ++i) {
        dst[i] = bytes[i];
        anyHigh |= static_cast<unsigned char>(bytes[i] - 0x80) < kHigh.size();
    }
    if (!anyHigh) return out;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char high = bytes[i] - 0x80;
        if (high < kHigh.size() && kHigh[high] != 0) dst[i] = kHigh[high];
    }
    return out;
}

std::optional<char> encodeChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == u && u != 0) return static_cast<char>(0x80 + i);
    }
    // The undefined bytes map to their C1 controls, as decode() produces them.
    if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0) return static_cast<char>(u);
    return std::nullopt;
}

qsizetype firstUnencodable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!encodeChar(text[i])) return i;
    }
    return -1;
}

QString unencodableText(const QString& text, qsizetype at) {
    const qsizetype n =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
    return QStringLiteral(
               "Das Zeichen „%1“ kann nicht gespeichert werden "
               "(nicht im Zeichensatz Windows-1252).")
        .arg(text.mid(at, n));
}

QByteArray encode(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            dst[i] = static_cast<char>(u);
            continue;
        }
        const auto b = encodeChar(text[i]);
        if (!b) throw StoreError(unencodableText(text, i));
        dst[i] = *b;
    }
    return out;
}

}  // namespace store::cp1252
