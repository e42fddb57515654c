// The pages of the TOP systems fed by two preliminary groups, driven through their controls.
#include <QLabel>
#include <QMouseEvent>

#include "certificate_fixture.h"
#include "followup/top/all_players_csv.h"
#include "followup/top/certificate_export.h"
#include "store/cp1252.h"
#include "top_page_fixture.h"

using followup::TopSystem;

namespace {

// What sets one page apart from the others for these tests. The parameter sets below hold pointers
// to the constants of this type, so those must outlive the test cases.
struct Page {
    const char* name;  // of the test cases
    TopSystem system;
    QString container;  // empty: the controls lie on the page itself
    QStringList finals;
};
const Page kEightEight{"EightEight", TopSystem::Top16_8_8, "Cont_T16", {"J15C", "J15D"}};
// The empty container makes openPage() leave the prefix empty, and the third final group is what
// brings in the controls for E.
const Page kFourEightFour{"FourEightFour", TopSystem::Top16_4_8_4, "", {"J15C", "J15D", "J15E"}};
const Page kSixSix{"SixSix", TopSystem::Top12_6_6, "Cont_T16", {"J15C", "J15D"}};

// Lets one test body run on pages with different nesting: paths are given relative to the page,
// and in() puts the container of the page opened last in front.
class TwoGroupPage : public PageTest {
  protected:
    // Has to run before in(), clickIn() or on(), which depend on base. With the container
    // Cont_T16, the path "Cmd_Endrunde_m" becomes "Cont_T16.Cmd_Endrunde_m"; without a container
    // it stays as it is.
    void openPage(const Page& p) {
        open(p.system);
        base = p.container.isEmpty() ? QString() : p.container + u'.';
    }
    QString in(const QString& path) const { return base + path; }
    void clickIn(const QString& path) { click(in(path)); }
    bool on(const QString& path) const { return enabled(in(path)); }
    // A left click on one of the click areas over the sex picture.
    void clickArea(const char* name) {
        // Looked up by its bare name, without the prefix that in() would add. A failed ASSERT
        // leaves just this helper, so the calling test runs on.
        QWidget* area = at(QLatin1String(name));
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(area->isVisible()) << name;
        QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
        // Lets events still in the queue take effect before the caller checks the page.
        QApplication::processEvents();
    }
    // The page's A and B chosen after the class.
    void chooseAB() {
        chooseGroup(1, QStringLiteral("J15A"));
        chooseGroup(2, QStringLiteral("J15B"));
    }
    // Either empty or the container's name with its dot, so that it can be put in front of a path
    // directly.
    QString base;
};

// A qualifier line as the page shows it: the name as the standings store it.
QString line(int place, const char* group, const QString& name) {
    // A name is filled up with blanks to 20 characters: place 5 of A gives "5.Platz A = A5" and 18
    // blanks. An empty name stands for a vacant place and gives "--- fehlt !" without padding.
    return QStringLiteral("%1.Platz %2 = ").arg(place).arg(QLatin1String(group)) +
           (name.isEmpty() ? QStringLiteral("--- fehlt !") : name.leftJustified(20, u' '));
}

}  // namespace

