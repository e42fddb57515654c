#include "groups/umpire_barcode.h"

#include <algorithm>
#include <array>
#include <climits>

#include "store/dbf_table.h"

namespace groups {
namespace {

// The twelve age-class codes that are written as one lowercase letter. The escaped form of a
// letter is "+" and its capital.
struct ShortCode {
    const char* code;
    char16_t letter;
};
constexpr std::array<ShortCode, 12> kShortCodes{{
    {"J11", u's'},
    {"J12", u't'},
    {"J13", u'v'},
    {"J14", u'w'},
    {"J15", u'x'},
    {"J18", u'y'},
    {"M11", u'k'},
    {"M12", u'l'},
    {"M13", u'm'},
    {"M14", u'n'},
    {"M15", u'q'},
    {"M18", u'r'},
}};

// One character of a group code as the code text carries it.
QChar encodeChar(QChar c) {
    switch (c.unicode()) {
        case u'_':
            return u' ';
        case u'Ä':
            return u'z';
        case u'Ü':
            return u'u';
        case u'Ö':
            return u'o';
        default:
            break;
    }
    if (c >= u'0' && c <= u'9') return QChar(u'a' + (c.unicode() - u'0'));
    return c;
}

// The group code behind one lowercase letter of the full-ASCII form, or empty.
QString expandLetter(QChar c) {
    switch (c.unicode()) {
        case u' ':
            return QStringLiteral("_");
        case u'u':
            return QStringLiteral("Ü");
        case u'z':
            return QStringLiteral("Ä");
        case u'o':
            return QStringLiteral("Ö");
        default:
            break;
    }
    for (const ShortCode& s : kShortCodes) {
        if (c == s.letter) return QString::fromLatin1(s.code);
    }
    if (c >= u'a' && c <= u'j') return QChar(u'0' + (c.unicode() - u'a'));
    return {};
}

// The text a decimal game number is read from: "A".."J" become "0".."9", every other
// character its code minus 17, as the sheets have always been read.
QString shiftDown(QStringView s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) out.append(c.unicode() >= 17 ? QChar(c.unicode() - 17) : QChar(u'\0'));
    return out;
}

// The whole number the text begins with (leading blanks skipped, a sign allowed), 0 when
// there is none.
long long leadingNumber(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    long long n = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        if (n < LLONG_MAX / 10) n = n * 10 + (s[i].unicode() - u'0');
    }
    return negative ? -n : n;
}

QString trimmedRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

QString falsch(int blanks, const QString& sheet) {
    return QString(blanks, u' ') + QStringLiteral("Falsch:\n\n") + sheet;
}

ScanResult refused(const QString& text, int ms) {
    ScanResult r;
    r.kind = ScanResult::Kind::Refused;
    r.message = {text, ms};
    return r;
}

// Sheets of the knock-out systems, which carry codes of 8 or 9 characters without "-" (or
// the separate knock-out program's, with "-" in 8th place).
std::optional<ScanResult> knockOutSheet(const QString& t) {
    const qsizetype l = t.size();
    if (l == 9 && t[7] == u'-' && !t.contains(u'+'))
        return refused(falsch(9, QStringLiteral("KO - Schiri-Zettel !")), 2500);
    if (l == 9 && !t.contains(u'-')) {
        if (leadingNumber(shiftDown(QStringView(t).left(2))) > 0)
            return refused(falsch(11, QStringLiteral("Haupt/Trost  Schiri-Zettel !")), 3000);
        return refused(QStringLiteral("Code - Fehler !"), 3000);
    }
    if (l == 8 && !t.contains(u'-')) {
        switch (t[0].unicode()) {
            case u'K':
                return refused(falsch(12, QStringLiteral("Top24 Variante-A  Schiri-Zettel !")),
                               3000);
            case u'L':
                return refused(falsch(12, QStringLiteral("Top24 Variante-B  Schiri-Zettel !")),
                               3000);
            case u'M':
                return refused(falsch(9, QStringLiteral("Top48  Schiri-Zettel !")), 3000);
            default:
                return refused(QStringLiteral("Code - Fehler !"), 3000);
        }
    }
    return std::nullopt;
}

}  // namespace

