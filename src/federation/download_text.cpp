#include "federation/download_text.h"

#include <algorithm>

#include "store/cp1252.h"

namespace federation {

namespace {

// Whether the code page holds the character. The C1 controls would pass it, but no name
// holds them.
bool inCodePage(QChar c) {
    if (c.unicode() < 0x80) return true;
    const bool control = c.unicode() <= 0x9F;
    return !control && !c.isSurrogate() && store::cp1252::encodeChar(c);
}

}  // namespace

QString tableText(const QString& text) {
    // Most names pass unchanged (umlauts included), without a copy.
    qsizetype kept = 0;
    while (kept < text.size() && inCodePage(text[kept])) ++kept;
    if (kept == text.size()) return text;
    // Written into a buffer of the full length: a pair of surrogates only ever shortens it.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    std::copy(text.constData(), text.constData() + kept, to);
    qsizetype n = kept;
    for (qsizetype i = kept; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            to[n++] = u'_';
            ++i;
            continue;
        }
        to[n++] = inCodePage(c) ? c : QChar(u'_');
    }
    out.truncate(n);
    return out;
}

bool holdsLeadByte195(QByteArrayView raw) {
    return raw.contains('\xC3');
}

namespace {

bool isClassLetter(QChar c) {
    return c == u'A' || c == u'B' || c == u'C' || c == u'D';
}

}  // namespace

ClassRemark classRemark(const QString& ageGroupAsInFile, const QString& ttrRemarks) {
    // An age group that already carries its class letter keeps it alone.
    if (ageGroupAsInFile.size() >= 2 && ageGroupAsInFile[0] == u' ' &&
        isClassLetter(ageGroupAsInFile[1]))
        return {};
    const QString remark = ttrRemarks.trimmed();
    if (remark.size() != 1) return {};
    return {remark, isClassLetter(remark[0])};
}

QString completeAgeGroup(const QString& ageGroup, const ClassRemark& remark) {
    QString g = ageGroup.trimmed();
    if (remark.regional) {
        const QString letter = remark.remark;
        const QString upper = g.toUpper();
        const bool ab = letter == u"A" || letter == u"B";
        if (upper == u"HERREN" || upper == u"DAMEN") {
            g += QChar(u' ') + letter;
        } else {
            // Made one after the other on the age group as changed so far.
            if (g.toUpper().startsWith(u"SENIOREN 40")) g = QStringLiteral("Senioren 40 ") + letter;
            if (g.toUpper().startsWith(u"SENIORINNEN 40"))
                g = QStringLiteral("Seniorinnen 40 ") + letter;
            if (ab && g.toUpper().startsWith(u"JUNGEN")) g = QStringLiteral("Jungen 18 ") + letter;
            if (ab && g.toUpper().startsWith(u"MÄDCHEN"))
                g = QStringLiteral("Mädchen 18 ") + letter;
        }
    }
    if (g == u"Herren/Damen") g = QStringLiteral("Herren_Damen");
    return g;
}

TagSplit splitStartTag(QByteArrayView tag) {
    TagSplit s;
    if (tag.size() <= kTagPart) {
        s.first = tag.toByteArray();
        return s;
    }
    s.first = tag.first(kTagPart).toByteArray();
    while (s.first.endsWith(' ')) s.first.chop(1);
    s.blanks = kTagPart - static_cast<int>(s.first.size());
    s.rest = tag.sliced(kTagPart).toByteArray();
    if (s.rest.size() > kTagPart) {
        s.tooLarge = true;
        s.rest.truncate(kTagPart);
    }
    return s;
}

}  // namespace federation
