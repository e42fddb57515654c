#include "knockout/common/discipline_block.h"

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"

namespace knockout {

void appendDisciplineBlock(store::Table& bracket, DrawKind kind, int number, const QString& name,
                           const QString& ak) {
    // The engine adds nothing when the number is there already or does not fit.
    engine::ko_feld_neu2(bracket,
                         kind == DrawKind::Ko8 ? engine::ko8System() : engine::ko16System(), number,
                         name, ak);
}

}  // namespace knockout
