/*
 * Checks what the entry screen tells the operator without words in a cell: the picture for the
 * state of a game, the tooltip over the mark column of a group list, and the overlay on the bar
 * code box. The picture rules are tested as plain functions first, then in the grid, where a typed
 * score or a call has to refresh its row. The later tests send tooltip, mouse and key events,
 * because zone and overlay lie between the operator and a widget that must go on working.
 */
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include "groupstage/entry_pictures.h"
#include "groupstage/entry_zones.h"
#include "ruv_hpt_fixture.h"

using groupstage::ExactPicture;
using groupstage::GameGrid;

namespace {

// J15: a game with a result, two open games.
class EntryPictures : public GroupStageScreen {
  protected:
    // Grid rows follow the order of these calls: row 0 has the 3:1, rows 1 and 2 are open. load()
    // fills the grid, so tests can type at once.
    void SetUp() override {
        listGroup(QStringLiteral("J15"), 3);
        FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
        g.score(1, 2, 3, 1);
        g.open(3, 4);
        g.open(1, 3);
        g.save();
        open();
        load(QStringLiteral("J15"));
    }
    QTableWidgetItem* exact(int row) { return grid()->item(row, GameGrid::kExactColumn); }
    ExactPicture shown(int row) {
        return static_cast<ExactPicture>(exact(row)->data(groupstage::kExactPictureRole).toInt());
    }
    // Check1 acts on the row under the cursor, so the cursor is placed first. The click toggles: a
    // second call() on the same row takes the call back.
    void call(int row) {
        grid()->placeCursor(row);
        child<QPushButton>("Check1")->click();
    }
};

}  // namespace

TEST(ExactPictures, EachStateHasItsOwnPictureAndTooltip) {
    struct Case {
        int saetze;
        bool called;
        ExactPicture picture;
        const char* tip;
    };
    // A result wins over a call: 3 with called set is still Done, and Called appears just while
    // the value is 0.
    for (const Case& c : {Case{0, false, ExactPicture::Open, "Sätze eingeben."},
                          Case{0, true, ExactPicture::Called, ""},
                          Case{31, false, ExactPicture::Done, "Sätze ändern."},
                          Case{3, true, ExactPicture::Done, "Sätze ändern."}}) {
        EXPECT_EQ(groupstage::exactPicture(c.saetze, c.called), c.picture) << c.saetze;
        EXPECT_EQ(groupstage::exactPictureTip(c.picture), QString::fromUtf8(c.tip)) << c.saetze;
    }
    // Three pictures an operator can tell apart.
    const auto image = [](ExactPicture kind) {
        return groupstage::exactPictureIcon(kind).pixmap(14, 14).toImage();
    };
    EXPECT_FALSE(image(ExactPicture::Open).isNull());
    EXPECT_NE(image(ExactPicture::Open), image(ExactPicture::Called));
    EXPECT_NE(image(ExactPicture::Open), image(ExactPicture::Done));
    EXPECT_NE(image(ExactPicture::Called), image(ExactPicture::Done));
    EXPECT_EQ(image(ExactPicture::Open).pixelColor(7, 7), QColor(255, 0, 0));
    EXPECT_EQ(image(ExactPicture::Done).pixelColor(7, 7), QColor(0, 0, 255));
}

TEST_F(EntryPictures, TheEColumnFollowsResultsAndCallsOfItsGame) {
    // The cell must show its state by icon alone, so its text has to be empty. step names the
    // failing stage, as the same row is checked several times.
    const auto expect = [&](int row, ExactPicture picture, const char* tip, const char* step) {
        EXPECT_EQ(shown(row), picture) << step;
        EXPECT_EQ(exact(row)->toolTip(), QString::fromUtf8(tip)) << step;
        EXPECT_TRUE(exact(row)->text().isEmpty()) << step;
        EXPECT_FALSE(exact(row)->icon().isNull()) << step;
    };
    expect(0, ExactPicture::Done, "Sätze ändern.", "loaded with a result");
    expect(1, ExactPicture::Open, "Sätze eingeben.", "loaded without a result");
    typeScore(1, "30");
    expect(1, ExactPicture::Done, "Sätze ändern.", "after a typed score");
    typeScore(1, "00");
    // Makes sure the cleared score reached the file as 0 before the picture is judged by it.
    ASSERT_EQ(onDisk(QStringLiteral("J15")).intOr0(1, u"SÄTZE"), 0);
    expect(1, ExactPicture::Open, "Sätze eingeben.", "after clearing the score");
    call(2);
    expect(2, ExactPicture::Called, "", "called");
    call(2);
    expect(2, ExactPicture::Open, "Sätze eingeben.", "call taken back");
    // Called once more before the score is typed, so that the result has to replace the Called
    // picture and not the Open one.
    call(2);
    typeScore(2, "31");
    expect(2, ExactPicture::Done, "Sätze ändern.", "a called game that got its result");
}

