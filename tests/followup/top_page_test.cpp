// The TOP pages driven through their controls.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "top_page_fixture.h"

using followup::TopSystem;

namespace {

// "Cont1_m.Combo" with 1, 4 gives Cont1_m.Combo1 .. Cont1_m.Combo4.
QStringList numbered(const QString& stem, int first, int last) {
    // Both ends are included; a last below first gives an empty list.
    QStringList out;
    for (int n = first; n <= last; ++n) out << stem + QString::number(n);
    return out;
}

// The controls that the three pages with four preliminary groups have in common, as paths below
// the page's container. Only four intermediate boxes are listed; TOP 24 gesamt adds its fifth and
// sixth itself.
QStringList fourGroupControls() {
    return QStringList{"Option_M_W.Option1",
                       "Option_M_W.Option2",
                       "Txt_Disziplin",
                       "Cont_Info_D.Line_Info_D",
                       "Cont1_m.Shape_Cbo_verdeckt",
                       "Cont1_m.Cmd_A",
                       "Cont1_m.Cmd_B",
                       "Cont1_m.Cmd_C",
                       "Cont1_m.Cmd_D",
                       "Cont2_m.Cmd_E",
                       "Cont2_m.Cmd_F",
                       "Cont2_m.Cmd_G",
                       "Cont2_m.Cmd_H",
                       "Optiongroup_E.Option1",
                       "Optiongroup_E.Option2",
                       "Cmd_Endrunde_m",
                       "Cmd_Platz_m",
                       "Cmd_Save_T16s",
                       "Cmd_Schiri_1",
                       "Cmdgroup1.Cmd_Serienbrief"} +
           numbered("Option_AK.Option", 1, 7) + numbered("Cont1_m.Combo", 1, 4) +
           numbered("Cont_erl_m1.Check", 1, 4) + numbered("Cont2_m.Text", 1, 4) +
           numbered("Cont_erl_m2.Check", 1, 4);
}

}  // namespace

// find looks for each part of a path anywhere below the previous one. The test therefore pins the
// names and the order of nesting, but not that a control is a direct child.
TEST_F(PageTest, EveryControlHasItsNameOnEachPage) {
    const struct {
        TopSystem system;
        QString container;
        QStringList controls;
    } pages[] = {
        {TopSystem::Top24, "Cont_T24",
         fourGroupControls() + numbered("Cont3_m.Text", 1, 8) +
             QStringList{"Cont3_m.Cmd_Pl_1_8", "Cont3_m.Cmd_Pl_9_16"}},
        {TopSystem::Top24Gesamt, "Cont_T24",
         fourGroupControls() + numbered("Cont3_m.Text", 1, 12) +
             QStringList{"Cont2_m.Text5", "Cont2_m.Text6", "Cont2_m.Cmd_K", "Cont2_m.Cmd_L",
                         "Cont2_m.Label12", "Cont2_m.Label13", "Cont2_m.Label9", "Cont2_m.Label11",
                         "Cont_erl_m2.Check5", "Cont_erl_m2.Check6", "Cont3_m.Label9",
                         "Cont3_m.Label11", "Cont3_m.Label12", "Cont3_m.Label13",
                         "Cont3_m.Cmd_Pl_1_8", "Cont3_m.Cmd_Pl_9_16", "Cont3_m.Cmd_Pl_17_24"}},
        {TopSystem::Top16Spezial, "Cont_T16s",
         fourGroupControls() + numbered("Cont3_m.Text", 1, 8) +
             numbered("Cont_erl_m3.Check", 1, 8) + numbered("Cont4_m.Text", 1, 8) +
             QStringList{"Cont3_m.Cmd_IJKL", "Cont3_m.Cmd_MNOP", "Cont4_m.Cmd_Pl_1_8",
                         "Cont4_m.Cmd_Pl_9_16", "Cmd_Zwischenr", "Cmd_Schiri_2"}},
    };
    for (const auto& p : pages) {
        // open replaces the page, so no widget pointer may be carried from one round to the next.
        open(p.system);
        for (const QString& control : p.controls) {
            EXPECT_NE(find(p.container + u'.' + control), nullptr)
                << p.container.toStdString() << " > " << control.toStdString();
        }
    }
    // TOP 24 gesamt has no certificate transfer, so its button is never shown.
    open(TopSystem::Top24Gesamt);
    // Asked before and after the class is chosen, since on the other pages that choice is what
    // enables the button.
    EXPECT_FALSE(shown("Cmdgroup1.Cmd_Serienbrief"));
    chooseClass(5);
    EXPECT_FALSE(shown("Cmdgroup1.Cmd_Serienbrief"));
    open(TopSystem::Top16Spezial);
    EXPECT_TRUE(shown("Cmdgroup1.Cmd_Serienbrief"));
}

