/*
 * Builds the pieces of the upload file as UTF-8 bytes and returns them, keeping no state between
 * calls. Values the program makes itself go through attribute and escapedValue, while text stored
 * from the download goes through storedValue, which returns the raw bytes untouched unless it
 * found something to repair. Both ways share the helpers for code points and skip them when a
 * value passes plainAscii. The order of the calls in matchElement and of the table in personPart
 * is the order in the file.
 */
#include "upload/upload_xml.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <utility>

#include "store/dbf_table.h"

namespace upload {

namespace {

QByteArray rtrimmed(QByteArray b) {
    qsizetype n = b.size();
    while (n > 0 && b[n - 1] == ' ') --n;
    b.truncate(n);
    return b;
}

// Printable ASCII that no attribute value in double quotes needs to escape: such a text goes
// out as it is, which spares the rules below for nearly every value.
bool plainAscii(char16_t c) {
    return c >= 0x20 && c < 0x7F && c != u'&' && c != u'<' && c != u'>' && c != u'"';
}

QByteArray trimmedBytes(QByteArray b) {
    b = rtrimmed(std::move(b));
    qsizetype lead = 0;
    while (lead < b.size() && b[lead] == ' ') ++lead;
    return b.mid(lead);
}

// The gaps between the ranges matter: the other control characters, the surrogates 0xD800 to
// 0xDFFF, and 0xFFFE and 0xFFFF fall into them and are refused.
bool allowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The code point at i and how many UTF-16 units it takes; a lone surrogate is U+FFFD.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype& units) {
    const QChar c = text[i];
    units = 1;
    // A high surrogate at the very end has no partner and counts as a lone one. The pair D83D DE00
    // gives U+1F600 with units 2, and the callers' loops step on by units.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    return c.isSurrogate() ? char32_t(0xFFFD) : char32_t(c.unicode());
}

void appendCodePoint(QString& out, char32_t c) {
    if (!allowedInXml(c)) c = 0xFFFD;
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

void appendEscaped(QString& out, char32_t c) {
    static constexpr std::pair<char32_t, QStringView> kEscapes[] = {
        {U'&', u"&amp;"}, {U'<', u"&lt;"},   {U'>', u"&gt;"},  {U'"', u"&quot;"},
        {U'\t', u"&#9;"}, {U'\n', u"&#10;"}, {U'\r', u"&#13;"}};
    for (const auto& [ch, escaped] : kEscapes) {
        if (c == ch) {
            out += escaped;
            return;
        }
    }
    appendCodePoint(out, c);
}

int digitValue(QChar c, bool hex) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (!hex) return -1;
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// The length of the sound reference at the start of text (which begins with "&"), 0 when there
// is none: a predefined entity, or a character reference to a character that XML allows. Other
// named entities would need a declaration that the file need not carry.
qsizetype referenceLength(QStringView text) {
    static constexpr std::array<QStringView, 5> kEntities = {u"&amp;", u"&lt;", u"&gt;", u"&quot;",
                                                             u"&apos;"};
    for (QStringView entity : kEntities) {
        if (text.startsWith(entity)) return entity.size();
    }
    if (!text.startsWith(u"&#")) return 0;
    const bool hex = text.size() > 2 && text[2] == u'x';
    const qsizetype first = hex ? 3 : 2;
    char32_t value = 0;
    qsizetype i = first;
    // Eight digits at most, so value cannot overflow 32 bits even as FFFFFFFF. With more digits
    // the character after the eighth is no semicolon and the answer is 0. In "&#65;" the loop
    // stops at i = 4 with value 65, and the length is 5.
    for (; i < text.size() && i - first < 8; ++i) {
        const int d = digitValue(text[i], hex);
        if (d < 0) break;
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(d);
    }
    if (i == first || i >= text.size() || text[i] != u';' || !allowedInXml(value)) return 0;
    return i + 1;
}

// One side's points of a game: its two characters without blanks, "0" when nothing is left.
struct Half {
    char16_t units[2];
    qsizetype size = 0;
    QStringView view() const { return QStringView(units, size); }
};

// Side 0 reads characters 0 and 1, side 1 characters 2 and 3: " 911" gives "9" and "11". A text
// that is too short yields fewer characters or none, and none becomes "0", so size ends as 1 or 2.
Half half(const QString& game, int side) {
    Half h;
    for (const QChar c : QStringView(game).mid(side * 2, 2)) {
        if (c != u' ') h.units[h.size++] = c.unicode();
    }
    if (h.size == 0) h.units[h.size++] = u'0';
    return h;
}

// Checks the whole text before the first byte is added, because escapedValue starts again from the
// beginning and a half-written value would appear twice.
void appendEscaped(QByteArray& out, QStringView text) {
    for (const QChar c : text) {
        if (!plainAscii(c.unicode())) {
            out += escapedValue(text);
            return;
        }
    }
    const qsizetype at = out.size();
    out.resize(at + text.size());
    // Taken after the resize, which may move the buffer; one byte per character is enough, since
    // the loop above let plain ASCII through alone.
    char* p = out.data() + at;
    for (const QChar c : text) *p++ = static_cast<char>(c.unicode());
}

void attribute(QByteArray& out, const char* name, QStringView value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value);
    out += '"';
}

// Digits and a minus sign need no escaping.
void attribute(QByteArray& out, const char* name, int value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += QByteArray::number(value);
    out += '"';
}

}  // namespace

