/*
 * Keeps the list of who plays at which table, one row per table, with a blank `Spieler1` as the
 * only sign of a free one. A call goes in through take, which adds rows up to the limit, and comes
 * out through release, which first makes sure that the row still holds that call. Table numbers
 * count from 1 and store rows from 0, hence the steps of one. Fields that not all occupancy tables
 * have are tested before use.
 */
#include "knockout/engine/occupancy.h"

namespace knockout::engine {

namespace {

void setIfField(store::Table& t, int row, const char* field, const QString& value) {
    if (t.hasField(field)) t.setText(row, field, value);
}

}  // namespace

bool Occupancy::isFree(int table) const {
    return table >= 1 && table <= t_.recordCount() && t_.trimmed(table - 1, "Spieler1").isEmpty();
}

std::vector<int> Occupancy::freeTables() const {
    std::vector<int> out;
    for (int n = 1; n <= t_.recordCount(); ++n)
        if (isFree(n)) out.push_back(n);
    return out;
}

QString Occupancy::tischText(int table) {
    return QString::number(table).rightJustified(2, u' ');
}

bool Occupancy::take(int table, const TableEntry& e) {
    // Rows already there count even beyond the limit. With 24 rows and a limit of 30, table 27 is
    // accepted and rows for 25, 26 and 27 are appended below; table 31 is refused before anything
    // is written.
    if (table < 1 || table > std::max(max_, t_.recordCount())) return false;
    while (t_.recordCount() < table) {
        const int row = t_.appendBlank();
        t_.setText(row, "Tisch", tischText(row + 1));
    }
    const int row = table - 1;
    t_.setText(row, "Spieler1", e.player1);
    t_.setText(row, "Spieler2", e.player2);
    t_.setInteger(row, "SpiNr1", e.number1);
    t_.setInteger(row, "SpiNr2", e.number2);
    t_.setText(row, "Feldname", e.feldname);
    setIfField(t_, row, "D_1", e.d1);
    setIfField(t_, row, "D_2", e.d2);
    t_.setDateTime(row, "Aufruf_am", e.calledAt);
    // Only calls from the main and consolation tables fill `feld816`. For other calls these fields
    // are left untouched, and `_8er` merely repeats the text as a flag.
    if (!e.feld816.isEmpty()) {
        if (t_.hasField("D_0")) t_.setInteger(row, "D_0", e.d0);
        setIfField(t_, row, "Bemerkung", e.bemerkung);
        setIfField(t_, row, "Feld_8_16", e.feld816);
        if (t_.hasField("_8er")) t_.setLogical(row, "_8er", e.feld816 == u"8er");
    }
    return true;
}

bool Occupancy::release(int table, const QDateTime& calledAt, int number1, int number2,
                        const QString& d1) {
    if (table < 1 || table > t_.recordCount() || isFree(table)) return false;
    const int row = table - 1;
    // A stored call time decides alone: if it differs, the call is refused even when both player
    // numbers match, as the table may have been given to a later call of the same pair. The
    // numbers count only when the row has no valid time.
    const QDateTime at = t_.dateTime(row, "Aufruf_am");
    const bool same =
        at.isValid() ? at == calledAt
                     : t_.intOr0(row, "SpiNr1") == number1 && t_.intOr0(row, "SpiNr2") == number2 &&
                           (!t_.hasField("D_1") || t_.trimmed(row, "D_1") == d1.trimmed());
    if (!same) return false;
    for (const char* f : {"Spieler1", "Spieler2", "SpiNr1", "SpiNr2", "Feldname", "D_1", "D_2",
                          "Aufruf_am", "D_0", "Bemerkung", "Feld_8_16", "_8er"})
        if (t_.hasField(f)) t_.setBlank(row, f);
    return true;
}

TableEntry Occupancy::entry(int table) const {
    TableEntry e;
    if (table < 1 || table > t_.recordCount()) return e;
    const int row = table - 1;
    e.player1 = t_.trimmed(row, "Spieler1");
    e.player2 = t_.trimmed(row, "Spieler2");
    e.number1 = int(t_.intOr0(row, "SpiNr1"));
    e.number2 = int(t_.intOr0(row, "SpiNr2"));
    e.feldname = t_.trimmed(row, "Feldname");
    if (t_.hasField("D_1")) e.d1 = t_.trimmed(row, "D_1");
    if (t_.hasField("D_2")) e.d2 = t_.trimmed(row, "D_2");
    e.calledAt = t_.dateTime(row, "Aufruf_am");
    if (t_.hasField("D_0")) e.d0 = int(t_.intOr0(row, "D_0"));
    if (t_.hasField("Bemerkung")) e.bemerkung = t_.trimmed(row, "Bemerkung");
    if (t_.hasField("Feld_8_16")) e.feld816 = t_.trimmed(row, "Feld_8_16");
    return e;
}

}  // namespace knockout::engine
