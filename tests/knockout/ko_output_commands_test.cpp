/*
 * Runs the output commands of the Top48 window against a bracket saved in a temporary folder, with
 * recorders in place of the preview, the message service and the document opener. Each test seeds
 * part of the bracket, scripts the answer to a question before the command that asks it, and then
 * checks what was previewed, what was told and what the tables on disk hold. Recorders and disk
 * tables carry over from step to step within a test, so the expected counts depend on the order of
 * the calls.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "engine_fixture.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top48/top48_output_profile.h"
#include "output_commands_fixture.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "support/temp_folder.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using platform::Answer;

namespace {

// The window's tables in a working folder: the bracket saved there, the player list given.
struct Commands : Top48Bench {
    TempFolder tmp;
    platform::ScopedReportOutput output;
    platform::ScopedMessages messages;
    // Built from the folder and from the addresses of the tables in the base class, so tmp has to
    // stay declared above it. The commands work on the same bracket object that the tests seed.
    OutputCommands cmd{{tmp.folder(), &bracket, &players}, top48::top48Outputs()};

    Commands() {
        // The path has to be set before the save, and onDisk later builds the same path to read
        // the file back.
        bracket.setPath(tmp.folder().tablePath(QStringLiteral("Top48")));
        bracket.save();
    }
    // Loads the file anew at each call, so a check sees what a command saved and not what the
    // bracket holds in memory.
    store::Table onDisk(const char* name) const {
        return store::Table::load(tmp.folder().tablePath(QString::fromLatin1(name)));
    }
};

TEST(KoOutputCommands, UmpireSheetsOfThePart) {
    Commands c;
    // Nothing ready: the notice, no preview, an empty sheet table.
    EXPECT_FALSE(c.cmd.batch({QStringLiteral("H/ob")}, true));
    EXPECT_EQ(c.output->count(), 0);
    ASSERT_EQ(c.messages->count(), 1);
    EXPECT_EQ(c.messages->last().text, "Keine Schiedsrichter-Zettel !!");
    EXPECT_EQ(c.messages->last().title, QString());
    EXPECT_EQ(c.messages->last().buttons, platform::Buttons::Ok);
    EXPECT_EQ(c.onDisk("Top48Zettel").recordCount(), 0);

    c.seedAll();
    c.messages->clear();
    // With No the sheets are still previewed, but batch returns false and the R1 column on disk
    // stays empty. The return value therefore tells of the marking, not of the printing.
    c.messages->script(Answer::No);
    EXPECT_FALSE(c.cmd.batch({QStringLiteral("H/ob")}, true));
    ASSERT_EQ(c.output->count(), 1);
    EXPECT_EQ(c.output->last().document.name, "Top48_schiri3_Code");
    EXPECT_EQ(c.output->last().size, platform::PreviewSize::Narrow);
    ASSERT_EQ(c.messages->count(), 1);
    const platform::Message& q = c.messages->last();
    EXPECT_EQ(q.text, "Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?");
    EXPECT_EQ(q.title, "Markierung der Spielpaarung:");
    EXPECT_EQ(q.icon, platform::Icon::Question);
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(c.onDisk("Top48").trimmed(0, "R1"), "");
    const store::Table zettel = c.onDisk("Top48Zettel");
    ASSERT_EQ(zettel.recordCount(), 12);  // four first-round pairs in each draw
    // M, then the two player numbers with A for 0, B for 1 and so on: AAB is 001, AAC is 002. The
    // K at the end stands for the men's first draw.
    EXPECT_EQ(zettel.trimmed(0, "BarCode"), "MAABAACK");

    c.messages->script(Answer::Yes);
    EXPECT_TRUE(c.cmd.batch({QStringLiteral("H/ob")}, false));
    EXPECT_EQ(c.output->last().document.name, "Top48_schiri3");
    const store::Table marked = c.onDisk("Top48");
    // One-based record numbers, one for each of the twelve sheets; the table counts rows from 0,
    // hence the minus one.
    for (int rno : {1, 3, 5, 7, 9, 15, 17, 23, 25, 39, 41, 55})
        EXPECT_EQ(marked.trimmed(rno - 1, "R1"), "#") << rno;
    // Printed and marked: the next run has nothing.
    c.messages->clear();
    EXPECT_FALSE(c.cmd.batch({QStringLiteral("H/ob")}, true));
    EXPECT_EQ(c.messages->last().text, "Keine Schiedsrichter-Zettel !!");

    // The mark goes again by hand.
    EXPECT_TRUE(c.cmd.removeMark({QStringLiteral("H/ob")}, slot("R3")));
    EXPECT_EQ(c.onDisk("Top48").trimmed(0, "R1"), "");
}

TEST(KoOutputCommands, SheetOfOnePair) {
    Commands c;
    c.seedAll("D/un");
    c.messages->script(Answer::Yes);
    EXPECT_TRUE(c.cmd.single({QStringLiteral("D/un")}, slot("S3"), true));
    ASSERT_EQ(c.output->count(), 1);
    ASSERT_EQ(c.messages->count(), 1);
    EXPECT_EQ(c.messages->last().text, "Soll die Spiel-Paarung als ausgedruckt markiert werden ?");
    // The sheet was asked for through S3, yet the mark stands in the row of S1: one row carries it
    // for the pair.
    EXPECT_EQ(c.onDisk("Top48").trimmed(c.row("S1", "D/un"), "R1"), "#");
    EXPECT_EQ(c.onDisk("Top48Zettel").recordCount(), 1);

    // A called pair: printed again, nothing asked; an incomplete pair: nothing at all.
    c.callHand("R1", 3, "D/un");
    c.messages->clear();
    EXPECT_FALSE(c.cmd.single({QStringLiteral("D/un")}, slot("R3"), true));
    EXPECT_EQ(c.output->count(), 2);
    EXPECT_EQ(c.messages->count(), 0);
    // R2 is a later match whose players are still open, because the pair of R1 is called but not
    // decided.
    EXPECT_FALSE(c.cmd.single({QStringLiteral("D/un")}, slot("R2"), true));
    EXPECT_EQ(c.output->count(), 2);
    EXPECT_EQ(c.messages->count(), 0);
}

TEST(KoOutputCommands, DrawsHtmlAndSpreadsheet) {
    Commands c;
    c.seedAll("D/ob");
    c.cmd.print({QStringLiteral("D/ob")});
    ASSERT_EQ(c.output->count(), 3);
    EXPECT_EQ(c.output->outputs()[0].document.name, "Top48_8-16er");
    EXPECT_EQ(c.output->outputs()[1].document.name, "Top48_32er");
    EXPECT_EQ(c.output->outputs()[2].document.name, "Top48_4_2er");

    QStringList proposed;
    const QString folder = c.tmp.file(QStringLiteral("Für das Netz"));
    // The folder must exist before the page is written; a path in a missing folder is refused.
    QDir().mkpath(folder);
    const auto chooser = [&](const QString& path) {
        proposed << path;
        return folder + QStringLiteral("/TOP48 Damen.html");
    };
    c.cmd.html({QStringLiteral("D/ob")}, chooser);
    EXPECT_EQ(proposed, QStringList{c.tmp.file(QStringLiteral("Top48__weiblich"))});
    // The command changes the chosen file name, "TOP48 Damen.html" to "top48_damen.html", but
    // leaves the folder's capitals and blanks alone.
    const QString written = folder + QStringLiteral("/top48_damen.html");
    EXPECT_TRUE(QFile::exists(written));
    ASSERT_EQ(c.messages->count(), 1);
    EXPECT_TRUE(c.messages->last().text.startsWith(
        QStringLiteral("E R L E D I G T  !!\n\nweiblich  als HTML-Datei")));
    EXPECT_TRUE(c.messages->last().text.endsWith(written));

    // Cancelled: nothing written, nothing told.
    c.cmd.html({QStringLiteral("H/ob")}, [](const QString&) { return QString(); });
    EXPECT_EQ(c.messages->count(), 1);

    platform::ScopedDocumentOpener opener;
    c.cmd.workbook({QStringLiteral("D/ob")});
    ASSERT_EQ(opener->opened().size(), 1);
    EXPECT_TRUE(opener->opened()[0].endsWith(QStringLiteral("Excel/Top48__weiblich.xlsx")));

    // Without an open bracket table the buttons do nothing.
    const OutputCommands closed{{c.tmp.folder(), nullptr, nullptr}, top48::top48Outputs()};
    // Stays false only if the command gives up before it asks for a file name. The counts below
    // are those reached before the closed commands ran.
    bool asked = false;
    closed.html({QStringLiteral("H/ob")}, [&](const QString&) {
        asked = true;
        return QString();
    });
    closed.print({QStringLiteral("H/ob")});
    closed.workbook({QStringLiteral("H/ob")});
    EXPECT_FALSE(closed.batch({QStringLiteral("H/ob")}, true));
    EXPECT_FALSE(asked);
    EXPECT_EQ(c.output->count(), 3);
    EXPECT_EQ(opener->opened().size(), 1);
    EXPECT_EQ(c.messages->count(), 1);
}

}  // namespace
