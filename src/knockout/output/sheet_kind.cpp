/*
 * Sorts a scanned text by its length and a few characters, and builds the notices for sheets that
 * do not belong. The tests in classifySheet run from special to general, so their order matters.
 */
#include "knockout/output/sheet_kind.h"

#include "knockout/output/sheet_code.h"

namespace knockout::output {

SheetKind classifySheet(const QString& t) {
    const qsizetype n = t.size();
    const bool plus = t.contains(u'+');
    const bool minus = t.contains(u'-');
    if (n == 0) return SheetKind::Empty;
    // Must precede the general test for nine characters: "ABAABAA-A" starts with "AB", which is 1,
    // and would pass as a main/consolation sheet.
    if (n == 9 && t[7] == u'-' && !plus) return SheetKind::ExternalKnockout;
    // A plus decides at any length, a minus only below nine characters.
    if ((n < 9 && minus) || plus) return SheetKind::GroupStage;
    if (n == 9) {
        // "AB" reads as discipline 1; "AA" or a text not starting with digit letters gives 0.
        return lettersNumber(QStringView(t).left(2)) > 0 ? SheetKind::MainConsolation
                                                         : SheetKind::UnknownNine;
    }
    if (n == 8) {
        switch (t[0].unicode()) {
            case u'M':
            case u'N':
                return SheetKind::Top48;
            case u'K':
                return SheetKind::Top24A;
            case u'L':
                return SheetKind::Top24B;
            default:
                return SheetKind::UnknownEight;
        }
    }
    return SheetKind::OtherLength;
}

ForeignSheet foreignSheet(std::span<const ForeignSheet> notices, SheetKind kind) {
    // The first notice of the kind wins.
    for (const ForeignSheet& f : notices)
        if (f.kind == kind) return f;
    return {kind, {}};
}

platform::Message scanMessage(const ScanNotice& notice) {
    platform::Message m;
    m.kind = platform::Message::Kind::Timed;
    m.text = notice.text;
    m.buttons = platform::Buttons::Ok;
    m.timeoutMs = notice.ms;
    return m;
}

QString falschText(int blanks, const QString& sheet) {
    return QString(blanks, u' ') + QStringLiteral("Falsch:\n\n") + sheet;
}

}  // namespace knockout::output
