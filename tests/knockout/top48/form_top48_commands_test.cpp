// The command bar of the Top48 window: clearing one sex or both, the scanner switch, and the
// copies of the changed tables in the display folder.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "followup/prelim_fixture.h"
#include "knockout/engine/bracket_builder.h"
#include "shell/display_feed.h"
#include "support/menu_pick.h"
#include "top48_window_fixture.h"

using namespace top48_window;
using knockout::engine::Winner;
using knockout::engine::testing::Top48Bench;

namespace {

// writeDraw() puts the draw on disk, so a test calls it before open(); the window then starts from
// these calls and results.
class Top48Commands : public Top48WindowTest {
  protected:
    // Both sexes seeded; men R1-R3 called to table 5 with a planned time, women R1-R3 called to
    // table 7 and R5-R7 decided.
    void writeDraw() {
        // Bench calls that name no part go to the men, and "D/ob" means the women's upper half.
        // The same slot names can so be used for both sexes with different tables.
        Top48Bench b;
        b.seedAll();
        b.seedAll("D/ob");
        // The planned time and the mark on the men's row are there to be lost: a clear of the
        // women that reached too far would wipe them.
        b.bracket.setText(b.row("R5"), "Z_1", QStringLiteral("0930"));
        b.bracket.setText(b.row("R5"), "R1", QStringLiteral("#"));
        b.callHand("R3", 5);
        b.callHand("R3", 7, "D/ob");
        b.callHand("R5", 8, "D/ob");
        b.win("R5", Winner::A, "5,6,7", "D/ob");
        save(b);
    }
};

// The clear of one sex works inside a shared bracket table and a shared occupancy table, so the
// test checks both sides: what had to be reset and what had to stay.
TEST_F(Top48Commands, ClearingOneSexResetsItsRowsAndFreesItsTablesOnly) {
    writeDraw();
    const store::Table before = table(QStringLiteral("Top48"));
    open();
    // The answer is queued first because the question is asked while the button press is still
    // running. The same holds for the menu pick, which is set up before the press that opens the
    // menu.
    messages->script(platform::Answer::Yes);
    {
        MenuPick pick(QStringLiteral("nur KO-Feld weiblich löschen"));
        press("Cmd_Clear");
        EXPECT_EQ(pick.offered, QStringList({QStringLiteral("KO-Felder männl. + weibl. löschen"),
                                             "---", QStringLiteral("nur KO-Feld männlich löschen"),
                                             QStringLiteral("nur KO-Feld weiblich löschen"), "---",
                                             QStringLiteral("ABBRUCH")}));
    }
    // The question is the first message and the notice of completion the last. The count is a
    // lower bound, so the test does not depend on messages in between.
    ASSERT_GE(messages->count(), 2);
    EXPECT_EQ(messages->recorded()[0].text,
              QStringLiteral("Top48 KO-Feld weibl. löschen und neu erstellen ?"));
    EXPECT_EQ(messages->recorded()[0].title,
              QStringLiteral("ACHTUNG:  TOP48 KO-Daten werden gelöscht !"));
    EXPECT_EQ(messages->last().text, QStringLiteral("ERLEDIGT !"));
    EXPECT_EQ(messages->last().timeoutMs, 1000);

    // The women's rows are as built: finals "ge", blocked slots -99, no names, plans or marks.
    const store::Table after = table(QStringLiteral("Top48"));
    // The freshly built table serves only as a reference for the women's rows; the test never
    // saves it.
    const store::Table fresh = knockout::engine::ko_feld_neu(QStringLiteral("x.dbf"));
    for (int r = 0; r < 320; ++r) {
        // The men hold rows 0 to 159 and the women 160 to 319. Row 159 must therefore equal the
        // old table and row 160 the fresh one, field by field in raw form, so that even a change
        // of padding is noticed.
        const store::Table& expected = r < 160 ? before : fresh;
        for (int f = 0; f < after.fieldCount(); ++f)
            ASSERT_EQ(after.raw(r, f), expected.raw(r, f)) << r + 1 << ' ' << f;
    }
    // Table 7 held the women's call; table 5 still holds the men's.
    const store::Table tisch = table(QStringLiteral("Top48Tisch"));
    // Tables count from 1 and rows from 0: table 7 is row 6, table 5 is row 4.
    EXPECT_TRUE(tisch.trimmed(6, "Spieler1").isEmpty());
    EXPECT_EQ(tisch.trimmed(4, "Spieler1"), QStringLiteral("Spieler 1"));
    // Clearing the women must not move the view: offset 0 is still the men's upper half, with its
    // names in place.
    EXPECT_EQ(w->ko_80_teil(), 0);
    EXPECT_EQ(label("R1")->text(), QStringLiteral("Spieler 1"));
}

TEST_F(Top48Commands, ClearingBothSexesRemovesTheDrawItsCopiesAndEveryCall) {
    writeDraw();
    for (const char* copy : {"Ext_Top48_KO.dbf", "Ext_Top48_Spi.dbf"})
        writeFile(display.file(QLatin1String(copy)), "x");
    open();
    // The scanner is switched on first, so that the clear has something to switch off. The checks
    // of the caption and the input box after the clear would prove nothing without this.
    press("Cmd_BarCode");
    EXPECT_EQ(namedChild<QPushButton>(w.get(), "Cmd_BarCode")->text(), QStringLiteral("Ein"));
    EXPECT_TRUE(namedChild<QLineEdit>(w.get(), "Txt_BarCode")->isVisible());
    messages->script(platform::Answer::Yes);
    {
        MenuPick pick(QStringLiteral("KO-Felder männl. + weibl. löschen"));
        press("Cmd_Clear");
    }
    EXPECT_EQ(messages->recorded()[0].text,
              QStringLiteral("Top48 KO-Felder m/w löschen und neu erstellen ?"));
    // The bracket and the player list disappear as files, whereas the occupancy table stays with
    // its 24 rows and loses only the calls.
    for (const char* gone : {"Top48", "Top48Spieler"})
        EXPECT_FALSE(work().tableExists(QLatin1String(gone))) << gone;
    for (const char* copy : {"Ext_Top48_KO.dbf", "Ext_Top48_Spi.dbf"})
        EXPECT_FALSE(display.folder().exists(QLatin1String(copy))) << copy;
    const store::Table tisch = table(QStringLiteral("Top48Tisch"));
    for (int r = 0; r < 24; ++r) EXPECT_TRUE(tisch.trimmed(r, "Spieler1").isEmpty()) << r + 1;
    EXPECT_FALSE(w->BarCode48_aktiv());
    EXPECT_TRUE(namedChild<QPushButton>(w.get(), "Cmd_BarCode")->text().isEmpty());
    EXPECT_FALSE(namedChild<QLineEdit>(w.get(), "Txt_BarCode")->isVisible());
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_R")->isVisible());
    EXPECT_TRUE(label("R1")->text().isEmpty());
}

// A No, an ABBRUCH, or a missing draw leave every table as it was.
TEST_F(Top48Commands, AClearThatIsNotConfirmedChangesNothing) {
    writeDraw();
    // The file's bytes are kept, so even a rewrite with other content in any field or in the
    // header would show.
    const QByteArray before = readFile(t.tmp.file(QStringLiteral("Top48.dbf")));
    open();
    messages->script(platform::Answer::No);
    {
        MenuPick pick(QStringLiteral("nur KO-Feld männlich löschen"));
        press("Cmd_Clear");
    }
    {
        MenuPick pick(QStringLiteral("ABBRUCH"));
        press("Cmd_Clear");
    }
    EXPECT_EQ(readFile(t.tmp.file(QStringLiteral("Top48.dbf"))), before);
    // Only the first attempt reaches the question and is answered No. ABBRUCH ends the second at
    // the menu, so the count stays at one.
    EXPECT_EQ(messages->count(), 1);
    EXPECT_FALSE(w->Bar_Code8_Pause());
}

TEST_F(Top48Commands, WithoutADrawTheScannerSwitchRefusesAndTheClearOffersNothing) {
    open();
    press("Cmd_BarCode");
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, QStringLiteral("noch keine Top48  Datei vorhanden !"));
    EXPECT_EQ(messages->last().timeoutMs, 2500);
    EXPECT_FALSE(w->BarCode48_aktiv());
    EXPECT_FALSE(namedChild<QLineEdit>(w.get(), "Txt_BarCode")->isVisible());
    press("Cmd_Clear");
    // The count is still the one from the scanner switch: without a draw the clear adds no
    // message. No menu pick is prepared here, so an opened menu would be found as the active
    // popup.
    EXPECT_EQ(messages->count(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Changes are held back by two flags, one for the bracket and one for the player list, until the
// copy window is bound and the next action writes them out.
TEST_F(Top48Commands, ChangedTablesReachTheDisplayFolderOnceItsCopyWindowIsThere) {
    makePrelim(work(), display.path(), QStringLiteral("JA"), 6, QStringLiteral("A"));
    open();
    // Choosing the group places its players in the bracket and in the player list, so both flags
    // are raised by one action.
    choose(1, QStringLiteral("JA"));
    // Without the copy window the changes wait.
    EXPECT_TRUE(w->bracketChanged());
    EXPECT_TRUE(w->playersChanged());
    platform::screens().bind(QStringLiteral("Ext_xy_Speichern"),
                             new shell::ExtSpeichern(work(), display.path()));
    // The click on the other half changes no entry of the draw. It serves as the next action, at
    // which the waiting copies are written.
    QTest::mouseClick(
        namedChild<QRadioButton>(namedChild<QWidget>(w.get(), "Option_ob_un"), "Option2"),
        Qt::LeftButton);
    EXPECT_FALSE(w->bracketChanged());
    EXPECT_FALSE(w->playersChanged());
    const store::Table copy = store::Table::load(display.file(QStringLiteral("Ext_Top48_KO.dbf")));
    EXPECT_EQ(copy.trimmed(0, "Spi"), QStringLiteral("A1"));
    // The prelim group was made with 6 players, and all of them must be in the copied list.
    EXPECT_EQ(store::Table::load(display.file(QStringLiteral("Ext_Top48_Spi.dbf"))).recordCount(),
              6);
    // The binding is not part of the fixture, so it is taken back by hand; otherwise a later test
    // could find a copy window for folders that no longer exist.
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
}

}  // namespace

namespace {

// The info panel comes with "Info" and goes with its own button or with any command but
// "BEENDEN", "Info" and the scanner switch.
TEST_F(Top48Commands, TheInfoPanelGoesWithTheNextCommand) {
    // No draw is written here, so the scanner switch only gives its notice and Cmd_Clear opens no
    // menu that would have to be answered.
    open();
    auto* info = namedChild<QWidget>(w.get(), "Cont_Info1");
    EXPECT_FALSE(info->isVisible());
    // Each pass shows the panel again, presses the scanner switch to prove that it leaves the
    // panel alone, and only then presses the button that must hide it. The button's name is added
    // to a failure, as all passes share the same checks.
    for (const char* hides : {"Cmd_Info_Aus", "Cmd_Gruppen", "Cmd_Plaetze", "Cmd_Clear"}) {
        press("Cmd_Info");
        EXPECT_TRUE(info->isVisible());
        press("Cmd_BarCode");
        EXPECT_TRUE(info->isVisible()) << hides;
        press(hides);
        EXPECT_FALSE(info->isVisible()) << hides;
    }
}

}  // namespace
