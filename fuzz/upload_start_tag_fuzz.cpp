// Feeds arbitrary bytes as a participant download through the road its competition start tags
// take to the results upload: the download reader, the import's rows of the Tournament table
// (a long tag split over two fields) and the upload's rebuilt start tag.
//
// What must hold: the upload writes a competition's tag exactly as the download sent it, or
// refuses to rebuild it; a tag the import had to cut (over 508 bytes, which the import tells the
// operator) is never given longer than it came, and never as anything but its beginning. A
// download the import cannot store is refused with a StoreError.
//
// The seeds are the download fixtures of the tests and, in fuzz/seeds/upload_start_tags/,
// downloads whose tags need both fields or more.

#include <cstdint>
#include <cstdlib>

#include "federation/download_rows.h"
#include "federation/download_text.h"
#include "federation/participant_download.h"
#include "shell/table_defs.h"
#include "store/store_error.h"
#include "upload/upload_xml.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Whether the import gives the competition a row of its own after the first: players of a
// type it knows.
bool hasRow(const federation::DownloadCompetition& c) {
    const QString type = c.type.toUpper();
    return (type.startsWith(u"EINZEL") || type.startsWith(u"DOPPEL") ||
            type.startsWith(u"MIXED")) &&
           !c.players.empty();
}

void checkRow(const store::Table& tournament, int row, QByteArrayView tag) {
    const std::optional<QByteArray> rebuilt = upload::startTag(tournament, row);
    if (!rebuilt) return;
    if (federation::splitStartTag(tag).tooLarge) {
        require(tag.startsWith(*rebuilt));
    } else {
        require(*rebuilt == tag);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const federation::DownloadReading r = federation::readParticipantDownload(file);
    if (r.problem != federation::DownloadProblem::None || r.download.competitions.empty()) return 0;

    store::Table tournament(QStringLiteral("/nonexistent/Tournament.dbf"), tables::tournament());
    store::Table gnd(QStringLiteral("/nonexistent/gnd_Player.dbf"), tables::gndPlayer());
    try {
        federation::fillDownloadRows(r.download, QStringLiteral("download.xml"), false, nullptr,
                                     tournament, gnd);
    } catch (const store::StoreError&) {
        return 0;  // the import refuses the file with the store's message
    }

    // The first row is the first competition's, every further row one of the others'.
    const std::vector<federation::DownloadCompetition>& all = r.download.competitions;
    std::vector<int> competitionOfRow{0};
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (hasRow(all[i])) competitionOfRow.push_back(static_cast<int>(i));
    }
    require(static_cast<int>(competitionOfRow.size()) == tournament.recordCount());
    for (int row = 0; row < tournament.recordCount(); ++row)
        checkRow(tournament, row, all[competitionOfRow[row]].startTag);
    return 0;
}
