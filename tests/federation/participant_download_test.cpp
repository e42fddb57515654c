/*
 * Tests the reader that turns the bytes of a tournament XML file into competitions, players and
 * persons, or into a reason for refusing them. Texts are expected twice, decoded for use and raw
 * as they stand in the file, and start tags must match the file byte for byte. The tests therefore
 * cut the expected tags out of the input by plain search and compare them with what the reader
 * kept. Variants of one fixture then shift, damage or overwrite the bytes to show that the ranges
 * hold or that the file is refused.
 */
#include "federation/participant_download.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/temp_folder.h"

using federation::DownloadProblem;
using federation::readParticipantDownload;

namespace {

// RUV_FIXTURES has to be a string literal, since it is joined to the path at compile time. A file
// that cannot be opened throws, which fails the test with the file's name instead of testing empty
// input.
QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(RUV_FIXTURES "/federation/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(name);
    return f.readAll();
}

// The byte range of the n-th start tag of an element in the file, found by plain search.
QByteArray nthTag(const QByteArray& file, const QByteArray& open, int n) {
    // Starting at -1 makes the first search begin at byte 0, and later ones begin one past the
    // previous hit. With n = 1 the loop searches twice and ends on the second tag. The slice
    // includes the closing '>': a tag from byte 10 to byte 25 is 16 bytes long. This relies on no
    // attribute value containing a '>'.
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i) at = file.indexOf(open, at + 1);
    return file.mid(at, file.indexOf('>', at) - at + 1);
}

}  // namespace

TEST(ParticipantDownload, KeepsTheFilesBytesOfHeaderAndStartTags) {
    const QByteArray file = fixture("download_basic.xml");
    const auto r = readParticipantDownload(file);
    ASSERT_EQ(r.problem, DownloadProblem::None);
    const auto& d = r.download;
    // The header is everything before the first competition, including the tournament's own start
    // tag, and not just the XML declaration.
    EXPECT_EQ(d.fileKopf, file.left(file.indexOf("<competition ")));
    EXPECT_TRUE(d.fileKopf.contains("<!DOCTYPE"));
    ASSERT_EQ(d.competitions.size(), 5u);
    EXPECT_EQ(d.competitionsInFile, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.competitions[i].startTag, nthTag(file, "<competition ", i)) << i;
    }
}

TEST(ParticipantDownload, DecodesEntitiesAndUtf8AndKeepsRawValues) {
    const auto r = readParticipantDownload(fixture("download_basic.xml"));
    const auto& d = r.download;
    EXPECT_EQ(d.name, QStringLiteral("Bezirksrangliste Mühlbach \"Herbst\""));
    // Percent escapes are not XML entities, so they stay as written even in the decoded text.
    EXPECT_EQ(d.tourId, QStringLiteral("ABC%2F2026%2F77"));
    const auto& first = d.competitions[0].players[0].persons[0];
    EXPECT_EQ(first.lastname.text, QStringLiteral("Müller"));
    // The raw value keeps the two UTF-8 bytes of the ü, and below also "&amp;" where the decoded
    // text has a plain "&".
    EXPECT_EQ(first.lastname.raw, QByteArray("M\xC3\xBCller"));
    EXPECT_EQ(first.clubName.text, QStringLiteral("TSV Grünhain & Co"));
    EXPECT_EQ(first.clubName.raw, QByteArray("TSV Gr\xC3\xBCnhain &amp; Co"));
    EXPECT_EQ(first.verband, QStringLiteral("XTTV"));
    // Attributes in reverse order and an entity in a name.
    const auto& second = d.competitions[0].players[1].persons[0];
    EXPECT_EQ(second.lastname.text, QStringLiteral("O\"Brien"));
    EXPECT_EQ(second.lastname.raw, QByteArray("O&quot;Brien"));
    EXPECT_EQ(second.licenceNr, QByteArray("NU100102"));
    EXPECT_EQ(second.birthyear, QByteArray("1985"));
    EXPECT_EQ(d.competitions[0].players[1].id, QStringLiteral("PLAYER102"));
}

