// The output commands and the choice of a group's standings hand back what the operator is to
// see and be asked; they tell nothing themselves. A recorder in place of the message service
// shows that nothing reaches it until the window shows the outcome.
#include <gtest/gtest.h>

#include <QDir>

#include "eight/ko8_bench.h"
#include "engine_fixture.h"
#include "followup/top/evaluation_marks.h"
#include "knockout/common/group_seeding.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/output_commands.h"
#include "knockout/top48/top48_output_profile.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "shell/table_defs.h"
#include "support/temp_folder.h"

using namespace knockout;
using namespace knockout::engine::testing;
using output::Shown;

namespace {

struct Top48Folder : Top48Bench {
    TempFolder tmp;
    platform::ScopedMessages messages;
    platform::ScopedReportOutput previews;
    output::OutputTables tables{tmp.folder(), &bracket, &players};
    const Shown shown{QStringLiteral("H/ob")};

    Top48Folder() {
        bracket.setPath(tmp.folder().tablePath(QLatin1String(engine::kTop48)));
        bracket.save();
    }
    store::Table onDisk(const char* name) const {
        return store::Table::load(tmp.folder().tablePath(QString::fromLatin1(name)));
    }
    // Nothing was told, asked or previewed.
    void expectQuiet() {
        EXPECT_EQ(messages->count(), 0);
        EXPECT_EQ(previews->count(), 0);
    }
};

TEST(KoOutputOutcomes, SheetRunsCarryTheirPagesQuestionAndRefusals) {
    Top48Folder f;
    const auto& profile = top48::top48Outputs();
    output::SheetRun run = output::batchSheetRun(f.tables, profile, f.shown, true);
    EXPECT_FALSE(run.outcome.done);
    ASSERT_EQ(run.outcome.messages.size(), 1u);
    EXPECT_EQ(run.outcome.messages[0].text, QStringLiteral("Keine Schiedsrichter-Zettel !!"));
    EXPECT_FALSE(run.pages);

    f.seedAll();
    run = output::batchSheetRun(f.tables, profile, f.shown, true);
    ASSERT_TRUE(run.outcome.done);
    EXPECT_TRUE(run.outcome.messages.empty());
    ASSERT_TRUE(run.pages);
    EXPECT_EQ(run.pages->name, QStringLiteral("Top48_schiri3_Code"));
    EXPECT_EQ(run.question,
              QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?"));
    EXPECT_EQ(f.onDisk("Top48Zettel").recordCount(), 12);
    EXPECT_EQ(f.onDisk("Top48").trimmed(0, "R1"), QString()) << "marked before the answer";
    // The answer's step: the marks saved.
    EXPECT_TRUE(output::markSheetsPrinted(f.bracket, run).done);
    EXPECT_EQ(f.onDisk("Top48").trimmed(0, "R1"), QStringLiteral("#"));

    // A reprint of a marked pair asks nothing; the mark goes by hand.
    run = output::singleSheetRun(f.tables, profile, f.shown, slot("R3"), false);
    ASSERT_TRUE(run.outcome.done);
    EXPECT_EQ(run.pages->name, QStringLiteral("Top48_schiri3"));
    EXPECT_TRUE(run.question.isEmpty());
    EXPECT_TRUE(output::removeSheetMark(f.tables, profile, f.shown, slot("R3")).done);
    EXPECT_FALSE(output::removeSheetMark(f.tables, profile, f.shown, slot("R3")).done);
    f.expectQuiet();
}

// A sheet table that cannot be written, a page that cannot be written, a player file that is
// missing: each a refusal with its message, nothing told.
TEST(KoOutputOutcomes, FailuresAreRefusalsWithTheirMessage) {
    Top48Folder f;
    f.seedAll();
    // A folder where the sheet table's file belongs.
    ASSERT_TRUE(QDir().mkpath(f.tmp.folder().tablePath(QLatin1String(engine::kTop48Zettel))));
    const output::SheetRun run =
        output::batchSheetRun(f.tables, top48::top48Outputs(), f.shown, true);
    EXPECT_FALSE(run.outcome.done);
    ASSERT_EQ(run.outcome.messages.size(), 1u);
    EXPECT_EQ(run.outcome.messages[0].title, QStringLiteral("FEHLER:"));
    EXPECT_EQ(run.outcome.messages[0].icon, platform::Icon::Stop);
    EXPECT_FALSE(run.pages);

    const platform::Outcome page = output::writeHtmlPage(
        f.tables, top48::top48Outputs(), f.shown, f.tmp.file(QStringLiteral("fehlt/seite.html")));
    EXPECT_FALSE(page.done);
    ASSERT_EQ(page.messages.size(), 1u);
    EXPECT_TRUE(page.messages[0].text.endsWith(QStringLiteral("kann nicht geschrieben werden !")));
    f.expectQuiet();

    Ko8Bench b;
    TempFolder tmp;
    platform::ScopedMessages messages;
    const output::WorkbookRun book =
        output::workbookRun({tmp.folder(), &b.bracket}, eight::ko8Outputs(),
                            {QStringLiteral("H"), 2, QStringLiteral("Herren")});
    EXPECT_FALSE(book.book);
    ASSERT_EQ(book.outcome.messages.size(), 1u);
    EXPECT_EQ(book.outcome.messages[0].kind, platform::Message::Kind::Timed);
    EXPECT_EQ(book.outcome.messages[0].text,
              QStringLiteral("Teilnehmer-File: 'TLN_Hpt8_Tro8.dbf' fehlt !   Abbruch."));
    EXPECT_EQ(messages->count(), 0);
}

TEST(KoOutputOutcomes, ACollectiveGroupHasNoStandingsAndSaysSo) {
    TempFolder tmp;
    platform::ScopedMessages messages;
    store::Table list(tmp.file(QLatin1String(tables::kTtAusw)), tables::ttAusw());
    const int r = list.appendBlank();
    list.setText(r, "gruppe", QStringLiteral("S1"));
    list.setInteger(r, "gr_sys", 0);
    list.save();
    followup::EvaluationMarks marks;
    const ChosenStandings found = chosenGroupStandings(marks, tmp.folder(), QStringLiteral("S1"));
    EXPECT_FALSE(found.standings);
    ASSERT_EQ(found.messages.size(), 1u);
    EXPECT_EQ(found.messages[0].text,
              QStringLiteral("Die Gruppe „S1“ ist eine Sammelgruppe und hat keine Platzierung."));
    EXPECT_EQ(found.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(messages->count(), 0);
}

}  // namespace