QByteArray escapedValue(QStringView text) {
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return plainAscii(c.unicode()); }))
        return text.toLatin1();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0, units = 1; i < text.size(); i += units)
        appendEscaped(out, codePointAt(text, i, units));
    return out.toUtf8();
}

StoredValue storedValue(QByteArrayView raw) {
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return plainAscii(uchar(c)); }))
        return {raw.toByteArray(), false};
    // Stateless makes a sequence cut off at the end of the value an error at once, not a rest kept
    // for a next call; ConvertInitialBom keeps a leading byte order mark as a character instead of
    // dropping it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(raw);
    // Bytes that are no UTF-8 come back as U+FFFD.
    bool repaired = utf8.hasError();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0, units = 1; i < text.size(); i += units) {
        // A reference copied in the round before left units at its length, and the branch for
        // escapes does not set it. In "&amp;<abcd" the "<" would otherwise be followed by a step
        // of 5, and "abcd" would be lost.
        units = 1;
        const QChar c = text[i];
        if (c == u'&') {
            if (const qsizetype n = referenceLength(QStringView(text).sliced(i)); n > 0) {
                out += QStringView(text).sliced(i, n);
                units = n;
                continue;
            }
        }
        if (c == u'&' || c == u'<' || c == u'"') {
            repaired = true;
            appendEscaped(out, c.unicode());
            continue;
        }
        const char32_t point = codePointAt(text, i, units);
        // codePointAt turns a lone surrogate into U+FFFD, which XML allows, so it has to be
        // recognised from c and units to count as a repair.
        if (!allowedInXml(point) || (c.isSurrogate() && units == 1)) repaired = true;
        appendCodePoint(out, point);
    }
    if (!repaired) return {raw.toByteArray(), false};
    return {out.toUtf8(), true};
}

QByteArray groupText(const UploadRow& row) {
    if (row.knockOut) return escapedValue(row.gruppe.trimmed());
    QString code = row.gruppe;
    // Blanks inside the code go as well: "A 1" becomes "-Gruppe:  A1".
    code.remove(u' ');
    return escapedValue(QStringLiteral("-Gruppe:  ") + code);
}

QByteArray matchElement(const UploadRow& row) {
    std::array<Half, 7> a;
    std::array<Half, 7> b;
    int sumA = 0;
    int sumB = 0;
    for (int k = 0; k < 7; ++k) {
        a[k] = half(row.satz[k], 0);
        b[k] = half(row.satz[k], 1);
        // Text that is no number adds 0 here but still goes out as it stands in its set attribute.
        // The sets " 911" and "11 5" give 20 for side A and 16 for side B.
        sumA += a[k].view().toInt();
        sumB += b[k].view().toInt();
    }
    QByteArray out;
    out.reserve(520);
    out += "<match";
    attribute(out, "games-b", sumB);
    attribute(out, "matches-b", row.punktB);
    attribute(out, "sets-b", row.satzB);
    attribute(out, "games-a", sumA);
    attribute(out, "matches-a", row.punktA);
    attribute(out, "sets-a", row.satzA);
    static const char* const setB[] = {"set-b-1", "set-b-2", "set-b-3", "set-b-4",
                                       "set-b-5", "set-b-6", "set-b-7"};
    static const char* const setA[] = {"set-a-1", "set-a-2", "set-a-3", "set-a-4",
                                       "set-a-5", "set-a-6", "set-a-7"};
    for (int k = 6; k >= 0; --k) attribute(out, setB[k], b[k].view());
    for (int k = 6; k >= 0; --k) attribute(out, setA[k], a[k].view());
    attribute(out, "player-b", row.playerB);
    attribute(out, "player-a", row.playerA);
    attribute(out, "scheduled", QStringView());
    // groupText has escaped its result already; sent through attribute, an "&amp;" would be
    // escaped a second time.
    out += " group=\"" + groupText(row) + '"';
    attribute(out, "nr", row.spiel);
    out += "/>";
    return out;
}

std::optional<QByteArray> startTag(const store::Table& tournament, int row) {
    QByteArray tag = trimmedBytes(tournament.raw(row, "competitio"));
    // The tag is stored in two pieces, and blanks at the end of the first are lost in the
    // trimming; c_leer_c gives the number put back between them.
    tag += QByteArray(static_cast<int>(tournament.intOr0(row, "c_leer_c")), ' ');
    tag += rtrimmed(tournament.raw(row, "competit_1"));
    if (!tag.startsWith("<competition ") || !tag.endsWith("\">")) return std::nullopt;
    return tag;
}

QByteArray personPart(const store::Table& persons, int row, QStringList* repaired) {
    static const struct {
        const char* attribute;
        const char* field;  // none: the rating, always "0"
    } kParts[] = {{"licence-nr", "licence_nr"},
                  {"lastname", "lastname"},
                  {"ttr", nullptr},
                  {"club-name", "club_name"},
                  {"firstname", "firstname"},
                  {"club-nr", "club_nr"},
                  {"internal-nr", "internalnr"},
                  {"sex", "sex"},
                  {"birthyear", "geb_jahr"}};
    QByteArray out = "<person";
    for (const auto& p : kParts) {
        out += ' ';
        out += p.attribute;
        out += "=\"";
        if (!p.field) {
            out += '0';
        } else {
            // Blanks at the end are the field's filling and go; blanks in front stay part of the
            // value.
            const StoredValue v = storedValue(rtrimmed(persons.raw(row, p.field)));
            out += v.bytes;
            if (v.repaired && repaired) *repaired << QString::fromLatin1(p.attribute);
        }
        out += '"';
    }
    return out;
}

}  // namespace upload
