// Opening the Top48 window: the work tables it prepares, what it does with a damaged draw or
// player list, and the part on show with its captions.
#include <QLabel>
#include <QRadioButton>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/player_list_record.h"
#include "store/layout_text.h"
#include "top48_window_fixture.h"

using namespace top48_window;
using knockout::Half;
using knockout::Sex;

namespace {

using Top48Opening = Top48WindowTest;

// A missing draw is the normal first start: the companion tables are created, the bracket table is
// not, and the operator is asked nothing.
TEST_F(Top48Opening, WithoutADrawTheWorkTablesAreReadyAndNoResultLabelCanBeReached) {
    open();
    const store::Table tisch = table(QStringLiteral("Top48Tisch"));
    ASSERT_EQ(tisch.recordCount(), 24);
    for (int r = 0; r < 24; ++r) {
        // text() keeps the padding, so the leading blank is part of the check: row 0 holds " 1"
        // and row 9 holds "10".
        EXPECT_EQ(tisch.text(r, "Tisch"), QString::number(r + 1).rightJustified(2));
        EXPECT_TRUE(tisch.trimmed(r, "Spieler1").isEmpty());
    }
    EXPECT_EQ(table(QStringLiteral("Top48Zettel")).recordCount(), 0);
    EXPECT_EQ(table(QStringLiteral("Top48Spieler")).recordCount(), 0);
    EXPECT_FALSE(work().tableExists(QStringLiteral("Top48")));
    for (const char* c : {"Cont_R", "Cont_S", "Cont_F"})
        EXPECT_FALSE(namedChild<QWidget>(w.get(), c)->isVisible()) << c;
    // This container is only disabled, unlike the three hidden ones above, so its result labels
    // have to be hidden one by one.
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_P")->isEnabled());
    for (const char* s : {"P2", "P6", "P10"})
        EXPECT_FALSE(w->drawArea()->resultLabel(QLatin1String(s))->isVisible()) << s;
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Spezielles TOP 48  KO-System"));
    EXPECT_EQ(w->objectName().toUpper(), QStringLiteral("FORM_TOP48"));
}

// A draw of the wrong row count is reported by name; it is built anew only on the operator's
// yes, and on no it is neither replaced nor used.
TEST_F(Top48Opening, ADrawOfTheWrongRowCountIsRebuiltOnlyOnYes) {
    // The loop writes the damaged table anew in each pass, so both answers start from the same
    // state.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // The builder delivers 320 rows. Marking index 319, the last, as deleted and packing
        // leaves 319. The name in row 0 tells the old table from a rebuilt one, whose first row is
        // empty.
        store::Table damaged =
            knockout::engine::ko_feld_neu(t.tmp.file(QStringLiteral("Top48.dbf")));
        damaged.setText(0, "Spi", QStringLiteral("Alt, Anna"));
        damaged.setDeleted(319, true);
        damaged.pack();
        damaged.save();
        const QByteArray before = readFile(t.tmp.file(QStringLiteral("Top48.dbf")));
        // The prompts outlive a pass. Without clearing them the second pass would count two
        // questions, and the answer must be in place before open() asks.
        prompts.questions.clear();
        prompts.answers = {yes};
        open();
        ASSERT_EQ(prompts.questions.size(), 1u);
        EXPECT_TRUE(prompts.questions[0].text.contains(QStringLiteral("„Top48“")));
        // The question names the table and the row count found, so the operator can see what is
        // wrong before deciding.
        EXPECT_TRUE(prompts.questions[0].text.contains(QStringLiteral("319")));
        const store::Table after = table(QStringLiteral("Top48"));
        if (yes) {
            EXPECT_EQ(after.recordCount(), 320);
            EXPECT_TRUE(after.trimmed(0, "Spi").isEmpty());
            EXPECT_TRUE(namedChild<QWidget>(w.get(), "Cont_R")->isVisible());
        } else {
            EXPECT_EQ(readFile(t.tmp.file(QStringLiteral("Top48.dbf"))), before);
            // Not open: the part shows nothing of it.
            EXPECT_TRUE(label("R1")->text().isEmpty());
        }
        // The window is closed before the next pass writes over the table it was using.
        w.reset();
    }
}

TEST_F(Top48Opening, APlayerListOfAnOlderLayoutIsReplacedOnlyOnYes) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // The old list has two fields where the current one has 13, and it holds one player. A
        // replacement thus shows in the field count as well as in the emptied list.
        store::Table old(t.tmp.file(QStringLiteral("Top48Spieler.dbf")),
                         store::parseLayout(QStringLiteral("LfdNr N 3\nName_a C 22")));
        old.setInteger(old.appendBlank(), "LfdNr", 7);
        old.save();
        const QByteArray before = readFile(t.tmp.file(QStringLiteral("Top48Spieler.dbf")));
        prompts.questions.clear();
        prompts.answers = {yes};
        open();
        // There is no draw in this test, so the one question can concern only the player list.
        ASSERT_EQ(prompts.questions.size(), 1u);
        EXPECT_TRUE(prompts.questions[0].text.contains(QStringLiteral("„Top48Spieler“")));
        if (yes) {
            const store::Table now = table(QStringLiteral("Top48Spieler"));
            EXPECT_EQ(now.fieldCount(), 13);
            EXPECT_EQ(now.recordCount(), 0);
        } else {
            EXPECT_EQ(readFile(t.tmp.file(QStringLiteral("Top48Spieler.dbf"))), before);
        }
        w.reset();
    }
}

