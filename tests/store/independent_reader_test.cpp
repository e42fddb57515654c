// Our tables against dBase readers and writers that share no code with the store: Debian's
// dbfread reads what we write, and the tables of our dialect (version byte 0x30, memo file
// .fpt) that python3-dbf writes open in ours with the same values.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <optional>
#include <string>

#include "store/cp1252.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

using namespace store;

namespace {

// Runs a helper script beside this file under the system Python, where Debian's modules are.
QByteArray runHelper(const char* script, const QStringList& args, const QByteArray& input = {}) {
    // Failures in here are recorded without ending the test, and the caller still gets a result.
    // The callers that read a dump therefore check its content or its row count before they index
    // into it.
    QProcess p;
    const QString path = QStringLiteral(RUV_SOURCE_DIR "/tests/store/") + QLatin1String(script);
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{path} + args);
    // With no process there is no output; the empty array becomes an empty JSON object in
    // dumpWithDbfread.
    if (!p.waitForStarted()) {
        ADD_FAILURE() << "/usr/bin/python3 does not start";
        return {};
    }
    p.write(input);
    // Closing the channel gives the script an end of input; a script that reads its standard input
    // to the end would otherwise wait until the time limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) ADD_FAILURE() << script << " does not finish";
    // The script's error output goes into the failure message, so a Python traceback shows up in
    // the test log.
    EXPECT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        << script << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Values in one text form for both sides of a comparison: '-' blank, 'text', a number, T/F,
// d:date, t:moment, x:hex bytes.
std::string shownText(const QString& s) {
    // The quotes make leading and trailing blanks visible in a failure and keep an empty text,
    // shown as '', apart from a missing value, shown as a dash.
    return (u'\'' + s + u'\'').toStdString();
}
std::string shownNumber(std::optional<double> v) {
    // 17 significant digits are enough to tell any two different doubles apart, so equal text
    // means equal value. A stored 0 gives "0" and a blank field "-", which keeps the two distinct.
    // Optional integers convert to an optional double on the way in.
    return v ? QString::number(*v, 'g', 17).toStdString() : "-";
}
std::string shownDate(const QDate& d) {
    return d.isValid() ? "d:" + d.toString(Qt::ISODate).toStdString() : "-";
}
std::string shownMoment(const QDateTime& t) {
    // The milliseconds are part of the text, so a moment such as 07:08:09.123 must survive to its
    // last digit.
    return t.isValid() ? "t:" + t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString()
                       : "-";
}
std::string shownLogical(std::optional<bool> v) {
    return v ? (*v ? "T" : "F") : "-";
}
std::string shownBytes(const QByteArray& b) {
    // An empty value and a missing one look the same here: a memo field without content counts as
    // blank.
    return b.isEmpty() ? "-" : "x:" + b.toHex().toStdString();
}

// Brings a cell of the helper's JSON into the same text form as the functions above. Plain JSON
// types map directly; dates, moments and bytes have no JSON type and arrive as objects with the
// key date, datetime or hex. Any other shape gives "?", which none of the expected cells equals,
// so it fails the comparison instead of passing unnoticed.
std::string shownJson(const QJsonValue& v) {
    if (v.isNull()) return "-";
    if (v.isBool()) return shownLogical(v.toBool());
    if (v.isDouble()) return shownNumber(v.toDouble());
    if (v.isString()) return shownText(v.toString());
    const QJsonObject o = v.toObject();
    if (o.contains(u"date")) return "d:" + o[u"date"].toString().toStdString();
    if (o.contains(u"datetime")) return "t:" + o[u"datetime"].toString().toStdString();
    if (o.contains(u"hex")) {
        return shownBytes(QByteArray::fromHex(o[u"hex"].toString().toLatin1()));
    }
    return "?";
}

std::string shownJsonRow(const QJsonValue& row) {
    std::string s;
    for (const QJsonValue& v : row.toArray()) s += shownJson(v) + " | ";
    return s;
}

// Writes each field as name, type letter, width and decimals. Names are put in upper case, so the
// comparison does not depend on how the table spells them.
std::string shownLayout(const Layout& layout) {
    std::string s;
    for (const FieldDef& f : layout) {
        s += QStringLiteral("%1 %2 %3 %4 | ")
                 .arg(f.name.toUpper())
                 .arg(QChar(static_cast<char>(f.type)))
                 .arg(f.width)
                 .arg(f.decimals)
                 .toStdString();
    }
    return s;
}

// Output that is not valid JSON gives an empty object, which the callers notice by an assertion on
// the dump or on its number of rows.
QJsonObject dumpWithDbfread(const QString& table) {
    return QJsonDocument::fromJson(runHelper("dbfread_dump.py", {table})).object();
}

// ---------------------------------------------------------------------------------------------
// Our tables in dbfread

const Layout& ourLayout() {
    // The order of the fields matters: expectedInDbfread lists its cells in the same order, and
    // the field list in the test below repeats it. A new field needs a change in all of these, in
    // OurRow and in writeOurTable. The umlaut in the last name checks that field names go through
    // the code page too.
    static const Layout l = parseLayout(QStringLiteral(R"(
        name    C 20
        anzahl  N 5
        betrag  N 7 2
        geboren D
        aufruf  T
        sperr   L
        bild    W
        SÄTZE   N 2
    )"));
    return l;
}

// One row as it is written and as it is expected back. An empty optional, an invalid date or an
// empty byte array stands for a blank field.
struct OurRow {
    QString name;  // without trailing blanks: dbfread strips them
    std::optional<long long> anzahl;
    std::optional<double> betrag;
    QDate geboren;
    QDateTime aufruf;
    std::optional<bool> sperr;
    QByteArray bild;
    std::optional<long long> saetze;
    bool deleted = false;
};

// 300 bytes run through all 256 values and then start again with 0 to 43. No byte may be treated
// as an end mark, and the length needs more than one block of 64.
QByteArray everyByte() {
    QByteArray b;
    for (int i = 0; i < 300; ++i) b.append(static_cast<char>(i % 256));
    return b;
}

// The rows go from ordinary values through a wholly blank row to the limits of the fields: 99999
// fills N 5, and 9999.99 fills N 7 2 including its point. Zero stands beside blank so that the two
// cannot be confused.
const std::vector<OurRow>& ourRows() {
    static const std::vector<OurRow> rows = {
        {QStringLiteral("Müller € Jürgen"), 0, 0.0, QDate(2001, 2, 3),
         QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9, 123), Qt::UTC), true,
         QByteArray("\x00\x01\xFF\x80\x1A\x0D\x0A", 7), 31},
        {QString(), std::nullopt, std::nullopt, QDate(), QDateTime(), std::nullopt, QByteArray(),
         std::nullopt},
        // Full width, a leading blank, every umlaut; a blob over several blocks; deleted.
        {QStringLiteral(" Weiß-Öztürk ÄÖÜäöüß"), -42, -12.5, QDate(1999, 12, 31),
         QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), false, everyByte(), 0, true},
        {QStringLiteral("Schäfer"), 99999, 9999.99, QDate(2024, 2, 29),
         QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999), Qt::UTC), true, QByteArray("x"),
         -9},
    };
    return rows;
}

