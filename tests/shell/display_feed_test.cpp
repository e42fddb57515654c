/*
 * Exercises the path a table takes from a working folder into a display folder: the name of the
 * copy, its bytes, the retries while the target is held open, and the window that copies the table
 * named in dx_Gruppe. Tests that copy tables write their sources into a temporary folder, run a
 * copy service on them, and then judge the display folder by its file listing and its reloaded
 * tables. Busy or failing targets are played by ScriptedWrites, whose io() is handed to the
 * service in place of the default DisplayIo, so retries can be counted without a real lock or
 * delay.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "shell/display_feed.h"
#include "shell/startup_refresh.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/session.h"
#include "store/store_error.h"
#include "support/strings.h"
#include "support/temp_folder.h"

using namespace store;
using shell::DisplayIo;
using shell::WriteOutcome;

namespace {

// The copy window is a widget; one application object serves every test of the executable.
class QtApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        // Qt allows one application object per process, so an instance that already exists is used
        // and app_ stays null.
        if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    // Destroys the application while main is still running, not during static destruction, which
    // Qt does not support well.
    void TearDown() override { app_.reset(); }

  private:
    // QApplication keeps a reference to argc and the argv pointer for its whole life. These
    // members are declared before app_, so they are destroyed after it.
    int argc_ = 1;
    // A writable array, because argv takes char* and a string literal is const.
    char name_[16] = "display_tests";
    // Ends with a null pointer, as argv[argc] must.
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object; deleting it here would free it twice.
[[maybe_unused]] auto* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

// Parsed on the first call and shared afterwards. The layout mixes character, numeric, date and
// logical fields, so a copy has to carry each of these types.
const Layout& sampleLayout() {
    static const Layout l = parseLayout(QStringLiteral(R"(
        Spi     C 20
        Mal     N 2
        Farb1   C 2
        geboren D
        ok      L
    )"));
    return l;
}

// A table with a few distinct rows, the second marked deleted.
void writeSample(const QString& path, const QString& tag) {
    Table t(path, sampleLayout());
    // The rows differ in several fields. Row 1, for example, gets Mal 2, the date 2010-03-02 and
    // ok false, so swapped or lost rows show up in a comparison.
    for (int i = 0; i < 3; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "Spi", tag + QStringLiteral(" Spieler %1").arg(i));
        t.setInteger(r, "Mal", i + 1);
        t.setText(r, "Farb1", i == 0 ? s("g+") : s("w"));
        t.setDate(r, "geboren", QDate(2010, 3, 1 + i));
        t.setLogical(r, "ok", i != 1);
    }
    t.setDeleted(1, true);
    // The copy services read the file on disk, so nothing set above counts until it is saved.
    t.save();
}

// Writes one row per code. The two numbers are the same in every row, so the rows differ only in
// gruppe.
void writeGroupList(const QString& path, std::initializer_list<const char*> codes) {
    Table t(path, tables::ttAusw());
    for (const char* c : codes) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", s(c));
        t.setInteger(r, "gr_sys", 4);
        t.setInteger(r, "t2_5satz", 3);
    }
    t.save();
}

::testing::AssertionResult sameTable(const QString& expectedPath, const QString& actualPath) {
    // Loads both files afresh, so saved states are compared. Fields, rows and deletion marks must
    // agree; other header bytes are not looked at.
    const Table a = Table::load(expectedPath);
    const Table b = Table::load(actualPath);
    // Checked first, because the loops below use the same field index in both tables.
    if (a.fieldCount() != b.fieldCount()) return ::testing::AssertionFailure() << "field count";
    for (int f = 0; f < a.fieldCount(); ++f) {
        const FieldDef &x = a.layout()[f], &y = b.layout()[f];
        // Field names may differ in case, but type, width and decimals must match exactly.
        if (x.name.compare(y.name, Qt::CaseInsensitive) != 0 || x.type != y.type ||
            x.width != y.width || x.decimals != y.decimals) {
            return ::testing::AssertionFailure() << "field " << f;
        }
    }
    if (a.recordCount() != b.recordCount()) return ::testing::AssertionFailure() << "row count";
    for (int r = 0; r < a.recordCount(); ++r) {
        if (a.isDeleted(r) != b.isDeleted(r)) return ::testing::AssertionFailure() << "mark " << r;
        for (int f = 0; f < a.fieldCount(); ++f) {
            // Raw contents are compared, so a value that reads the same but is padded differently
            // counts as a difference.
            if (a.raw(r, f) != b.raw(r, f)) {
                return ::testing::AssertionFailure() << "row " << r << " field " << f;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The file names of a folder, sorted, as one readable text.
std::string filesIn(const QString& dir) {
    // Names keep their spelling on disk, so a copy in the wrong case fails the comparison. A
    // folder that does not exist also gives an empty text, which is why tests check its absence
    // separately.
    return QDir(dir).entryList(QDir::Files, QDir::Name).join(u' ').toStdString();
}

// Replays the given outcomes for the writes to one target, then writes for real.
struct ScriptedWrites {
    ScriptedWrites(QString target, std::vector<WriteOutcome> script)
        : targetName(std::move(target)), outcomes(std::move(script)) {}

    // A bare file name without its folder, matched without regard to case.
    QString targetName;
    // Used up in order, one per attempt. An empty script means that the first attempt already
    // writes for real.
    std::vector<WriteOutcome> outcomes;
    // Counts scripted and real writes alike, but only those to targetName.
    int attempts = 0;
    // The requested waits in milliseconds; they are recorded and not slept through.
    std::vector<int> waits;

    // Both callbacks capture this, so the object must outlive every use of the DisplayIo returned.
    DisplayIo io() {
        DisplayIo io;
        io.write = [this](const QString& target, const QByteArray& bytes) {
            // Writes to any other file go straight through and are not counted.
            if (QFileInfo(target).fileName().compare(targetName, Qt::CaseInsensitive) != 0) {
                return shell::writeDisplayFile(target, bytes);
            }
            // The old count is the index into the script. With three outcomes, calls 1 to 3 see 0
            // to 2 and return them without touching the disk; call 4 sees 3 and writes the file.
            const std::size_t n = static_cast<std::size_t>(attempts++);
            return n < outcomes.size() ? outcomes[n] : shell::writeDisplayFile(target, bytes);
        };
        io.wait = [this](int ms) { waits.push_back(ms); };
        return io;
    }
};

}  // namespace

TEST(DisplayName, EveryTableHasOneNameInTheDisplayFolder) {
    struct Case {
        const char* table;
        const char* file;
    };
    // Outer blanks are dropped and special names are matched whole, without regard to case:
    // f_vari_g2 is not taken for f_vari_g. Some names map to a fixed spelling, as TOP24ASPIELER
    // does, while others keep the caller's, so Top48 and top48 give copies that differ in case.
    const Case cases[] = {
        {"f_vari_g", "Ext_Pfad__z__KO.dbf"},
        {" F_VARI_G ", "Ext_Pfad__z__KO.dbf"},
        {"f_vari_g2", "Ext_f_vari_g2.dbf"},
        {"Top48Spieler", "Ext_Top48_Spi.dbf"},
        {"top48spieler_alt", "Ext_Top48_Spi.dbf"},
        {"Top48", "Ext_Top48_KO.dbf"},
        {"top48", "Ext_top48_KO.dbf"},
        {"Top48Tisch", "Ext_Top48Tisch_KO.dbf"},
        {"Top24Spieler", "Ext_Top24_Spi.dbf"},
        {"Top24aSpieler", "Ext_Top24a_Spi.dbf"},
        {"TOP24ASPIELER", "Ext_Top24a_Spi.dbf"},
        {"Top24_KO", "Ext_Top24_KO.dbf"},
        {"Top24a_KO", "Ext_Top24a_KO.dbf"},
        {"KO_Hpt_Tro", "Ext_KO_Haupt_Trost.dbf"},
        {"ko_hpt_tro", "Ext_KO_Haupt_Trost.dbf"},
        {"KO_Hpt_Tro2", "Ext_KO_Hpt_Tro2.dbf"},
        {"Hpt_Tro_Tisch", "Ext_KO_Hpt_Tro_Tisch.dbf"},
        {"KO_Hpt8_Tro8", "Ext_KO_Hpt8_Tro8.dbf"},
        {"tt_Ausw", "Ext_tt_Ausw.dbf"},
        {"J15", "Ext_J15.dbf"},
        {"A   ", "Ext_A.dbf"},
        {" ÄÖÜ ", "Ext_ÄÖÜ.dbf"},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::displayName(s(c.table)), s(c.file)) << c.table;
}

TEST(ExtErgebnisse, CopiesTheSavedTableAndLeavesTheCallersOpenTableAlone) {
    TempFolder work, display;
    writeGroupList(work.file(s("tt_ausw.dbf")), {"A", "B", "J15"});
    {
        // The block ends the life of this table before the session opens the same file. The mark
        // on row 1 must turn up in the copy too.
        Table t = Table::load(work.file(s("tt_ausw.dbf")));
        t.setDeleted(1, true);
        t.save();
    }
    // An older copy under another spelling is the same copy: it gives way to the one spelling.
    writeFile(display.file(s("EXT_TT_AUSW.DBF")), "old");

    Session caller(work.folder());
    Table& mine = caller.open(s("tt_Ausw"));
    mine.setText(0, "gruppe", s("ZZ"));  // not saved: the display only ever shows saved states

    EXPECT_TRUE(shell::Ext_Ergebnisse(work.folder(), s("tt_Ausw"), display.path()));

    EXPECT_EQ(filesIn(display.path()), "Ext_tt_Ausw.dbf");
    EXPECT_TRUE(sameTable(work.file(s("tt_ausw.dbf")), display.file(s("Ext_tt_Ausw.dbf"))));
    // Compares addresses: the session must still hold the very same object, not a reloaded one.
    EXPECT_EQ(caller.find(s("tt_Ausw")), &mine);
    EXPECT_EQ(mine.trimmed(0, "gruppe"), s("ZZ"));
    // Still modified, so the copying neither saved the caller's edit nor discarded it.
    EXPECT_TRUE(mine.isModified());
}

// A copy is the table laid out anew: the same as its file for a table of our own, with the marks
// made plain and each field filled by its name for a table another program wrote; the same
// whether the table is read from its file or handed over in memory.
TEST(ExtErgebnisse, ACopyIsTheTableLaidOutAnew) {
    TempFolder work;
    const QString plain = work.file(s("plain.dbf"));
    writeSample(plain, s("P"));
    const Table own = Table::load(plain);
    // Compares the whole image byte for byte, header included, which is stricter than sameTable.
    EXPECT_EQ(shell::tableImage(own).table, readFile(plain));
    EXPECT_EQ(shell::readTableImage(work.folder(), s("plain")).table, readFile(plain));

    // A row mark that is neither blank nor "*" (as another program may leave it).
    QByteArray odd = readFile(plain);
    // Each record starts with its mark byte, so header plus two record lengths is the mark of row
    // 2. That row was blank in the sample (only row 1 is deleted), so a blanked mark must give the
    // original file again.
    odd[own.headerSize() + 2 * own.recordLength()] = '#';
    writeFile(work.file(s("odd.dbf")), odd);
    const QByteArray oddImage = shell::readTableImage(work.folder(), s("odd")).table;
    EXPECT_EQ(oddImage, readFile(plain)) << "the mark goes out blank";
    EXPECT_EQ(shell::tableImage(Table::load(work.file(s("odd.dbf")))).table, oddImage);

    // Two fields of one name: both take the value found by that name.
    Table twice(work.file(s("twice.dbf")), {field(s("wert"), FieldType::Character, 2),
                                            field(s("WERT"), FieldType::Character, 2)});
    const int r = twice.appendBlank();
    // Set by index, since a name could not tell the two fields apart.
    twice.setText(r, 0, s("ab"));
    twice.setText(r, 1, s("cd"));
    twice.save();
    const QByteArray image = shell::tableImage(twice).table;
    // Skips the header and the mark byte, then reads both fields of two bytes. The file holds
    // "abcd"; the lookup by name finds the second field for both, hence "cdcd".
    EXPECT_EQ(image.mid(twice.headerSize() + 1, 4), QByteArray("cdcd"));
    EXPECT_EQ(shell::readTableImage(work.folder(), s("twice")).table, image);
}

TEST(ExtErgebnisse, RetriesOnlyATargetHeldOpenAndReportsFailureToTheCaller) {
    const auto D = WriteOutcome::AccessDenied;
    const auto F = WriteOutcome::Failed;
    struct Case {
        const char* what;
        std::vector<WriteOutcome> outcomes;
        int attempts;
        bool written;
    };
    // Ten attempts are the limit: after nine denials the tenth still writes, while twenty denials
    // stop at ten. Failed ends the attempts at once, even after a denial.
    const Case cases[] = {
        {"free at once", {}, 1, true},
        {"held for three attempts", {D, D, D}, 4, true},
        {"held for nine attempts", {D, D, D, D, D, D, D, D, D}, 10, true},
        {"held through all attempts", std::vector<WriteOutcome>(20, D), 10, false},
        {"another error", {F}, 1, false},
        {"held, then another error", {D, F}, 2, false},
    };
    for (const auto& c : cases) {
        TempFolder work, display;
        writeGroupList(work.file(s("tt_ausw.dbf")), {"A"});
        // Not a readable table, so sameTable can succeed only if the copy was really replaced.
        writeFile(display.file(s("Ext_tt_Ausw.dbf")), "old copy");
        ScriptedWrites writes{s("Ext_tt_Ausw.dbf"), c.outcomes};

        EXPECT_EQ(shell::Ext_Ergebnisse(work.folder(), s("tt_Ausw"), display.path(), writes.io()),
                  c.written)
            << c.what;
        EXPECT_EQ(writes.attempts, c.attempts) << c.what;
        // This service retries without calling wait, unlike the window.
        EXPECT_TRUE(writes.waits.empty()) << c.what;
        if (c.written) {
            EXPECT_TRUE(sameTable(work.file(s("tt_ausw.dbf")), display.file(s("Ext_tt_Ausw.dbf"))))
                << c.what;
        } else {
            // A scripted failure leaves the disk alone, so this shows that the old copy is not
            // removed ahead of a successful write.
            EXPECT_EQ(readFile(display.file(s("Ext_tt_Ausw.dbf"))), QByteArray("old copy"))
                << c.what;
        }
    }
}

TEST(ExtErgebnisse, AMissingDisplayFolderGivesFalseAndAMissingSourceAnError) {
    TempFolder work, root;
    writeGroupList(work.file(s("tt_ausw.dbf")), {"A"});
    // Only a path; the folder is never created, and the copy must not create it either.
    const QString gone = root.file(s("EXTERNE_v_ERGEBNISANZEIGE"));

    EXPECT_FALSE(shell::Ext_Ergebnisse(work.folder(), s("tt_Ausw"), gone));
    EXPECT_FALSE(QFileInfo::exists(gone));
    // The display folder exists here, so the error can come only from the missing source.
    EXPECT_THROW(shell::Ext_Ergebnisse(work.folder(), s("B"), root.path()), StoreError);
    EXPECT_TRUE(filesIn(root.path()).empty());
}

TEST(DisplayFile, IsWrittenWholeWithoutLeavingATemporaryFile) {
    TempFolder display;
    const QString target = display.file(s("Ext_A.dbf"));
    writeFile(target, "old");
    EXPECT_EQ(shell::writeDisplayFile(target, "new content"), WriteOutcome::Written);
    EXPECT_EQ(readFile(target), QByteArray("new content"));
    EXPECT_EQ(filesIn(display.path()), "Ext_A.dbf");
    // A missing subfolder is not created and counts as Failed, not AccessDenied, so Ext_Ergebnisse
    // would not retry it.
    EXPECT_EQ(shell::writeDisplayFile(display.file(s("missing/Ext_A.dbf")), "x"),
              WriteOutcome::Failed);
}

TEST(ExtSpeichern, IsAWindowThatNeverComesIntoSight) {
    TempFolder work, display;
    shell::ExtSpeichern window(work.folder(), display.path());
    EXPECT_EQ(window.objectName(), s("Form_Ext_Speichern"));
    EXPECT_EQ(window.windowTitle(), s("Ext_Speichern"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    // With this attribute Qt carries out show() without putting the window on the screen.
    EXPECT_TRUE(window.testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_TRUE(window.dx_Gruppe.isEmpty());
    window.show();
    // Read after show(), so a placement made while showing is covered as well.
    EXPECT_EQ(window.y(), -100);
}

TEST(ExtSpeichern, GruppeSpeichernCopiesAnyTableUnderItsDisplayName) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"J15", "Ext_J15.dbf"},
        {"Top48", "Ext_Top48_KO.dbf"},
        {"Top48Spieler", "Ext_Top48_Spi.dbf"},
        {"Top24aSpieler", "Ext_Top24a_Spi.dbf"},
    };
    for (const auto& c : cases) {
        TempFolder work, display;
        // Found without regard to case in the working folder.
        const QString source = work.file(s(c.name).toLower() + s(".DBF"));
        writeSample(source, s(c.name));
        shell::ExtSpeichern window(work.folder(), display.path());
        window.dx_Gruppe = s(c.name);
        window.Gruppe_Speichern();
        EXPECT_EQ(filesIn(display.path()), std::string(c.file)) << c.name;
        EXPECT_TRUE(sameTable(source, display.file(s(c.file)))) << c.name;
        // The call uses up the name, so dx_Gruppe must be set again before each copy.
        EXPECT_TRUE(window.dx_Gruppe.isEmpty()) << c.name;
    }
}

TEST(ExtSpeichern, ATableWithMemoFieldsTakesItsMemoFileAlong) {
    TempFolder work, display;
    {
        Table t(work.file(s("Top48Spieler.dbf")), parseLayout(s("name C 20\nnotiz M")));
        // The empty note in the middle checks that a row without memo text stays empty and does
        // not shift the notes after it.
        for (const char* note : {"erste Notiz", "", "dritte, etwas längere Notiz"}) {
            const int r = t.appendBlank();
            t.setText(r, "name", s(note).left(5));
            t.setBlob(r, "notiz", s(note).toUtf8());
        }
        t.save();
    }
    shell::ExtSpeichern window(work.folder(), display.path());
    window.dx_Gruppe = s("Top48Spieler");
    window.Gruppe_Speichern();

    // The memo file takes the base name of the copy, not of the source, because a table and its
    // memo file belong together by name.
    EXPECT_EQ(filesIn(display.path()), "Ext_Top48_Spi.dbf Ext_Top48_Spi.fpt");
    const Table source = Table::load(work.file(s("Top48Spieler.dbf")));
    const Table copy = Table::load(display.file(s("Ext_Top48_Spi.dbf")));
    // Stops the test on a mismatch, since the loop below reads the same row numbers from both
    // tables.
    ASSERT_EQ(copy.recordCount(), source.recordCount());
    for (int r = 0; r < source.recordCount(); ++r) {
        // Compares the memo contents instead of the raw field, which holds only a reference into
        // the memo file.
        EXPECT_EQ(copy.blob(r, "notiz"), source.blob(r, "notiz")) << r;
        EXPECT_EQ(copy.text(r, "name"), source.text(r, "name")) << r;
    }
}

TEST(ExtSpeichern, SpeichernTop24KoCopiesOnlyTheKnockOutTablesItServes) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: not accepted
    };
    // Names are accepted whole and in any case: top24a_ko passes, but Top24_KO2 does not, although
    // it begins with an accepted name.
    const Case cases[] = {
        {"Top24_KO", "Ext_Top24_KO.dbf"},
        {"Top24Spieler", "Ext_Top24_Spi.dbf"},
        {"Top24aSpieler", "Ext_Top24a_Spi.dbf"},
        {"Top24a_KO", "Ext_Top24a_KO.dbf"},
        {"top24a_ko", "Ext_top24a_ko.dbf"},
        {"KO_Hpt_Tro", "Ext_KO_Haupt_Trost.dbf"},
        {"KO_Hpt8_Tro8", "Ext_KO_Hpt8_Tro8.dbf"},
        {"Hpt_Tro_Tisch", "Ext_KO_Hpt_Tro_Tisch.dbf"},
        {"Top48", nullptr},
        {"Top24_KO2", nullptr},
        {"J15", nullptr},
        {"tt_Ausw", nullptr},
    };
    for (const auto& c : cases) {
        TempFolder work, display;
        const QString source = work.file(s(c.name) + s(".dbf"));
        writeSample(source, s(c.name));
        shell::ExtSpeichern window(work.folder(), display.path());
        window.dx_Gruppe = s(c.name);
        window.Speichern_Top24_KO();
        if (c.file) {
            EXPECT_EQ(filesIn(display.path()), std::string(c.file)) << c.name;
            EXPECT_TRUE(sameTable(source, display.file(s(c.file)))) << c.name;
            EXPECT_TRUE(window.dx_Gruppe.isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(filesIn(display.path()).empty()) << c.name;
            // A refused name stays in dx_Gruppe, whereas an accepted one is cleared.
            EXPECT_EQ(window.dx_Gruppe, s(c.name)) << c.name;
        }
    }
}

TEST(ExtSpeichern, AnEmptyNameCopiesNothing) {
    TempFolder work, display;
    writeSample(work.file(s("J15.dbf")), s("J15"));
    // With an empty script a mistaken attempt would be counted and would also write a real file.
    ScriptedWrites writes{s("Ext_J15.dbf"), {}};
    shell::ExtSpeichern window(work.folder(), display.path(), writes.io());
    for (const char* name : {"", "    "}) {
        window.dx_Gruppe = s(name);
        window.Gruppe_Speichern();
        window.Speichern_Top24_KO();
    }
    EXPECT_EQ(writes.attempts, 0);
    // Covers files of other names too, which the attempt counter would miss.
    EXPECT_TRUE(filesIn(display.path()).empty());
}

TEST(ExtSpeichern, TriesThreeTimesWithAShortWaitAndKeepsTheOldCopySilently) {
    const auto D = WriteOutcome::AccessDenied;
    const auto F = WriteOutcome::Failed;
    struct Case {
        const char* what;
        std::vector<WriteOutcome> outcomes;
        int attempts;
        bool written;
    };
    // Three tries are the limit, and Failed is retried here just like AccessDenied, whereas
    // Ext_Ergebnisse gives up on it at once.
    const Case cases[] = {
        {"held open through all tries", {D, D, D, D}, 3, false},
        {"free on the third try", {D, D}, 3, true},
        {"another error, then free", {F}, 2, true},
    };
    for (const auto& c : cases) {
        TempFolder work, display;
        writeSample(work.file(s("J15.dbf")), s("neu"));
        writeFile(display.file(s("Ext_J15.dbf")), "old copy");
        ScriptedWrites writes{s("Ext_J15.dbf"), c.outcomes};
        shell::ExtSpeichern window(work.folder(), display.path(), writes.io());
        window.dx_Gruppe = s("J15");
        window.Gruppe_Speichern();

        EXPECT_EQ(writes.attempts, c.attempts) << c.what;
        // One wait of 50 ms between two tries and none after the last: three tries give {50, 50},
        // two give {50}.
        EXPECT_EQ(writes.waits, std::vector<int>(c.attempts - 1, 50)) << c.what;
        // The name is cleared even when every try failed, so a failed copy is not left pending.
        EXPECT_TRUE(window.dx_Gruppe.isEmpty()) << c.what;
        if (c.written) {
            EXPECT_TRUE(sameTable(work.file(s("J15.dbf")), display.file(s("Ext_J15.dbf"))))
                << c.what;
        } else {
            EXPECT_EQ(readFile(display.file(s("Ext_J15.dbf"))), QByteArray("old copy")) << c.what;
        }
    }
}

TEST(ExtSpeichern, AMissingDisplayFolderOrSourceFailsSilently) {
    TempFolder work, root;
    writeSample(work.file(s("J15.dbf")), s("J15"));
    const QString gone = root.file(s("EXTERNE_v_ERGEBNISANZEIGE"));
    DisplayIo quick;
    // Replaces only the wait, so the tries on the missing folder take no time.
    quick.wait = [](int) {};
    shell::ExtSpeichern window(work.folder(), gone, quick);

    window.dx_Gruppe = s("J15");
    EXPECT_NO_THROW(window.Gruppe_Speichern());
    EXPECT_TRUE(window.dx_Gruppe.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(gone));

    // This display folder exists, so the missing source is the only reason to fail.
    shell::ExtSpeichern second(work.folder(), root.path(), quick);
    second.dx_Gruppe = s("Top24_KO");  // no such table in the working folder
    // The window swallows a missing source, which Ext_Ergebnisse reports as a StoreError.
    EXPECT_NO_THROW(second.Speichern_Top24_KO());
    EXPECT_TRUE(second.dx_Gruppe.isEmpty());
    EXPECT_TRUE(filesIn(root.path()).empty());
}

// The start-up, a restart and the copy services all write a table's copy under its one name;
// a copy spelt otherwise (by an older version) gives way instead of standing beside it.
TEST(DisplayCopies, HaveOneSpellingWhoeverWritesThem) {
    TempFolder work, display;
    // The list names the group J15A, whose own table follows, so the refresh further down has both
    // tables to copy.
    writeGroupList(work.file(s("tt_ausw.dbf")), {"J15A"});
    writeGroupList(work.file(s("J15A.DBF")), {"x"});
    writeFile(display.file(s("EXT_J15A.DBF")), "written by an older version");
    // Calls the replacing step directly with plain bytes, so the removal of the other spelling is
    // tested apart from any table.
    ASSERT_TRUE(shell::replaceDisplayFile(display.folder(), s("Ext_J15A.dbf"), "new",
                                          shell::DisplayIo{}) == shell::WriteOutcome::Written);
    EXPECT_EQ(filesIn(display.path()), "Ext_J15A.dbf");

    shell::ExtSpeichern window(work.folder(), display.path());
    // The second run meets a copy that already has the right spelling; it must be replaced, not
    // removed as a stray.
    for (int run = 0; run < 2; ++run) {
        window.dx_Gruppe = s("J15A");
        window.Gruppe_Speichern();
        EXPECT_TRUE(shell::Ext_Ergebnisse(work.folder(), s("J15A"), display.path()));
        EXPECT_EQ(filesIn(display.path()), "Ext_J15A.dbf") << run;
    }
    for (int start = 0; start < 2; ++start) {
        // The refresh also brings in the group list itself, so two files are expected from here
        // on. The second pass repeats this over existing copies, with a window copy in between.
        shell::refreshDisplayFolder(work.folder(), display.path());
        EXPECT_EQ(filesIn(display.path()), "Ext_J15A.dbf Ext_tt_Ausw.dbf") << start;
        window.dx_Gruppe = s("J15A");
        window.Gruppe_Speichern();
        EXPECT_EQ(filesIn(display.path()), "Ext_J15A.dbf Ext_tt_Ausw.dbf") << start;
    }
}
