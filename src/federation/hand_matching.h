#pragma once

#include <QString>
#include <vector>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// Pairing by hand of the participants and download entries that the update could not pair:
// the lists, the name check and the transfer of a pair into tt_alle, spieler_ttr and the
// tables already built for that participant.
namespace federation {

// One line of either list; recno is the row in tt_alle or spieler_ttr.
struct HandRow {
    int recno = -1;
    QString name, club, ak, group, birthYear;
};

// Participants whose matched mark is blank, by name.
std::vector<HandRow> unpairedParticipants(const store::Table& ttAlle);
// Download entries not marked "P", by name; the club cut to 14 characters.
std::vector<HandRow> unpairedEntries(const store::Table& spielerTtr);
// Name, club, age class and birth year of a list line as the text boxes show it.
QString handRowText(const HandRow& row);

enum class NameCheck {
    Same,         // equal names: no question
    KeepOwnName,  // a knock-out program participant whose name differs only by its comma
    Ask,          // the operator must confirm that they are the same player
};
NameCheck checkNames(const QString& participantName, const QString& entryName);

inline const QString kNameQuestionTitle = QStringLiteral("ACHTUNG:  NAME NICHT IDENTISCH !");
inline const QString kNameQuestion = QStringLiteral(
    "Die beiden Namen sind nicht identisch !\n\nIst das wirklich der selbe Spieler ??");

// The identity a participant takes over from his download entry.
struct NewIdentity {
    QString name, club, player, ageGroup, internalNr;
};

// Corrections of the built tables; each returns the number of rows changed.
int gruppe_sp_tausch(const store::WorkFolder& work, const QString& groupCode,
                     const NewIdentity& now, const QString& previousName,
                     const QString& previousClub);
int top24_48_sp_tausch(const store::WorkFolder& work, const QString& tableName,
                       const QString& groupCode, const NewIdentity& now,
                       const QString& previousName, const QString& previousClub);
int hpt_tro_sp_tausch(const store::WorkFolder& work, const QString& tableName,
                      const NewIdentity& now, const QString& previousName,
                      const QString& previousClub);

// Pairs participant row alleRow with download entry ttrRow and corrects the built tables of
// a participant with a group. keepName comes from checkNames().
void transferPair(const store::WorkFolder& work, int alleRow, int ttrRow, bool keepName);

}  // namespace federation
