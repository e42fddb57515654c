// Whole runs of the TOP systems through their pages, and the pages' outputs: collective
// umpire-sheet groups and certificate data.
#include <QFile>
#include <functional>

#include "federation/download_import.h"
#include "top_page_fixture.h"

using followup::TopSystem;

namespace {

QString display(const TopFolder& f, const char* file) {
    return f.display.file(QLatin1String(file));
}

// One scenario for runThrough. collectiveAfterStage is indexed by stage without a check, so it
// needs an entry for each stage of the system. The length of its last entry also picks the button
// clicked at the end: two entries mean Cmd_Schiri_2.
struct SystemRun {
    TopSystem system;
    // Sizes of the groups A to D in that order; prelims reads four entries, and 0 leaves a group
    // out.
    std::vector<int> sizes;
    std::vector<std::vector<bool>> collectiveAfterStage;  // per stage: Cmd_Schiri_1, _2
    std::vector<ExpectedGroup> placed;
    int collectiveGames;
};

class RunTest : public PageTest {
  protected:
    // Sex and class, the four preliminary groups, then every stage: its button, its groups
    // played, and the class chosen again, which ticks their marks and enables the next stage.
    void runThrough(const SystemRun& run) {
        // The groups must exist before the page opens, because open fills the list behind the
        // combos from the folder.
        prelims(f, run.sizes);
        open(run.system);
        chooseClass(5);
        for (int c = 1; c <= 4; ++c) chooseGroup(c, kPrelims[c - 1]);
        // The class is chosen again after each stage, and that brings A-D back from this saved
        // choice.
        click("Cmd_Save_T16s");
        const followup::SystemDef& system = followup::systemDef(run.system);
        for (std::size_t stage = 0; stage < system.stages.size(); ++stage) {
            const QString button = QLatin1String(system.stages[stage].button);
            // Ends the run here when the stage is not ready, since the groups played below would
            // not have been built.
            ASSERT_TRUE(enabled(button)) << button.toStdString();
            f.messages.clear();
            click(button);
            // Other messages are expected during a build; only a text that begins with FEHLER
            // counts as a failure.
            for (const QString& text : f.messages.texts())
                EXPECT_FALSE(text.startsWith(QStringLiteral("FEHLER"))) << text.toStdString();
            for (std::size_t c = 0; c < run.collectiveAfterStage[stage].size(); ++c) {
                EXPECT_EQ(enabled(QStringLiteral("Cmd_Schiri_%1").arg(c + 1)),
                          run.collectiveAfterStage[stage][c])
                    << "after stage " << stage;
            }
            // The names must be read before the sex is chosen again below, because that choice
            // empties the boxes. The targets are slot numbers into this state.
            const followup::PageState now = page->state();
            for (int slot : system.stages[stage].targets) playGroup(f.work(), now.box(slot));
            chooseSex(false);
            chooseClass(5);
        }
        // Checked only after the last stage, so groups of earlier stages must still have their
        // tables and their rows in tt_ausw.
        expectGroups(f, run.placed);

        // The last collective button gathers the games of the last stage.
        const QString last =
            QStringLiteral("Cmd_Schiri_%1").arg(run.collectiveAfterStage.back().size());
        f.messages.clear();
        click(last);
        EXPECT_EQ(f.messages.texts(),
                  QStringList{"Sammelgruppe für Schiri-Zettel ausdrucken erstellt !\n\n"
                              "Gruppen-Name:  \"___1\""});
        ASSERT_TRUE(f.exists(QStringLiteral("___1")));
        EXPECT_EQ(f.table(QStringLiteral("___1")).recordCount(), run.collectiveGames);
    }

    // The certificate data of a page with the final groups in the boxes from firstBox on.
    void certificates(TopSystem system, const QString& firstBox, const QString& suffix);
};

}  // namespace

// E and F feed the upper places: 5J01 pairs their winners A1 and A2, 5J03 their seconds B2 and B1.
// Groups of four play 4*3/2 = 6 games, and the eight placement groups of one game each give the 8
// collective games.
TEST_F(RunTest, Top24) {
    runThrough({TopSystem::Top24,
                {6, 6, 6, 6},
                {{false}, {true}},
                {{"J15E", {"A1@01", "B2@02", "C2@03", "D1@04"}, 6},
                 {"J15H", {"A4@01", "B3@02", "C3@03", "D4@04"}, 6},
                 {"5J01", {"A1@01", "A2@02"}, 1},
                 {"5J03", {"B2@01", "B1@02"}, 1},
                 {"5J13", {"C4@01", "C3@02"}, 1},
                 {"5J15", {"D3@01", "D4@02"}, 1}},
                8});
}

// K and L take the fifths and sixths of A-D, so 5J17 pairs their winners A5 and A6. Four more
// placement groups than in Top24 raise the collective games from 8 to 12.
TEST_F(RunTest, Top24Gesamt) {
    runThrough({TopSystem::Top24Gesamt,
                {6, 6, 6, 6},
                {{false}, {true}},
                {{"J15K", {"A5@01", "B6@02", "C6@03", "D5@04"}, 6},
                 {"J15L", {"A6@01", "B5@02", "C5@03", "D6@04"}, 6},
                 {"5J01", {"A1@01", "A2@02"}, 1},
                 {"5J15", {"D3@01", "D4@02"}, 1},
                 {"5J17", {"A5@01", "A6@02"}, 1},
                 {"5J23", {"D5@01", "D6@02"}, 1}},
                12});
}

