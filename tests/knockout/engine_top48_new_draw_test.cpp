/*
 * Exercises the creation of a Top48 draw on disk together with its work tables: a missing draw is
 * built, a whole one is left alone, and a broken one is rebuilt only after a yes. Each test works
 * in its own temporary folder, runs ko_feld_neu on a session and then reads the files back by
 * path, so the results are judged by what reached the disk. Helpers fill a fresh draw with a few
 * entries and take byte snapshots, which make an unwanted write visible. The last test has the
 * work tables read by a separate Python program.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <functional>
#include <map>

#include "knockout/engine/top48_new_draw.h"
#include "knockout/engine/top48_work_tables.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/session.h"
#include "support/temp_folder.h"

using namespace knockout::engine;
using store::Table;

namespace {

// The draw and its four work tables; a snapshot covers exactly these.
const char* const kFiles[] = {"Top48.dbf", "Top48Spieler.dbf", "Top48Zettel.dbf", "Top48Tisch.dbf",
                              "Top48Plaetze.dbf"};

// Snapshot of the files' raw bytes. An absent file is entered as empty bytes, so the map always
// has the same keys and a file that appears with content differs from the earlier snapshot.
std::map<QString, QByteArray> filesOf(const TempFolder& tmp) {
    std::map<QString, QByteArray> out;
    for (const char* f : kFiles) {
        const QString p = tmp.folder().find(QString::fromLatin1(f));
        out[QString::fromLatin1(f)] = p.isEmpty() ? QByteArray() : readFile(p);
    }
    return out;
}

// Takes the table's bare name, without the extension that kFiles carries, and reads a new copy
// from disk, not the one a session may hold.
Table load(const TempFolder& tmp, const char* table) {
    return Table::load(tmp.folder().tablePath(QString::fromLatin1(table)));
}

// A whole draw as the first call leaves it, then played on a little: a player, a call, a sheet
// and a place, so that any rewrite shows.
void buildAndPlay(const TempFolder& tmp) {
    {
        // The session lives only in this block, so it is gone before the tables are loaded,
        // changed and saved by path below.
        store::Session s(tmp.folder());
        ASSERT_EQ(ko_feld_neu(s).outcome, NewDraw::Outcome::Built);
    }
    // One round of load, edit and save per table; without the save the edit would stay in the
    // local copy and the snapshots would miss it.
    auto change = [&](const char* table, const std::function<void(Table&)>& f) {
        Table t = load(tmp, table);
        f(t);
        t.save();
    };
    change("Top48", [](Table& t) {
        t.setText(0, "Spi", QStringLiteral("Adler"));
        t.setInteger(0, "Lfd_nr", 1);
        t.setText(0, "Gew", QStringLiteral("<Tisch:  5"));
    });
    change("Top48Spieler", [](Table& t) {
        const int r = t.appendBlank();
        t.setInteger(r, "LfdNr", 1);
        t.setText(r, "Name_a", QStringLiteral("Adler"));
    });
    change("Top48Zettel",
           [](Table& t) { t.setText(t.appendBlank(), "Runde", QStringLiteral("Runde 1")); });
    // Row 4 is table 5, as the rows count from 0; this matches the table number written into `Gew`
    // of the draw above.
    change("Top48Tisch", [](Table& t) {
        t.setText(4, "Spieler1", QStringLiteral("Adler"));
        t.setText(4, "Feldname", QStringLiteral("R1"));
    });
    change("Top48Plaetze", [](Table& t) {
        t.setText(0, "Name_a", QStringLiteral("Adler"));
        t.setText(0, "Verein_a", QStringLiteral("TTC Au"));
        t.setText(0, "Bezirk_a", QStringLiteral("Ob"));
    });
}

// The layouts as the tables are described, field by field.
struct Expected {
    const char* table;
    const char* layout;
    // Header length in bytes. In all five tables it is 296 plus 32 for each field, such as 296 +
    // 32 * 5 = 456 for Top48Plaetze, so an added or dropped field must change it as well as
    // `layout`.
    int header;
    // Records right after the build: 0 for the tables that fill up during play, while the tables
    // and places are laid out in advance.
    int rows;
};
const Expected kTables[] = {
    {"Top48",
     "RNO N 3, D_1 C 1, D_2 C 2, D_3 N 2, FD1 C 3, FD2 C 3, Verl N 3, Setz_Nr N 3, Skp N 3, "
     "Mal N 1, Lfd_nr N 3, P_Nr N 3, Farb1 C 3, G_Nr1 N 3, Farb2 C 3, Ergebnis C 24, T_1 C 2, "
     "Z_1 C 4, Spi C 22, Gew C 22, Satz_5 L 1, R1 C 1, R2 C 2, InterneNr C 13, Verein C 14, "
     "Bezirk C 5, Aufruf_am T 8",
     1160, 320},
    {"Top48Spieler",
     "LfdNr N 3, Name_a C 22, Verein_a C 14, Bezirk_a C 5, Geb_Jahr_a C 4, KO_Gruppe C 20, "
     "InterNr_a C 13, Ak_Group_a C 20, Player_a C 10, Gruppe C 4, L_Nachname C 30, "
     "L_Vorname C 25, L_Verein C 30",
     712, 0},
    {"Top48Zettel",
     "Runde C 11, Zeit C 5, Tisch C 2, Name_a C 19, Name_b C 19, Verein_a C 14, Verein_b C 14, "
     "nr_a N 3, nr_b N 3, Gruppe C 35, satz_4 L 1, sRecno N 4, Zusatz C 12, BarCode C 8",
     744, 0},
    {"Top48Tisch",
     "Tisch C 2, Spieler1 C 22, Spieler2 C 22, SpiNr1 N 3, SpiNr2 N 3, D_1 C 1, D_2 C 2, "
     "Feldname C 3, Aufruf_am T 8",
     584, 24},
    {"Top48Plaetze", "Platz N 2, Name_a C 22, Verein_a C 14, Bezirk_a C 5, fem L 1", 456, 96},
};

// Writes a layout in the notation of kTables, such as "PLATZ N 2, NAME_A C 22". Names come out in
// upper case, so the expected text has to be raised to upper case before comparing.
QString described(const store::Layout& l) {
    QStringList parts;
    for (const auto& f : l)
        parts << QStringLiteral("%1 %2 %3")
                     .arg(f.name.toUpper(), QChar::fromLatin1(static_cast<char>(f.type)))
                     .arg(f.width);
    return parts.join(QStringLiteral(", "));
}

// Bytes 8 and 9 of a dBase file hold the header length, low byte first: 1160 is stored as 136 and
// 4, since 4 * 256 + 136 = 1160. The casts matter because 136 would turn negative in a signed
// char. The caller must make sure that the file is long enough.
int headerBytes(const QByteArray& file) {
    return static_cast<unsigned char>(file[8]) | static_cast<unsigned char>(file[9]) << 8;
}

// Checks the contents of whatever rows it finds; how many there should be is not tested here.
void expectFreshWorkTables(const TempFolder& tmp) {
    const Table tisch = load(tmp, "Top48Tisch");
    for (int r = 0; r < tisch.recordCount(); ++r) {
        SCOPED_TRACE(testing::Message() << "table " << r + 1);
        // Table numbers are text, right-justified to two characters: " 1" up to "24".
        EXPECT_EQ(tisch.text(r, "Tisch"), QString::number(r + 1).rightJustified(2, u' '));
        // Starts at field 1 to pass over `Tisch`, the one field a fresh row has filled.
        for (int f = 1; f < tisch.fieldCount(); ++f) EXPECT_TRUE(tisch.isBlank(r, f)) << f;
    }
    const Table places = load(tmp, "Top48Plaetze");
    for (int r = 0; r < places.recordCount(); ++r) {
        SCOPED_TRACE(testing::Message() << "place row " << r + 1);
        // Places 1 to 48 come twice, first with `fem` false and then true: row 47 is place 48, row
        // 48 is place 1 again.
        EXPECT_EQ(places.intOr0(r, "Platz"), r % 48 + 1);
        EXPECT_EQ(places.logical(r, "fem"), r >= 48);
        for (const char* f : {"Name_a", "Verein_a", "Bezirk_a"}) EXPECT_TRUE(places.isBlank(r, f));
    }
}

TEST(EngineTop48NewDraw, AMissingDrawIsBuiltWithItsWorkTables) {
    const TempFolder tmp;
    store::Session s(tmp.folder());
    // No answer is passed: a missing draw needs no question, as there are no entries to lose.
    const NewDraw done = ko_feld_neu(s);
    EXPECT_EQ(done.outcome, NewDraw::Outcome::Built);
    EXPECT_TRUE(done.bracketChanged);
    EXPECT_TRUE(done.playersChanged);
    ASSERT_TRUE(s.isOpen(QStringLiteral("Top48"))) << "the draw stays open";
    EXPECT_EQ(s.get(QStringLiteral("Top48")).recordCount(), 320);

    for (const auto& e : kTables) {
        SCOPED_TRACE(e.table);
        // The header length is taken from the raw bytes, apart from what Table reports about
        // itself.
        const QByteArray bytes = readFile(tmp.folder().tablePath(QString::fromLatin1(e.table)));
        ASSERT_GE(bytes.size(), 12);
        EXPECT_EQ(headerBytes(bytes), e.header);
        const Table t = load(tmp, e.table);
        EXPECT_EQ(t.recordCount(), e.rows);
        EXPECT_EQ(described(t.layout()), QString::fromLatin1(e.layout).toUpper());
    }
    expectFreshWorkTables(tmp);
}

// Once there, a whole draw is never built again: every file stays byte for byte.
TEST(EngineTop48NewDraw, AWholeDrawIsLeftAsItIs) {
    const TempFolder tmp;
    buildAndPlay(tmp);
    const auto before = filesOf(tmp);
    // The operator's yes makes no difference to a whole draw, nor does a Top48 that the session
    // already has open. All four combinations run on the same folder, so a change made by an
    // earlier one would still fail a later one.
    for (const Rebuild answer : {Rebuild::OnlyWhenMissing, Rebuild::OperatorSaidYes}) {
        for (const bool alreadyOpen : {false, true}) {
            SCOPED_TRACE(testing::Message() << "yes " << (answer == Rebuild::OperatorSaidYes)
                                            << " open " << alreadyOpen);
            {
                store::Session s(tmp.folder());
                if (alreadyOpen) s.open(QStringLiteral("Top48"));
                const NewDraw done = ko_feld_neu(s, answer);
                EXPECT_EQ(done.outcome, NewDraw::Outcome::Present);
                EXPECT_FALSE(done.bracketChanged);
                EXPECT_FALSE(done.playersChanged);
                ASSERT_TRUE(s.isOpen(QStringLiteral("Top48")));
                EXPECT_EQ(s.get(QStringLiteral("Top48")).trimmed(0, "Spi"),
                          QStringLiteral("Adler"));
            }
            // Compared only after the session's block has ended, so that a write made while
            // closing would show too.
            EXPECT_EQ(filesOf(tmp), before);
        }
    }
}

// A Top48 that is not a whole draw: named in the question, nothing written without a yes; with
// it, the draw and its work tables are made anew.
TEST(EngineTop48NewDraw, ABrokenDrawIsReportedAndRebuiltOnlyOnYes) {
    // The fixed end of the question. Only the sentence before it depends on the damage, which is
    // why the test checks the beginning and the end separately.
    const QString ask = QStringLiteral(
        "\n\nTOP48 KO-Felder neu anlegen ?\n(Alle Einträge in „Top48“ und „Top48Spieler“ gehen "
        "dabei verloren.)");
    // One way to spoil a played draw, and the complaint it must lead to.
    struct Case {
        const char* what;
        std::function<void(const QString& path)> damage;
        QString problem;  // the question begins with it
    };
    // Makes a damage function that brings the table to `wanted` rows, cutting from the end or
    // adding blank ones. From 320 rows, 319 takes one turn of the first loop, 321 one turn of the
    // second, and 0 empties the table.
    auto rows = [](int wanted) {
        return [wanted](const QString& path) {
            Table t = Table::load(path);
            while (t.recordCount() > wanted) {
                // Marking a record as deleted leaves it in the table; it takes pack() to bring the
                // count down and let the loop end.
                t.setDeleted(t.recordCount() - 1, true);
                t.pack();
            }
            while (t.recordCount() < wanted) t.appendBlank();
            t.save();
        };
    };
    const Case cases[] = {
        {"one row short", rows(319),
         QStringLiteral("Die Tabelle „Top48“ hat 319 statt 320 Zeilen.")},
        {"one row more", rows(321),
         QStringLiteral("Die Tabelle „Top48“ hat 321 statt 320 Zeilen.")},
        {"emptied", rows(0), QStringLiteral("Die Tabelle „Top48“ hat 0 statt 320 Zeilen.")},
        {"older layout without D_2",
         [](const QString& path) {
             const Table old = Table::load(path);
             store::Layout l = old.layout();
             // Index 2 is D_2, after RNO and D_1.
             l.erase(l.begin() + 2);
             Table t(path, l);
             // The old rows are carried over, so the expected complaint is about the layout and
             // not about an empty table.
             t.appendFrom(old);
             t.save();
         },
         QStringLiteral("Die Tabelle „Top48“ hat nicht den Aufbau eines TOP48 KO-Feldes.")},
        {"not a table", [](const QString& path) { writeFile(path, "kein dBase"); },
         QStringLiteral("Die Tabelle „Top48“ kann nicht gelesen werden:\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder tmp;
        buildAndPlay(tmp);
        c.damage(tmp.folder().tablePath(QStringLiteral("Top48")));
        // Taken after the damage, because the refusal must leave even the broken file exactly as
        // it was.
        const auto before = filesOf(tmp);
        {
            store::Session s(tmp.folder());
            const NewDraw refused = ko_feld_neu(s);
            EXPECT_EQ(refused.outcome, NewDraw::Outcome::Refused);
            // Only the beginning is compared, since for an unreadable file the reason follows on
            // the next line.
            EXPECT_TRUE(refused.question.text.startsWith(c.problem))
                << refused.question.text.toStdString();
            EXPECT_TRUE(refused.question.text.endsWith(ask)) << refused.question.text.toStdString();
            EXPECT_EQ(refused.question.title, QStringLiteral("ACHTUNG:"));
            EXPECT_TRUE(refused.question.noByDefault);
            EXPECT_FALSE(refused.bracketChanged);
            EXPECT_FALSE(refused.playersChanged);
        }
        EXPECT_EQ(filesOf(tmp), before) << "nothing written before the yes";

        // The yes arrives in a new session, after the refused one has ended, so it cannot lean on
        // anything that session held.
        store::Session s(tmp.folder());
        const NewDraw built = ko_feld_neu(s, Rebuild::OperatorSaidYes);
        EXPECT_EQ(built.outcome, NewDraw::Outcome::Built);
        EXPECT_TRUE(built.bracketChanged);
        EXPECT_TRUE(built.playersChanged);
        ASSERT_TRUE(s.isOpen(QStringLiteral("Top48")));
        const Table ko = load(tmp, "Top48");
        EXPECT_EQ(ko.recordCount(), 320);
        EXPECT_EQ(ko.headerSize(), 1160);
        // buildAndPlay had put a name here and one row each into the players and sheets; their
        // absence proves that the old contents were not carried over.
        EXPECT_TRUE(ko.isBlank(0, "Spi"));
        EXPECT_EQ(load(tmp, "Top48Spieler").recordCount(), 0);
        EXPECT_EQ(load(tmp, "Top48Zettel").recordCount(), 0);
        expectFreshWorkTables(tmp);
    }
}

// A places list the window wrote in a layout of its own keeps its rows and fields; only the
// names go.
TEST(EngineTop48NewDraw, APlacesListOfAnotherLayoutKeepsItsRows) {
    const TempFolder tmp;
    // Differs from the standard list in three ways: it has L_Nachname, lacks `fem`, and gets 48
    // rows instead of 96.
    Table places(tmp.file(QStringLiteral("Top48Plaetze.dbf")), store::parseLayout(QStringLiteral(R"(
        Platz      N 2
        Name_a     C 22
        Verein_a   C 14
        Bezirk_a   C 5
        L_Nachname C 30
    )")));
    for (int p = 1; p <= 48; ++p) {
        const int r = places.appendBlank();
        places.setInteger(r, "Platz", p);
        places.setText(r, "Name_a", QStringLiteral("Adler"));
        places.setText(r, "Verein_a", QStringLiteral("TTC Au"));
        places.setText(r, "Bezirk_a", QStringLiteral("Ob"));
        places.setText(r, "L_Nachname", QStringLiteral("Adler-Lang"));
    }
    places.save();
    store::Session s(tmp.folder());
    // Top48 itself is missing, so the draw is built although one of its work tables already
    // exists.
    ASSERT_EQ(ko_feld_neu(s).outcome, NewDraw::Outcome::Built);
    const Table after = load(tmp, "Top48Plaetze");
    ASSERT_EQ(after.recordCount(), 48);
    EXPECT_EQ(after.fieldCount(), 5);
    for (int r = 0; r < 48; ++r) {
        EXPECT_EQ(after.intOr0(r, "Platz"), r + 1);
        for (const char* f : {"Name_a", "Verein_a", "Bezirk_a"}) EXPECT_TRUE(after.isBlank(r, f));
        // L_Nachname is not among the three fields that are cleared, so its text survives.
        EXPECT_EQ(after.trimmed(r, "L_Nachname"), QStringLiteral("Adler-Lang"));
    }
}

// The work tables as an independent dBase reader sees them.
TEST(EngineTop48NewDraw, WorkTablesReadTheSameInAnIndependentReader) {
    const TempFolder tmp;
    {
        store::Session s(tmp.folder());
        ASSERT_EQ(ko_feld_neu(s).outcome, NewDraw::Outcome::Built);
    }
    struct Case {
        const char* table;
        int rows;
        const char* firstRow;  // the values of the first and the last row as dbfread gives them
        const char* lastRow;
    };
    // Blank number and time fields arrive as null, blank text as "", and an unset `fem` as a real
    // false. The leading blank of " 1" is part of the value. The last of the 96 places is 48
    // again, now with `fem` true.
    const Case cases[] = {
        {"Top48Tisch", 24, R"([" 1","","",null,null,"","","",null])",
         R"(["24","","",null,null,"","","",null])"},
        {"Top48Plaetze", 96, R"([1,"","","",false])", R"([48,"","","",true])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QProcess p;
        // Needs Python at this path and whatever the script imports; without them the assertions
        // below fail, the test is not skipped.
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(RUV_SOURCE_DIR "/tests/store/dbfread_dump.py"),
                 tmp.folder().tablePath(QString::fromLatin1(c.table))});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QJsonObject dump = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        const QJsonArray records = dump[u"records"].toArray();
        // Must come before first() and last(), which need at least one record.
        ASSERT_EQ(records.size(), c.rows);
        // Compact output has no spaces or line breaks, so a whole record can be compared as one
        // string with the literals above.
        auto compact = [](const QJsonValue& v) {
            return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        };
        EXPECT_EQ(compact(records.first()), QString::fromUtf8(c.firstRow));
        EXPECT_EQ(compact(records.last()), QString::fromUtf8(c.lastRow));
    }
}

}  // namespace
