#pragma once

#include <QString>
#include <vector>

#include "participants/participant_view.h"
#include "store/dbf_table.h"

class QWidget;

// Renaming or removing an age class for all its participants at once; the results service's
// age group of those participants follows from the age-class table.
namespace participants {

// The modal dialog "Ak_Rename" on the screen's open tt_alle. It reaches every participant of a
// class, whatever the screen's filter shows.
void openAgeClassRename(QWidget* parent, const ParticipantView& view);

inline constexpr int kAkWidth = 9;

// A row of the class list: the new name (at first the class itself), the class as stored, and
// the number of participant rows with it (a person in two classes counts in each). Names are
// kept at the field's width of 9 characters.
struct AgeClassEntry {
    QString akNeu;
    QString akAlt;
    int anz = 0;
};
// Every class of tt_alle that is not empty, in German collation order.
std::vector<AgeClassEntry> ageClassList(const store::Table& ttAlle);

// A row of the age-class table: its class and its age group, separator rows included.
struct AgeCode {
    QString ak;
    QString ageGroup;
};
std::vector<AgeCode> ageCodeList(const store::Table& akXcode);

// The age group of the first code row whose class equals the new class over its nine
// characters; empty when there is none or the class is empty.
QString ageGroupForNewClass(const std::vector<AgeCode>& codes, const QString& newAk);

// The question asked before a class is renamed (or removed, when the new name is empty).
QString renameQuestion(const QString& oldAk, const QString& newAk);

// The rows of a class, compared over the field's width.
std::vector<int> rowsOfClass(const store::Table& ttAlle, const QString& ak);

// Gives the rows the new class and age group. A save takes each class's rows as they were when
// it began, so renaming A to B and B to C in one save moves A to B and B to C, and never the
// participants of A on to C.
void renameAgeClass(store::Table& ttAlle, const std::vector<int>& rows, const QString& newAk,
                    const QString& ageGroup);

}  // namespace participants
