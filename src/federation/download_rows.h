#pragma once

#include <QString>
#include <QStringList>

#include "federation/participant_download.h"
#include "store/dbf_table.h"

// Turns a read participant download into the rows of Tournament, gnd_Player and spieler_ttr.
namespace federation {

// Operator messages that filling the rows gives, in the order they arise.
struct RowMessage {
    enum class Kind { TooLarge, Faulty, Imported };
    Kind kind;
    QString text;
};

// Fills the emptied Tournament and gnd_Player tables. akXcode may be null (no age classes).
// Without updateMode each singles competition read gives an Imported message.
std::vector<RowMessage> fillDownloadRows(const ParticipantDownload& download,
                                         const QString& fileName, bool updateMode,
                                         const store::Table* akXcode, store::Table& tournament,
                                         store::Table& gndPlayer);

// spieler_ttr from gnd_Player, with rating, district and club of each rating row that has the
// person's internal number and club (a person stands once per such row, once without one);
// sorted by club and name when a rating table takes part. ratings may be null.
void mergeRatings(const store::Table& gndPlayer, const store::Table* ratings,
                  store::Table& spielerTtr);

// Text bytes into a character field: cut at its width (never inside a UTF-8 letter or an entity
// reference such as "&amp;") and filled with blanks.
void setRawText(store::Table& table, int row, int field, QByteArrayView bytes);
void setRawText(store::Table& table, int row, const char* field, QByteArrayView bytes);

}  // namespace federation