// The paths are relative to the page, so the same list serves all three; what a single page has
// beyond it stands in its entry's "more".
TEST_F(TwoGroupPage, EveryControlHasItsNameAndText) {
    const QStringList common = {"Option_M_W.Option1",
                                "Option_M_W.Option2",
                                "Option_M_W.Image1",
                                "Shape_man",
                                "Shape_fem",
                                "Txt_Disziplin",
                                "Cont_Info_D.Line_Info_D",
                                "Cont1_m.Label1",
                                "Cont1_m.Label2",
                                "Cont1_m.Label5",
                                "Cont1_m.Combo1",
                                "Cont1_m.Combo2",
                                "Cont1_m.Cmd_A",
                                "Cont1_m.Cmd_B",
                                "Cont1_m.Shape_Cbo_verdeckt",
                                "Cont_erl_m1.Check1",
                                "Cont_erl_m1.Check2",
                                "Optiongroup_E.Option1",
                                "Optiongroup_E.Option2",
                                "Cont2_m.Label10",
                                "Cont2_m.Label1",
                                "Cont2_m.Label2",
                                "Cont2_m.Text1",
                                "Cont2_m.Text2",
                                "Cont2_m.Label5",
                                "Cont2_m.Label6",
                                "Cont2_m.Cmd_C",
                                "Cont2_m.Cmd_D",
                                "Cmd_Save_T16s",
                                "Cmd_Endrunde_m",
                                "Cmd_Ergebn_Uebern",
                                "Cmdgroup1.Cmd_Serienbrief"};
    // Several texts are packed into one string with | between them, in the order in which the loop
    // below reads the labels. The captions of 4-8-4 have three parts, those of the other pages
    // two.
    const struct {
        const Page& page;
        QStringList more;
        QString titles, captions, headingTip, buildTip;
        bool certificate;
    } pages[] = {
        {kEightEight,
         {},
         "VR  8er Gruppen|Endrunde  8er Gruppen",
         "( 1.-4. Platz  von Gruppe A + B )|( 5.-8. Platz von Gruppe  A + B)",
         "Die Vorrunden-Gruppen wurden ganz normal  erstellt. ( Sind 7 Spieler in Gruppe A und 8 "
         "Spieler in Gruppe B , dann müssen die Gruppen hier getauscht eingegeben werden, sonst "
         "sind die Spiele der neuen Gruppe D verteilt, und nicht mehr zusammenhängend.)",
         "und Gruppe D für Urkunde ab Platz 9 bezeichnen.",
         true},
        {kFourEightFour,
         {"Cont2_m.Text3", "Cont2_m.Label3", "Cont2_m.Cmd_E"},
         "VR  8er Gruppen|Endrunde  4-8-4 er  Gruppen",
         "( 1.+2. Platz  von Gruppe A + B )|( 3,4,5,6. Platz v. Gruppe  A + B)|( 7.+8. Platz von "
         "Gruppe  A + B)",
         "Die Vorrunden-Gruppen werden ganz normal  erstellt.",
         "",
         true},
        {kSixSix,
         {},
         "VR  6er Gruppen|Endrunde  6er Gruppen",
         "( 1.-3. Platz  von Gruppe A + B )|( 4.-6. Platz von Gruppe  A + B)",
         "",
         "",
         false},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.titles.toStdString());
        // The pages are opened one after another within the same test; each opening also resets
        // the prefix for the lookups that follow.
        openPage(p.page);
        for (const QString& control : common + p.more)
            EXPECT_NE(find(in(control)), nullptr) << control.toStdString();
        // 4-8-4 has its controls on the page itself.
        EXPECT_EQ(find(QStringLiteral("Cont_T16")) != nullptr, !p.page.container.isEmpty());
        EXPECT_EQ(at<QLabel>(in("Label1"))->text() + u'|' + at<QLabel>(in("Label6"))->text(),
                  p.titles);
        QStringList captions;
        // Label3 is missing on the pages with two final groups and is passed over, so a third
        // caption there would show as a difference in the joined text.
        for (const char* name : {"Label5", "Label6", "Label3"}) {
            if (auto* l = find<QLabel>(in("Cont2_m.") + QLatin1String(name))) captions << l->text();
        }
        EXPECT_EQ(captions.join(u'|'), p.captions);
        EXPECT_EQ(at(in("Cont1_m.Label5"))->toolTip(), p.headingTip);
        EXPECT_EQ(at(in("Cmd_Endrunde_m"))->toolTip(), p.buildTip);
        EXPECT_EQ(at(in("Cont1_m.Combo2"))->toolTip(),
                  QStringLiteral("Auswahl der   2. Vorrunden-Gruppe"));
        EXPECT_EQ(button(in("Cmd_Ergebn_Uebern"))->text(),
                  QStringLiteral("Vorrunden Ergebnisse übernehmen !"));
        // Checked before a class is chosen. The run test below shows the button disabled once a
        // class without final groups is chosen.
        EXPECT_TRUE(on("Cmd_Ergebn_Uebern"));
        // The button exists on every page, as the list above demands, but is hidden on TOP 12. The
        // same check after the class choice makes sure that choosing a class does not bring it
        // out.
        EXPECT_EQ(shown(in("Cmdgroup1.Cmd_Serienbrief")), p.certificate);
        chooseClass(7);
        EXPECT_EQ(shown(in("Cmdgroup1.Cmd_Serienbrief")), p.certificate);
        // Choosing the class has filled in the name of group C, here with the prefix H; for class
        // 5 the other tests get J15C.
        EXPECT_EQ(box(in("Cont2_m.Text1"))->text(), QStringLiteral("H_C"));
    }
}

