// The schedule panels inside the Top48 window: "Zeitplan" opens them over the draw in place of
// the command bar, the view switch asks before unsaved typing leaves its part, a save without
// a draw builds it through the window, and the scanner waits while a panel is open.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_panel.h"
#include "support/full_medium.h"
#include "top48_window_fixture.h"

using namespace top48_window;
using knockout::MaskedBox;
using knockout::engine::testing::Top48Bench;

namespace {

class Top48Schedule : public Top48WindowTest {
  protected:
    // A draw with the men's places 25-48 planned at R1-R3.
    void writeDraw() {
        Top48Bench b;
        b.seedAll();
        b.bracket.setText(80, "T_1", QStringLiteral("11"));
        b.bracket.setText(80, "Z_1", QStringLiteral("1015"));
        b.bracket.setPath(t.tmp.file(QStringLiteral("Top48.dbf")));
        b.bracket.save();
        b.players.setPath(t.tmp.file(QStringLiteral("Top48Spieler.dbf")));
        b.players.save();
    }
    void click(QWidget* in, const char* member) {
        QTest::mouseClick(namedChild<QWidget>(in, member), Qt::LeftButton);
        QApplication::processEvents();
    }
    QWidget* panel() { return namedChild<QWidget>(w.get(), "Cont_Zeitplan"); }
    MaskedBox* box(const char* member) { return namedChild<MaskedBox>(panel(), member); }
    void type(const char* member, const char* keys) {
        MaskedBox* b = box(member);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
        QTest::keyClicks(b, QString::fromLatin1(keys));
    }
    QRadioButton* option(const char* group, const char* button) {
        return namedChild<QRadioButton>(namedChild<QWidget>(w.get(), group), button);
    }
};

TEST_F(Top48Schedule, ZeitplanOpensThePanelInPlaceOfTheCommandBar) {
    writeDraw();
    open();
    QWidget* bar = namedChild<QWidget>(w.get(), "Cmd_Hpt_Group");
    click(w.get(), "Cmd_Zeitplan");
    EXPECT_EQ(messages->count(), 0) << "no notice that it is not there yet";
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FALSE(bar->isVisible());
    const QWidget* draw = namedChild<QWidget>(w.get(), "Zeichnung");
    EXPECT_EQ(panel()->pos(), draw->geometry().topLeft()) << "over the draw";
    EXPECT_TRUE(draw->geometry().contains(panel()->geometry())) << "and within it";
    click(panel(), "Cmd_Runde1");
    EXPECT_EQ(box("T1x1")->text(), QStringLiteral("T   "));
    EXPECT_FALSE(box("T1x1")->isHidden());
    click(panel(), "Cmd_Beenden");
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(bar->isVisible());
}

// Without a draw the save builds it as the window does: the result labels come back and both
// tables are marked for the display copy.
TEST_F(Top48Schedule, SaveWithoutADrawBuildsItThroughTheWindow) {
    open();
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_R")->isVisible());
    click(w.get(), "Cmd_Zeitplan");
    click(panel(), "Cmd_Runde1");
    type("Z1x1", "0930");
    click(panel(), "Cmd_Save");
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
    EXPECT_EQ(table(QStringLiteral("Top48")).text(0, "Z_1"), QStringLiteral("0930"));
    EXPECT_TRUE(namedChild<QWidget>(w.get(), "Cont_R")->isVisible());
    EXPECT_TRUE(w->bracketChanged());
    EXPECT_TRUE(w->playersChanged());
    EXPECT_TRUE(w->tables().isOpen(QStringLiteral("top48spieler")));
}

// A draw that cannot be written while the save builds it is refused with the store's reason,
// and the typing stays to be saved again.
TEST_F(Top48Schedule, ADrawThatCannotBeWrittenIsRefused) {
    open();
    click(w.get(), "Cmd_Zeitplan");
    click(panel(), "Cmd_Runde1");
    type("Z1x1", "0930");
    {
        FileSizeLimit limit(4096);
        click(panel(), "Cmd_Save");
    }
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("Nichts wurde gespeichert.")))
        << messages->last().text.toStdString();
    EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
    EXPECT_FALSE(t.folder().tableExists(QStringLiteral("Top48")));
    EXPECT_EQ(box("Z1x1")->text(), QStringLiteral("09:30"));
    messages->clear();
    click(panel(), "Cmd_Save");
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
    EXPECT_EQ(table(QStringLiteral("Top48")).text(0, "Z_1"), QStringLiteral("0930"));
}

// The half switch with the edited round: Yes saves into the part shown so far, and the round is
// shown for the new part with the panel still open.
TEST_F(Top48Schedule, TheViewSwitchAsksAndShowsTheRoundForTheNewPart) {
    writeDraw();
    open();
    click(w.get(), "Cmd_Zeitplan");
    click(panel(), "Cmd_Runde1");
    type("T1x1", "03");
    messages->script(platform::Answer::Yes);
    click(namedChild<QWidget>(w.get(), "Option_ob_un"), "Option2");
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    "
                                          "SPEICHERN ?"),
                           QStringLiteral("Erledigt !")}));
    EXPECT_EQ(table(QStringLiteral("Top48")).text(0, "T_1"), QStringLiteral("03"));
    EXPECT_EQ(w->ko_80_teil(), 80);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(box("T1x1")->text(), QStringLiteral("T 11"));
    EXPECT_EQ(box("Z1x1")->text(), QStringLiteral("10:15"));
}

// A save that is refused keeps the part on show, its options included.
TEST_F(Top48Schedule, ARefusedSaveKeepsThePartOnShow) {
    writeDraw();
    open();
    click(w.get(), "Cmd_Zeitplan");
    click(panel(), "Cmd_Runde2");
    type("Z2x3", "2599");
    messages->script(platform::Answer::Yes);
    click(namedChild<QWidget>(w.get(), "Option_M_W"), "Option2");
    ASSERT_EQ(messages->count(), 2);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("„25:99“")));
    EXPECT_EQ(w->ko_80_teil(), 0);
    EXPECT_TRUE(option("Option_M_W", "Option1")->isChecked());
    EXPECT_FALSE(option("Option_M_W", "Option2")->isChecked());
    EXPECT_EQ(box("Z2x3")->text(), QStringLiteral("25:99")) << "left to mend";
    EXPECT_TRUE(table(QStringLiteral("Top48")).isBlank(10 - 1, "Z_1"));
}

// With the scanner on, the polling does not pull the focus out of a panel's boxes; it takes it
// again once the panel is closed.
TEST_F(Top48Schedule, TheScannerWaitsWhileThePanelIsOpen) {
    writeDraw();
    open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    click(w.get(), "Cmd_BarCode");
    ASSERT_TRUE(w->BarCode48_aktiv());
    auto* scanner = namedChild<QLineEdit>(w.get(), "Txt_BarCode");
    click(w.get(), "Cmd_Zeitplan");
    click(panel(), "Cmd_Runde1");
    type("T1x4", "1");
    QTest::qWait(700);
    EXPECT_EQ(QApplication::focusWidget(), box("T1x4"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    EXPECT_EQ(box("T1x4")->text(), QStringLiteral("T 12"));
    EXPECT_TRUE(scanner->text().isEmpty());
    messages->script(platform::Answer::No);
    click(panel(), "Cmd_Beenden");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == scanner; }, 2000));
}

}  // namespace
