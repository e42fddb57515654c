/*
 * Holds the scanner's description of the Top48 system, built at the first call and shared
 * afterwards.
 */
#include "knockout/top48/top48_scan_profile.h"

#include "knockout/engine/top48_layout.h"

namespace knockout::top48 {

const output::TopScanSystem& top48Scan() {
    // Static like s, whose initialiser uses it, so that the list lives as long as s does.
    static const std::vector<output::ForeignSheet> foreign = output::topForeignSheets({
        {output::SheetKind::Top24A,
         {QStringLiteral("Falsch:   Top24 Variante-A  Schiri-Zettel !"), 3000}},
        {output::SheetKind::Top24B,
         {QStringLiteral("Falsch:   Top24 Variante-B Schiri-Zettel !"), 3000}},
    });
    static const output::TopScanSystem s{
        output::SheetKind::Top48, foreign, &engine::top48System(), [](QChar half, QChar sex) {
            return QString(sex) + (half == u'M' ? QStringLiteral("/ob") : QStringLiteral("/un"));
        }};
    return s;
}

}  // namespace knockout::top48
