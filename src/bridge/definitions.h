#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "bridge/ko_data.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Which round-robin groups feed the draw of each singles discipline of the knock-out program,
// with how many players each, strongest group first: the "E_" rows of ruv_def. The same table
// holds the "H"/"T" rows of the main and consolation knock-outs, which these steps touch only
// where they say so.
namespace bridge {

// A description as a row of ruv_def can hold it (17 characters), trimmed.
QString storedDescription(const QString& description);

// One line of the discipline list: code, description and the number of ruv_def rows of the
// code as two characters, two blanks when there is none.
struct DisciplineEntry {
    QString code;
    QString description;
    QString count = QStringLiteral("  ");
};

std::vector<DisciplineEntry> disciplineList(const std::vector<KoDiscipline>& singles);

// Vanished disciplines: every "E_" row whose description no listed discipline has any more is
// deleted (letter case counts). Returns whether any row was deleted; the caller packs.
bool dropVanishedDisciplines(store::Table& ruvDef, const std::vector<DisciplineEntry>& listed);
// The groups of rows of every code that the group list does not hold, each once, in row order.
QStringList unbuiltGroups(const store::Table& ruvDef, const QStringList& builtGroups);
// Deletes every row of these groups, whatever its code; whether any went.
bool dropGroups(store::Table& ruvDef, const QStringList& groups);
// Moved letters: the rows of a listed description take that discipline's present code.
void followMovedLetters(store::Table& ruvDef, const std::vector<DisciplineEntry>& listed);
// Every group is evaluated again before it is collected.
void clearEvaluationMarks(store::Table& ruvDef);

// `gruppen_zaehlen`: the counts of the list from the rows of every code. With no row at all and
// the caller "Cmd_Speichern", only the chosen discipline's count becomes blank.
void countGroups(const store::Table& ruvDef, std::vector<DisciplineEntry>& list,
                 const QString& caller, const QString& chosenCode);

// The group codes of tt_ausw, trimmed, every row.
QStringList builtGroups(const store::WorkFolder& work);

// One line of the chosen discipline's group list.
struct ListedGroup {
    QString code;          // four characters
    QString mark;          // "^" when every game not locked has a result, else a blank
    QString players;       // players not locked, two characters; blank when it cannot be told
    QString quota;         // two characters
    bool unbuilt = false;  // the group list does not hold the group (yet)
};

// `grup_listing`: the rows of the code in stored order, with what each group's game table says.
std::vector<ListedGroup> groupListing(const store::Table& ruvDef, const QString& code,
                                      const store::WorkFolder& work,
                                      const QStringList& builtGroups);

// The number of players whose round-robin has that many games (k + 1 for 1 + ... + k), or 0.
int playersForGames(int games);

}  // namespace bridge