// Walks the seven options for both sexes on three pages. A box name is a prefix of the class plus
// a fixed ending: Jungen U15 gives J15 + E = J15E and 5J + 01 = 5J01.
TEST_F(PageTest, AgeClassChoiceProposesEveryName) {
    const struct {
        int option;
        bool female;
        // The placement prefix keeps only the last digit of the age, so U18 turns J18 into 8J.
        // Herren and Damen have no age and use one prefix for both kinds, as in H_E and H_01.
        QString caption, intermediate, placement;
    } classes[] = {
        {1, false, "Jungen U11", "J11", "1J"}, {2, false, "Jungen U12", "J12", "2J"},
        {3, false, "Jungen U13", "J13", "3J"}, {4, false, "Jungen U14", "J14", "4J"},
        {5, false, "Jungen U15", "J15", "5J"}, {6, false, "Jungen U18", "J18", "8J"},
        {7, false, "Herren", "H_", "H_"},      {1, true, "Mädchen U11", "M11", "1M"},
        {2, true, "Mädchen U12", "M12", "2M"}, {3, true, "Mädchen U13", "M13", "3M"},
        {4, true, "Mädchen U14", "M14", "4M"}, {5, true, "Mädchen U15", "M15", "5M"},
        {6, true, "Mädchen U18", "M18", "8M"}, {7, true, "Damen", "D_", "D_"},
    };
    // Odd numbers only, because a placement group of two settles two places: 01, 03, 05 and 07
    // cover places 1-8.
    const QStringList places16 = {"01", "03", "05", "07", "09", "11", "13", "15"};
    const struct {
        TopSystem system;
        // Boxes and endings are matched by index, so the two lists of a pair must be equally long
        // and in the same order.
        QStringList intermediateBoxes, letters, placementBoxes, places;
    } pages[] = {
        {TopSystem::Top24,
         numbered("Cont2_m.Text", 1, 4),
         {"E", "F", "G", "H"},
         numbered("Cont3_m.Text", 1, 8),
         places16},
        {TopSystem::Top24Gesamt,
         numbered("Cont2_m.Text", 1, 6),
         {"E", "F", "G", "H", "K", "L"},
         numbered("Cont3_m.Text", 1, 12),
         places16 + QStringList{"17", "19", "21", "23"}},
        {TopSystem::Top16Spezial,
         numbered("Cont2_m.Text", 1, 4) + numbered("Cont3_m.Text", 1, 8),
         {"E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"},
         numbered("Cont4_m.Text", 1, 8),
         places16},
    };
    for (const auto& p : pages) {
        // The page stays open through all classes, so each choice must also overwrite the names
        // left by the class before it.
        open(p.system);
        for (const auto& c : classes) {
            const std::string what =
                p.intermediateBoxes.first().toStdString() + " " + c.caption.toStdString();
            // The sex comes first: it sets the captions of the class options and empties the names
            // that the class then proposes.
            chooseSex(c.female);
            EXPECT_EQ(button(QStringLiteral("Option_AK.Option%1").arg(c.option))->text(),
                      c.caption);
            chooseClass(c.option);
            EXPECT_EQ(box("Txt_Disziplin")->text(), c.caption) << what;
            // The container of the options carries the caption of the chosen class as well, in its
            // dynamic property Tag.
            EXPECT_EQ(at("Option_AK")->property("Tag").toString(), c.caption) << what;
            for (int i = 0; i < p.intermediateBoxes.size(); ++i) {
                EXPECT_EQ(box(p.intermediateBoxes[i])->text(), c.intermediate + p.letters[i])
                    << what;
            }
            for (int i = 0; i < p.placementBoxes.size(); ++i) {
                EXPECT_EQ(box(p.placementBoxes[i])->text(), c.placement + p.places[i]) << what;
            }
        }
    }
}

