/*
 * Checks the place offsets of groups whose places do not start at 1: how they follow from the
 * first places, how they are stored in the tournament folder and how that file reaches the display
 * folder. The tests write through the fixture, which can swap the display's write and wait
 * functions to simulate a blocked copy. The working file decides the outcome; a copy that fails
 * changes neither the outcome nor the messages.
 */
#include "followup/top/place_offsets.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "support/immutable_file.h"
#include "support/strings.h"
#include "top_data_fixture.h"

namespace {

using followup::PlaceOffset;

// The rows of an offsets file: "code offset date class" each.
QStringList rowsOf(const QString& path) {
    // The class may contain blanks itself, so only the first part of a row can be cut off safely
    // at a blank, as the expiry test does for the group.
    const store::Table t = store::Table::load(path);
    QStringList rows;
    for (int r = 0; r < t.recordCount(); ++r) {
        rows << t.trimmed(r, "Gruppe") + u' ' + QString::number(t.intOr0(r, "Platz")) + u' ' +
                    t.date(r, "Datum").toString(Qt::ISODate) + u' ' + t.trimmed(r, "Klasse");
    }
    return rows;
}

// Gives each test its own tournament folder with the display folder inside it. Both files bear the
// same name and differ only in the folder.
class PlaceOffsets : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(display)); }
    QString file() const { return tmp.file(QStringLiteral("Platz_Top16_24.dbf")); }
    QString copy() const { return display + QStringLiteral("/Platz_Top16_24.dbf"); }
    platform::Outcome write(const std::vector<PlaceOffset>& offsets, const QString& klasse,
                            const shell::DisplayIo& io = {}) {
        return followup::writePlaceOffsets(tmp.folder(), offsets, klasse, today, display, io);
    }
    // An offsets file of the given age holding one row of group "X".
    void oldFile(int daysAgo) {
        // Only the file time is moved back; the row keeps today's date in Datum. Expiry in the
        // tests below therefore depends on the age of the file, not on its rows. The file has to
        // be open for setFileTime to work.
        ASSERT_TRUE(write({{QStringLiteral("X"), 8}}, QStringLiteral("Herren")));
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo),
                                  QFileDevice::FileModificationTime));
    }

    // The order of these members counts: display is made from tmp and d from today, and members
    // are initialised in the order of declaration.
    TempFolder tmp;
    QString display = tmp.file(QStringLiteral("anzeige"));
    QDate today = QDate::currentDate();
    QString d = today.toString(Qt::ISODate);
};

// The offset is the first place minus one, so place 17 gives 16 and seat 1 is shown as 17. A group
// starting at place 1 gets no entry at all.
TEST_F(PlaceOffsets, OffsetsOfGroupsWhosePlacesDoNotStartAtOne) {
    // TOP 24's placement groups, and the two groups of places 17-20 and 21-24, which without
    // their offsets would show places 1-4 on the display.
    const auto offsets = followup::offsetsOfFirstPlaces({{QStringLiteral("5J01"), 1},
                                                         {QStringLiteral("5J03"), 3},
                                                         {QStringLiteral("5J15"), 15},
                                                         {QStringLiteral("H_17"), 17},
                                                         {QStringLiteral("H_21"), 21}});
    QStringList got;
    for (const PlaceOffset& o : offsets) got << o.group + u'=' + QString::number(o.offset);
    EXPECT_EQ(got, QStringList({"5J03=2", "5J15=14", "H_17=16", "H_21=20"}));
}

