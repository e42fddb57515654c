// What the Top windows find of their tables before they open them: the player list (missing,
// current, of an older layout, unreadable) and the Top24 variant A draw table (its rows, its
// layout, a file that cannot be read).
#include <gtest/gtest.h>

#include "knockout/engine/bracket_record.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/top24a/top24a_tables.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

namespace {

using knockout::engine::playerListProblem;
using knockout::top24a::checkDraw;
using knockout::top24a::DrawCheck;

// The bare table name, as playerListProblem takes it and as the message quotes it; the cases write
// the same table as a file with its .dbf extension.
const QString kList = QStringLiteral("Top24aSpieler");

TEST(TopTableChecks, ThePlayerListIsJudgedByItsHeaderAndWhetherItCanBeRead) {
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> make;
        // Holds only the beginning of the expected text, since the unreadable case goes on after
        // the line break with a reason that is not compared. A missing list expects none either,
        // so absence does not count as a problem.
        QString problem;  // empty: none
    };
    const QString path = QStringLiteral("Top24aSpieler.dbf");
    const std::vector<Case> cases = {
        {"missing", [](const TempFolder&) {}, {}},
        {"current",
         [&](const TempFolder& t) {
             store::Table(t.file(path), knockout::engine::playerListRecord()).save();
         },
         {}},
        {"older",
         [&](const TempFolder& t) {
             // One field and no rows: the verdict has to come from the header alone.
             store::Table(t.file(path), store::parseLayout(QStringLiteral("LfdNr N 3"))).save();
         },
         QStringLiteral("Die Tabelle „Top24aSpieler“ hat einen älteren Aufbau.")},
        {"unreadable", [&](const TempFolder& t) { writeFile(t.file(path), "kein dBase"); },
         QStringLiteral("Die Tabelle „Top24aSpieler“ kann nicht gelesen werden:\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that the missing case finds nothing left by another one.
        TempFolder t;
        c.make(t);
        const std::optional<QString> p = playerListProblem(t.folder(), kList);
        if (c.problem.isEmpty()) {
            EXPECT_FALSE(p.has_value());
        } else {
            ASSERT_TRUE(p.has_value());
            EXPECT_TRUE(p->startsWith(c.problem)) << p->toStdString();
        }
    }
}

TEST(TopTableChecks, TheTop24aDrawIsWholeByItsRowsAndOlderByItsHeader) {
    const QString path = QStringLiteral("Top24a_KO.dbf");
    // Writes a draw table with the given header and that many blank rows. Blank is enough, because
    // the checks below turn on the row count and the header, not on what the rows hold.
    const auto bracket = [](const TempFolder& t, const store::Layout& layout, int rows) {
        store::Table b(t.file(QStringLiteral("Top24a_KO.dbf")), layout);
        for (int r = 0; r < rows; ++r) b.appendBlank();
        b.save();
    };
    const store::Layout current =
        knockout::engine::bracketRecord(knockout::engine::FieldSet::Top24);
    // The current layout less its last field: a header one field short already counts as older.
    const store::Layout older(current.begin(), current.end() - 1);
    {
        TempFolder t;
        EXPECT_EQ(checkDraw(t.folder()).state, DrawCheck::State::Missing);
    }
    {
        TempFolder t;
        bracket(t, current, 128);
        const DrawCheck c = checkDraw(t.folder());
        EXPECT_EQ(c.state, DrawCheck::State::Whole);
        EXPECT_FALSE(c.olderLayout);
    }
    {
        TempFolder t;
        // All 128 rows under the short header: the draw is still Whole, and the age of the layout
        // is reported separately in olderLayout.
        bracket(t, older, 128);
        const DrawCheck c = checkDraw(t.folder());
        EXPECT_EQ(c.state, DrawCheck::State::Whole);
        EXPECT_TRUE(c.olderLayout);
    }
    {
        TempFolder t;
        // A header without rows can be read, so error stays empty and only problem speaks, giving
        // the count found and the count needed.
        bracket(t, current, 0);
        const DrawCheck c = checkDraw(t.folder());
        EXPECT_EQ(c.state, DrawCheck::State::Wrong);
        EXPECT_EQ(c.problem, QStringLiteral("Die Tabelle „Top24a_KO“ hat 0 statt 128 Zeilen."));
        EXPECT_TRUE(c.error.isEmpty());
    }
    {
        TempFolder t;
        writeFile(t.file(path), "kein dBase");
        const DrawCheck c = checkDraw(t.folder());
        EXPECT_EQ(c.state, DrawCheck::State::Wrong);
        // Here the file itself fails, so error is filled as well, which tells this case from a
        // wrong row count under the same Wrong state.
        EXPECT_FALSE(c.error.isEmpty());
        EXPECT_TRUE(c.problem.startsWith(
            QStringLiteral("Die Tabelle „Top24a_KO“ kann nicht gelesen werden:\n")));
    }
}

}  // namespace
