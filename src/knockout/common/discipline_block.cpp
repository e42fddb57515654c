#include "knockout/common/discipline_block.h"

namespace knockout {

void appendDisciplineBlock(store::Table& bracket, DrawKind kind, int number, const QString& name,
                           const QString& ak) {
    for (int r = 0; r < bracket.recordCount(); ++r) {
        if (!bracket.isDeleted(r) && bracket.intOr0(r, "D_0") == number) return;
    }
    const int half = blockRows(kind) / 2;
    for (int i = 0; i < blockRows(kind); ++i) {
        const int r = bracket.appendBlank();
        bracket.setInteger(r, "RNO", i + 1);
        bracket.setInteger(r, "D_0", number);
        bracket.setText(r, "D_1", i < half ? QStringLiteral("H") : QStringLiteral("D"));
        bracket.setText(r, "Bemerkung", name);
        bracket.setText(r, "Ak", ak);
    }
}

}  // namespace knockout