TEST_F(PageTest, SavedChoiceIsKeptPerSystemSexAndClass) {
    prelims(f, {6, 6, 6, 6});
    open(TopSystem::Top24);
    // Without a class nothing is saved.
    click("Cmd_Save_T16s");
    ASSERT_EQ(f.messages.count(), 1);
    EXPECT_EQ(f.messages.last().text, QStringLiteral("Abbruch:  Keine Disziplin ausgewählt !"));
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Stop);
    // The refused save leaves the table without a record.
    EXPECT_EQ(f.table(QStringLiteral("Spezial_tt")).recordCount(), 0);

    chooseClass(5);
    for (int n = 1; n <= 4; ++n) chooseGroup(n, kPrelims[n - 1]);
    f.messages.clear();
    click("Cmd_Save_T16s");
    EXPECT_EQ(f.messages.texts(), QStringList{"Jungen U15 - Vorrunden Gruppennamen gespeichert !"});
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Exclamation);

    // TOP 24 gesamt of the same class starts empty and keeps a choice of its own.
    open(TopSystem::Top24Gesamt);
    chooseClass(5);
    // Same sex and class as the choice just saved, so only the system keeps the two apart.
    EXPECT_EQ(QStringList({combo(1), combo(2), combo(3), combo(4)}), QStringList({"", "", "", ""}));
    // D and C in the first two combos, unlike the order saved for Top24, so a mix-up of the two
    // choices would show.
    chooseGroup(1, QStringLiteral("J15D"));
    chooseGroup(2, QStringLiteral("J15C"));
    click("Cmd_Save_T16s");

    // The second row restores a half-filled choice, and the third has nothing saved for the girls.
    // markD is expected for both the tick and the enabled state of D's mark.
    const struct {
        TopSystem system;
        bool female;
        QStringList combos;
        bool markD;
    } reopened[] = {
        {TopSystem::Top24, false, kPrelims, true},
        {TopSystem::Top24Gesamt, false, {"J15D", "J15C", "", ""}, false},
        {TopSystem::Top24, true, {"", "", "", ""}, false},
    };
    for (const auto& r : reopened) {
        open(r.system);
        chooseSex(r.female);
        chooseClass(5);
        EXPECT_EQ(QStringList({combo(1), combo(2), combo(3), combo(4)}), r.combos);
        // A restored group is checked at once; an empty choice leaves its mark off.
        EXPECT_EQ(mark("Cont_erl_m1.Check4")->isChecked(), r.markD);
        EXPECT_EQ(mark("Cont_erl_m1.Check4")->isEnabled(), r.markD);
    }
    const store::Table saved = f.table(QStringLiteral("Spezial_tt"));
    QStringList rows;
    for (int r = 0; r < saved.recordCount(); ++r)
        rows << saved.trimmed(r, "turnierart") + u'/' + saved.trimmed(r, "vorrunde");
    // Each save writes four rows in combo order, and an empty combo gets a row without a group.
    // Opening the pages again and choosing classes adds no rows.
    EXPECT_EQ(rows, (QStringList{"TOP24/J15A", "TOP24/J15B", "TOP24/J15C", "TOP24/J15D",
                                 "TOP24ges/J15D", "TOP24ges/J15C", "TOP24ges/", "TOP24ges/"}));
}

// Every build button follows its rule after whatever handler ran last: after a mark by hand, an
// emptied or blank name, and the choice of sex, which empties every name.
TEST_F(PageTest, BuildButtonsFollowTheirRuleAfterEveryChange) {
    prelims(f, {6, 6, 6, 6});
    store::Table games = f.table(QStringLiteral("J15B"));
    // A score of 0 sets the first game of B back to not played, so B is not ticked when it is
    // restored.
    groupstage::writeMatchScore(games, 0, groupstage::MatchScore::fromSaetze(0));
    games.save();
    open(TopSystem::Top24);
    chooseClass(5);
    for (int n = 1; n <= 4; ++n) chooseGroup(n, kPrelims[n - 1]);
    click("Cmd_Save_T16s");
    // Brings each case to the same start: the sex empties the names, the class proposes them and
    // restores A-D, and the click ticks B. Since the click toggles the mark, a second one in a
    // case takes the tick away again.
    const auto ready = [this] {
        chooseSex(false);
        chooseClass(5);
        click("Cont_erl_m1.Check2");  // B lacks a result: ticked by hand
    };
    // endrunde is the expected state of Cmd_Endrunde_m after the change. Choosing the sex disables
    // it even when the sex stays the same, as the names go. Choosing the class as well brings the
    // names back but leaves B without its tick, so the button stays off.
    const struct {
        const char* what;
        std::function<void()> change;
        bool endrunde;
    } cases[] = {
        {"A-D ticked, E-H named", [] {}, true},
        {"B as its results stand", [this] { click("Cont_erl_m1.Check2"); }, false},
        {"H emptied", [this] { type("Cont2_m.Text4", ""); }, false},
        {"H of blanks", [this] { type("Cont2_m.Text4", "  "); }, false},
        {"H named again", [this] { type("Cont2_m.Text4", "J15X"); }, true},
        {"the other sex", [this] { chooseSex(true); }, false},
        {"the same sex again", [this] { chooseSex(false); }, false},
        {"the class again", [this] { chooseSex(false), chooseClass(5); }, false},
    };
    for (const auto& c : cases) {
        ready();
        // Without this a button that was off from the start would pass the cases that expect it to
        // be off.
        ASSERT_TRUE(enabled("Cmd_Endrunde_m"));
        c.change();
        EXPECT_EQ(enabled("Cmd_Endrunde_m"), c.endrunde) << c.what;
        // The placement build also needs E-H ticked, which none of the cases does.
        EXPECT_FALSE(enabled("Cmd_Platz_m")) << c.what;
    }
    // An emptied name takes its mark and its button with it.
    ready();
    // H has not been built, so its mark is set directly here to have a tick that the emptied name
    // can remove.
    mark("Cont_erl_m2.Check4")->setChecked(true);
    type("Cont2_m.Text4", "");
    EXPECT_FALSE(mark("Cont_erl_m2.Check4")->isChecked());
    EXPECT_FALSE(mark("Cont_erl_m2.Check4")->isEnabled());
    EXPECT_FALSE(shown("Cont2_m.Cmd_H"));
    // The neighbour keeps its button: only the emptied box is affected.
    EXPECT_TRUE(shown("Cont2_m.Cmd_G"));
}

