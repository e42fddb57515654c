// The schedule panels inside the Top24 variant A window: "Zeitplan" opens them over the draw in
// place of the command bar, the sex switch asks before unsaved typing leaves its sex, and a
// store or a plan without a draw builds it through the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "followup/group_wahl.h"
#include "groups/tournament_folder.h"
#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/engine_fixture.h"
#include "knockout/top24a/form_top24a.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "support/named_child.h"

using knockout::MaskedBox;
using knockout::top24a::Form_Top24a;
using platform::Answer;

namespace {

// Holds a window over a fresh tournament folder. The folder and the prompts are declared ahead of
// the window because it is built from them and must be destroyed before them.
class Top24aWindowSchedule : public ::testing::Test {
  protected:
    Top24aWindowSchedule() {
        platform::flags() = platform::ProgramFlags{};
        // This global is filled from the folder before the window is built, so the window never
        // starts with the choice of an earlier test.
        followup::aWahl() = followup::buildAWahl(t.folder());
        w = std::make_unique<Form_Top24a>(t.folder(), &prompts);
        w->show();
        QApplication::processEvents();
    }
    ~Top24aWindowSchedule() override {
        // The window goes first, so that the flags are reset after anything its closing may still
        // write to them.
        w.reset();
        platform::flags() = platform::ProgramFlags{};
    }
    void click(QWidget* in, const char* member) {
        QTest::mouseClick(namedChild<QWidget>(in, member), Qt::LeftButton);
        QApplication::processEvents();
    }
    QWidget* panel() { return namedChild<QWidget>(w.get(), "Cont_Zeitplan"); }
    // The click near the left edge puts the caret at the start of the mask. The keys are bare
    // digits and the mask adds its own signs: "2599" is shown as "25:99".
    void type(const char* member, const char* keys) {
        auto* b = namedChild<MaskedBox>(panel(), member);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
        QTest::keyClicks(b, QString::fromLatin1(keys));
    }
    QString boxText(const char* member) { return namedChild<MaskedBox>(panel(), member)->text(); }
    QWidget* sexes() { return namedChild<QWidget>(w.get(), "Option_M_W"); }
    // Loaded from disk at each call, so the tests see what was stored and not what the window
    // holds in memory.
    store::Table table() { return t.load(QStringLiteral("Top24a_KO.dbf")); }

    TournamentFolder t;
    platform::ScopedMessages messages;
    knockout::engine::testing::ScriptedPrompts prompts;
    std::unique_ptr<Form_Top24a> w;
};

TEST_F(Top24aWindowSchedule, ZeitplanOpensThePanelInPlaceOfTheCommandBar) {
    QWidget* bar = namedChild<QWidget>(w.get(), "Cmd_Hpt_Group");
    click(w.get(), "Cmd_Zeitplan");
    EXPECT_EQ(messages->count(), 0) << "no notice that it is not there yet";
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(platform::flags().scannerHeld());
    click(panel(), "Cmd_Runde1");
    // isHidden() asks for the box's own state, whereas isVisible() would also depend on the
    // widgets around it.
    EXPECT_FALSE(namedChild<QWidget>(panel(), "T1x1")->isHidden());
    click(panel(), "Cmd_Beenden");
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(platform::flags().scannerHeld());
}

// Without a draw the store builds it as the window does; the sex switch then stores the men's
// typing on Yes and shows the same round for the women.
TEST_F(Top24aWindowSchedule, StoreBuildsTheDrawAndTheSexSwitchAsks) {
    click(w.get(), "Cmd_Zeitplan");
    click(panel(), "Cmd_Runde1");
    type("Z1x1", "0930");
    click(panel(), "Cmd_Save");
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
    // Both sexes are built at once: 64 rows for the men, then 64 for the women.
    EXPECT_EQ(table().recordCount(), 128);
    // The colon belongs to the mask alone; the file keeps the four digits.
    EXPECT_EQ(table().text(0, "Z_1"), QStringLiteral("0930"));
    EXPECT_TRUE(w->bracketChanged());
    EXPECT_TRUE(t.folder().tableExists(QStringLiteral("Top24aSpieler")));

    // Typed after the store and not saved, which is what makes the sex switch ask.
    type("T1x2", "07");
    messages->clear();
    // The question comes up during the click, so its answer has to be ready beforehand.
    messages->script(Answer::Yes);
    click(sexes(), "Option2");
    EXPECT_EQ(w->sex(), knockout::Sex::Women);
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 1    "
                                          "SPEICHERN ?"),
                           QStringLiteral("Erledigt !")}));
    // The second box of round 1 belongs to row 3 of the men's block, index 2 in the file.
    EXPECT_EQ(table().text(3 - 1, "T_1"), QStringLiteral("07")) << "stored for the men";
    EXPECT_TRUE(panel()->isVisible());
    // The mask without digits: the "07" typed for the men has not been carried over.
    EXPECT_EQ(boxText("T1x2"), QStringLiteral("T   ")) << "the women's round 1";
    EXPECT_FALSE(namedChild<QWidget>(panel(), "T1x2")->isHidden());
}

// A store that is refused keeps the men on show.
TEST_F(Top24aWindowSchedule, ARefusedStoreKeepsTheSex) {
    click(w.get(), "Cmd_Zeitplan");
    click(panel(), "Cmd_Runde2");
    type("Z2x1", "2599");
    // Yes asks for the store, but 25:99 is no time of day, so the store fails and the switch must
    // not go through.
    messages->script(Answer::Yes);
    click(sexes(), "Option2");
    EXPECT_EQ(w->sex(), knockout::Sex::Men);
    // The click had moved the radio button, so it has to be back on the men as well.
    EXPECT_TRUE(namedChild<QRadioButton>(sexes(), "Option1")->isChecked());
    EXPECT_EQ(boxText("Z2x1"), QStringLiteral("25:99"));
}

// The automatic plan through the window builds the draw and plans both sexes.
TEST_F(Top24aWindowSchedule, TheAutomaticPlanThroughTheWindow) {
    click(w.get(), "Cmd_Zeitplan");
    click(panel(), "Cmd_Automatik");
    QWidget* a = namedChild<QWidget>(w.get(), "Cont_ZpAutom");
    for (const auto& [member, keys] : {std::pair{"TStart", "0900"}, {"Spieldauer", "20"}}) {
        auto* b = namedChild<MaskedBox>(a, member);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
        QTest::keyClicks(b, QString::fromLatin1(keys));
    }
    click(a, "Cmd_Zeitplan");
    EXPECT_EQ(messages->last().text, QStringLiteral("Zeitplan eingetragen !"));
    const store::Table b = table();
    EXPECT_EQ(b.text(1 - 1, "Z_1"), QStringLiteral("0900"));
    // Row 65 is the women's first row. It starts one match length of 20 minutes after the men's
    // 0900.
    EXPECT_EQ(b.text(65 - 1, "Z_1"), QStringLiteral("0920"));
    EXPECT_EQ(b.text(61 - 1, "T_1"), QStringLiteral(" 8"));
    // Row 125 is 64 + 61, the women's counterpart of the men's row 61. 1120 is seven steps of 20
    // minutes after 0900.
    EXPECT_EQ(b.text(125 - 1, "Z_1"), QStringLiteral("1120"));
}

}  // namespace
