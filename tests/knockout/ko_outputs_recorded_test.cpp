// Every output of one played draw of each system, as the windows' commands make it: the umpire
// sheets (batch, single, reprint of a called pair; the sheet table and the marks they leave),
// the printed draws, the HTML page, the spreadsheet and the scanner's decision on every code of
// the draw and on the other systems' codes. Each is compared with the file recorded from the
// outputs as they were, so that a change of the output layer that changes one byte shows.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>

#include "eight/ko8_bench.h"
#include "knockout/common/player_tables.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "knockout/top24a/top24a_output_profile.h"
#include "knockout/top24b/top24b_output_profile.h"
#include "knockout/top48/top48_output_profile.h"
#include "output_commands_fixture.h"
#include "output_record.h"
#include "player_file.h"
#include "sixteen/ko16_bench.h"
#include "top24a/top24a_bench.h"
#include "top24b/top24b_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using output::Shown;
using output_record::OutputRun;
using platform::Answer;

namespace {

// Players whose texts test the pages: markup characters and an umlaut, no club, nothing but a
// name.
void placeAwkward(Top48Bench& b, std::string_view key, const char* first, const char* second) {
    engine::PlayerData odd;
    odd.name = QStringLiteral("Müller <b>&\"Co\"");
    odd.club = QStringLiteral("TTC <i>'X'");
    odd.district = QStringLiteral("Süd");
    // The start slot already holds a player from seedAll, so this has to come after the seeding.
    // The draws below leave the pair of these two players unplayed, which keeps it among the pairs
    // that are ready for an umpire sheet.
    b.engine->placeStart(b.part(key), slot(first), odd);
    engine::PlayerData bare;
    bare.name = QStringLiteral("Nur Name");
    b.engine->placeStart(b.part(key), slot(second), bare);
}

// A table and a time the schedule planned for the match of that player slot.
void plan(Top48Bench& b, const char* playerSlot, std::string_view key) {
    // The callers pass the upper slot of the pair, for example F1 for the match that the tests
    // later address through F3.
    const int row = b.row(playerSlot, key);
    // A one-digit table is padded with a blank to two characters.
    b.bracket.setText(row, "T_1", QStringLiteral(" 7"));
    b.bracket.setText(row, "Z_1", QStringLiteral("1430"));
}

// The bracket and its player list saved in the run's working folder.
void saveTables(Top48Bench& b, OutputRun& run, const char* bracket, const char* players) {
    // From here on the bracket object is tied to this file: the marks that the commands save land
    // in it, and onDisk finds them there under the same table name.
    b.bracket.setPath(run.tmp.folder().tablePath(QString::fromLatin1(bracket)));
    b.bracket.save();
    // With a null name the player list is not written here. The commands then get it by pointer,
    // or the test writes the player files itself.
    if (!players) return;
    b.players.setPath(run.tmp.folder().tablePath(QString::fromLatin1(players)));
    b.players.save();
}

// Reads the saved file rather than the table in memory, so a record shows what a command really
// left on disk.
store::Table onDisk(const OutputRun& run, const char* name) {
    return store::Table::load(run.tmp.folder().tablePath(QString::fromLatin1(name)));
}

// The save dialog's answer: a name with blanks in a folder with blanks.
QString chooseHtml(OutputRun& run, const QString& proposed, QString& told) {
    // Kept relative to the working folder, because the path of the temporary folder differs from
    // run to run and would make each record differ.
    told = QDir(run.work()).relativeFilePath(proposed);
    const QString folder = run.tmp.file(QStringLiteral("Für das Netz"));
    // Must exist before the command writes, since a page in a missing folder is refused.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/Seite der Auslosung.html");
}

QString writtenHtml(const OutputRun& run) {
    // The file name is the one the command makes from the answer of chooseHtml: small letters, and
    // underscores for blanks. The folder keeps its name. If the answer there changes, this path
    // has to follow.
    return run.tmp.file(QStringLiteral("Für das Netz/seite_der_auslosung.html"));
}

// Codes the scanner may read beside the draw's own: every other kind of sheet, broken codes.
const QStringList kForeignCodes{
    QString(),
    QStringLiteral("ABCDEFG-H"),
    QStringLiteral("AB-CDEFGH"),
    QStringLiteral("12+34"),
    QStringLiteral("AB-C"),
    QStringLiteral("MAABAACK"),
    QStringLiteral("NAABAACO"),
    QStringLiteral("KAABAACK"),
    QStringLiteral("KAABAACO"),
    QStringLiteral("LAABAACK"),
    QStringLiteral("ZAABAACK"),
    QStringLiteral("MAAAAACK"),
    QStringLiteral("KAABAACZ"),
    QStringLiteral("AHAABAACE"),
    QStringLiteral("AHAABAACH"),
    QStringLiteral("ACAABAACA"),
    QStringLiteral("ACAABAACC"),
    QStringLiteral("AAAABAACE"),
    QStringLiteral("AHAABAACZ"),
    QStringLiteral("AHAAAAACE"),
    QStringLiteral("XYZ"),
    QStringLiteral("\x1b"),
};

// The digits of a number as the sheets write them, "0" as "A".
QString letters(int n, int width) {
    // Padded with zeros on the left first, so that numbers of different length give codes of the
    // same length.
    QString s = QString::number(n).rightJustified(width, u'0');
    // Adding 17 moves the digits 0 to 9 onto A to J. With width 3 the number 12 becomes "012" and
    // then "ABC".
    for (QChar& c : s) c = QChar(c.unicode() + 17);
    return s;
}

// The code of every first-round pair of the partitions whose two players are there, written as
// the system's sheets write it (code: from the pair's numbers and its upper row).
QStringList pairCodes(const Top48Bench& b, std::initializer_list<const char*> keys,
                      const std::function<QString(int, int, int row)>& code) {
    // The codes come out partition by partition and row by row. The scan record lists them in this
    // order, so another order of keys changes the record.
    QStringList out;
    for (const char* key : keys) {
        const engine::PartitionRef p = b.part(key);
        // Rows of a partition count from 1. The loop stops one short of the end because each step
        // also looks at the row below.
        for (int r = 1; r < b.layout.partitionRows; ++r) {
            const int up = p.tableRow(r), low = p.tableRow(r + 1);
            // Neighbouring rows with different D_3 belong to different draws and cannot be a pair.
            if (b.bracket.intOr0(up, "D_3") != b.bracket.intOr0(low, "D_3")) continue;
            // Both values are read from the upper row alone. The step moves by one row and not by
            // two, so this test is also what keeps rows that do not begin a first-round pair out
            // of the list.
            if (b.bracket.intOr0(up, "Skp") <= 0 || b.bracket.intOr0(up, "Mal") != 1) continue;
            const int a = int(b.bracket.intOr0(up, "Lfd_nr")),
                      n = int(b.bracket.intOr0(low, "Lfd_nr"));
            // A number that is missing reads as 0, so a pair with a free slot gives no code.
            if (a > 0 && n > 0) out << code(a, n, up);
        }
    }
    return out;
}

// Builds the eight characters of a Top48 or Top24a sheet code: the system's letter, three letters
// for each player number, and one for sex and draw. System M with players 1 and 2 in the men's
// first draw gives "MAABAACK".
QString topCode(QChar system, int a, int b, const store::Table& t, int row) {
    const int d3 = int(t.intOr0(row, "D_3"));
    // D_3 of 1, 2 and 3 becomes 0, 1 and 2; everything from 4 upwards shares 3, so the placement
    // draws have one letter between them.
    const int draw = d3 >= 4 ? 3 : d3 - 1;
    // With an offset of 0 to 3 the men use K to N and the women O to R, so the last letter alone
    // tells both sex and draw.
    const QChar base = t.trimmed(row, "D_1") == u"D" ? u'O' : u'K';
    return QString(system) + letters(a, 3) + letters(b, 3) + QChar(base.unicode() + draw);
}

QString slotText(const engine::SlotName& s) {
    return QString::fromStdString(s.padded());
}

// A template because the two kinds of scan decision are different types that both carry a notice
// with a text and a duration.
template <class Scan>
QString noticeText(const Scan& s) {
    return QStringLiteral("notice \"%1\" %2 ms")
        .arg(output_record::oneLine(s.notice.text))
        .arg(s.notice.ms);
}

QString topScanText(const QStringList& codes,
                    const std::function<output::TopScan(const QString&)>& decide) {
    // Indexed by the number of the action, so the names have to stand in the order of the enum
    // TopScan::Action. A new action in the middle would shift the words, and one at the end would
    // read past the array.
    static const char* const kActions[] = {"none", "refuse", "result entry", "call",
                                           "change winner"};
    QString out;
    for (const QString& c : codes) {
        const output::TopScan s = decide(c);
        // The seven texts go in with one arg call, so a percent sign followed by a digit in a
        // player's name is not taken for a place to fill. The timer follows as %8.
        out += QStringLiteral("%1 -> %2, %3, part %4, slot %5, %6 / %7, timer %8\n")
                   .arg(output_record::oneLine(c), QLatin1String(kActions[int(s.action)]),
                        noticeText(s), s.partKey, slotText(s.slot), s.nameA, s.nameB)
                   .arg(s.restartMs);
    }
    return out;
}

// The counterpart of topScanText for the systems with a main and a consolation draw. Scan cannot
// be deduced from a lambda, so the callers name it.
template <class Scan>
QString mainConsolationScanText(const QStringList& codes,
                                const std::function<Scan(const QString&)>& decide) {
    QString out;
    for (const QString& c : codes) {
        const Scan s = decide(c);
        QString action;
        // Here the words hang on the names of the actions and not on their numbers, so the order
        // of the enum does not matter. An action beyond the five named ones is written as "hand
        // over".
        switch (s.action) {
            case Scan::Action::None:
                action = QStringLiteral("none");
                break;
            case Scan::Action::Refuse:
                action = QStringLiteral("refuse");
                break;
            case Scan::Action::ResultEntry:
                action = QStringLiteral("result entry");
                break;
            case Scan::Action::Call:
                action = QStringLiteral("call");
                break;
            case Scan::Action::ChangeWinner:
                action = QStringLiteral("change winner");
                break;
            default:
                action = QStringLiteral("hand over");
        }
        // The places are filled from the lowest number up: three texts, the discipline as %4, five
        // texts from the draw to the second name, and the timer as %10. A scan without a draw
        // shows "-".
        out +=
            QStringLiteral("%1 -> %2, %3, discipline %4 %5 \"%6\", slot %7, %8 / %9, timer %10\n")
                .arg(output_record::oneLine(c), action, noticeText(s))
                .arg(s.d0)
                .arg(s.draw.isNull() ? QStringLiteral("-") : QString(s.draw), s.heading,
                     slotText(s.slot), s.nameA, s.nameB)
                .arg(s.restartMs);
    }
    return out;
}

// Women, both halves seeded; places 25-48 played through, places 1-24 part way: two first-round
// matches decided (their winners now a ready later pair), two matches at tables, one with a
// planned table and time.
struct Top48Draw : Top48Bench {
    Top48Draw() {
        seedAll("D/ob");
        seedAll("D/un");
        // Placed before any match is played. R13 and R15 form a pair that stays open in this half,
        // so the awkward texts get onto an umpire sheet as well as onto the pages.
        placeAwkward(*this, "D/ob", "R13", "R15");
        playAll(Winner::A, "D/un");
        // The winners of R1 and R5 meet in R2/R6, which makes a second-round pair ready for a
        // sheet. The pairs of R9 and R13 are left open.
        play("R1", 1, Winner::B, "D/ob");
        play("R5", 2, Winner::A, "D/ob");
        callHand("S1", 4, "D/ob");
        callHand("F61", 9, "D/ob");
        plan(*this, "F1", "D/ob");
    }
};

TEST(KoOutputsRecorded, Top48) {
    Top48Draw b;
    OutputRun run(QStringLiteral("top48"));
    saveTables(b, run, "Top48", nullptr);
    const OutputCommands c{{run.tmp.folder(), &b.bracket, &b.players}, top48::top48Outputs()};
    const Shown upper{QStringLiteral("D/ob")};

    // Answered with No, the sheet is printed but the pair stays unmarked, so the batch that
    // follows still finds it.
    run.messages->script(Answer::No);
    c.single(upper, slot("F3"), true);
    run.take(QStringLiteral("sheet_ready"), output_record::tableText(onDisk(run, "Top48Zettel")));
    run.messages->script(Answer::Yes);
    c.batch(upper, true);
    // Held in memory because the next single sheet writes to the same file, while the barcodes are
    // needed again for the scan at the end.
    const store::Table batch = onDisk(run, "Top48Zettel");
    run.take(
        QStringLiteral("sheets_batch"),
        output_record::tableText(batch) + output_record::columnText(onDisk(run, "Top48"), "R1"));
    // The pair of S1 and S3 is at a table by now, so this is a reprint, for which nothing is
    // asked.
    c.single(upper, slot("S3"), false);
    run.take(QStringLiteral("sheet_called"), output_record::tableText(onDisk(run, "Top48Zettel")));
    // Takes back the mark that the batch has just set. The column is recorded whole, so a mark
    // lost from another pair would show too.
    c.removeMark(upper, slot("F3"));
    run.take(QStringLiteral("mark_removed"), output_record::columnText(onDisk(run, "Top48"), "R1"));

    c.print(upper);
    run.take(QStringLiteral("print_upper"));
    // This half is played through, so its pages carry names and results up to the finals, whereas
    // the upper half above shows a draw in progress.
    c.print({QStringLiteral("D/un")});
    run.take(QStringLiteral("print_lower"));

    QString proposed;
    c.html(upper, [&](const QString& p) { return chooseHtml(run, p, proposed); });
    run.take(QStringLiteral("html"), QStringLiteral("proposed ") + proposed + u'\n');
    run.takeFile(writtenHtml(run), QStringLiteral("page.html"));

    // The day is taken before and after the command and both are handed over, so that a run across
    // midnight still has the day of the workbook between them.
    const QDate from = QDate::currentDate();
    c.workbook(upper);
    run.take(QStringLiteral("excel"));
    run.takeWorkbook(QStringLiteral("workbook"), from, QDate::currentDate());

    // Foreign and broken codes come first, then those printed by the batch, then those of the
    // first-round pairs. A ready pair can appear twice; the list is not cleared of doubles, and
    // the record counts on that.
    QStringList codes = kForeignCodes;
    for (int r = 0; r < batch.recordCount(); ++r) codes << batch.trimmed(r, "BarCode");
    // The half decides the system letter: "ob" gives M, the other half N. The women of places
    // 25-48 with players 1 and 2 would thus read "NAABAACO" in the first draw.
    codes << pairCodes(b, {"D/ob", "D/un"}, [&](int x, int y, int row) {
        return topCode(b.bracket.trimmed(row, "D_2") == u"ob" ? u'M' : u'N', x, y, b.bracket, row);
    });
    run.take(QStringLiteral("scan"), topScanText(codes, [&](const QString& code) {
                 return output::decideTopScan(code, top48::top48Scan(), &b.bracket, &b.tables);
             }));
}

// Variant A, the women: the draw R part way, a match of S at a table, one of F planned.
struct Top24aDraw : Top24aBench {
    Top24aDraw() {
        seedAll("D");
        placeAwkward(*this, "D", "R13", "R15");
        play("R1", 1, Winner::B, "D");
        play("R5", 2, Winner::A, "D");
        play("R9", 3, Winner::A, "D");
        // Possible only after R1 and R5 are decided, since their winners are the two players of
        // this match. The winner of R9 has no opponent yet, because the pair of R13 stays open.
        play("R2", 4, Winner::A, "D");
        callHand("S1", 4, "D");
        plan(*this, "F1", "D");
        seedAll("H");
    }
};

TEST(KoOutputsRecorded, Top24a) {
    Top24aDraw b;
    OutputRun run(QStringLiteral("top24a"));
    saveTables(b, run, "Top24a_KO", nullptr);
    const OutputCommands c{{run.tmp.folder(), &b.bracket, &b.players}, top24a::top24aOutputs()};
    const Shown women{QStringLiteral("D")};

    run.messages->script(Answer::No);
    // F3 is the lower slot of the pair whose upper slot F1 was given a planned table and time, so
    // this sheet shows them.
    c.single(women, slot("F3"), true);
    run.take(QStringLiteral("sheet_ready"));
    run.messages->script(Answer::Yes);
    c.batch(women, true);
    run.take(QStringLiteral("sheets_batch"),
             output_record::columnText(onDisk(run, "Top24a_KO"), "R1"));
    c.single(women, slot("S3"), false);
    run.take(QStringLiteral("sheet_called"));
    c.removeMark(women, slot("F3"));
    run.take(QStringLiteral("mark_removed"),
             output_record::columnText(onDisk(run, "Top24a_KO"), "R1"));

    c.print(women);
    run.take(QStringLiteral("print"));

    QString proposed;
    c.html(women, [&](const QString& p) { return chooseHtml(run, p, proposed); });
    run.take(QStringLiteral("html"), QStringLiteral("proposed ") + proposed + u'\n');
    run.takeFile(writtenHtml(run), QStringLiteral("page.html"));

    const QDate from = QDate::currentDate();
    c.workbook(women);
    run.take(QStringLiteral("excel"));
    run.takeWorkbook(QStringLiteral("workbook"), from, QDate::currentDate());

    QStringList codes = kForeignCodes;
    // One system letter, K, serves both sexes here; men and women differ in the last letter alone.
    // Players 1 and 2 of the first draw give "KAABAACK" for the men and "KAABAACO" for the women.
    codes << pairCodes(b, {"D", "H"},
                       [&](int x, int y, int row) { return topCode(u'K', x, y, b.bracket, row); });
    run.take(QStringLiteral("scan"), topScanText(codes, [&](const QString& code) {
                 return output::decideTopScan(code, top24a::top24aScan(), &b.bracket, &b.tables);
             }));
}

// Variant B, the men: the main draw's first round part way, one match at a table, one planned.
struct Top24bDraw : Top24bBench {
    Top24bDraw() {
        seedAll("H");
        placeAwkward(*this, "H", "R29", "R31");
        // Four of the eight first-round matches, which together fill the second-round pairs of R2
        // and R10.
        for (const char* s : {"R1", "R5", "R9", "R13"}) play(s, 1, Winner::A);
        play("R17", 2, Winner::B);
        // Played between the winners of R1 and R5, so it must come after the loop. The pair of R10
        // stays ready for a sheet.
        play("R2", 3, Winner::A);
        callHand("R21", 5);
        plan(*this, "R25", "H");
    }
};

TEST(KoOutputsRecorded, Top24b) {
    Top24bDraw b;
    OutputRun run(QStringLiteral("top24b"));
    saveTables(b, run, "Top24_KO", nullptr);
    const OutputCommands c{{run.tmp.folder(), &b.bracket, &b.players}, top24b::top24bOutputs()};
    const Shown men{QStringLiteral("H")};

    run.messages->script(Answer::No);
    // The last argument chooses the sheets without barcodes. The batch and the reprint below do
    // the same, and no scan is recorded for this system.
    c.single(men, slot("R27"), false);
    run.take(QStringLiteral("sheet_ready"), output_record::tableText(onDisk(run, "Top24Zettel")));
    run.messages->script(Answer::Yes);
    c.batch(men, false);
    run.take(QStringLiteral("sheets_batch"),
             output_record::tableText(onDisk(run, "Top24Zettel")) +
                 output_record::columnText(onDisk(run, "Top24_KO"), "R1"));
    // R23 is the opponent of R21, whose match has been called, so the sheet is printed again
    // without a question.
    c.single(men, slot("R23"), false);
    run.take(QStringLiteral("sheet_called"), output_record::tableText(onDisk(run, "Top24Zettel")));
    c.removeMark(men, slot("R27"));
    run.take(QStringLiteral("mark_removed"),
             output_record::columnText(onDisk(run, "Top24_KO"), "R1"));

    c.print(men);
    run.take(QStringLiteral("print"));

    QString proposed;
    c.html(men, [&](const QString& p) { return chooseHtml(run, p, proposed); });
    run.take(QStringLiteral("html"), QStringLiteral("proposed ") + proposed + u'\n');
    run.takeFile(writtenHtml(run), QStringLiteral("page.html"));

    const QDate from = QDate::currentDate();
    c.workbook(men);
    run.take(QStringLiteral("excel"));
    run.takeWorkbook(QStringLiteral("workbook"), from, QDate::currentDate());
}

// Discipline 7: the main draw's first round part way, one match at a table, one planned; the
// consolation draw seeded.
struct Ko16Draw : Ko16Bench {
    Ko16Draw() {
        seedAll("H");
        placeAwkward(*this, "H", "R29", "R31");
        play("R1", 1, Winner::A, "H");
        play("R5", 2, Winner::B, "H");
        play("R9", 3, Winner::A, "H");
        play("R13", 4, Winner::A, "H");
        // Needs the winners of R1 and R5 from above. R9 and R13 are decided as well, so the pair
        // of R10 is ready while R2 is already played.
        play("R2", 5, Winner::A, "H");
        callHand("R17", 6, "H");
        plan(*this, "R21", "H");
        seedAll("D");
    }
};

TEST(KoOutputsRecorded, Sixteen) {
    Ko16Draw b;
    OutputRun run(QStringLiteral("sixteen"));
    saveTables(b, run, "KO_Hpt_Tro", nullptr);
    // These commands get no player list by pointer, so the players must lie in the working folder
    // before the first command runs. Both files are filled from the same list, for discipline 7,
    // the number that the two Shown values carry.
    for (const char* file : {"TLN_Haupt", "TLN_Trost"})
        writePlayerFile(b.players, run.tmp.folder(), file, tlnHauptTrostRecord(), 7);
    const OutputCommands c{{run.tmp.folder(), &b.bracket}, sixteen::ko16Outputs()};
    const Shown main{QStringLiteral("H"), 7, QStringLiteral("Herren")};
    const Shown consolation{QStringLiteral("D"), 7, QStringLiteral("Herren")};

    run.messages->script(Answer::No);
    // The two flags take all four combinations over the sheet calls of this test: true and false
    // here, both true in the main batch, both false in the consolation batch, false and true in
    // the reprint.
    c.single(main, slot("R27"), true, false);
    run.take(QStringLiteral("sheet_ready"), output_record::tableText(onDisk(run, "Top24Zettel")));
    run.messages->script(Answer::Yes);
    c.batch(main, true, true);
    // Kept before the consolation batch runs, which writes its sheets to the same file. The scan
    // at the end needs the codes of the main draw.
    const store::Table batch = onDisk(run, "Top24Zettel");
    run.take(QStringLiteral("sheets_batch"),
             output_record::tableText(batch) +
                 output_record::columnText(onDisk(run, "KO_Hpt_Tro"), "R1"));
    // With No the consolation pairs stay unmarked, which is the state that the scan later meets.
    run.messages->script(Answer::No);
    c.batch(consolation, false, false);
    run.take(QStringLiteral("sheets_batch_consolation"),
             output_record::tableText(onDisk(run, "Top24Zettel")));
    c.single(main, slot("R19"), false, true);
    run.take(QStringLiteral("sheet_called"), output_record::tableText(onDisk(run, "Top24Zettel")));
    c.removeMark(main, slot("R27"));
    run.take(QStringLiteral("mark_removed"),
             output_record::columnText(onDisk(run, "KO_Hpt_Tro"), "R1"));

    // Both draws go through the same steps, and the suffix keeps their records apart.
    for (const auto* t : {&main, &consolation}) {
        const QString draw = t->second() ? QStringLiteral("consolation") : QStringLiteral("main");
        c.print(*t);
        run.take(QStringLiteral("print_") + draw);
        QString proposed;
        c.html(*t, [&](const QString& p) { return chooseHtml(run, p, proposed); });
        run.take(QStringLiteral("html_") + draw, QStringLiteral("proposed ") + proposed + u'\n');
        // Has to be taken within the pass: chooseHtml answers with the same file name each time,
        // so the page of the consolation draw replaces that of the main draw.
        run.takeFile(writtenHtml(run), QStringLiteral("page_") + draw + QStringLiteral(".html"));
        const QDate from = QDate::currentDate();
        c.workbook(*t);
        run.take(QStringLiteral("excel_") + draw);
        run.takeWorkbook(QStringLiteral("workbook_") + draw, from, QDate::currentDate());
    }

    QStringList codes = kForeignCodes;
    for (int r = 0; r < batch.recordCount(); ++r) codes << batch.trimmed(r, "BarCode");
    // Nine characters: two letters for the discipline, three for each number, one for the draw.
    // Discipline 7 is "07" and so "AH"; players 1 and 2 in the main draw with D_3 of 1 give
    // "AHAABAACE". D_3 of 2 moves the last letter on by one, anything else by two, from E in the
    // main draw and from H in the consolation draw.
    codes << pairCodes(b, {"H", "D"}, [&](int x, int y, int row) {
        const int d3 = int(b.bracket.intOr0(row, "D_3"));
        const char16_t base = b.bracket.trimmed(row, "D_1") == u"H" ? u'E' : u'H';
        return letters(7, 2) + letters(x, 3) + letters(y, 3) +
               QChar(char16_t(base + (d3 == 1   ? 0
                                      : d3 == 2 ? 1
                                                : 2)));
    });
    run.take(QStringLiteral("scan"),
             mainConsolationScanText<output::MainConsolationScan>(codes, [&](const QString& code) {
                 return output::decideMainConsolationScan(code, sixteen::ko16Scan(), &b.bracket,
                                                          &b.tables);
             }));
}

// Discipline 2: the main draw's first round part way with one match at a table, the
// consolation draw's first match played and one planned.
struct Ko8Draw : Ko8Bench {
    Ko8Draw() {
        seedAll("H");
        seedAll("D");
        // R13 and R15 meet in a first-round match that is not played here, so the batch of the
        // main draw prints their sheet.
        placeAwkward(*this, "H", "R13", "R15");
        play("R1", 1, Winner::A, "H");
        play("R5", 2, Winner::B, "H");
        callHand("R9", 3, "H");
        // The consolation draw has its own slots under the same names, so this R1 is not the one
        // played above; the key tells them apart.
        play("R1", 4, Winner::A, "D");
        plan(*this, "R5", "D");
    }
};

TEST(KoOutputsRecorded, Eight) {
    Ko8Draw b;
    OutputRun run(QStringLiteral("eight"));
    saveTables(b, run, "KO_Hpt8_Tro8", nullptr);
    // Main and consolation draw share one player file in this system. It has to be there before
    // the first command, because the commands are given no player list; without it they refuse
    // with a message that names the file.
    writePlayerFile(b.players, run.tmp.folder(), eight::kTlnHpt8Tro8, tlnHpt8Tro8Record(), 2);
    const OutputCommands c{{run.tmp.folder(), &b.bracket}, eight::ko8Outputs()};
    const Shown main{QStringLiteral("H"), 2, QStringLiteral("Herren")};
    const Shown consolation{QStringLiteral("D"), 2, QStringLiteral("Herren")};

    run.messages->script(Answer::No);
    // R7 is the opponent of R5, the slot that was given the planned table and time, so a sheet
    // with both is recorded first.
    c.single(consolation, slot("R7"), true, false);
    run.take(QStringLiteral("sheet_ready"), output_record::tableText(onDisk(run, "Top24Zettel")));
    run.messages->script(Answer::Yes);
    c.batch(main, true, false);
    // Taken before the reprint below writes to the same file.
    const store::Table batch = onDisk(run, "Top24Zettel");
    run.take(QStringLiteral("sheets_batch"),
             output_record::tableText(batch) +
                 output_record::columnText(onDisk(run, "KO_Hpt8_Tro8"), "R1"));
    c.single(main, slot("R11"), false, true);
    run.take(QStringLiteral("sheet_called"), output_record::tableText(onDisk(run, "Top24Zettel")));
    c.removeMark(consolation, slot("R7"));
    run.take(QStringLiteral("mark_removed"),
             output_record::columnText(onDisk(run, "KO_Hpt8_Tro8"), "R1"));

    c.print(main);
    run.take(QStringLiteral("print"));
    QString proposed;
    c.html(main, [&](const QString& p) { return chooseHtml(run, p, proposed); });
    run.take(QStringLiteral("html"), QStringLiteral("proposed ") + proposed + u'\n');
    run.takeFile(writtenHtml(run), QStringLiteral("page.html"));
    const QDate from = QDate::currentDate();
    c.workbook(main);
    run.take(QStringLiteral("excel"));
    run.takeWorkbook(QStringLiteral("workbook"), from, QDate::currentDate());

    QStringList codes = kForeignCodes;
    for (int r = 0; r < batch.recordCount(); ++r) codes << batch.trimmed(r, "BarCode");
    // Discipline 2 is "02" and so "AC". The main draw ends in A for D_3 up to 3 and in B above it,
    // the consolation draw in C and D. Players 1 and 2 of the main draw's first round give
    // "ACAABAACA", which also stands among the foreign codes.
    codes << pairCodes(b, {"H", "D"}, [&](int x, int y, int row) {
        const int d3 = int(b.bracket.intOr0(row, "D_3"));
        const char16_t base = b.bracket.trimmed(row, "D_1") == u"H" ? u'A' : u'C';
        return letters(2, 2) + letters(x, 3) + letters(y, 3) +
               QChar(char16_t(base + (d3 <= 3 ? 0 : 1)));
    });
    run.take(QStringLiteral("scan"),
             mainConsolationScanText<output::MainConsolationScan>(codes, [&](const QString& code) {
                 return output::decideMainConsolationScan(code, eight::ko8Scan(), &b.bracket,
                                                          &b.tables);
             }));
}

}  // namespace
