/*
 * Drives the group-stage page through its bar-code box the way a scanner does, by keystrokes ended
 * with Return. The fixture lists and saves three groups first and opens the page last, so that
 * each test scans against known games. An accepted scan opens the entry dialog, which the tests
 * inspect from a callback while it is up; a refused one leaves a timed message in msgs. The
 * remaining tests deal with the keyboard focus: Timer_BarCode brings it back to the box, and a
 * code that arrives earlier must still be read.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "ruv_hpt_fixture.h"
#include "support/scanner_input.h"

namespace {

// The order of the open() calls fixes the game numbers the scans expect: for J15, B is game 1 (1
// against 2), C is game 2 (1 against 3) and D is game 3 (2 against 4), which the lock on player 4
// makes unplayable. X1 gets a saved game as well, so the refusal of Xb-B cannot come from an empty
// group.
class ScannerEntry : public GroupStageScreen {
  protected:
    void SetUp() override {
        listGroup(QStringLiteral("J15"), 3);
        listGroup(QStringLiteral("B12"), 3);
        listGroup(QStringLiteral("X1"), 3, true);
        FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
        g.open(1, 2);
        g.open(1, 3);
        g.open(2, 4);
        g.lockPlayer(4);
        g.save();
        FixtureGroup b(tournament.tmp, QStringLiteral("B12"));
        b.open(1, 2);
        b.save();
        FixtureGroup x(tournament.tmp, QStringLiteral("X1"));
        x.open(1, 2);
        x.save();
        open(QStringLiteral("BAR-CODE"));
    }
    QLineEdit* box() { return child<QLineEdit>("Txt_BarCode"); }
    // Sets the focus itself, so tests that use it do not depend on the timer having fired; Return
    // ends the code.
    void scan(const QString& text) {
        box()->setFocus();
        QTest::keyClicks(box(), text);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    // The game number the exact entry dialog opened by a scan shows.
    QString scannedGame(const QString& text) {
        // Filled from the dialog callback. If that never runs, the text stays empty and the
        // caller's comparison with a game number fails.
        QString shown;
        withEntryDialog([&] { scan(text); },
                        [&](QDialog* d) {
                            shown = d->findChild<QLineEdit*>(QStringLiteral("Txt_Spiel"))->text();
                            EXPECT_FALSE(child<QTimer>("Timer_BarCode")->isActive())
                                << "no focus request while open";
                        });
        return shown;
    }
};

}  // namespace

TEST_F(ScannerEntry, BothScannerFormsWithAndWithoutEndMarkerOpenTheScannedGame) {
    struct Case {
        const char* text;
        const char* group;
        const char* game;
    };
    // The letters count from A as 0: Bbc-B is group B, 1, 2 and game 1, while x-C is game 2 of
    // J15.
    for (const Case& c :
         {Case{"x-B", "J15", "1"}, Case{"+X-B", "J15", "1"}, Case{"x-B/", "J15", "1"},
          Case{"+X-B/O", "J15", "1"}, Case{"Bbc-B", "B12", "1"}, Case{"B+B+C-B", "B12", "1"},
          Case{"x-C", "J15", "2"}}) {
        EXPECT_EQ(scannedGame(QString::fromLatin1(c.text)), QString::fromLatin1(c.game)) << c.text;
        // Six of the seven cases expect game 1, so only the group label shows that the right group
        // was loaded.
        EXPECT_EQ(onPage<QLabel>("Page1", "Label2")->text(), QString::fromLatin1(c.group))
            << c.text;
        EXPECT_TRUE(box()->text().isEmpty());
        EXPECT_EQ(child<QTimer>("Timer_BarCode")->interval(), 150) << c.text;
        EXPECT_TRUE(child<QTimer>("Timer_BarCode")->isActive()) << c.text;
    }
    // Checked once after the loop: no accepted scan may leave a message.
    EXPECT_EQ(msgs->texts(), QStringList());
}

TEST_F(ScannerEntry, AScannedSheetEnteredInTheDialogReachesTheDisplay) {
    withEntryDialog([&] { scan(QStringLiteral("x-C")); },
                    [&](QDialog* d) {
                        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("Ergebnis"));
                        QTest::keyClicks(entry, QStringLiteral("-5,-5,-5"));
                        QTest::keyClick(entry, Qt::Key_Return);
                    });
    // Three lost games make 0:3, stored as 0 * 10 + 3 = 3. Game 2 is row 1, since rows count from
    // 0.
    EXPECT_EQ(onDisk(QStringLiteral("J15")).intOr0(1, u"SÄTZE"), 3);
    EXPECT_EQ(onDisplay(QStringLiteral("J15")).intOr0(1, u"SÄTZE"), 3);
}

TEST_F(ScannerEntry, RefusedScansTellWhyForTheirTimeAndChangeNothing) {
    struct Case {
        const char* text;
        const char* message;
        int ms;
    };
    // Every refusal has its own text or display time. Q names a group that was never listed, x-D
    // the game of the locked player, and x-J a game number beyond the three that J15 has.
    const Case cases[] = {
        {"ab", "Falscher Code", 1000},
        {"+P-B", "Falscher Code", 1000},
        {"-BC", "Code Fehler !", 1500},
        {"x-1", "Alter Code", 1000},
        {"Q-B", "Gruppe fehlt oder wurde gesperrt !", 2500},
        {"Xb-B", "Gruppe fehlt oder wurde gesperrt !", 2500},
        {"x-D", "Spielpaarung gesperrt,\n\nvermutlich fehlender Teilnehmer.", 3000},
        {"x-J", "Spielpaarung nicht vorhanden !\n\nvermutlich alter Schiri-Zettel.", 3000},
        {"MABCDEFG", "         Falsch:\n\nTop48  Schiri-Zettel !", 3000},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of 1 belongs to this scan alone.
        msgs->clear();
        scan(QString::fromLatin1(c.text));
        ASSERT_EQ(msgs->count(), 1) << c.text;
        EXPECT_EQ(msgs->last().kind, platform::Message::Kind::Timed) << c.text;
        EXPECT_EQ(msgs->last().text, QString::fromUtf8(c.message)) << c.text;
        EXPECT_EQ(msgs->last().timeoutMs, c.ms) << c.text;
        EXPECT_TRUE(box()->text().isEmpty()) << c.text;
        EXPECT_EQ(child<QTimer>("Timer_BarCode")->interval(), 150) << c.text;
    }
    EXPECT_EQ(onDisk(QStringLiteral("J15")).intOr0(0, u"SÄTZE"), 0);
}

TEST_F(ScannerEntry, AScanOfTheShownGroupAfterItsTableWasClosedLoadsItAgain) {
    load(QStringLiteral("J15"));
    // The page still shows J15 but its table is gone, so the scan may not rely on the group being
    // the one shown already.
    session.closeAll();  // as the group-lock panel does
    EXPECT_EQ(scannedGame(QStringLiteral("x-C")), QStringLiteral("2"));
    EXPECT_EQ(msgs->count(), 0);
}

TEST_F(ScannerEntry, TheTimerGivesTheBoxTheFocusUnlessAnEntryWindowIsOpen) {
    auto* timer = child<QTimer>("Timer_BarCode");
    // Takes the focus off the box, so that hasFocus() at the end proves the timer moved it.
    child<QListWidget>("List1")->setFocus();
    platform::flags().Ergebnis_Eingabe_aktiv = true;  // left behind: no such window is open
    // Emits the signal directly instead of waiting. The first timeout only clears the stale flag
    // and starts the timer again; the second one sets the focus and leaves the timer stopped.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(platform::flags().Ergebnis_Eingabe_aktiv);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 150);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_FALSE(timer->isActive());
}

// A scanner types faster than the timer brings the focus back: a code that arrives while the
// grid (after the dialog of the sheet before) or a group list still has the focus is read all
// the same, while a score typed into the grid by hand stays a score.
TEST_F(ScannerEntry, ACodeTypedBeforeTheFocusIsBackIsRead) {
    struct Case {
        const char* what;
        std::function<void()> takeFocus;
    };
    const Case cases[] = {
        {"the dialog of the sheet before closed",
         [this] { EXPECT_EQ(scannedGame(QStringLiteral("x-B")), QStringLiteral("1")); }},
        {"a click into a group list",
         [this] {
             auto* list = child<QListWidget>("List1");
             // Item views take mouse events on their viewport, and visualItemRect() is in viewport
             // coordinates.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->item(0)).center());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.takeFocus();
        msgs->clear();
        // x-J is used because its answer is a message and not a dialog, which lets the callback
        // tell from msgs that the code was read.
        EXPECT_TRUE(scannedBeforeTheFocusIsBack(screen.get(), QStringLiteral("x-J"),
                                                [this] { return msgs->count() > 0; }));
        EXPECT_EQ(msgs->texts(),
                  QStringList{QStringLiteral("Spielpaarung nicht vorhanden !\n\nvermutlich alter "
                                             "Schiri-Zettel.")});
        EXPECT_TRUE(box()->text().isEmpty());
    }
    typeScore(0, "30");
    EXPECT_EQ(onDisk(QStringLiteral("J15")).intOr0(0, u"SÄTZE"), 30);
}