// No group exists in the folder here; the proposed names and eight ticks are enough. The final
// build looks at the semifinals before it and not at E-H, and a blank name in one of its own boxes
// turns it off again.
TEST_F(PageTest, SemifinalMarksTickedByHandEnableTheFinalBuild) {
    open(TopSystem::Top16Spezial);
    chooseClass(5);
    EXPECT_FALSE(enabled("Cmd_Platz_m"));
    for (int n = 1; n <= 8; ++n) click(QStringLiteral("Cont_erl_m3.Check%1").arg(n));
    EXPECT_TRUE(enabled("Cmd_Platz_m"));
    EXPECT_FALSE(enabled("Cmd_Endrunde_m")) << "E-H are not ticked";
    type("Cont4_m.Text8", " ");
    EXPECT_FALSE(enabled("Cmd_Platz_m"));
}

// A preliminary group whose game table is gone cannot be chosen: the combo empties instead of
// reading a table that is not there.
TEST_F(PageTest, ChoiceOfAGroupWithoutGameTableIsUndone) {
    prelims(f, {6, 6, 6, 6});
    open(TopSystem::Top24);
    chooseClass(5);
    for (int n = 1; n <= 4; ++n) chooseGroup(n, kPrelims[n - 1]);
    click("Cmd_Save_T16s");
    // Removed after the save, so the saved choice still names J15C.
    f.work().removeTable(QStringLiteral("J15C"));
    f.messages.clear();
    // Two ways to the same missing table: first the class restores the saved name, then the
    // operator picks it from the combo, where it is still offered.
    for (bool saved : {true, false}) {
        open(TopSystem::Top24);
        chooseClass(5);
        if (!saved) chooseGroup(3, QStringLiteral("J15C"));
        EXPECT_EQ(combo(3), QString()) << saved;
        EXPECT_FALSE(mark("Cont_erl_m1.Check3")->isChecked()) << saved;
        EXPECT_FALSE(mark("Cont_erl_m1.Check3")->isEnabled()) << saved;
        // Only C is undone; the choice after it is still restored.
        EXPECT_EQ(combo(4), QStringLiteral("J15D")) << saved;
        EXPECT_FALSE(enabled("Cmd_Endrunde_m")) << saved;
    }
    EXPECT_EQ(f.messages.count(), 0);

    // Without any group the list offers the single value false, which chooses nothing.
    TopFolder empty;
    // The list is shared by all pages and read from the folder, so it has to be replaced before
    // the page is built.
    followup::aWahl() = followup::buildAWahl(empty.work());
    followup::TopPage bare(followup::systemDef(TopSystem::Top24), empty.ctx);
    auto* first = bare.findChild<QWidget*>(QStringLiteral("Cont1_m"))
                      ->findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_EQ(first->count(), 1);
    EXPECT_EQ(first->itemText(0), QStringLiteral(".F."));
    bare.findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
    first->setCurrentIndex(0);
    // The choice is taken back to no current item, and the state holds an empty name instead of
    // the text .F.
    EXPECT_EQ(first->currentIndex(), -1);
    EXPECT_EQ(bare.state().boxes[0], QString());
}