// Numbers, logicals and blobs are set only where the row has a value; otherwise the field stays as
// appendBlank left it. The dates are set in every case, so the blank row also checks that an
// invalid date is stored as blank.
void writeOurTable(const QString& path) {
    Table t(path, ourLayout());
    for (const OurRow& c : ourRows()) {
        const int r = t.appendBlank();
        t.setText(r, "name", c.name);
        if (c.anzahl) t.setInteger(r, "anzahl", *c.anzahl);
        if (c.betrag) t.setNumber(r, "betrag", *c.betrag);
        t.setDate(r, "geboren", c.geboren);
        t.setDateTime(r, "aufruf", c.aufruf);
        if (c.sperr) t.setLogical(r, "sperr", *c.sperr);
        if (!c.bild.isEmpty()) t.setBlob(r, "bild", c.bild);
        if (c.saetze) t.setInteger(r, "SÄTZE", *c.saetze);
        t.setDeleted(r, c.deleted);
    }
    t.save();
}

// The cells must stand in the order of ourLayout, since shownJsonRow joins the helper's cells in
// the order they arrive, with the same separator.
std::string expectedInDbfread(const OurRow& c) {
    const std::string cells[] = {
        shownText(c.name),     shownNumber(c.anzahl), shownNumber(c.betrag), shownDate(c.geboren),
        shownMoment(c.aufruf), shownLogical(c.sperr), shownBytes(c.bild),    shownNumber(c.saetze),
    };
    std::string s;
    for (const auto& cell : cells) s += cell + " | ";
    return s;
}