// Each page once from the choice of sex to the certificate data, as the operator runs it.
namespace {

// Expected results of one full run. The numbers in "carried" are padded to three characters, as
// the message shows them, and stand in the order of the page's finals.
struct PageRun {
    const Page* page;
    int n;                      // players in A and in B
    QStringList qualifiersOfD;  // Cmd_D's message after its heading
    QStringList carried;        // per final group
    // An offset is the number of places in the final groups before: on 4-8-4, D starts after 4 and
    // E after 4+8=12. C has none and gets no entry.
    QStringList offsets;
    bool certificate;
};

// Found by GoogleTest through the parameter's namespace, so a failure shows the page's name
// instead of the raw bytes of the struct.
void PrintTo(const PageRun& r, std::ostream* os) {
    *os << r.page->name;
}

// Joins the page helpers with the parameter, so that each page runs the same test body as a test
// case of its own.
class TwoGroupRun : public TwoGroupPage, public ::testing::WithParamInterface<PageRun> {};

}  // namespace

// The steps build on one another: choosing A and B enables the build, the build creates the groups
// to carry into, and the change of sex at the end has to undo the whole choice.
TEST_P(TwoGroupRun, FromTheChoiceOfSexToTheCertificateData) {
    const PageRun& r = GetParam();
    // The preliminary groups are set up before the page opens, so that J15A and J15B can be chosen
    // later.
    prelimsAB(f, r.n, r.n);
    openPage(*r.page);
    EXPECT_FALSE(on("Cmd_Endrunde_m"));
    EXPECT_FALSE(on("Cmdgroup1.Cmd_Serienbrief"));
    chooseClass(5);
    EXPECT_TRUE(at(in("Cont1_m.Combo1"))->isEnabled());
    EXPECT_FALSE(at(in("Cont_erl_m1.Check1"))->isEnabled()) << "nothing saved";
    EXPECT_FALSE(on("Cmd_Endrunde_m"));
    // A fresh class has no final group yet to carry into.
    EXPECT_FALSE(on("Cmd_Ergebn_Uebern"));
    // With both groups chosen, their marks are set, the standings button of A appears and the
    // build becomes possible.
    chooseAB();
    EXPECT_TRUE(mark(in("Cont_erl_m1.Check1"))->isChecked());
    EXPECT_TRUE(mark(in("Cont_erl_m1.Check2"))->isChecked());
    EXPECT_TRUE(on("Cmd_Endrunde_m"));
    EXPECT_TRUE(shown(in("Cont1_m.Cmd_A")));

    // The recorder keeps earlier messages, so it is emptied before each click whose messages are
    // counted.
    f.messages.clear();
    clickIn("Cont2_m.Cmd_D");
    ASSERT_EQ(f.messages.count(), 1);
    // After the heading comes an empty line, then the players from A, another empty line and those
    // from B.
    EXPECT_EQ(f.messages.last().text,
              (QStringList{"Für Gruppe: J15D  qualifiziert:", ""} + r.qualifiersOfD).join(u'\n'));

    f.messages.clear();
    clickIn("Cmd_Endrunde_m");
    // The whole list is compared, so the hint that results can now be taken over has to come last,
    // after the messages about the built groups.
    EXPECT_EQ(f.messages.texts(), builtAll(r.page->finals) << QStringLiteral(
                                      "Die Vorrunden-Ergebnisse können jetzt übernommen werden !"));
    // Here the build writes the offsets, also for 4-8-4, whose export on its own leaves them
    // alone.
    EXPECT_EQ(offsetRows(f), r.offsets);
    // The final groups exist now, so there is something to carry into. The build button stays
    // enabled too, so a second build is possible.
    EXPECT_TRUE(on("Cmd_Ergebn_Uebern"));
    EXPECT_TRUE(on("Cmd_Endrunde_m"));

    f.messages.clear();
    clickIn("Cmd_Ergebn_Uebern");
    // One message per final group; the check has to stop the test on a different count, because
    // the loop reads the messages by index.
    ASSERT_EQ(f.messages.count(), r.carried.size());
    for (int i = 0; i < r.carried.size(); ++i) {
        // Only the beginning is compared, for example "Nach 'J15D'     12   Ergebnisse übernommen
        // !"; the message may go on after it.
        EXPECT_TRUE(f.messages.recorded()[i].text.startsWith(
            QStringLiteral("Nach '%1'    %2   Ergebnisse übernommen !")
                .arg(r.page->finals[i], r.carried[i])))
            << f.messages.recorded()[i].text.toStdString();
    }

    // TOP 12 hides the button, so the click is left out there. On the other pages it gets as far
    // as the export, which aborts because no participants were imported.
    if (r.certificate) {
        f.messages.clear();
        clickIn("Cmdgroup1.Cmd_Serienbrief");
        EXPECT_EQ(f.messages.texts(),
                  QStringList{"Abbruch:  keine Click-tt Teilnehmer vorhanden !"});
    }

    // Another sex starts again: nothing chosen, nothing to build or export.
    clickArea("Shape_fem");
    EXPECT_TRUE(button(in("Option_M_W.Option2"))->isChecked());
    // The class options are relabelled for the new sex, but no class is taken over: the
    // discipline, the combos and the final group's name are empty again.
    EXPECT_EQ(button(in("Option_AK.Option5"))->text(), QStringLiteral("Mädchen U15"));
    EXPECT_EQ(box(in("Txt_Disziplin"))->text(), QString());
    EXPECT_EQ(combo(1), QString());
    EXPECT_EQ(box(in("Cont2_m.Text1"))->text(), QString());
    EXPECT_FALSE(mark(in("Cont_erl_m1.Check1"))->isChecked());
    EXPECT_FALSE(on("Cmd_Endrunde_m"));
    EXPECT_FALSE(on("Cmdgroup1.Cmd_Serienbrief"));
    EXPECT_TRUE(shown(in("Cont_Info_D")));
}