// The occupancy is derived from the bracket at opening. Only the bracket is saved here and no
// Top48Tisch, so the entries found afterwards can come from nowhere else.
TEST_F(Top48Opening, TheOccupancyComesBackFromTheCalledMatches) {
    knockout::engine::testing::Top48Bench b;
    b.seedAll();
    b.seedAll("D/un");
    b.callHand("R3", 5);
    // The second call lies in a part that is not on show at opening, which proves that the rebuild
    // goes through the whole bracket and not just the visible part.
    b.callHand("F29", 17, "D/un");
    b.bracket.setPath(t.tmp.file(QStringLiteral("Top48.dbf")));
    b.bracket.save();
    open();
    const store::Table tisch = table(QStringLiteral("Top48Tisch"));
    for (int r = 0; r < 24; ++r) {
        // Rows 4 and 16 are tables 5 and 17. The other 22 are checked to be free, so a call
        // entered at a wrong table fails as well.
        const bool taken = r == 4 || r == 16;
        EXPECT_EQ(!tisch.trimmed(r, "Spieler1").isEmpty(), taken) << r + 1;
    }
    // The rebuild names the pair by its first slot.
    EXPECT_EQ(tisch.trimmed(4, "Feldname"), QStringLiteral("R1"));
    // The slot name alone is not unique, since the parts use the same names. D_1 and D_2 together
    // give the part: "D" and "un" for the women's lower half.
    EXPECT_EQ(tisch.trimmed(16, "D_1") + tisch.trimmed(16, "D_2"), QStringLiteral("Dun"));
    // The called pair shows light red, its winner slot the table in white.
    EXPECT_EQ(label("R1")->color(), QColor(255, 128, 128));
    // One blank follows the colon and the number is padded to two places, hence two blanks before
    // the 5.
    EXPECT_EQ(label("R2")->text(), QStringLiteral("<Tisch:  5"));
    EXPECT_EQ(label("R2")->color(), QColor(255, 255, 255));
}

// One part of the draw with the captions expected for it. The offset is the index of the part's
// first row, and the caption members are spelled after the labels they are compared with, down to
// the underscores.
struct PartCase {
    Sex sex;
    Half half;
    int offset;
    const char* n11;
    const char* n31;
    const char* n_1;
    const char* n_12;
    const char* n__1;
    const char* n__5;
    const char* n___3;
};

// The parts lie one after another in blocks of 80 rows: the women add 160 and the lower half adds
// 80, so the women's lower half starts at 160 + 80 = 240.
TEST_F(Top48Opening, TheSwitchesShowEachPartWithItsCaptions) {
    open();
    EXPECT_EQ(w->ko_80_teil(), 0);
    // The window starts on the men's upper half. The first case differs from it in both switches,
    // and the last returns to it, so the starting captions must also come back.
    const PartCase cases[] = {
        {Sex::Women, Half::Lower, 240, "A4", "A6", "Platz   25 + 26", "Platz   47 + 48", "C4-F4",
         "C5-F5", "C -Teil  25-48"},
        {Sex::Women, Half::Upper, 160, "A1", "A3", "Platz   1 + 2", "Platz   23 + 24", "C1-F1",
         "C2-F2", "C -Teil  1-24"},
        {Sex::Men, Half::Lower, 80, "A4", "A6", "Platz   25 + 26", "Platz   47 + 48", "C4-F4",
         "C5-F5", "C -Teil  25-48"},
        {Sex::Men, Half::Upper, 0, "A1", "A3", "Platz   1 + 2", "Platz   23 + 24", "C1-F1", "C2-F2",
         "C -Teil  1-24"},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.offset);
        // The operator clicks the sex first, then the half.
        auto* sexes = namedChild<QWidget>(w.get(), "Option_M_W");
        // This click alone may pass through a part that is not the expected one: from the start,
        // Women first gives the upper half at 160, and the click on Lower then leads to 240. The
        // checks therefore follow the second click.
        QTest::mouseClick(
            namedChild<QRadioButton>(sexes, c.sex == Sex::Men ? "Option1" : "Option2"),
            Qt::LeftButton);
        auto* halves = namedChild<QWidget>(w.get(), "Option_ob_un");
        QTest::mouseClick(
            namedChild<QRadioButton>(halves, c.half == Half::Upper ? "Option1" : "Option2"),
            Qt::LeftButton);
        EXPECT_EQ(w->ko_80_teil(), c.offset);
        EXPECT_EQ(caption("N11"), QLatin1String(c.n11));
        // N18 carries the same number as N11 with the letter B, so "A4" gives "B4" and the case
        // needs no member of its own.
        EXPECT_EQ(caption("N18"), QString(c.n11).replace(u'A', u'B'));
        EXPECT_EQ(caption("N31"), QLatin1String(c.n31));
        EXPECT_EQ(caption("N_1"), QLatin1String(c.n_1));
        EXPECT_EQ(caption("N_12"), QLatin1String(c.n_12));
        EXPECT_EQ(caption("N__1"), QLatin1String(c.n__1));
        EXPECT_EQ(caption("N__5"), QLatin1String(c.n__5));
        EXPECT_EQ(caption("N___3"), QLatin1String(c.n___3));
        // The colour depends on the sex alone: yellow for the men and orange for the women,
        // whichever half is shown.
        const QColor options = c.sex == Sex::Men ? QColor(255, 255, 0) : QColor(255, 128, 64);
        EXPECT_EQ(sexes->palette().color(QPalette::Window), options);
    }
}

}  // namespace