// While typing, a name that may not name a group is no group yet; the build names the box.
TEST_F(PageTest, GroupCodeGateIsSilentWhileTypingAndLoudAtTheBuild) {
    prelims(f, {6, 6, 6, 6});
    open(TopSystem::Top24);
    chooseClass(5);
    for (int n = 1; n <= 4; ++n) chooseGroup(n, kPrelims[n - 1]);
    f.messages.clear();
    // One name with a slash, and the name that the collective umpire-sheet group uses.
    for (const QString& typed : {QStringLiteral("A/B"), QStringLiteral("___1")}) {
        type("Cont2_m.Text2", typed);
        EXPECT_EQ(box("Cont2_m.Text2")->text(), typed.toUpper());
        EXPECT_EQ(f.messages.count(), 0) << typed.toStdString();
        EXPECT_TRUE(shown("Cont2_m.Cmd_F"));
        // The button asks only for names that are not blank; whether a name may be used is decided
        // by the build.
        EXPECT_TRUE(enabled("Cmd_Endrunde_m"));
    }
    type("Cont2_m.Text2", "j15f");
    EXPECT_EQ(box("Cont2_m.Text2")->text(), QStringLiteral("J15F")) << "capitals";
    type("Cont2_m.Text2", "A/B");
    click("Cmd_Endrunde_m");
    ASSERT_EQ(f.messages.count(), 1);
    EXPECT_TRUE(f.messages.last().text.startsWith(QStringLiteral("Gruppe F:\n\n")))
        << f.messages.last().text.toStdString();
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Stop);
    // The names are checked before the first group is made: E comes before F and has a usable
    // name, yet it is not built either.
    EXPECT_FALSE(f.exists(QStringLiteral("J15E"))) << "nothing is built";
    EXPECT_TRUE(enabled("Cmd_Endrunde_m"));
}

// The operator clicks the build button again while the build still shows its messages: the
// click finds the button disabled and starts nothing.
TEST_F(PageTest, ASecondClickDuringTheBuildStartsNothing) {
    // Message sink that clicks the build button from inside present, while the build is still on
    // the call stack. It then passes the message on to the recorder, which supplies the answer.
    // button and record must be set before the first message arrives.
    struct ClickingAgain : platform::Messages {
        QAbstractButton* button = nullptr;
        platform::RecordingMessages* record = nullptr;
        int clicksWhileEnabled = 0;
        platform::Answer present(const platform::Message& m) override {
            if (button->isEnabled()) ++clicksWhileEnabled;
            button->click();
            return record->present(m);
        }
    } again;
    prelims(f, {6, 6, 6, 6});
    // The fixture's folder with a different message sink. The sink and the context are declared
    // before the page, so they outlive it.
    followup::TopContext ctx{f.work(), f.marks, again, f.ctx.today, f.display.path()};
    followup::aWahl() = followup::buildAWahl(f.work());
    followup::TopPage top(followup::systemDef(TopSystem::Top24), ctx);
    top.show();
    top.selectorOpened();
    top.findChild<QWidget*>(QStringLiteral("Option_AK"))
        ->findChild<QRadioButton*>(QStringLiteral("Option5"))
        ->click();
    for (int n = 1; n <= 4; ++n) {
        auto* c = top.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(n));
        c->setCurrentIndex(c->findData(kPrelims[n - 1]));
    }
    auto* build = top.findChild<QPushButton*>(QStringLiteral("Cmd_Endrunde_m"));
    // click does nothing on a disabled button, so the count of 0 below would prove nothing if the
    // build had never started.
    ASSERT_TRUE(build->isEnabled());
    again.button = build;
    again.record = &f.messages;
    build->click();
    EXPECT_EQ(again.clicksWhileEnabled, 0);
    // One message for each of E-H in order and a single closing notice; a second build would add
    // to the list.
    EXPECT_EQ(f.messages.texts(), builtAll(kEtoH) << kPrintSheets);
    EXPECT_TRUE(build->isEnabled()) << "ready again once the build is done";
}

