/*
 * Repeats one cycle for a fixed time: copy the intact download, damage the copy with one to six
 * random edits, and pass it to readParticipantDownload. A refusal needs no further check, while an
 * accepted reading must return its head and its start tags as bytes found in that damaged copy.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <random>

#include "federation/participant_download.h"

// A short fuzzing run inside the tests: damaged downloads must come back as a refusal or as a
// reading whose raw parts are pieces of the file, never as a crash.
TEST(ReaderMutation, DamagedDownloadsAreReadOrRefused) {
    QFile f(QStringLiteral(RUV_FIXTURES "/federation/download_basic.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray seed = f.readAll();
    const char pieces[][16] = {"<",  ">",  "\"", "&quot;", "&#0;", "\xC3",     "\xF0\x9F",
                               "/>", "</", "'",  "&",      "]]>",  "\xC3\xBC", "<players>"};
    // The fixed seed gives the same sequence of edits on each run; only how many cycles fit into
    // the time differs.
    std::mt19937 random(12);
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    while (timer.elapsed() < 1500) {
        QByteArray file = seed;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            // The + 1 lets an insert land behind the last byte, and keeps the divisor above zero
            // once a truncation has emptied the file.
            const qsizetype at = random() % (file.size() + 1);
            switch (random() % 4) {
                case 0:
                    file.remove(at, 1 + random() % 30);
                    break;
                case 1:
                    file.insert(at, pieces[random() % std::size(pieces)]);
                    break;
                case 2:
                    // at may equal the size, where there is no byte to overwrite.
                    if (at < file.size()) file[at] = static_cast<char>(random());
                    break;
                default:
                    file.truncate(at);
                    break;
            }
        }
        const auto r = federation::readParticipantDownload(file);
        if (r.problem == federation::DownloadProblem::None) {
            EXPECT_TRUE(file.startsWith(r.download.fileKopf));
            for (const auto& c : r.download.competitions) {
                ASSERT_TRUE(c.startTag.startsWith("<competition"));
                ASSERT_TRUE(file.contains(c.startTag));
            }
        }
        ++runs;
    }
    EXPECT_GT(runs, 100);
}
