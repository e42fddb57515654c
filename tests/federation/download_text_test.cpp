/*
 * Table-driven checks of how downloaded text is fitted to the tables: characters the code page
 * lacks become underscores, age groups are completed from the remarks, and long start tags are cut
 * into pieces. The age group needs two calls in order, because completeAgeGroup works on the
 * result of classRemark.
 */
#include "federation/download_text.h"

#include <gtest/gtest.h>

using namespace federation;

// The emoji is two UTF-16 units in a QString but gives one underscore, so replacement goes by
// whole character: "a_z", not "a__z".
TEST(DownloadText, TableTextKeepsWhatTheCodePageHolds) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Müller", "Müller"},
        {"Weiß", "Weiß"},
        {"René Élan", "René Élan"},
        {"Łódź", "_ód_"},
        {"Œuvre €", "Œuvre €"},
        {"a\xF0\x9F\x98\x80z", "a_z"},
        {"Ǆ", "_"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tableText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
    EXPECT_EQ(tableText(QString(QChar(0x81))), QStringLiteral("_"));
}

// A to D count as regional, while E is stored without being regional and a longer word is not
// stored at all. For Jungen 15, A moves the group up to "Jungen 18 A", but C leaves it unchanged.
TEST(DownloadText, AgeGroupCompletion) {
    struct Case {
        const char* ageGroupInFile;
        const char* remarks;
        const char* completed;
        const char* storedRemark;
        bool regional;
    } cases[] = {
        {"Herren", "B", "Herren B", "B", true},
        {"Damen", "A", "Damen A", "A", true},
        {"Herren", "Bezirksklasse", "Herren", "", false},
        {"Herren", "", "Herren", "", false},
        {"Herren", "E", "Herren", "E", false},
        {"Senioren 40", "C", "Senioren 40 C", "C", true},
        {"Seniorinnen 40", "D", "Seniorinnen 40 D", "D", true},
        {"Jungen 15", "A", "Jungen 18 A", "A", true},
        {"Jungen 15", "C", "Jungen 15", "C", true},
        {"Mädchen 13", "B", "Mädchen 18 B", "B", true},
        {"Herren/Damen", "", "Herren_Damen", "", false},
        {" A-Klasse", "B", "A-Klasse", "", false},
        {"  Herren  ", " B ", "Herren B", "B", true},
    };
    for (const Case& c : cases) {
        const QString g = QString::fromUtf8(c.ageGroupInFile);
        const ClassRemark r = classRemark(g, QString::fromUtf8(c.remarks));
        EXPECT_EQ(r.remark, QString::fromUtf8(c.storedRemark)) << c.ageGroupInFile;
        EXPECT_EQ(r.regional, c.regional) << c.ageGroupInFile;
        EXPECT_EQ(completeAgeGroup(g, r), QString::fromUtf8(c.completed)) << c.ageGroupInFile;
    }
}

TEST(DownloadText, StartTagSplit) {
    // The fixed text takes 15 bytes, so the tag has exactly the given length. Blanks are set
    // backwards from index 253, the last byte of the first piece.
    const auto tag = [](int length, int blanksAt = 0) {
        QByteArray t = "<competition " + QByteArray(length - 15, 'x') + "\">";
        for (int i = 0; i < blanksAt; ++i) t[253 - i] = ' ';
        return t;
    };
    struct Case {
        int length;
        int blanksAt;
        int firstSize;
        int blanks;
        int restSize;
        bool tooLarge;
    } cases[] = {
        {254, 0, 254, 0, 0, false},   {255, 0, 254, 0, 1, false},  {300, 2, 252, 2, 46, false},
        {508, 0, 254, 0, 254, false}, {600, 0, 254, 0, 254, true},
    };
    // Blanks before the cut are counted instead of kept: 300 bytes with 2 blanks give 252 + 2 +
    // 46.
    for (const Case& c : cases) {
        const QByteArray t = tag(c.length, c.blanksAt);
        ASSERT_EQ(t.size(), c.length);
        const TagSplit s = splitStartTag(t);
        EXPECT_EQ(s.first.size(), c.firstSize) << c.length;
        EXPECT_EQ(s.blanks, c.blanks) << c.length;
        EXPECT_EQ(s.rest.size(), c.restSize) << c.length;
        EXPECT_EQ(s.tooLarge, c.tooLarge) << c.length;
        // The upload puts the tag together again from the parts.
        if (!c.tooLarge) {
            EXPECT_EQ(s.first + QByteArray(s.blanks, ' ') + s.rest, t) << c.length;
        }
    }
    // Past 508 bytes the rest is capped: bytes 254 to 507 stay, the last 92 are dropped.
    EXPECT_EQ(splitStartTag(tag(600)).rest, tag(600).mid(254, 254));
}