// The counts of carried results follow from the pairs that already met in the same preliminary
// group. In 8-8, four players from A and four from B give 6+6=12; two and two give 1+1=2, as for C
// and E of 4-8-4; three and three give 3+3=6 for the groups of TOP 12.
INSTANTIATE_TEST_SUITE_P(
    Pages, TwoGroupRun,
    ::testing::Values(
        PageRun{&kEightEight,
                8,
                {line(5, "A", "A5"), line(6, "A", "A6"), line(7, "A", "A7"), line(8, "A", "A8"), "",
                 line(5, "B", "B5"), line(6, "B", "B6"), line(7, "B", "B7"), line(8, "B", "B8")},
                {" 12", " 12"},
                {"J15D=8"},
                true},
        PageRun{&kFourEightFour,
                8,
                {line(3, "A", "A3"), line(4, "A", "A4"), line(5, "A", "A5"), line(6, "A", "A6"), "",
                 line(3, "B", "B3"), line(4, "B", "B4"), line(5, "B", "B5"), line(6, "B", "B6")},
                {"  2", " 12", "  2"},
                {"J15D=4", "J15E=12"},
                true},
        PageRun{&kSixSix,
                6,
                {line(4, "A", "A4"), line(5, "A", "A5"), line(6, "A", "A6"), "", line(4, "B", "B4"),
                 line(5, "B", "B5"), line(6, "B", "B6")},
                {"  6", "  6"},
                {"J15D=6"},
                false}),
    [](const ::testing::TestParamInfo<PageRun>& info) {
        // The page's name becomes part of the test's name, so it must be unique within the suite
        // and made of letters, digits or underscores.
        return std::string(info.param.page->name);
    });