// Leaving a box of the first built stage drops the blanks around its name; the boxes of the
// later stages keep what was typed.
TEST_F(PageTest, BlanksAroundANameGoWhenTheFirstStagesBoxIsLeft) {
    const struct {
        TopSystem system;
        const char* box;
        // The text expected after the focus has left. Capitals are made while typing, so the boxes
        // that keep their blanks hold J1 with a blank on either side.
        QString left;
    } cases[] = {
        {TopSystem::Top24, "Cont2_m.Text1", "J1"},
        {TopSystem::Top24Gesamt, "Cont2_m.Text6", "J1"},
        {TopSystem::Top24, "Cont3_m.Text1", " J1 "},
        {TopSystem::Top16Spezial, "Cont3_m.Text1", " J1 "},
        {TopSystem::Top16Spezial, "Cont4_m.Text1", " J1 "},
    };
    for (const auto& c : cases) {
        open(c.system);
        type(c.box, " j1 ");
        // A box without the focus would not notice it leaving, and the cases that keep the blanks
        // would pass for the wrong reason.
        ASSERT_TRUE(box(c.box)->hasFocus());
        at("Cmd_Save_T16s")->setFocus();  // the focus leaves the box
        QApplication::processEvents();
        EXPECT_EQ(box(c.box)->text(), c.left) << c.box;
    }
}

// The standings and qualifier buttons come in the place of their labels; nothing else on the
// page moves when they do, on every TOP page.
TEST_F(PageTest, NothingMovesWhenTheGroupButtonsAppear) {
    prelims(f, {6, 6, 6, 6});
    // Where every control of the page stands that shows both before and after.
    const auto places = [this] {
        // Keyed by the path of names up to the page, because names such as Text1 occur in several
        // containers. Positions are relative to the page, so a container that shifts also shows in
        // its children.
        QMap<QString, QRect> out;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || !w->isVisible()) continue;
            QString path = w->objectName();
            for (QObject* up = w->parent(); up && up != page.get(); up = up->parent()) {
                if (!up->objectName().isEmpty()) path.prepend(up->objectName() + u'.');
            }
            out[path] = QRect(w->mapTo(page.get(), QPoint(0, 0)), w->size());
        }
        return out;
    };
    for (TopSystem system : {TopSystem::Top24, TopSystem::Top24Gesamt, TopSystem::Top16Spezial,
                             TopSystem::Top16_8_8, TopSystem::Top16_4_8_4, TopSystem::Top12_6_6}) {
        SCOPED_TRACE(followup::systemDef(system).key);
        open(system);
        // The outer container differs between the pages; where none of the three exists, the paths
        // start directly at Cont1_m and Cont2_m.
        const QString base = find(QStringLiteral("Cont_T24"))    ? QStringLiteral("Cont_T24.")
                             : find(QStringLiteral("Cont_T16s")) ? QStringLiteral("Cont_T16s.")
                             : find(QStringLiteral("Cont_T16"))  ? QStringLiteral("Cont_T16.")
                                                                 : QString();
        // The class hides its hint; choose it first, so that only the buttons change below.
        chooseClass(5);
        // The class has just proposed names for these boxes; emptying them hides their buttons, so
        // that they can appear later.
        for (const char* name : {"Text1", "Text2"}) type(base + "Cont2_m." + name, "");
        const QMap<QString, QRect> before = places();
        // The button has to be hidden at first, or nothing would appear and the comparison would
        // show nothing.
        ASSERT_FALSE(shown(base + "Cont1_m.Cmd_A"));
        chooseGroup(1, QStringLiteral("J15A"));
        chooseGroup(2, QStringLiteral("J15B"));
        type(base + "Cont2_m.Text1", "J15E");
        type(base + "Cont2_m.Text2", "J15F");
        EXPECT_TRUE(shown(base + "Cont1_m.Cmd_A"));
        // The first intermediate group is E after four preliminary groups and C after two, and its
        // button is named accordingly.
        const bool fourGroups = system == TopSystem::Top24 || system == TopSystem::Top24Gesamt ||
                                system == TopSystem::Top16Spezial;
        EXPECT_TRUE(shown(base + (fourGroups ? "Cont2_m.Cmd_E" : "Cont2_m.Cmd_C")));
        const QMap<QString, QRect> after = places();
        int compared = 0;
        for (auto it = before.begin(); it != before.end(); ++it) {
            // A label that gave way to its button is missing afterwards, and the button itself was
            // missing before; neither is compared.
            if (!after.contains(it.key())) continue;
            EXPECT_EQ(after[it.key()], it.value()) << it.key().toStdString();
            ++compared;
        }
        // Guards against a comparison that passes because hardly any path was found in both maps.
        EXPECT_GT(compared, 20);
    }
}