TEST(ParticipantDownload, CompetitionsPairsAndEmptyPlayers) {
    // The reference is bound to a part of the returned temporary, which keeps the whole result
    // alive to the end of the test.
    const auto& d = readParticipantDownload(fixture("download_basic.xml")).download;
    // Expected shape by position in the file. A pair is one player with two persons, and a
    // competition nobody entered is still listed, with zero players.
    struct Case {
        const char* type;
        const char* ageGroup;
        std::size_t players;
        std::size_t persons;
    } cases[] = {{"Einzel", "Herren", 2, 1},
                 {"Einzel", "Jungen 15", 1, 1},
                 {"Doppel", "Herren", 1, 2},
                 {"Einzel", "Damen", 0, 0},
                 {"Mixed", "Herren/Damen", 0, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = d.competitions[i];
        EXPECT_EQ(c.type, QString::fromUtf8(cases[i].type)) << i;
        EXPECT_EQ(c.ageGroup.text, QString::fromUtf8(cases[i].ageGroup)) << i;
        EXPECT_TRUE(c.hasStartDate) << i;
        ASSERT_EQ(c.players.size(), cases[i].players) << i;
        // An empty competition has no first player whose persons could be counted.
        if (!c.players.empty()) {
            EXPECT_EQ(c.players[0].persons.size(), cases[i].persons) << i;
        }
    }
    EXPECT_EQ(d.competitions[2].players[0].persons[1].lastname.text, QStringLiteral("Weber"));
    EXPECT_EQ(d.competitions[0].ttrRemarks, QStringLiteral("B"));
}

// Whatever stands between the elements, every competition is found.
TEST(ParticipantDownload, FindsEveryCompetitionWhateverTheWhitespace) {
    const QByteArray base = fixture("download_basic.xml");
    QByteArray oneLine = base;
    // The order matters: removing "\n" first would leave the "\r" of each Windows line end behind.
    // Only pairs of blanks go, so the single blanks that separate attributes survive.
    oneLine.replace("\r\n", "").replace("\n", "").replace("  ", "");
    QByteArray wide = base;
    wide.replace("</competition>", "</competition>\t\t\r\n\r\n\r\n\t\t  ");
    QByteArray commented = base;
    commented.replace("</competition>", "</competition><!-- x -->");
    for (const QByteArray& variant : {oneLine, wide, commented}) {
        const auto r = readParticipantDownload(variant);
        ASSERT_EQ(r.problem, DownloadProblem::None);
        ASSERT_EQ(r.download.competitions.size(), 5u);
        EXPECT_EQ(r.download.competitions[2].players[0].persons.size(), 2u);
        EXPECT_EQ(r.download.competitions[1].players[0].persons[0].lastname.text,
                  QStringLiteral("Schmidt-Abendroth"));
    }
}

TEST(ParticipantDownload, LooksAtSeventyOneCompetitionsAndCountsTheRest) {
    QByteArray file = "<tournament name=\"T\" tournament-id=\"1\">";
    // 80 competitions go in. The first 71 are read into the list, while competitionsInFile still
    // reports 80, so a caller can tell that 9 were left out.
    for (int i = 0; i < 80; ++i)
        file +=
            "<competition start-date=\"2026-01-01\" age-group=\"Herren\" type=\"Einzel\">"
            "<players><player type=\"single\" id=\"P\"><person lastname=\"A\"/></player>"
            "</players></competition>";
    file += "</tournament>";
    const auto r = readParticipantDownload(file);
    ASSERT_EQ(r.problem, DownloadProblem::None);
    EXPECT_EQ(r.download.competitions.size(), 71u);
    EXPECT_EQ(r.download.competitionsInFile, 80);
}

TEST(ParticipantDownload, RefusesWhatIsNoParticipantDownload) {
    const QByteArray good = fixture("download_basic.xml");
    // Only the declaration changes and the bytes remain UTF-8, so the declared name alone must be
    // enough for a refusal.
    QByteArray latin1 = good;
    latin1.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    // The reverse case: the declaration still says UTF-8, but the single byte FC is an ü in
    // Latin-1 and cannot occur in UTF-8.
    QByteArray badUtf8 = good;
    badUtf8.replace("M\xC3\xBCller", "M\xFCller");
    QByteArray mismatched = good;
    // Two attempts because the fixture may have either kind of line end; the one that does not
    // match changes nothing. Without its end tag, players is still open when competition closes.
    mismatched.replace("</players>\r\n  </competition>", "</competition>");
    mismatched.replace("</players>\n  </competition>", "</competition>");
    // The truncated flag separates a file that stops too early from one that is wrong in itself:
    // the empty file counts as cut off, plain text does not. The UTF-16 sample needs its length of
    // 6 stated, since it contains zero bytes that would otherwise end the string.
    struct Case {
        const char* what;
        QByteArray file;
        DownloadProblem problem;
        bool truncated;
    } cases[] = {
        {"truncated in a tag", good.left(good.size() / 2), DownloadProblem::Malformed, true},
        {"truncated before the end tag", good.left(good.lastIndexOf("</tournament>")),
         DownloadProblem::Malformed, true},
        {"mismatched tags", mismatched, DownloadProblem::Malformed, false},
        {"declared Latin-1", latin1, DownloadProblem::Encoding, false},
        {"bytes not UTF-8", badUtf8, DownloadProblem::Encoding, false},
        {"UTF-16", QByteArray("\xFF\xFE<\0t\0", 6), DownloadProblem::Encoding, false},
        {"empty file", QByteArray(), DownloadProblem::Malformed, true},
        {"plain text", QByteArray("Name;Vorname\nA;B\n"), DownloadProblem::Malformed, false},
        {"no competition", fixture("download_without_competitions.xml"),
         DownloadProblem::NotDownload, false},
        {"other root", fixture("rating_list_export.xml"), DownloadProblem::NotDownload, false},
        {"upload file", fixture("download_upload.xml"), DownloadProblem::Upload, false},
    };
    for (const Case& c : cases) {
        const auto r = readParticipantDownload(c.file);
        EXPECT_EQ(r.problem, c.problem) << c.what;
        // The flag is compared only for malformed files; for the other problems the test leaves it
        // open.
        if (c.problem == DownloadProblem::Malformed) {
            EXPECT_EQ(r.truncated, c.truncated) << c.what;
        }
        // A refused file must not hand out a partly filled list, even when the damage comes after
        // competitions that could be read.
        EXPECT_TRUE(r.download.competitions.empty()) << c.what;
    }
    EXPECT_EQ(readParticipantDownload(latin1).encoding, QStringLiteral("ISO-8859-1"));
}

// Letters of two, three and four bytes before a tag do not shift its bytes.
TEST(ParticipantDownload, ByteOrderMarkAndWideLettersKeepTheByteRanges) {
    QByteArray file = "\xEF\xBB\xBF" + fixture("download_basic.xml");
    // The three letters take 2 + 3 + 4 = 9 bytes but only 1 + 1 + 2 = 4 units in a QString. A
    // reader that used character positions as byte positions would miss the next tag by 5.
    file.replace(
        "  <competition age-group=\"Jungen 15\"",
        "<!-- \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80 --><competition age-group=\"Jungen 15\"");
    const auto r = readParticipantDownload(file);
    ASSERT_EQ(r.problem, DownloadProblem::None);
    EXPECT_TRUE(r.download.fileKopf.startsWith("\xEF\xBB\xBF<?xml"));
    EXPECT_EQ(r.download.competitions[1].startTag, nthTag(file, "<competition ", 1));
}

// A file that carries the byte-order mark twice keeps its byte ranges as well (found by the
// fuzzer: the second mark shifted every tag by one character).
TEST(ParticipantDownload, ADoubledByteOrderMarkKeepsTheByteRanges) {
    const QByteArray file = "\xEF\xBB\xBF\xEF\xBB\xBF" + fixture("download_basic.xml");
    const auto r = readParticipantDownload(file);
    ASSERT_EQ(r.problem, DownloadProblem::None);
    // Guards the loop below, which would pass without comparing anything if no competition had
    // been read.
    ASSERT_FALSE(r.download.competitions.empty());
    EXPECT_TRUE(file.startsWith(r.download.fileKopf));
    for (std::size_t i = 0; i < r.download.competitions.size(); ++i)
        EXPECT_EQ(r.download.competitions[i].startTag, nthTag(file, "<competition ", int(i)));
}

// The raw parts view the file's bytes: a download keeps them when the bytes it was read from
// are overwritten (a buffer it does not own), and every copy keeps them after the original and
// the caller's file are gone.
TEST(ParticipantDownload, KeepsTheBytesItsRawPartsView) {
    const QByteArray file = fixture("download_basic.xml");
    const QByteArray tag = nthTag(file, "<competition ", 0);
    // Compares against file, which stays untouched, so it can be used for results whose own source
    // was overwritten.
    const auto check = [&](const federation::ParticipantDownload& d, const char* what) {
        ASSERT_EQ(d.competitions.size(), 5u) << what;
        EXPECT_EQ(d.fileKopf, file.left(file.indexOf("<competition "))) << what;
        EXPECT_EQ(d.competitions[0].startTag, tag) << what;
        EXPECT_EQ(d.competitions[0].ageGroup.raw, QByteArray("Herren")) << what;
        const auto& first = d.competitions[0].players[0].persons[0];
        EXPECT_EQ(first.lastname.raw, QByteArray("M\xC3\xBCller")) << what;
        EXPECT_EQ(first.clubName.raw, QByteArray("TSV Gr\xC3\xBCnhain &amp; Co")) << what;
    };

    std::vector<char> buffer(file.begin(), file.end());
    // fromRawData wraps the buffer without copying it. Sharing that array would not protect the
    // reader; it needs its own copy of the bytes.
    const auto fromRaw =
        readParticipantDownload(QByteArray::fromRawData(buffer.data(), qsizetype(buffer.size())));
    // Raw parts that still pointed into the buffer would now read as a row of x.
    std::fill(buffer.begin(), buffer.end(), 'x');
    check(fromRaw.download, "read from a buffer it does not own");

    federation::ParticipantDownload copy;
    {
        QByteArray own = file;
        // Gives own a separate block. Shared with file, the bytes would stay alive through file,
        // and the check after the scope could not detect a view left dangling.
        own.detach();
        auto reading = readParticipantDownload(own);
        copy = reading.download;
        own.fill('x');
    }
    check(copy, "a copy of a download read from a file since gone");
}