TEST_F(PlaceOffsets, WrittenAndCopiedForTheDisplay) {
    // The blank after the code and the blanks around the class must not reach the file. Einzel is
    // dropped too, and the remaining "Mädchen U15" has 11 characters, just the width of KLASSE.
    ASSERT_TRUE(write({{QStringLiteral("5J03"), 2}, {QStringLiteral("5J05 "), 4}},
                      s("  Mädchen U15 Einzel ")));
    const QStringList expected = {"5J03 2 " + d + s(" Mädchen U15"),
                                  "5J05 4 " + d + s(" Mädchen U15")};
    EXPECT_EQ(rowsOf(file()), expected);
    EXPECT_EQ(rowsOf(copy()), expected);
    EXPECT_EQ(followup::placeOffset(tmp.folder(), QStringLiteral("5J05"), today), 4);
    // A group without a row reads as offset 0, so its places are shown unchanged.
    EXPECT_EQ(followup::placeOffset(tmp.folder(), QStringLiteral("5J01"), today), 0);

    // As the display and the certificate program read it.
    QString error;
    const QJsonObject dump = dbfreadDump(copy(), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(dumpedFields(dump),
              QStringList({"GRUPPE C 4", "PLATZ N 2", "DATUM D 8", "KLASSE C 11"}));
    EXPECT_EQ(compact(dump[u"records"].toArray()[1]),
              s("[\"5J05\",4,{\"date\":\"") + d + s("\"},\"Mädchen U15\"]"));
}

TEST_F(PlaceOffsets, RowsFoundByTheWholeCode) {
    ASSERT_TRUE(write({{QStringLiteral("5J01"), 2}}, QStringLiteral("Jungen U15")));
    // A code that is only the beginning of another gets its own row; the same code again
    // changes its row in place.
    ASSERT_TRUE(write({{QStringLiteral("5J0"), 6}, {QStringLiteral("5J01"), 2}},
                      QStringLiteral("Jungen U14")));
    // 5J01 stays first and only takes the new class, while 5J0 is appended behind it. A search by
    // beginning would have hit 5J01 for 5J0 and read 2 instead of 6.
    EXPECT_EQ(rowsOf(file()),
              QStringList({"5J01 2 " + d + " Jungen U14", "5J0 6 " + d + " Jungen U14"}));
    EXPECT_EQ(followup::placeOffset(tmp.folder(), QStringLiteral("5J0"), today), 6);
}

TEST_F(PlaceOffsets, ExpiresAfterTheDayAfter) {
    const struct {
        int daysAgo;
        QStringList groups;  // the rows after a new write
        int readBefore;      // the offset of X read before it
    } cases[] = {
        {0, {"X", "D"}, 8},
        {1, {"X", "D"}, 8},
        {2, {"D"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daysAgo);
        oldFile(c.daysAgo);
        // Reading already ignores an expired file: at two days X gives 0 although its row is still
        // there. The next write then starts afresh with D alone.
        EXPECT_EQ(followup::placeOffset(tmp.folder(), QStringLiteral("X"), today), c.readBefore);
        ASSERT_TRUE(write({{QStringLiteral("D"), 8}}, QStringLiteral("Damen")));
        QStringList groups;
        for (const QString& row : rowsOf(file())) groups << row.section(u' ', 0, 0);
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(rowsOf(copy()).size(), c.groups.size());
        // The cases share one fixture, so the working file is removed for the next one.
        QFile::remove(file());
    }
    EXPECT_TRUE(followup::placeOffsetsExpired(today.addDays(-2), today));
    EXPECT_FALSE(followup::placeOffsetsExpired(today.addDays(-1), today));
}

TEST_F(PlaceOffsets, DisplayCopyTriedTwiceThenLeftSilently) {
    int writes = 0;
    QList<int> waits;
    shell::DisplayIo io;
    io.write = [&](const QString& target, const QByteArray& bytes) {
        // Only the first try is refused; the second really writes, so the copy can be read back
        // below.
        if (++writes == 1) return shell::WriteOutcome::AccessDenied;
        return shell::writeDisplayFile(target, bytes);
    };
    // Records the pause instead of sleeping; one entry of 300 means one wait between the two
    // tries.
    io.wait = [&](int ms) { waits << ms; };
    ASSERT_TRUE(write({{QStringLiteral("5J03"), 2}}, QStringLiteral("Jungen U15"), io));
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(waits, QList<int>{300});
    EXPECT_EQ(rowsOf(copy()).size(), 1);

    io.write = [&](const QString&, const QByteArray&) { return shell::WriteOutcome::Failed; };
    const platform::Outcome silent = write({{QStringLiteral("5J05"), 4}}, {}, io);
    EXPECT_TRUE(silent.done);
    EXPECT_TRUE(silent.messages.empty());
    EXPECT_EQ(rowsOf(file()).size(), 2);  // the working file is right all the same
    // The copy still holds the single row of the first write, while the working file has both.
    EXPECT_EQ(rowsOf(copy()).size(), 1);
}

TEST_F(PlaceOffsets, WorkingFileThatCannotBeWrittenIsReported) {
    ASSERT_TRUE(write({{QStringLiteral("5J03"), 2}}, QStringLiteral("Jungen U15")));
    const QByteArray before = readFile(file());
    const ImmutableFile held(file());
    // Where the mark cannot be set the write would succeed and prove nothing, so the test is
    // skipped.
    if (!held.active()) GTEST_SKIP() << "no immutable mark here";
    const platform::Outcome failed = write({{QStringLiteral("5J05"), 4}}, {});
    EXPECT_FALSE(failed.done);
    ASSERT_EQ(failed.messages.size(), 1u);
    EXPECT_EQ(failed.messages[0].title, QStringLiteral("FEHLER:"));
    EXPECT_EQ(failed.messages[0].icon, platform::Icon::Stop);
    // The failed write must not leave a shortened or half-written file.
    EXPECT_EQ(readFile(file()), before);
}

}  // namespace