// Who qualifies for a final group can be asked at any time: its button stands in place of its
// label from the opening on, through the class choice, an emptied name and a change of sex.
// Only the standings buttons of A and B wait for their groups.
TEST_F(TwoGroupPage, TheQualifierButtonsAreThereFromTheStart) {
    prelimsAB(f, 8, 8);
    for (const Page* p : {&kEightEight, &kFourEightFour, &kSixSix}) {
        SCOPED_TRACE(p->name);
        openPage(*p);
        // Only a page with three final groups has a button for E.
        const QStringList qualifiers = p->finals.size() == 3
                                           ? QStringList{"Cmd_C", "Cmd_D", "Cmd_E"}
                                           : QStringList{"Cmd_C", "Cmd_D"};
        // Called again after each change of the page; "when" goes into the failure text, since the
        // same checks would otherwise not tell at which stage they failed.
        const auto expectShown = [&](const char* when) {
            for (const QString& b : qualifiers)
                EXPECT_TRUE(shown(in("Cont2_m." + b))) << b.toStdString() << ' ' << when;
            // The buttons stand in place of the labels "C=" and "D=".
            EXPECT_FALSE(shown(in("Cont2_m.Label1"))) << when;
            EXPECT_FALSE(shown(in("Cont2_m.Label2"))) << when;
        };
        expectShown("at the opening");
        EXPECT_FALSE(shown(in("Cont1_m.Cmd_A")));
        EXPECT_FALSE(shown(in("Cont1_m.Cmd_B")));
        chooseClass(5);
        expectShown("after the class");
        // The class alone is not enough for the standings buttons; they appear once A and B are
        // chosen as well.
        EXPECT_FALSE(shown(in("Cont1_m.Cmd_A")));
        chooseAB();
        EXPECT_TRUE(shown(in("Cont1_m.Cmd_A")));
        EXPECT_TRUE(shown(in("Cont1_m.Cmd_B")));
        // An emptied name must not bring the label back in place of the button, nor keep C's
        // qualifiers from being shown.
        type(in("Cont2_m.Text2"), "");
        expectShown("after D's name was emptied");
        // Only the heading is compared here; the lines with the players are covered by the
        // parameterised tests.
        EXPECT_EQ(infoText(in("Cont2_m.Cmd_C")).section(u'\n', 0, 0),
                  QStringLiteral("Für Gruppe: J15C  qualifiziert:"));
        clickArea("Shape_fem");
        expectShown("after the change of sex");
        EXPECT_FALSE(shown(in("Cont1_m.Cmd_A")));
    }
}

// On these pages every click on a sex starts the page afresh, also a click on the sex already
// chosen, and the click areas over the picture choose as the options do.
TEST_F(TwoGroupPage, EveryClickOnASexStartsAfresh) {
    prelimsAB(f, 8, 8);
    // Both entries stand for the sex that is already chosen, once as the option and once as the
    // area over the picture.
    for (const char* again : {"Option_M_W.Option1", "Shape_man"}) {
        SCOPED_TRACE(again);
        openPage(kEightEight);
        chooseClass(5);
        chooseAB();
        // Makes sure that there is a choice to lose; without it the checks after the click would
        // pass on a page that was never filled.
        ASSERT_TRUE(on("Cmd_Endrunde_m"));
        // The click areas need clickArea(), which also checks that the area is visible; the option
        // is clicked by its path.
        if (QLatin1String(again).startsWith(u"Shape"))
            clickArea(again);
        else
            clickIn(QLatin1String(again));
        EXPECT_TRUE(button(in("Option_M_W.Option1"))->isChecked());
        EXPECT_FALSE(mark(in("Cont_erl_m1.Check1"))->isChecked());
        EXPECT_FALSE(shown(in("Cont1_m.Cmd_A")));
        EXPECT_FALSE(on("Cmdgroup1.Cmd_Serienbrief"));
        EXPECT_FALSE(on("Cmd_Endrunde_m"));
        // The name of D, filled in with the class, is emptied along with the choice.
        EXPECT_EQ(box(in("Cont2_m.Text2"))->text(), QString());
        // The combos stay in reach once a class was chosen.
        EXPECT_TRUE(at(in("Cont1_m.Combo1"))->isEnabled());
    }
}