TEST_F(EntryPictures, TheMarkColumnExplainsTheMarkAndTheListStaysUsable) {
    auto* list = child<QListWidget>("List1");
    ASSERT_EQ(list->count(), 1);
    auto* zone = list->findChild<groupstage::MarkTipZone*>(QStringLiteral("Shape_Ende"));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->toolTip(), QStringLiteral(" ^ = alle Ergebnisse eingetragen."));
    EXPECT_NE(child<QListWidget>("List4")->findChild<groupstage::MarkTipZone*>(), nullptr);
    EXPECT_EQ(list->toolTip(), QStringLiteral("Auswahl Gruppe mit DblClick."));

    const QRect row = list->visualItemRect(list->item(0));
    // The event goes to the viewport, which receives the help events of an item view. The old tip
    // is hidden first, because text() could otherwise return the one from the former position when
    // the new event sets none.
    const auto tipAt = [&](QPoint at) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    };
    const QPoint onCode(row.left() + 3, row.center().y());
    const QPoint onMark(zone->zone().left() + 4, row.center().y());
    EXPECT_FALSE(zone->zone().contains(onCode));
    EXPECT_EQ(tipAt(onMark), QStringLiteral(" ^ = alle Ergebnisse eingetragen."));
    EXPECT_EQ(tipAt(onCode), QStringLiteral("Auswahl Gruppe mit DblClick."));

    // A double click in the zone still reaches the list and loads the group.
    screen->x_init();
    // SetUp has already loaded J15, so the label must be blank again here, or the check after the
    // double click would prove nothing.
    ASSERT_EQ(onPage<QLabel>("Page1", "Label2")->text(), QStringLiteral("___"));
    // Through the window, as the operator's mouse goes, so every filter on the way takes part.
    QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {},
                       list->viewport()->mapTo(screen.get(), onMark));
    EXPECT_EQ(onPage<QLabel>("Page1", "Label2")->text(), QStringLiteral("J15"));
    EXPECT_EQ(grid()->rowCount(), 3);
}

namespace {

class BarCodeShape : public GroupStageScreen {
  protected:
    // Leaves the screen closed, since the tests open it themselves, with or without the BAR-CODE
    // argument.
    void SetUp() override {
        listGroup(QStringLiteral("J15"), 3);
        FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
        g.open(1, 2);
        g.save();
    }
    QLineEdit* box() { return child<QLineEdit>("Txt_BarCode"); }
    QWidget* shape() { return child<QWidget>("Shape_BarCode"); }
};

}  // namespace

TEST_F(BarCodeShape, LiesOverTheBoxWithItsTooltipAndIsShownWithIt) {
    open();
    ASSERT_NE(shape(), nullptr);
    EXPECT_FALSE(shape()->isVisible()) << "no scanner box without the scanner";
    // The first screen is destroyed before the second opens. box() and shape() look their widgets
    // up on each call, so no pointer to the old screen is used.
    screen.reset();
    open(QStringLiteral("BAR-CODE"));
    EXPECT_TRUE(shape()->isVisible());
    EXPECT_EQ(shape()->toolTip(),
              QStringLiteral("Wenn Bar-Code Laser angeschlossen, hier autom. Eingabe des "
                             "gelesenen Bar-Code vom Schiri-Zettel ! (Scanner-Einstellung: "
                             "German, Code 39 Full Ascii Enable"));
    // A child's geometry is relative to its parent, so being equal to the box's own rect means
    // that the overlay covers the box completely.
    EXPECT_EQ(shape()->geometry(), box()->rect());
    EXPECT_EQ(box()->childAt(box()->rect().center()), shape()) << "a click on the box lands here";
}

TEST_F(BarCodeShape, AClickEmptiesTheBoxAndFocusesItWithoutEvaluatingTheOldText) {
    open(QStringLiteral("BAR-CODE"));
    struct Case {
        const char* step;
        bool boxFocused;
    };
    for (const Case& c : {Case{"box has the focus", true}, Case{"focus elsewhere", false}}) {
        msgs->clear();
        auto* list = child<QListWidget>("List1");
        // Typing needs the focus, so the case without it sets the text directly. Both cases start
        // with "ab" waiting in the box, not yet evaluated.
        if (c.boxFocused) {
            box()->setFocus();
            QTest::keyClicks(box(), QStringLiteral("ab"));  // half a scan: "Falscher Code"
        } else {
            box()->setText(QStringLiteral("ab"));
            list->setFocus();
        }
        ASSERT_EQ(box()->hasFocus(), c.boxFocused) << c.step;
        QTest::mouseClick(shape(), Qt::LeftButton, {}, shape()->rect().center());
        EXPECT_TRUE(box()->text().isEmpty()) << c.step;
        EXPECT_TRUE(box()->hasFocus()) << c.step;
        list->setFocus();  // leaving the box evaluates what it holds: nothing
        // Had the click left "ab" in the box or evaluated it, "Falscher Code" would be recorded by
        // now.
        EXPECT_EQ(msgs->texts(), QStringList()) << c.step;
    }
    // The box still reads a scan after such a click.
    QTest::mouseClick(shape(), Qt::LeftButton, {}, shape()->rect().center());
    // The counter-check: the same "ab" followed by Return does give the message, so the empty
    // lists above mean something.
    QTest::keyClicks(box(), QStringLiteral("ab"));
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Falscher Code")});
}