TEST_F(RunTest, Top16Spezial) {
    runThrough({TopSystem::Top16Spezial,
                {4, 4, 4, 4},
                {{false, false}, {true, false}, {true, true}},
                {{"J15E", {"A1@01", "B1@02", "C1@03", "D1@04"}, 6},
                 {"J15I", {"A1@01", "B2@02"}, 1},
                 {"J15P", {"D3@01", "C4@02"}, 1},
                 {"5J01", {"A1@01", "B1@02"}, 1},
                 {"5J07", {"D2@01", "C2@02"}, 1},
                 {"5J15", {"D4@01", "C4@02"}, 1}},
                8});
}

void RunTest::certificates(TopSystem system, const QString& firstBox, const QString& suffix) {
    open(system);
    EXPECT_FALSE(enabled("Cmdgroup1.Cmd_Serienbrief")) << "before a class is chosen";
    chooseSex(true);
    chooseClass(3);
    // A name that differs from the proposed 3M01 shows that the rows below are taken from the box
    // and not from the proposal.
    type(firstBox, "X1");
    click("Cmdgroup1.Cmd_Serienbrief");
    ASSERT_EQ(f.messages.count(), 1);
    EXPECT_EQ(f.messages.last().text,
              QStringLiteral("Abbruch:  keine Click-tt Teilnehmer vorhanden !"));

    // A single participant with nothing but a surname is enough for the transfer to go ahead.
    store::Table persons(f.work().path(QStringLiteral("Spieler_ttr.dbf")),
                         federation::spielerTtrLayout(4, 5, 15));
    persons.setText(persons.appendBlank(), "nachname", QStringLiteral("Groß"));
    persons.save();
    f.messages.clear();
    click("Cmdgroup1.Cmd_Serienbrief");
    ASSERT_EQ(f.messages.count(), 1);
    // The suffix is enclosed on both sides, so an empty one demands that the blank line follows
    // the sentence directly.
    EXPECT_TRUE(
        f.messages.last().text.contains("Dort 'Top16' auswählen !" + suffix + "\n\nACHTUNG:"))
        << f.messages.last().text.toStdString();
    const store::Table groups = store::Table::load(display(f, "Ext_Top16w_Gruppen.dbf"));
    ASSERT_EQ(groups.recordCount(), 8);
    QStringList rows;
    for (int r = 0; r < groups.recordCount(); ++r) {
        rows << groups.trimmed(r, "Gruppe") + u'/' + QString::number(groups.intOr0(r, "Pl_16")) +
                    u'/' + QString::number(groups.intOr0(r, "Quali"));
        EXPECT_TRUE(groups.isTrue(r, "Fem"));
        EXPECT_EQ(groups.trimmed(r, "Disziplin"), QStringLiteral("Mädchen U13"));
    }
    // Group, first place and number of qualifiers, in box order: the typed X1 leads with place 1,
    // and the proposed names follow in steps of two up to 15.
    EXPECT_EQ(rows, (QStringList{"X1/1/2", "3M03/3/2", "3M05/5/2", "3M07/7/2", "3M09/9/2",
                                 "3M11/11/2", "3M13/13/2", "3M15/15/2"}));

    // Ctrl+Alt and the right button: the long names of the rating list, after a question.
    QAbstractButton* certificate = button("Cmdgroup1.Cmd_Serienbrief");
    // Clears the record first, so the returned texts belong to this one gesture.
    const auto gesture = [&](platform::Answer answer) {
        f.messages.clear();
        f.messages.script(answer);
        QTest::mousePress(certificate, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
        QTest::mouseRelease(certificate, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
        QApplication::processEvents();
        return f.messages.texts();
    };
    f.messages.script(platform::Answer::No);
    // Answering No leaves the question as the only message; after Yes the search runs on and ends
    // in the abort text, because the participant entered above does not count for this list.
    ASSERT_EQ(gesture(platform::Answer::No).size(), 1);
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Question);
    EXPECT_EQ(gesture(platform::Answer::Yes).last(),
              QStringLiteral("Abbruch:  keine Dreval Click-tt Teilnehmer vorhanden !"));
    // A change of sex disables the button for both.
    chooseSex(false);
    // A disabled button receives no mouse events, so not even the question appears.
    EXPECT_TRUE(gesture(platform::Answer::Yes).isEmpty());
    EXPECT_FALSE(enabled("Cmdgroup1.Cmd_Serienbrief"));
}

TEST_F(RunTest, CertificateDataOfTop24ComeFromItsPlacementGroups) {
    certificates(TopSystem::Top24, "Cont3_m.Text1", "  (nicht Top24 !)");
}

// On this page Cont3_m holds the semifinals, so the final groups start in Cont4_m.
TEST_F(RunTest, CertificateDataOfTop16SpezialComeFromItsFinalGroups) {
    certificates(TopSystem::Top16Spezial, "Cont4_m.Text1", "");
}