QString umpireSheetCode(const QString& gruppe, int spiel) {
    const QString code = trimmedRight(gruppe);
    QString out;
    qsizetype from = 0;
    for (const ShortCode& s : kShortCodes) {
        if (code.startsWith(QLatin1String(s.code))) {
            out.append(QChar(s.letter));
            from = 3;
            break;
        }
    }
    if (from == 3 && code.size() == 4) {
        // The fourth character after a short code: a digit as its letter, any other character
        // unchanged, except the umlauts, which Code 39 Extended cannot print and which keep
        // their letters z, o and u.
        const QChar c = code[3];
        const bool umlaut = c == u'Ä' || c == u'Ö' || c == u'Ü';
        out.append(c.isDigit() || umlaut ? encodeChar(c) : c);
    } else {
        for (qsizetype i = from; i < code.size(); ++i) out.append(encodeChar(code[i]));
    }
    out.append(u'-');
    for (QChar d : QString::number(spiel)) {
        out.append(d.isDigit() ? QChar(u'A' + (d.unicode() - u'0')) : d);
    }
    return out;
}

void writeSheetCodes(store::Table& game) {
    for (int row = 0; row < game.recordCount(); ++row) {
        const int spiel = static_cast<int>(game.intOr0(row, "spiel"));
        game.setText(row, "barcode", umpireSheetCode(game.text(row, "gruppe"), spiel));
    }
}

GroupPart barcode_vers2(const QString& text, int markerLength) {
    const qsizetype end = text.size() - markerLength;
    GroupPart part;
    qsizetype i = 0;
    for (; i < end && text[i] != u'-'; ++i) {
        const QString expanded = expandLetter(text[i]);
        part.gruppe += expanded.isEmpty() ? QString(text[i]) : expanded;
    }
    part.separator = static_cast<int>(i + 1);
    return part;
}

std::optional<GroupPart> barcode_vers1(const QString& text, int markerLength) {
    const qsizetype end = text.size() - markerLength;
    GroupPart part;
    qsizetype i = 0;
    for (; i < end && text[i] != u'-'; ++i) {
        const QChar c = text[i];
        if (c == u' ') {
            part.gruppe += u'_';
        } else if (c == u'%' && i + 1 < end && text[i + 1] == u'O') {
            // "_" as a scanner without full-ASCII decoding types it.
            part.gruppe += u'_';
            ++i;
        } else if (c == u'+') {
            if (++i >= end) return std::nullopt;
            const QChar next = text[i];
            // Only the capitals of the letters the full-ASCII form gives a meaning.
            const QString expanded =
                next.isUpper() && next.unicode() < 128 ? expandLetter(next.toLower()) : QString();
            if (expanded.isEmpty()) return std::nullopt;
            part.gruppe += expanded;
        } else {
            part.gruppe += c;
        }
    }
    part.separator = static_cast<int>(i + 1);
    return part;
}

ScanResult evaluateScan(const QString& text) {
    // Only trailing blanks go: a leading blank is the first "_" of a group code.
    const QString t = trimmedRight(text);
    const qsizetype l = t.size();
    if (auto ko = knockOutSheet(t)) return *ko;

    int marker = 0;
    bool escaped = false;
    if (t.endsWith(QLatin1String("/O"))) {
        marker = 2;
        escaped = true;
    } else if (t.endsWith(u'/')) {
        marker = 1;
    } else if (l > 2) {
        escaped = t.contains(u'+') || t.contains(QLatin1String("%O"));
    } else {
        if (t.isEmpty()) return {};
        return refused(QStringLiteral("Falscher Code"), 1000);
    }

    const std::optional<GroupPart> part =
        escaped ? barcode_vers1(t, marker) : std::optional(barcode_vers2(t, marker));
    if (!part) return refused(QStringLiteral("Falscher Code"), 1000);

    const int s = part->separator;
    if (s <= 1 || s >= l) return refused(QStringLiteral("Code Fehler !"), 1500);

    const qsizetype digits = std::max<qsizetype>(0, l - marker - s);
    const long long n = leadingNumber(shiftDown(QStringView(t).mid(s, digits)));
    if (n <= 0) return refused(QStringLiteral("Alter Code"), 1000);

    ScanResult r;
    r.kind = ScanResult::Kind::Game;
    r.gruppe = part->gruppe;
    r.spiel = n > INT_MAX ? INT_MAX : static_cast<int>(n);
    return r;
}

ScanMessage groupMissingMessage() {
    return {QStringLiteral("Gruppe fehlt oder wurde gesperrt !"), 2500};
}

std::optional<ScanMessage> gameRecordRefusal(const store::Table& game, int n) {
    if (n < 1 || game.recordCount() < n) {
        return ScanMessage{
            QStringLiteral("Spielpaarung nicht vorhanden !\n\nvermutlich alter Schiri-Zettel."),
            3000};
    }
    const int row = n - 1;
    if (game.intOr0(row, "spiel") != n || game.isTrue(row, "sperr")) {
        return ScanMessage{
            QStringLiteral("Spielpaarung gesperrt,\n\nvermutlich fehlender Teilnehmer."), 3000};
    }
    return std::nullopt;
}

}  // namespace groups