// TOP 16 as 8-8 and as 4-8-4 share their saved choice of A and B; TOP 12 keeps its own.
TEST_F(TwoGroupPage, TheSavedChoiceOfTheTwoTop16Pages) {
    prelimsAB(f, 8, 8);
    openPage(kEightEight);
    // Saved for the girls' class, so that the reopened pages can show that the choice belongs to
    // one sex.
    chooseSex(true);
    chooseClass(4);
    chooseAB();
    f.messages.clear();
    click(in("Cmd_Save_T16s"));
    EXPECT_EQ(f.messages.texts(),
              QStringList{"Mädchen U14 - Vorrunden Gruppennamen gespeichert !"});
    // The 4-8-4 page finds the choice saved on 8-8 for the same sex, but nothing for the other
    // one. TOP 12 finds nothing even for the same sex and class.
    const struct {
        const Page& page;
        bool female;
        QStringList combos;
    } reopened[] = {
        {kFourEightFour, true, {"J15A", "J15B"}},
        {kFourEightFour, false, {"", ""}},
        {kSixSix, true, {"", ""}},
    };
    for (const auto& r : reopened) {
        openPage(r.page);
        chooseSex(r.female);
        // The saved names are expected in the combos as soon as the class is chosen, without any
        // click on a group.
        chooseClass(4);
        EXPECT_EQ(QStringList({combo(1), combo(2)}), r.combos);
        // A restored pair enables the build just as a choice by hand does; empty combos leave it
        // disabled.
        EXPECT_EQ(on("Cmd_Endrunde_m"), !r.combos.first().isEmpty());
    }
    // Saved on the 4-8-4 page, the choice shows on the 8-8 page.
    openPage(kFourEightFour);
    chooseClass(5);
    // Only A is chosen, so the save also covers half a choice: the other page must show J15B with
    // an empty second combo.
    chooseGroup(1, QStringLiteral("J15B"));
    // The path needs no prefix, because the controls of 4-8-4 lie on the page itself.
    click("Cmd_Save_T16s");
    openPage(kEightEight);
    chooseClass(5);
    EXPECT_EQ(QStringList({combo(1), combo(2)}), QStringList({"J15B", ""}));
}

// A short group shows its missing places on the qualifier buttons.
namespace {

// One click on a qualifier button, with a players in A and b in B. The lines hold the complete
// message including its heading. D's lists have an empty line between A and B, those of C and E on
// 4-8-4 do not.
struct Short {
    const Page* page;
    int a, b;
    const char* button;
    QStringList lines;
};

// Names the button as well, because two of the cases run on the same page.
void PrintTo(const Short& c, std::ostream* os) {
    *os << c.page->name << ' ' << c.button;
}

class TwoGroupShort : public TwoGroupPage, public ::testing::WithParamInterface<Short> {};

}  // namespace

// The groups may differ in size: a place beyond the end of one is shown as missing, while the
// other group's places are still filled.
TEST_P(TwoGroupShort, QualifiersOfAShortGroup) {
    const Short& c = GetParam();
    prelimsAB(f, c.a, c.b);
    openPage(*c.page);
    chooseClass(5);
    chooseAB();
    f.messages.clear();
    clickIn(QLatin1String(c.button));
    ASSERT_EQ(f.messages.count(), 1);
    // Compared as a whole, so a missing place has to keep its line and its position in the list.
    EXPECT_EQ(f.messages.last().text, c.lines.join(u'\n'));
    // 4-8-4 without E's name does not build.
    if (c.page == &kFourEightFour) {
        // The short group alone does not block the build, so the emptied name of E below is what
        // disables it.
        ASSERT_TRUE(on("Cmd_Endrunde_m"));
        type(in("Cont2_m.Text3"), "");
        EXPECT_FALSE(on("Cmd_Endrunde_m"));
    }
}

