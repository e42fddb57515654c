#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The results service's participant download read with a real XML reader. Besides the decoded
// values it keeps the file's own bytes of the parts the results upload writes back: the text
// before the first competition, every competition start tag and the person values.
namespace federation {

// An attribute value: the bytes between its quotes as they stand in the file, and its text
// with entities and UTF-8 decoded.
struct DownloadValue {
    QByteArray raw;
    QString text;
};

struct DownloadPerson {
    DownloadValue licenceNr;
    DownloadValue lastname;
    DownloadValue firstname;
    DownloadValue clubName;
    DownloadValue clubNr;
    DownloadValue sex;
    DownloadValue ttr;
    DownloadValue verband;  // club-federation-nickname
    DownloadValue internalNr;
    DownloadValue birthyear;
};

struct DownloadPlayer {
    QString type;  // "single" or "double"
    QString id;
    std::vector<DownloadPerson> persons;  // one, two for a pair
};

struct DownloadCompetition {
    QByteArray startTag;  // "<competition ...>" exactly as in the file
    QString type;         // "Einzel", "Doppel", "Mixed" ...
    DownloadValue ageGroup;
    QString ttrRemarks;
    bool hasStartDate = false;
    std::vector<DownloadPlayer> players;
};

// Competitions looked at; later ones are left out with a warning.
inline constexpr int kMaxCompetitions = 71;

struct ParticipantDownload {
    QByteArray fileKopf;  // every byte before the first competition start tag
    QString name;
    QString tourId;
    std::vector<DownloadCompetition> competitions;  // at most kMaxCompetitions
    int competitionsInFile = 0;
};

enum class DownloadProblem {
    None,
    Malformed,    // not well-formed XML, truncated included
    Encoding,     // not UTF-8
    NotDownload,  // no participant download: no tournament with competitions
    Upload,       // a results upload (holds matches)
};

struct DownloadReading {
    DownloadProblem problem = DownloadProblem::None;
    qint64 line = 0;  // where a malformed file goes wrong
    qint64 column = 0;
    bool truncated = false;
    QString encoding;  // the declared encoding of a refused file, when it names one
    ParticipantDownload download;
};

DownloadReading readParticipantDownload(const QByteArray& file);

}  // namespace federation
