#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "store/dbf_table.h"

namespace knockout::engine {

// Who plays at a table. Player A is the upper slot's player.
struct TableEntry {
    QString player1, player2;
    int number1 = 0, number2 = 0;
    QString feldname;  // the slot the match was called from
    QString d1, d2;
    QDateTime calledAt;
    // The main and consolation tables also say which discipline and draw play there.
    int d0 = 0;
    QString bemerkung;
    QString feld816;  // "16er" or "8er"; empty for the Top tables
};

// The occupancy table of the playing tables: row n is table n, free while `Spieler1` is blank.
class Occupancy {
  public:
    // maxTables: how far the table may grow when a call names a table beyond its rows (the
    // Top48 table never grows: 24).
    Occupancy(store::Table& table, int maxTables) : t_(table), max_(maxTables) {}

    store::Table& table() { return t_; }
    const store::Table& table() const { return t_; }
    int tableCount() const { return t_.recordCount(); }
    bool isFree(int table) const;
    std::vector<int> freeTables() const;
    // The table's `Tisch` text, right-aligned in two characters.
    static QString tischText(int table);
    // Takes the table; false when it does not exist and may not grow so far.
    bool take(int table, const TableEntry& entry);
    // Frees the table only when it holds this call: the same call time, or without one the
    // same players and sex. Table number and umpire stay.
    bool release(int table, const QDateTime& calledAt, int number1, int number2, const QString& d1);
    // What a taken table holds.
    TableEntry entry(int table) const;

  private:
    store::Table& t_;
    int max_;
};

}  // namespace knockout::engine
