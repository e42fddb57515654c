#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include "platform/path_map.h"
#include "store/work_folder.h"

// The certificate file of one group for a word processor's mail merge: place, long name and
// club of every player, from the results service's data where it has them.
namespace groupstage {

inline constexpr const char* kCertificateFile = "__Urkunden_Daten.csv";

// "von Berg, Anna" -> "Anna von Berg"; a knock-out running number in front ("  7-") goes.
QString zu_urkunden(const QString& name);

// The number of places above a final group, from "Platz_Top16_24.dbf" in the display folder
// when that file was written yesterday or today; 0 otherwise. The rows are kept in the local
// copy "tt_Platz_neu.dbf" of the working folder, taken again whenever the file's time changes,
// so that the display folder's file is read only once per change.
class PlaceOffsets {
  public:
    int urkunde_9_16_top16(const store::WorkFolder& work, const QString& group,
                           const QDateTime& now = QDateTime::currentDateTime(),
                           const QString& displayDir = platform::displayFolder());

  private:
    QString ftime_platz16_24_ = QStringLiteral("--:--:--");  // matches no file time
};

struct CertificateResult {
    enum class Status {
        Written,
        NoStandings,        // the group has no standings table
        NoInternalNumbers,  // no player of the group came from the results service
        CannotWrite         // the file is held by another program
    };
    Status status = Status::Written;
    bool missingLongName = false;  // some player was written with the own, turned name
    QString path;                  // the certificate file
    QString group;
};

// Writes the certificate file of the group anew. Every check comes first; on failure the old
// file stays as it was.
CertificateResult writeCertificateData(const store::WorkFolder& work, const QString& group,
                                       int placeOffset,
                                       const QString& displayDir = platform::displayFolder());

// The operator's message for the result.
QString certificateMessage(const CertificateResult& result);

}  // namespace groupstage
