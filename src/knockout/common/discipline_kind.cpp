/*
 * Holds the values in which the two knock-out systems differ, each chosen by the `DrawKind`. The
 * block size steers how bracket rows are cut into disciplines. The highest number bounds the code
 * made from it, and the refusal text spells out the same bounds.
 */
#include "knockout/common/discipline_kind.h"

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"

namespace knockout {

QString kindText(DrawKind kind) {
    return kind == DrawKind::Ko8 ? QStringLiteral("8er") : QStringLiteral("16er");
}

QString bracketTableName(DrawKind kind) {
    return kind == DrawKind::Ko8 ? QLatin1String(engine::kKoHpt8Tro8)
                                 : QLatin1String(engine::kKoHptTro);
}

int blockRows(DrawKind kind) {
    return kind == DrawKind::Ko8 ? 32 : 96;
}

int drawCapacity(DrawKind kind) {
    return kind == DrawKind::Ko8 ? 8 : 16;
}

int highestDiscipline(DrawKind kind) {
    return kind == DrawKind::Ko8 ? 50 : 49;
}

// Both systems share one range of two-digit codes: number 7 gives "07" for 8er and "57" for 16er.
// Number 50 would give the three-digit 100 for 16er, so it yields nothing there.
std::optional<QString> disciplineCode(DrawKind kind, int number) {
    if (number < 1 || number > highestDiscipline(kind)) return std::nullopt;
    const int code = kind == DrawKind::Ko8 ? number : number + 50;
    return QString::number(code).rightJustified(2, u'0');
}

// The codes here are literals and must stay in step with `highestDiscipline` and `disciplineCode`.
QString numberBeyondCodeText(DrawKind kind, int number) {
    const int last = highestDiscipline(kind);
    const QString first = kind == DrawKind::Ko8 ? QStringLiteral("H01") : QStringLiteral("H51");
    const QString high = kind == DrawKind::Ko8 ? QStringLiteral("H50") : QStringLiteral("H99");
    return QStringLiteral(
               "Disziplin Nr. %1 ist im KO %2 nicht möglich !\r\r"
               "Erlaubt sind die Nummern 1 bis %3, weil die Gruppenzuordnung "
               "nur die Codes '%4' bis '%5' (und 'T..') kennt.\r"
               "Eine neue Disziplin bekommt die Nummer der letzten Disziplin + 1.")
        .arg(number)
        .arg(kindText(kind))
        .arg(last)
        .arg(first, high);
}

}  // namespace knockout