// Goes from the outside in: first the code page, then the field list, then the rows, each compared
// as text with what writeOurTable was given.
TEST(IndependentReader, DbfreadSeesTheFieldsValuesAndDeletionMarksWeWrite) {
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("alle.dbf"));
    writeOurTable(path);
    const QJsonObject dump = dumpWithDbfread(path);
    // Without a dump each later check would fail for the same reason, so the test stops here.
    ASSERT_FALSE(dump.isEmpty());

    EXPECT_EQ(dump[u"encoding"].toString(), QStringLiteral("cp1252")) << "code page mark";
    std::string fields;
    for (const QJsonValue& f : dump[u"fields"].toArray()) {
        const QJsonObject o = f.toObject();
        fields += QStringLiteral("%1 %2 %3 %4 | ")
                      .arg(o[u"name"].toString(), o[u"type"].toString())
                      .arg(o[u"length"].toInt())
                      .arg(o[u"decimals"].toInt())
                      .toStdString();
    }
    EXPECT_EQ(fields,
              "NAME C 20 0 | ANZAHL N 5 0 | BETRAG N 7 2 | GEBOREN D 8 0 | AUFRUF T 8 0 | "
              "SPERR L 1 0 | BILD W 4 0 | SÄTZE N 2 0 | ");

    // dbfread lists the rows without deletion mark and the deleted ones apart, each in order.
    std::vector<std::string> live, deleted;
    // Splits the expected rows the way the dump does. With the third of four rows deleted, live
    // holds three rows and deleted one.
    for (const OurRow& c : ourRows()) (c.deleted ? deleted : live).push_back(expectedInDbfread(c));
    const QJsonArray gotLive = dump[u"records"].toArray();
    const QJsonArray gotDeleted = dump[u"deleted"].toArray();
    // The loops below index the dump by the expected count, so the sizes must agree first.
    ASSERT_EQ(gotLive.size(), qsizetype(live.size()));
    ASSERT_EQ(gotDeleted.size(), qsizetype(deleted.size()));
    for (std::size_t i = 0; i < live.size(); ++i) EXPECT_EQ(shownJsonRow(gotLive[i]), live[i]);
    for (std::size_t i = 0; i < deleted.size(); ++i) {
        EXPECT_EQ(shownJsonRow(gotDeleted[i]), deleted[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// python3-dbf's tables in ours

// Every field type python3-dbf writes into a table of our dialect; the nullable field makes it
// add its hidden _NullFlags field.
const char* const kTheirFields =
    "name C(20); anzahl N(5,0); betrag N(7,2); geboren D; aufruf T; sperr L; notiz M; bild G; "
    "SÄTZE N(2,0); wert I; kurs B; preis Y; bem C(10) NULL";

// Like OurRow, for the fields of kTheirFields. The plain numbers wert, kurs and preis have a value
// in each row, 0 unless given, and bem has no member because it is always written as null.
struct TheirRow {
    QString name;
    std::optional<long long> anzahl;
    std::optional<double> betrag;
    QDate geboren;
    QDateTime aufruf;
    std::optional<bool> sperr;
    QString notiz;
    QByteArray bild;
    std::optional<long long> saetze;
    long long wert = 0;
    double kurs = 0;
    double preis = 0;
    bool deleted = false;
};

// The second row is blank and has no memo values, which the test that adds memos relies on. The
// third is deleted and carries 300 characters and 300 bytes, so its values span several blocks at
// sizes 1, 64 and 128.
const std::vector<TheirRow>& theirRows() {
    static const std::vector<TheirRow> rows = {
        {QStringLiteral("Müller € Jürgen"), 12, -12.5, QDate(2001, 2, 3),
         QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9, 123), Qt::UTC), true,
         QStringLiteral("Größe: „groß“ – 5 €"), QByteArray("\x00\x01\xFF\x80\x1A", 5), 31, -5, 1.25,
         12.5},
        {QString(), std::nullopt, std::nullopt, QDate(), QDateTime(), std::nullopt, QString(),
         QByteArray(), std::nullopt},
        {QStringLiteral("Weiß"), 0, 0.0, QDate(1999, 12, 31),
         QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), false, QString(300, u'ä'), everyByte(),
         -9, 123456789, -0.5, -3.75, true},
    };
    return rows;
}

