#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// The results service's participant download read with a real XML reader. Besides the decoded
// values it keeps the file's own bytes of the parts the results upload writes back: the text
// before the first competition, every competition start tag and the person values.
namespace federation {

// The bytes of the file a download was read from, held unchanged: the raw values of the
// download are views into them, and every copy of the download shares and so keeps them.
class DownloadBytes {
  public:
    DownloadBytes() = default;
    // Bytes that do not own their buffer (QByteArray::fromRawData) are copied.
    explicit DownloadBytes(const QByteArray& file);
    QByteArrayView view() const { return bytes_; }

  private:
    QByteArray bytes_;
};

// An attribute value: the bytes between its quotes as they stand in the file (a view into the
// download's bytes), and its text with entities and UTF-8 decoded.
struct DownloadValue {
    QByteArrayView raw;
    QString text;
};

// A person as the import takes it: the values written as they stand in the file are kept as
// raw bytes only, those written as text as text only, and the names as both.
struct DownloadPerson {
    QByteArrayView licenceNr;
    DownloadValue lastname;
    DownloadValue firstname;
    DownloadValue clubName;
    QByteArrayView clubNr;
    QByteArrayView sex;
    QString ttr;
    QString verband;  // club-federation-nickname
    QByteArrayView internalNr;
    QByteArrayView birthyear;
};

struct DownloadPlayer {
    QString type;  // "single" or "double"
    QString id;
    std::vector<DownloadPerson> persons;  // one, two for a pair
};

struct DownloadCompetition {
    QByteArrayView startTag;  // "<competition ...>" exactly as in the file
    QString type;             // "Einzel", "Doppel", "Mixed" ...
    DownloadValue ageGroup;
    QString ttrRemarks;
    bool hasStartDate = false;
    std::vector<DownloadPlayer> players;
};

// Competitions looked at; later ones are left out with a warning.
inline constexpr int kMaxCompetitions = 71;

struct ParticipantDownload {
    DownloadBytes bytes;      // what the raw parts below view
    QByteArrayView fileKopf;  // every byte before the first competition start tag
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
