#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "bridge/definitions.h"
#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The qualifiers of one singles discipline, collected from the standings of its groups by each
// group's quota, and the qualifier file TLN_<code> that holds them.
namespace bridge {

// One row of the qualifier file: a qualifier with its group result and its draw position.
struct QualifierRow {
    int order = 0;  // collection order, from 0
    QString name, club, district, gruppe;
    QString punkte, saetze, sDif;
    int platz = 0;     // running number within the group, from 1
    int gruppe00 = 0;  // order number of the group, from 1
    QString player, ageGroup, internalNr;
    int setzNr = 0;  // draw position, 0 = none

    int points() const;      // the number before ":" of `punkte`
    int difference() const;  // `s_dif` read as a number
};

struct Collection {
    std::vector<QualifierRow> rows;
    QStringList reportLines;
    // The report: the group lines and the closing line.
    QString report() const;
};

// Takes the qualifiers of the listed groups, in listing order, from their standings tables:
// a quota q > 0 the first q places, q < 0 every place from -q on, 0 nobody. A group without
// standings adds its "???" line and no order number.
Collection collectQualifiers(const store::WorkFolder& work,
                             const std::vector<ListedGroup>& listing);

// The qualifiers in `Platz` order: `platz`, then points descending, then difference descending,
// then collection order.
std::vector<QualifierRow> byPlatz(std::vector<QualifierRow> rows);
// In `PlGr` order: `platz`, then group order number (then collection order).
std::vector<QualifierRow> byPlGr(std::vector<QualifierRow> rows);

QString qualifierTableName(const QString& code);  // "TLN_" + code

// Writes the qualifier file anew in the layout of the template tq_gnd, rows in collection
// order; with no row the file is deleted. Throws store::StoreError when it cannot be written.
void writeQualifierFile(const store::WorkFolder& work, const QString& code,
                        const store::Layout& templateLayout, const std::vector<QualifierRow>& rows);

// `spez_auswertung0`: evaluates every group of the discipline not yet evaluated in this visit of
// page 4 (rows of the code with `ausw_erl` false whose group the group list holds) and marks
// its rows. The messages are the evaluation's warnings, in order.
std::vector<platform::Message> evaluateGroups(const store::WorkFolder& work, store::Table& ruvDef,
                                              const QString& code);

// Clears `sf_a_b` in every row of the code.
void clearSfAB(store::Table& ruvDef, const QString& code);

}  // namespace bridge
