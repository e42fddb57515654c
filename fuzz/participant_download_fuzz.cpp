// Feeds arbitrary bytes to the participant download reader as the file. A file that is no
// download must be refused; a file that is read must give raw parts that are pieces of the
// file: the header its beginning, each competition start tag and raw value a run of its bytes.
//
// The seeds are the download fixtures of the tests (tests/fixtures/federation/).

#include <cstdint>
#include <cstdlib>

#include "federation/participant_download.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const federation::DownloadReading r = federation::readParticipantDownload(file);
    if (r.problem != federation::DownloadProblem::None) {
        require(r.download.competitions.empty());
        return 0;
    }
    const federation::ParticipantDownload& d = r.download;
    require(file.startsWith(d.fileKopf));
    require(d.competitions.size() <= federation::kMaxCompetitions);
    require(static_cast<int>(d.competitions.size()) <= d.competitionsInFile);
    for (const auto& c : d.competitions) {
        require(c.startTag.startsWith("<competition") && c.startTag.endsWith('>'));
        require(file.contains(c.startTag));
        require(c.startTag.contains(c.ageGroup.raw));
        for (const auto& player : c.players) {
            require(player.persons.size() <= 2);
            for (const auto& p : player.persons) {
                require(file.contains(p.lastname.raw));
                require(file.contains(p.internalNr));
            }
        }
    }
    return 0;
}