// An empty memo is sent as null and not as an empty text, so the script is asked for a field
// without a value.
QJsonValue memoJson(const QString& s) {
    return s.isEmpty() ? QJsonValue() : QJsonValue(s);
}
// These overloads turn a missing value into JSON null and use the same object keys that shownJson
// reads. Logicals must not go through this one: double(*v) would turn true into the number 1.
template <typename T>
QJsonValue json(const std::optional<T>& v) {
    return v ? QJsonValue(double(*v)) : QJsonValue();
}
QJsonValue json(const QDate& d) {
    return d.isValid() ? QJsonObject{{"date", d.toString(Qt::ISODate)}} : QJsonValue();
}
QJsonValue json(const QDateTime& t) {
    return t.isValid()
               ? QJsonObject{{"datetime", t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))}}
               : QJsonValue();
}
QJsonValue json(const QByteArray& b) {
    return b.isEmpty() ? QJsonValue() : QJsonObject{{"hex", QString::fromLatin1(b.toHex())}};
}

// Has the script build the table from one JSON order on its standard input: path, field list, memo
// block size, rows and the indexes of the rows to delete.
void writeTheirTable(const QString& path, int memoBlockSize) {
    QJsonArray records, deleted;
    for (std::size_t i = 0; i < theirRows().size(); ++i) {
        const TheirRow& c = theirRows()[i];
        // The cells follow the order of kTheirFields; the last one is the null for bem.
        records.append(QJsonArray{
            QJsonValue(c.name), json(c.anzahl), json(c.betrag), json(c.geboren), json(c.aufruf),
            c.sperr ? QJsonValue(*c.sperr) : QJsonValue(), memoJson(c.notiz), json(c.bild),
            json(c.saetze), double(c.wert), c.kurs, c.preis, QJsonValue()});
        // The deleted rows are named by their index counted from 0, here 2 for the third row.
        if (c.deleted) deleted.append(int(i));
    }
    const QJsonObject order{{"path", path},
                           {"fields", QString::fromUtf8(kTheirFields)},
                           {"memo_size", memoBlockSize},
                           {"records", records},
                           {"deleted", deleted}};
    runHelper("dbf_write.py", {}, QJsonDocument(order).toJson());
}

// The memo text is expected as code page bytes because shownInOurs reads notiz as a blob. The
// cells of both functions must keep the same order.
std::string expectedInOurs(const TheirRow& c) {
    const std::string cells[] = {
        shownText(c.name.leftJustified(20)),  // text keeps its trailing blanks
        shownNumber(c.anzahl),
        shownNumber(c.betrag),
        shownDate(c.geboren),
        shownMoment(c.aufruf),
        shownLogical(c.sperr),
        shownBytes(cp1252::encode(c.notiz)),
        shownBytes(c.bild),
        shownNumber(c.saetze),
        shownNumber(double(c.wert)),
        shownNumber(c.kurs),
        shownNumber(c.preis),
        shownText(QString(10, u' ')),  // a null text is blank
        c.deleted ? "deleted" : "live",
    };
    std::string s;
    for (const auto& cell : cells) s += cell + " | ";
    return s;
}

