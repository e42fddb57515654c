/*
 * Translates between the rows of a bracket table, the list of disciplines and the picker's text
 * entries. A discipline is found purely by position, in steps of `blockRows`, which is why
 * `bracketFault` checks the record and the row count before blocks are added or removed.
 */
#include "knockout/common/disciplines.h"

#include "knockout/engine/bracket_record.h"

namespace knockout {

std::vector<Discipline> emptyDisciplineList() {
    return {Discipline{kLeer, 0, {}}};
}

bool isEmptyDisciplineList(const std::vector<Discipline>& list) {
    return list.empty() ||
           (list.size() == 1 && list.front().number == 0 && list.front().name.trimmed() == kLeer);
}

// An incomplete block at the end is left out: 70 rows in the 8er table give the blocks at rows 0
// and 32, and the last 6 rows are ignored.
std::vector<Discipline> array_neu_erstellen(const store::Table& bracket, DrawKind kind) {
    std::vector<Discipline> list;
    const int block = blockRows(kind);
    for (int first = 0; first + block <= bracket.recordCount(); first += block) {
        list.push_back({bracket.trimmed(first, "Bemerkung"),
                        static_cast<int>(bracket.intOr0(first, "D_0")),
                        bracket.trimmed(first, "Ak")});
    }
    return list.empty() ? emptyDisciplineList() : list;
}

bool holdsDiscipline(const store::Table& bracket, DrawKind kind) {
    return bracket.recordCount() >= blockRows(kind);
}

QString entryText(const Discipline& d) {
    return QString::number(d.number).rightJustified(2, u' ') + u' ' + d.name;
}

// Reverses `entryText`: " 7 Name" gives number 7 and "Name". The entry holds no age class, so `ak`
// stays empty, and a number that cannot be read becomes 0.
Discipline entryOf(const QString& entry) {
    return {entry.mid(2).trimmed(), entry.left(2).trimmed().toInt(), {}};
}

std::optional<QString> bracketFault(const store::Table& bracket, DrawKind kind) {
    const QString name = bracketTableName(kind);
    const store::Layout& want = engine::bracketRecord(engine::FieldSet::MainConsolation);
    // Fields are matched by name, type and width, so their order may differ; the equal count rules
    // out extra fields.
    bool sameRecord = bracket.fieldCount() == static_cast<int>(want.size());
    for (const store::FieldDef& f : want) {
        if (!sameRecord) break;
        const int i = bracket.fieldIndex(f.name);
        sameRecord = i >= 0 && bracket.layout()[static_cast<std::size_t>(i)].type == f.type &&
                     bracket.layout()[static_cast<std::size_t>(i)].width == f.width;
    }
    if (!sameRecord) {
        return QStringLiteral(
                   "Die Tabelle '%1' hat nicht den Aufbau eines KO-Feldes "
                   "(%2 Felder).\rDie KO-Felder bleiben unverändert.")
            .arg(name)
            .arg(want.size());
    }
    const int block = blockRows(kind);
    // An empty table passes, as 0 rows are a whole number of blocks; 100 rows in the 8er table
    // leave 4 over and are refused.
    if (bracket.recordCount() % block != 0) {
        return QStringLiteral(
                   "Die Tabelle '%1' hat %2 Zeilen, eine Disziplin belegt aber %3 "
                   "Zeilen.\rDie KO-Felder bleiben unverändert.")
            .arg(name)
            .arg(bracket.recordCount())
            .arg(block);
    }
    return std::nullopt;
}

}  // namespace knockout
