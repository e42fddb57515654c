/*
 * Checks dBase-style tables and their memo files from both sides: values set through a table must
 * come back after a save and a load, and the bytes on disk must stand where the format puts them.
 * Most tests build a table from a layout text in a temporary folder, append blank rows before
 * setting fields, save, and then load the file again or inspect its raw bytes. Others alter the
 * saved bytes or replace a file between two steps, to show what a load refuses and what a save
 * repairs. The table and its memo file belong together, as memo fields in a record hold only block
 * pointers into the memo file.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/store_error.h"
#include "support/temp_folder.h"

using namespace store;

namespace {

// One field for each of seven types, parsed once and shared by reference. D, T, L and W take fixed
// widths of 8, 8, 1 and 4 bytes. After the one-byte deletion mark the fields start at 1, 5, 7, 10,
// 18, 26 and 27, offsets that the tests on raw bytes rely on. The W field gives the table a memo
// file; a layout without a memo field would not test the pair.
const Layout& mixedLayout() {
    static const Layout l = parseLayout(QStringLiteral(R"(
        gruppe    C 4
        SÄTZE     N 2
        satz_diff N 3
        geboren   D
        aufruf_am T
        sperr     L
        file_kopf W
    )"));
    return l;
}

// Numbers in the table file are little-endian and may stand at odd addresses, so they are read
// through a byte pointer. There is no range check: the caller must know that the array reaches
// past the number.
quint16 u16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + at);
}
quint32 u32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + at);
}

}  // namespace

TEST(TableFile, WritesTheHeaderOtherDbaseReadersExpect) {
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), mixedLayout());
    t.appendBlank();
    t.appendBlank();
    t.save();

    const QByteArray b = readFile(tmp.file("t.dbf"));
    // Must match the number of fields in mixedLayout(), as must the widths summed up below; a
    // field added there moves the offsets checked here.
    const int fields = 7;
    // The header is 32 bytes, one descriptor of 32 bytes per field, a terminator byte and 263
    // further bytes: 32 + 224 + 1 + 263 = 520.
    const int hdr = 296 + 32 * fields;
    const int rec = 1 + 4 + 2 + 3 + 8 + 8 + 1 + 4;
    // With records of 31 bytes this is 520 + 62 + 1 = 583, the last byte being the end marker. It
    // is an ASSERT because the lines below index into the array and would read outside a shorter
    // one.
    ASSERT_EQ(b.size(), hdr + 2 * rec + 1);
    EXPECT_EQ(static_cast<uchar>(b[0]), 0x30);
    EXPECT_EQ(u32(b, 4), 2u);
    EXPECT_EQ(u16(b, 8), hdr);
    EXPECT_EQ(u16(b, 10), rec);
    EXPECT_EQ(static_cast<uchar>(b[28]), 0x02) << "memo flag";
    EXPECT_EQ(static_cast<uchar>(b[29]), 0x03) << "Windows-1252";
    // Second descriptor: the field name with its Ä in Windows-1252, type, offset, width.
    EXPECT_EQ(b.mid(64, 11), QByteArray("S\xC4TZE\0\0\0\0\0\0", 11));
    EXPECT_EQ(b[64 + 11], 'N');
    // The second field starts after the deletion mark and the four bytes of the first: 1 + 4 = 5.
    EXPECT_EQ(u32(b, 64 + 12), 5u);
    EXPECT_EQ(static_cast<uchar>(b[64 + 16]), 2);
    EXPECT_EQ(static_cast<uchar>(b[32 + 32 * fields]), 0x0D);
    EXPECT_EQ(b.mid(33 + 32 * fields, 263), QByteArray(263, '\0')) << "back-link area";
    EXPECT_EQ(static_cast<uchar>(b[b.size() - 1]), 0x1A);
    EXPECT_EQ(readHeaderSize(tmp.file("t.dbf")), hdr);

    const QByteArray memo = readFile(tmp.file("t.fpt"));
    // No memo was set, so the memo file is its header alone. Unlike the table, it stores its
    // numbers big-endian; the one read here is the block size of 64 bytes.
    ASSERT_EQ(memo.size(), 512);
    EXPECT_EQ(qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(memo.constData()) + 6), 64);
}

TEST(TableFile, ValuesComeBackAsWrittenAndBlankStaysDistinctFromZero) {
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), mixedLayout());
    const int a = t.appendBlank();
    const int b = t.appendBlank();
    t.setText(a, "gruppe", QStringLiteral("Ä1"));
    t.setInteger(a, u"sätze", 13);
    t.setInteger(a, "satz_diff", -2);
    t.setDate(a, "geboren", QDate(2011, 3, 9));
    // The 250 milliseconds show that a T field keeps more than whole seconds. As the value is in
    // UTC, reading it back as local time would fail the comparison wherever local time differs
    // from UTC.
    const QDateTime called(QDate(2026, 12, 27), QTime(14, 5, 30, 250), Qt::UTC);
    t.setDateTime(a, "aufruf_am", called);
    t.setLogical(a, "sperr", false);
    // The length is given because the value begins with a zero byte, where a plain C string would
    // end. The bytes fit no text encoding in particular: a blob must come back without any
    // conversion.
    const QByteArray bytes("\x00\x01\xFFkopf\r\n", 8);
    t.setBlob(a, "file_kopf", bytes);
    // Row b gets only this one value, a real zero; its other fields stay as appendBlank() left
    // them and serve as the blank half of the comparison.
    t.setInteger(b, "SÄTZE", 0);
    t.save();

    // Saved as t.dbf but asked for as "T": the folder lookup adds the extension and must find the
    // file in another letter case.
    const Table r = Table::load(tmp.folder().tablePath(QStringLiteral("T")));
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r.text(a, "gruppe"), QStringLiteral("Ä1  ")) << "trailing blanks kept";
    EXPECT_EQ(r.trimmed(a, "gruppe"), QStringLiteral("Ä1"));
    EXPECT_EQ(r.raw(a, "SÄTZE"), QByteArray("13"));
    EXPECT_EQ(r.integer(a, "satz_diff"), -2);
    EXPECT_EQ(r.date(a, "geboren"), QDate(2011, 3, 9));
    EXPECT_EQ(r.dateTime(a, "aufruf_am"), called);
    EXPECT_EQ(r.logical(a, "sperr"), false);
    EXPECT_EQ(r.blob(a, "file_kopf"), bytes);

    EXPECT_EQ(r.integer(b, "SÄTZE"), 0);
    // Numbers are right-justified, so a zero in a field of width 2 is a blank and a digit, while
    // an unset field is two blanks.
    EXPECT_EQ(r.raw(b, "SÄTZE"), QByteArray(" 0"));
    EXPECT_EQ(r.integer(b, "satz_diff"), std::nullopt) << "blank is not 0";
    EXPECT_TRUE(r.isBlank(b, "satz_diff"));
    EXPECT_FALSE(r.date(b, "geboren").isValid());
    EXPECT_FALSE(r.dateTime(b, "aufruf_am").isValid());
    // A logical field has three states. logical() tells blank from false, as the check on row a
    // shows; isTrue() folds blank into false.
    EXPECT_EQ(r.logical(b, "sperr"), std::nullopt);
    EXPECT_FALSE(r.isTrue(b, "sperr"));
    EXPECT_TRUE(r.blob(b, "file_kopf").isEmpty());
}

// Number fields hold what dBase programs and people put there: right- or left-justified, with
// or without sign and decimals, a comma for the point, or something that is no number at all.
TEST(TableFile, NumberFieldsReadAsTheyStand) {
    // Values go in with setRaw(), past the formatting of setInteger() and setNumber(), since these
    // texts come from other programs. Blanks around a number are ignored, but one inside it, as in
    // "1 2" or "- 5", makes it no number. The result is then nullopt and not 0. The field is 18
    // wide so that a 16-digit number still leaves room to justify it on both sides.
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), parseLayout(QStringLiteral("n N 18")));
    const int r = t.appendBlank();
    const struct {
        const char* raw;
        std::optional<double> value;
    } cases[] = {
        {"13", 13},
        {"-2", -2},
        {"007", 7},
        {"+5", 5},
        {"1.5", 1.5},
        {"-1,25", -1.25},
        {"999999999999999", 999999999999999.0},
        {"1234567890123456", 1234567890123456.0},
        {"\t5", 5},
        {"", std::nullopt},
        {"***", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"- 5", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases) {
        for (const bool right : {true, false}) {
            const QByteArray raw(c.raw);
            t.setRaw(r, "n", right ? raw.rightJustified(18) : raw.leftJustified(18));
            EXPECT_EQ(t.number(r, "n"), c.value) << c.raw << (right ? " right" : " left");
        }
    }
    t.setRaw(r, "n", QByteArray("-0").rightJustified(18));
    // The value must exist before it is dereferenced below. The sign needs a check of its own,
    // because -0.0 == 0.0 holds and an EXPECT_EQ would pass without it.
    ASSERT_TRUE(t.number(r, "n"));
    EXPECT_TRUE(std::signbit(*t.number(r, "n"))) << "minus zero keeps its sign";
}

TEST(TableFile, TextIsCutToTheFieldAndNumbersThatDoNotFitAreRefused) {
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), mixedLayout());
    const int r = t.appendBlank();
    // Text and numbers are treated differently: losing the end of a text is accepted, but a number
    // cut to its width would be another number.
    t.setText(r, "gruppe", QStringLiteral("ABCDEF"));
    EXPECT_EQ(t.text(r, "gruppe"), QStringLiteral("ABCD"));
    // 100 needs three places where the field has two; -100 needs four where it has three, as the
    // sign takes one.
    EXPECT_THROW(t.setInteger(r, "SÄTZE", 100), StoreError);
    EXPECT_THROW(t.setInteger(r, "satz_diff", -100), StoreError);
    EXPECT_EQ(t.raw(r, "SÄTZE"), QByteArray("  ")) << "a refused value leaves the field";
    // Ł does not exist in Windows-1252. In "XYŁ" the letters before it could be stored, yet the
    // whole text is refused and the field keeps "ABCD": the text is converted before the record is
    // touched.
    EXPECT_THROW(t.setText(r, "gruppe", QStringLiteral("Ł")), StoreError);
    EXPECT_THROW(t.setText(r, "gruppe", QStringLiteral("XYŁ")), StoreError);
    EXPECT_EQ(t.text(r, "gruppe"), QStringLiteral("ABCD")) << "a refused text leaves the field";
    EXPECT_THROW(t.text(r, "keinfeld"), StoreError);
    // The table has the single row 0; a row outside the table throws like an unknown field does.
    EXPECT_THROW(t.text(5, "gruppe"), StoreError);
}

TEST(TableFile, FieldNamesAreFoundWithoutRegardToCase) {
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), mixedLayout());
    EXPECT_EQ(t.fieldIndex(u"SÄTZE"), 1);
    EXPECT_EQ(t.fieldIndex(u"sätze"), 1);
    EXPECT_EQ(t.fieldIndex("GRUPPE"), 0);
    EXPECT_EQ(t.fieldIndex("gruppen"), -1);
}

// Names come as UTF-8 literals, UTF-16 literals and strings, in any case; capitals of some
// letters are longer ("ß" becomes "SS"), and a name may be longer than any file's field name.
TEST(TableFile, FieldNamesAreFoundWhateverTheyAreSpeltIn) {
    TempFolder tmp;
    // Longer than the 11 bytes a name has in a field descriptor. The table is never saved here, so
    // the name exists in memory only.
    const QString longName = QStringLiteral("ein_sehr_langer_feldname_nur_im_speicher_x");
    Table t(tmp.file("t.dbf"), parseLayout(QStringLiteral("Satz_Diff N 3\nSÄTZE N 2\nmaß C 3\n") +
                                           longName + QStringLiteral(" C 1")));
    // A Col only views its name: the capitals must outlive the table of cases.
    const QString longCapitals = longName.toUpper();
    // The capitals are compared whole: "maß" becomes "MASS" and is therefore found as "mass" too,
    // while "saetze" is not "sätze". Names one letter short or long, and the empty name, must give
    // -1 and not the nearest field.
    const struct {
        Col name;
        int field;
    } cases[] = {
        {"satz_diff", 0},
        {"SATZ_DIFF", 0},
        {u"Satz_diff", 0},
        {QStringLiteral("sAtZ_dIfF"), 0},
        {QStringView(u"satz_diff"), 0},
        {"satz_dif", -1},
        {"satz_difff", -1},
        {"sätze", 1},
        {"SÄTZE", 1},
        {u"sÄtze", 1},
        {"saetze", -1},
        {"MASS", 2},
        {"mass", 2},
        {u"Maß", 2},
        {"MAß", 2},
        {longCapitals, 3},
        {"EIN_SEHR_LANGER_FELDNAME_NUR_IM_SPEICHER_X", 3},
        {"", -1},
    };
    for (const auto& c : cases) {
        const QString shown = c.name.name().toString();
        EXPECT_EQ(t.fieldIndex(c.name.name()), c.field) << shown.toStdString();
        EXPECT_EQ(t.hasField(c.name.name()), c.field >= 0) << shown.toStdString();
    }
    // Of two fields of one name (a foreign file may have them) the later one is found.
    const Table twice(tmp.file("z.dbf"),
                      {field(QStringLiteral("a"), FieldType::Character, 1),
                       field(QStringLiteral("Satz_Diff"), FieldType::Character, 1),
                       field(QStringLiteral("A"), FieldType::Character, 1)});
    EXPECT_EQ(twice.fieldIndex("a"), 2);
    EXPECT_EQ(twice.fieldIndex(u"A"), 2);
    EXPECT_EQ(twice.fieldIndex("satz_diff"), 1);
    t.appendBlank();
    // Caught by hand and not with EXPECT_THROW because the wording counts: it names the field as
    // the caller spelt it and the file without its folder.
    try {
        t.text(0, "fäld");
        ADD_FAILURE() << "an unknown field was read";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Das Feld „fäld“ gibt es in der Tabelle „t.dbf“ nicht."));
    }
}

// A crash after the memo file was replaced but before the table was: the old table must still
// read its old values beside the new memo file.
TEST(TableFile, OldTableStillReadsBesideANewerMemoFile) {
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), mixedLayout());
    const int r = t.appendBlank();
    t.setBlob(r, "file_kopf", "erster Kopf");
    t.save();
    // Keeps the table as it was before the second save, with its pointer to the first memo value.
    // The second save must put the longer value into other blocks of the memo file; written over
    // the first, it would change what this old table reads.
    const QByteArray oldTable = readFile(tmp.file("t.dbf"));

    t.setBlob(r, "file_kopf", "zweiter, längerer Kopf");
    t.save();
    writeFile(tmp.file("t.dbf"), oldTable);

    const Table back = Table::load(tmp.file("t.dbf"));
    EXPECT_EQ(back.blob(r, "file_kopf"), QByteArray("erster Kopf"));
}

// A save that would write the bytes the files hold already leaves them in place: a second name
// of a file (a hard link) still shares it afterwards, where a written file is a new one.
TEST(TableFile, ASaveThatChangesNothingLeavesTheFilesAsTheyAre) {
    namespace fs = std::filesystem;
    TempFolder tmp;
    // The header holds the date of the save, so a test running over midnight would rewrite the
    // file although no value changed. The date is taken before the first save and compared after
    // the last unchanged one.
    const QDate today = QDate::currentDate();
    Table t(tmp.file("t.dbf"), mixedLayout());
    const int r = t.appendBlank();
    t.setText(r, "gruppe", QStringLiteral("A1"));
    t.setBlob(r, "file_kopf", "Kopf");
    t.save();
    const auto path = [&](const char* name) { return fs::path(tmp.file(name).toStdString()); };
    // The link count is the probe: a save that writes puts a new file in the place of the old
    // name, which drops the count of that name to 1, while an untouched file stays at 2.
    fs::create_hard_link(path("t.dbf"), path("alt.dbf"));
    fs::create_hard_link(path("t.fpt"), path("alt.fpt"));

    // Three ways to the same bytes: the table that wrote them, a table loaded from them, and a new
    // table filled with appendFrom(). The comparison is therefore with the files' content; a mere
    // "changed" flag would not cover the last one.
    t.save();
    Table::load(tmp.file("t.dbf")).save();
    Table same(tmp.file("t.dbf"), mixedLayout());
    same.appendFrom(t);
    same.save();
    if (QDate::currentDate() != today) GTEST_SKIP() << "the date in the head changed meanwhile";
    EXPECT_EQ(fs::hard_link_count(path("t.dbf")), 2u);
    EXPECT_EQ(fs::hard_link_count(path("t.fpt")), 2u);

    t.setText(r, "gruppe", QStringLiteral("B1"));
    t.save();
    EXPECT_EQ(fs::hard_link_count(path("t.dbf")), 1u) << "a changed table is written anew";
    EXPECT_EQ(Table::load(tmp.file("t.dbf")).trimmed(r, "gruppe"), QStringLiteral("B1"));
    // The second name still shows the old content, so the save did not write into the existing
    // file.
    EXPECT_EQ(Table::load(tmp.file("alt.dbf")).trimmed(r, "gruppe"), QStringLiteral("A1"));
    t.setBlob(r, "file_kopf", "Kopf 2");
    t.save();
    EXPECT_EQ(fs::hard_link_count(path("t.fpt")), 1u);
    EXPECT_EQ(Table::load(tmp.file("t.dbf")).blob(r, "file_kopf"), QByteArray("Kopf 2"));
}

// Another program may replace the table and its memo file between our reading and our save. A
// save that changes no memo value still writes the memo file where it no longer holds what the
// table read, so that the table's memo pointers point at their own values.
TEST(TableFile, ASaveKeepsTheMemoFileInStepWithTheTableAfterAnotherProgramReplacedIt) {
    struct Case {
        const char* what;
        QByteArray otherMemo;  // the other program's value; empty: none
    };
    const QByteArray ours(300, 'k');
    // The two cases fail differently if the memo file is not written again. Without values the old
    // pointer leads past the end and the load throws. With a value of the same length the pointer
    // fits, the load succeeds, and only the comparison of the value shows 300 times 'x' in place
    // of 'k'.
    for (const Case& c :
         {Case{"a new memo file without values", {}},
          Case{"a new memo file with a value of the same length", QByteArray(300, 'x')}}) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        {
            Table t(tmp.file("t.dbf"), mixedLayout());
            const int r = t.appendBlank();
            t.setText(r, "gruppe", QStringLiteral("A1"));
            t.setBlob(r, "file_kopf", ours);
            t.save();
        }
        // Loaded before the other program writes, so this table holds the old memo pointers and
        // values while both files on disk are replaced below.
        Table held = Table::load(tmp.file("t.dbf"));
        {
            Table other(tmp.file("t.dbf"), mixedLayout());
            const int r = other.appendBlank();
            other.setText(r, "gruppe", QStringLiteral("B1"));
            if (!c.otherMemo.isEmpty()) other.setBlob(r, "file_kopf", c.otherMemo);
            other.save();
        }

        // Changes a text field only. Nothing in the held table marks its memo as changed, so the
        // save has to look at the memo file itself.
        held.setText(0, "gruppe", QStringLiteral("C1"));
        held.save();
        // An optional lets the load run inside EXPECT_NO_THROW and its result be used afterwards;
        // if the load failed, the loop goes on to the next case without touching an empty value.
        std::optional<Table> back;
        EXPECT_NO_THROW(back = Table::load(tmp.file("t.dbf")));
        if (!back) continue;
        EXPECT_EQ(back->trimmed(0, "gruppe"), QStringLiteral("C1"));
        EXPECT_EQ(back->blob(0, "file_kopf"), ours);
    }
}

TEST(TableFile, SavingLeavesNoTemporaryFilesBehind) {
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), mixedLayout());
    t.appendBlank();
    t.save();
    // The second save finds its own bytes on disk already, so both a save that writes and one with
    // nothing to write are covered.
    t.save();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 2) << "t.dbf and t.fpt";
}

TEST(TableFile, AFailedWriteIsReportedWithTheFileName) {
    TempFolder tmp;
    // The folder does not exist. Creating the table object touches no file, so the error comes
    // from save(). The check accepts t.dbf as well as t.fpt, since either file may be the first
    // that cannot be written.
    Table t(tmp.file("kein_ordner/t.dbf"), mixedLayout());
    try {
        t.save();
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains(u"t.")) << e.message().toStdString();
    }
}

// Damaged files: each must give a clear error naming the file, never a crash or a short table.
TEST(TableFile, DamagedFilesAreRefusedWithTheirName) {
    TempFolder tmp;
    Table good(tmp.file("good.dbf"), mixedLayout());
    // Three rows with a memo value each: the table case needs a last record to cut, the memo cases
    // need pointers that lead somewhere.
    for (int i = 0; i < 3; ++i) good.setBlob(good.appendBlank(), "file_kopf", "abc");
    good.save();
    const QByteArray dbf = readFile(tmp.file("good.dbf"));
    const QByteArray fpt = readFile(tmp.file("good.fpt"));
    const int hdr = 296 + 32 * 7;

    struct Case {
        const char* what;
        std::function<void(QByteArray& dbf, QByteArray& fpt)> damage;
    };
    // Each case changes one thing in a good pair of files, so that the refusal can be put down to
    // it. The count is raised from 3 to 4 with no bytes added. Chopping 5 bytes takes the end
    // marker and 4 bytes of the last record; the marker alone may be missing. The memo file is cut
    // at 600, while a third block of 64 bytes after the 512-byte header would begin at 640.
    const Case cases[] = {
        {"shorter than its header", [](QByteArray& d, QByteArray&) { d.truncate(20); }},
        {"header shorter than stated", [&](QByteArray& d, QByteArray&) { d.truncate(hdr - 10); }},
        {"record count beyond the file",
         [](QByteArray& d, QByteArray&) { qToLittleEndian<quint32>(4, d.data() + 4); }},
        {"last record cut", [](QByteArray& d, QByteArray&) { d.chop(5); }},
        {"unknown field type", [](QByteArray& d, QByteArray&) { d[32 + 11] = 'Z'; }},
        {"field of width 0", [](QByteArray& d, QByteArray&) { d[32 + 16] = 0; }},
        {"empty field name", [](QByteArray& d, QByteArray&) { d[32] = 0; }},
        {"record length not the fields' sum",
         [](QByteArray& d, QByteArray&) { qToLittleEndian<quint16>(40, d.data() + 10); }},
        {"no terminator",
         [](QByteArray& d, QByteArray&) {
             // Overwrites the descriptors and the terminator alike, so no 0x0D is left in the
             // header. 'C' is also a valid type letter, which keeps the type check from being the
             // obvious reason to refuse.
             for (int i = 32; i < hdr; ++i) d[i] = 'C';
         }},
        {"memo pointer past the memo file",
         [&](QByteArray& d, QByteArray&) {
             // The first record's pointer is at 520 + 27 = 547. Block 999 of 64 bytes would begin
             // at byte 63936, far beyond this small memo file.
             const int memoOffset = 1 + 4 + 2 + 3 + 8 + 8 + 1;
             qToLittleEndian<quint32>(999, d.data() + hdr + memoOffset);
         }},
        {"memo file cut", [](QByteArray&, QByteArray& f) { f.truncate(600); }},
        {"memo file missing", [](QByteArray&, QByteArray& f) { f = QByteArray(); }},
    };
    for (const auto& c : cases) {
        QByteArray d = dbf, f = fpt;
        c.damage(d, f);
        writeFile(tmp.file("bad.dbf"), d);
        // Removes the memo file of the previous case; otherwise the case without one would find it
        // and load.
        QFile::remove(tmp.file("bad.fpt"));
        // A null array stands for "no file" here; an empty but non-null one would be written as a
        // file of no bytes.
        if (!f.isNull()) writeFile(tmp.file("bad.fpt"), f);
        QString loadMessage;
        try {
            Table::load(tmp.file("bad.dbf"));
            ADD_FAILURE() << c.what << ": no error";
        } catch (const StoreError& e) {
            loadMessage = e.message();
            EXPECT_TRUE(e.message().contains(u"bad."))
                << c.what << ": " << e.message().toStdString();
        }
        // Not reading the rows refuses the same files with the same words.
        try {
            // Damage within the rows, such as a bad memo pointer, must be found here as well,
            // although this call hands out no rows.
            Table::loadWithoutRows(tmp.file("bad.dbf"));
            ADD_FAILURE() << c.what << ": no error without the rows";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.message(), loadMessage) << c.what;
        }
    }
}

// A table loaded without its rows has the file's layout and memo file, and filled anew it
// writes what the loaded table emptied and filled the same way writes.
TEST(TableFile, ATableLoadedWithoutItsRowsIsTheEmptiedTable) {
    TempFolder tmp;
    const struct Case {
        const char* what;
        Layout layout;
    } cases[] = {
        {"plain", parseLayout(QStringLiteral("name C 12\npunkte N 4 1"))},
        {"with memo", parseLayout(QStringLiteral("name C 12\npunkte N 4 1\nnotiz M"))},
    };
    for (const Case& c : cases) {
        // The third field is the memo field, so the number of fields tells whether fill() may set
        // one; setting "notiz" on the plain layout would throw.
        const bool memo = c.layout.size() == 3;
        const auto fill = [&](Table& t, const char* text, int rows) {
            for (int i = 0; i < rows; ++i) {
                const int r = t.appendBlank();
                t.setText(r, "name", QStringLiteral("%1 %2").arg(QLatin1String(text)).arg(i));
                // Gives 0.5, 1.5 and so on, which use the single decimal place of the field.
                t.setNumber(r, "punkte", i + 0.5);
                if (memo) t.setBlob(r, "notiz", QByteArray(text) + " Notiz");
            }
        };
        Table old(tmp.file("t.dbf"), c.layout);
        fill(old, "alt", 5);
        old.save();

        Table emptied = Table::load(tmp.file("t.dbf"));
        // The reference result: read everything, then empty it. The table without rows must match
        // it byte for byte now, and again after both are filled alike, when new memo values and
        // the pointers to them have to agree too.
        emptied.zap();
        Table head = Table::loadWithoutRows(tmp.file("t.dbf"));
        EXPECT_EQ(head.recordCount(), 0) << c.what;
        EXPECT_EQ(head.fileBytes(), emptied.fileBytes()) << c.what;
        EXPECT_EQ(head.memoBytes(), emptied.memoBytes()) << c.what;
        fill(emptied, "neu", 3);
        fill(head, "neu", 3);
        EXPECT_EQ(head.fileBytes(), emptied.fileBytes()) << c.what;
        EXPECT_EQ(head.memoBytes(), emptied.memoBytes()) << c.what;
    }
}

TEST(TableFile, ReadsATableWithoutEndMarkerAndIgnoresTrailingBytes) {
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), parseLayout(QStringLiteral("name C 5")));
    t.setText(t.appendBlank(), "name", QStringLiteral("Anna"));
    t.save();
    QByteArray b = readFile(tmp.file("t.dbf"));
    // Takes off only the end marker. The number of records in the header and the record length say
    // where the rows end, so neither its absence nor the bytes added below change what is read.
    b.chop(1);
    writeFile(tmp.file("t.dbf"), b);
    EXPECT_EQ(Table::load(tmp.file("t.dbf")).trimmed(0, "name"), QStringLiteral("Anna"));
    writeFile(tmp.file("t.dbf"), b + QByteArray("\x1A\x1A junk"));
    EXPECT_EQ(Table::load(tmp.file("t.dbf")).recordCount(), 1);
}

TEST(TableFile, FieldNamesAreWrittenInCapitalsWithoutChangingTheirLetters) {
    TempFolder tmp;
    Table::create(tmp.file("t.dbf"), parseLayout(QStringLiteral("sätze N 2\nmaß C 3\nµ C 1")));
    const QByteArray b = readFile(tmp.file("t.dbf"));
    // Only the letters a to z are raised: ä stays 0xE4 and ß stays one byte, as "SS" would
    // lengthen the name. The capital of µ is a Greek letter that Windows-1252 lacks. The
    // descriptors stand at 32, 64 and 96.
    EXPECT_EQ(b.mid(32, 6), QByteArray("S\xE4TZE\0", 6));
    EXPECT_EQ(b.mid(64, 4), QByteArray("MA\xDF\0", 4));
    EXPECT_EQ(b.mid(96, 2), QByteArray("\xB5\0", 2));
    const Table back = Table::load(tmp.file("t.dbf"));
    // The lookup ignores case beyond a to z as well, so the small ä in the file is no obstacle.
    EXPECT_EQ(back.fieldIndex(u"SÄTZE"), 0);
    EXPECT_EQ(back.fieldIndex(u"maß"), 1);
}

// Foreign files may declare fields oddly; reading them must stay inside the field.
TEST(TableFile, FieldsNarrowerThanTheirTypeNeedsReadBlankAndRefuseValues) {
    TempFolder tmp;
    // A date needs 8 bytes and so does a date with time. With only 4, reading the full width would
    // run into the next field, and writing it would overwrite that field.
    Table t(tmp.file("t.dbf"), parseLayout(QStringLiteral("d D 4\nt T 4\nname C 4")));
    const int r = t.appendBlank();
    t.setRaw(r, "d", QByteArray("2026"));
    EXPECT_FALSE(t.date(r, "d").isValid());
    EXPECT_FALSE(t.dateTime(r, "t").isValid());
    EXPECT_THROW(t.setDate(r, "d", QDate(2026, 1, 2)), StoreError);
    EXPECT_THROW(t.setDateTime(r, "t", QDateTime(QDate(2026, 1, 2), QTime(1, 0))), StoreError);
    EXPECT_TRUE(t.blob(r, "name").isEmpty()) << "a text field holds no memo pointer";
}

// Only versions whose records and memo pointers the store reads right load; any other version
// byte is refused naming the file, rather than read as if it were ours.
TEST(TableFile, LoadsOnlyTheVersionsItCanRead) {
    TempFolder tmp;
    Table t(tmp.file("t.dbf"), parseLayout(QStringLiteral("name C 5\nnr N 2")));
    t.setText(t.appendBlank(), "name", QStringLiteral("Anna"));
    t.save();
    const QByteArray good = readFile(tmp.file("t.dbf"));
    struct Case {
        unsigned char version;
        bool loads;
    };
    const Case cases[] = {
        {0x30, true},  {0x31, true},  {0x32, true},  {0x03, true},  {0xF5, true},
        {0x83, false}, {0x8B, false}, {0x00, false}, {0xFF, false}, {0x04, false},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        // Only the version byte differs from a file known to load, so it alone decides. The cast
        // is needed because values such as 0x83 are above the range of a signed char.
        bytes[0] = static_cast<char>(c.version);
        writeFile(tmp.file("v.dbf"), bytes);
        // Two capital digits, as the message prints them: 4 becomes "04" and 0x8B becomes "8B".
        const QString hex = QString::number(c.version, 16).toUpper().rightJustified(2, u'0');
        try {
            const Table v = Table::load(tmp.file("v.dbf"));
            EXPECT_TRUE(c.loads) << "0x" << hex.toStdString() << " loaded";
            EXPECT_EQ(v.trimmed(0, "name"), QStringLiteral("Anna")) << hex.toStdString();
        } catch (const StoreError& e) {
            EXPECT_FALSE(c.loads) << "0x" << hex.toStdString() << ": " << e.message().toStdString();
            EXPECT_EQ(e.message(),
                      QStringLiteral("Die Tabelle „v.dbf“ hat ein Dateiformat, das nicht gelesen "
                                     "werden kann (Kennung 0x") +
                          hex + QStringLiteral(")."));
        }
    }
}

// A text given to a memo field goes to the memo file; in the record it would overwrite the
// block pointer and the next load would fail.
TEST(TableFile, TextIntoAMemoFieldIsWrittenAsTheMemoAndReadsBack) {
    TempFolder tmp;
    const Layout layout = parseLayout(QStringLiteral("name C 8\nbem M\nbild W\nnr N 2"));
    Table t(tmp.file("m.dbf"), layout);
    const int r = t.appendBlank();
    t.setText(r, "name", QStringLiteral("Anna"));
    t.setText(r, "bem", QStringLiteral("Ärztin aus Köln, spielt seit 2010 "));
    t.setText(r, "bild", QStringLiteral("roh"));
    t.setInteger(r, "nr", 7);
    // The second row gets a null text, which must leave the memo blank and not turn into a stored
    // value.
    t.setText(t.appendBlank(), "bem", QString());
    t.save();

    const Table back = Table::load(tmp.file("m.dbf"));
    // A memo has no fixed width to fill, so the blank at the end belongs to the text: text() keeps
    // it and trimmed() drops it.
    EXPECT_EQ(back.text(0, "bem"), QStringLiteral("Ärztin aus Köln, spielt seit 2010 "));
    EXPECT_EQ(back.trimmed(0, "bem"), QStringLiteral("Ärztin aus Köln, spielt seit 2010"));
    // The memo holds the text in Windows-1252, one byte per letter: Ä is 0xC4 and ö is 0xF6.
    EXPECT_EQ(back.blob(0, "bem"), QByteArray("\xC4rztin aus K\xF6ln, spielt seit 2010 "));
    EXPECT_EQ(back.blob(0, "bild"), QByteArray("roh"));
    EXPECT_EQ(back.trimmed(0, "name"), QStringLiteral("Anna"));
    // The fields around the memo pointers are checked too, since a text written into the record in
    // place of a 4-byte pointer would run over into them.
    EXPECT_EQ(back.intOr0(0, "nr"), 7);
    EXPECT_TRUE(back.text(1, "bem").isEmpty());
    EXPECT_TRUE(back.isBlank(1, "bem"));
}
