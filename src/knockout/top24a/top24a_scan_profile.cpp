/*
 * Gives the shared scan code one description of the variant A scanner, built at the first call and
 * then reused, with the foreign sheets' notices, the layout and the sex as part key.
 */
#include "knockout/top24a/top24a_scan_profile.h"

#include "knockout/engine/top24a_layout.h"

namespace knockout::top24a {

const output::TopScanSystem& top24aScan() {
    // Static like s itself and declared before it, so the notices exist when s is built and last
    // as long.
    static const std::vector<output::ForeignSheet> foreign = output::topForeignSheets({
        {output::SheetKind::Top24B,
         {QStringLiteral("Falsch:   Top24 Variante-B  Schiri-Zettel !"), 3000}},
        {output::SheetKind::Top48, {QStringLiteral("Falsch:   Top48  Schiri-Zettel !"), 2500}},
    });
    static const output::TopScanSystem s{output::SheetKind::Top24A, foreign,
                                         &engine::top24aSystem(),
                                         [](QChar, QChar sex) { return QString(sex); }};
    return s;
}

}  // namespace knockout::top24a
