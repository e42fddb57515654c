#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/outcome.h"
#include "shell/display_feed.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The certificate data of every imported singles player for a word processor's mail merge, in
// the certificate file format of the group stage with place "0" for everyone.
namespace followup {

inline constexpr const char* kAllPlayersCsv = "__Urkunden_Daten_alle_Spieler.csv";

// The file's lines: the header, then per singles player (Type0 beginning with "Einzel"), ordered
// by sex and surname, "0.;" + first name + " " + surname + ";" + club, each trimmed.
QStringList allPlayersCsvLines(const store::Table& spielerTtr);

// The bytes in Windows-1252: the header ends in a carriage return alone, every player line
// starts with carriage return and line feed, and nothing follows the last one.
QByteArray allPlayersCsvBytes(const QStringList& lines);

// Whether the file is offered at all: only with imported participants.
bool allPlayersCsvOffered(const store::WorkFolder& work);

// The question asked before the file is written.
platform::Message allPlayersCsvQuestion();

struct AllPlayersCsv {
    platform::Outcome outcome;  // not done when the file could not be written; the old file stays
    QStringList lines;          // what was written, for the window that shows it
};

// Writes the file into the display folder, replacing the old one, and says so.
AllPlayersCsv writeAllPlayersCsv(const store::WorkFolder& work,
                                 const QString& displayDir = platform::displayFolder(),
                                 const shell::DisplayIo& io = {});

}  // namespace followup