// With 7 players in A, place 8 is missing, which shows for E (places 7 and 8) but not for C
// (places 1 and 2). On TOP 12, 5 players in A leave place 6 open in D.
INSTANTIATE_TEST_SUITE_P(
    Pages, TwoGroupShort,
    ::testing::Values(Short{&kFourEightFour,
                            7,
                            8,
                            "Cont2_m.Cmd_E",
                            {"Für Gruppe: J15E  qualifiziert:", "", line(7, "A", "A7"),
                             line(8, "A", ""), line(7, "B", "B7"), line(8, "B", "B8")}},
                      Short{&kFourEightFour,
                            7,
                            8,
                            "Cont2_m.Cmd_C",
                            {"Für Gruppe: J15C  qualifiziert:", "", line(1, "A", "A1"),
                             line(2, "A", "A2"), line(1, "B", "B1"), line(2, "B", "B2")}},
                      Short{&kSixSix,
                            5,
                            6,
                            "Cont2_m.Cmd_D",
                            {"Für Gruppe: J15D  qualifiziert:", "", line(4, "A", "A4"),
                             line(5, "A", "A5"), line(6, "A", ""), "", line(4, "B", "B4"),
                             line(5, "B", "B5"), line(6, "B", "B6")}}),
    [](const ::testing::TestParamInfo<Short>& info) {
        // The container's prefix is cut off, since a dot is not allowed in a test name:
        // "Cont2_m.Cmd_E" on the 4-8-4 page gives FourEightFour_Cmd_E.
        return std::string(info.param.page->name) + '_' +
               std::string(info.param.button).substr(std::string("Cont2_m.").size());
    });

// Ctrl+Alt and the right button on the certificate button: the TOP 16 page writes the
// certificate file of every imported singles player, the 4-8-4 page asks for the rating list.
TEST_F(TwoGroupPage, TheHiddenGestureOnTheCertificateButton) {
    // Looks the button up anew on each call, because the page is opened again during the test and
    // the old widget may be gone.
    const auto gesture = [this] {
        QWidget* b = at(in("Cmdgroup1.Cmd_Serienbrief"));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        // All three parts belong to the gesture, the right button, Ctrl and Alt; the plain right
        // click further down must have no effect.
        QTest::mouseClick(b, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier,
                          b->rect().center());
        QApplication::processEvents();
    };
    openPage(kEightEight);
    chooseClass(5);
    gesture();
    EXPECT_EQ(f.messages.count(), 0) << "without imported participants nothing happens";
    participants(f.t.tmp, {{"Zorn", "Eva", "TSV Ost", "NU1", "w", "Einzel"},
                           {"Adler", "Ina", "SC Süd", "NU2", "w", "Einzel"}});
    // The answer has to be set before the gesture, which asks its question while the click is
    // being handled.
    f.messages.script(platform::Answer::No);
    gesture();
    EXPECT_EQ(f.messages.texts(), QStringList{followup::allPlayersCsvQuestion().text});
    const QString csv = f.display.file(QStringLiteral("__Urkunden_Daten_alle_Spieler.csv"));
    // After a No the question stays the single message and no file is written.
    EXPECT_FALSE(QFile::exists(csv));
    f.messages.clear();
    f.messages.script(platform::Answer::Yes);
    gesture();
    // The question and then the message that the work is done.
    ASSERT_EQ(f.messages.count(), 2);
    EXPECT_TRUE(f.messages.last().text.startsWith(QStringLiteral("E R L E D I G T  !!")));
    // The bytes are the same as in the direct test of the gesture: an extra \r after the heading,
    // both players reordered, and no line end after the last one.
    EXPECT_EQ(bytesOf(csv),
              store::cp1252::encode(QStringLiteral(
                  "Platz;Name;Verein\r\r\n0.;Ina Adler;SC Süd\r\n0.;Eva Zorn;TSV Ost")));
    // The window that showed the lines is gone again.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->objectName() == QLatin1String("Serienbrief_Daten"));
    // A plain right click does nothing.
    f.messages.clear();
    QTest::mouseClick(at(in("Cmdgroup1.Cmd_Serienbrief")), Qt::RightButton);
    EXPECT_EQ(f.messages.count(), 0);

    // Removed so that the check at the end speaks for the 4-8-4 page alone.
    QFile::remove(csv);
    openPage(kFourEightFour);
    chooseClass(5);
    f.messages.clear();
    f.messages.script(platform::Answer::Yes);
    gesture();
    // Zorn and Adler are still imported, so the abort comes from the missing rating list, although
    // its text speaks of participants.
    EXPECT_EQ(f.messages.texts(), (QStringList{followup::ratingListQuestion().text,
                                               "Abbruch:  keine Click-tt Teilnehmer vorhanden !"}));
    EXPECT_FALSE(QFile::exists(csv));
}