// Reads each field through the accessor for its kind, so the comparison covers the accessors as
// well as the loading of the file.
std::string shownInOurs(const Table& t, int r) {
    const std::string cells[] = {
        shownText(t.text(r, "name")),         shownNumber(t.number(r, "anzahl")),
        shownNumber(t.number(r, "betrag")),   shownDate(t.date(r, "geboren")),
        shownMoment(t.dateTime(r, "aufruf")), shownLogical(t.logical(r, "sperr")),
        shownBytes(t.blob(r, "notiz")),       shownBytes(t.blob(r, "bild")),
        shownNumber(t.number(r, "SÄTZE")),    shownNumber(t.number(r, "wert")),
        shownNumber(t.number(r, "kurs")),     shownNumber(t.number(r, "preis")),
        shownText(t.text(r, "bem")),          t.isDeleted(r) ? "deleted" : "live",
    };
    std::string s;
    for (const auto& cell : cells) s += cell + " | ";
    return s;
}

// Memo block sizes: python3-dbf's default 128, ours 64, and 1 and 512 for the small and the large
// end.
TEST(IndependentReader, TablesWrittenByPythonDbfOpenWithTheirValues) {
    // Each block size gets its own folder, so no memo file is left over from the round before.
    for (const int blockSize : {1, 64, 128, 512}) {
        SCOPED_TRACE(blockSize);
        TempFolder tmp;
        const QString path = tmp.file(QStringLiteral("fremd.dbf"));
        writeTheirTable(path, blockSize);

        const Table t = Table::load(path);
        EXPECT_EQ(shownLayout(t.layout()),
                  "NAME C 20 0 | ANZAHL N 5 0 | BETRAG N 7 2 | GEBOREN D 8 0 | AUFRUF T 8 0 | "
                  "SPERR L 1 0 | NOTIZ M 4 0 | BILD G 4 0 | SÄTZE N 2 0 | WERT I 4 0 | "
                  "KURS B 8 0 | PREIS Y 8 0 | BEM C 10 0 | _NULLFLAGS 0 2 0 | ");
        // Guards the index into theirRows below.
        ASSERT_EQ(t.recordCount(), int(theirRows().size()));
        for (int r = 0; r < t.recordCount(); ++r) {
            EXPECT_EQ(shownInOurs(t, r), expectedInOurs(theirRows()[r])) << "row " << r + 1;
        }
    }
}

// Blocks we append to a foreign memo file (other block size, last block not padded) must
// land where an independent reader finds them, and the old blocks must stay readable.
TEST(IndependentReader, MemosWeAddToAForeignMemoFileReadBackInDbfread) {
    for (const int blockSize : {1, 128, 512}) {
        SCOPED_TRACE(blockSize);
        TempFolder tmp;
        const QString path = tmp.file(QStringLiteral("fremd.dbf"));
        writeTheirTable(path, blockSize);

        Table t = Table::load(path);
        // Row 1 is the blank one, so both values are new and need blocks of their own behind those
        // of the first row.
        t.setBlob(1, "notiz", cp1252::encode(QStringLiteral("neu: Ärger")));
        // The length is given because the value has a zero byte in its middle, where a plain C
        // string would end.
        t.setBlob(1, "bild", QByteArray("\xFE\x00\x7F", 3));
        t.save();

        const QJsonObject dump = dumpWithDbfread(path);
        const QJsonArray rows = dump[u"records"].toArray();
        // Only two rows are left among the records, as the third is marked deleted.
        ASSERT_EQ(rows.size(), 2);
        const QJsonArray first = rows[0].toArray(), second = rows[1].toArray();
        // Cells 6 and 7 are notiz and bild, counted from 0 in kTheirFields. The first row shows
        // that the old blocks are untouched, the second that the new ones are found.
        EXPECT_EQ(first[6].toString(), theirRows()[0].notiz);
        EXPECT_EQ(shownJson(first[7]), shownBytes(theirRows()[0].bild));
        EXPECT_EQ(second[6].toString(), QStringLiteral("neu: Ärger"));
        EXPECT_EQ(shownJson(second[7]), "x:fe007f");
    }
}

}  // namespace
