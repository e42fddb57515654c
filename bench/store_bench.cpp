// Reads and writes one 100,000-row participant table (tt_alle layout) with our store and with
// shapelib's DBF functions, then prints the times, the ratios shapelib / store and the peak
// memory of a store read against the file size.
//
// read  = open the file and obtain every value of every row as a string
// write = create the file and write every value of every row
//
// Both reads read the same file, the one the store wrote. The store's write also flushes the
// file to the disk and renames it into place (that is how every table is saved); shapelib's does
// neither. A save leaves a file alone that holds its bytes already, so the store's file is
// removed before each write (not timed): every iteration writes it.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <shapefil.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/table_defs.h"
#include "store/cp1252.h"
#include "store/dbf_table.h"

namespace {

constexpr int kRows = 100000;
constexpr int kFields = 14;
constexpr int kDateField = 5;  // geboren

// One row's values: as the program holds them, and as Windows-1252 bytes for shapelib (which
// takes the bytes of the file as they are).
struct Row {
    std::array<QString, kFields> text;
    QDate born;
    std::array<std::string, kFields> bytes;
};

QString pick(std::mt19937& rng, std::initializer_list<const char*> words) {
    std::uniform_int_distribution<std::size_t> d(0, words.size() - 1);
    return QString::fromUtf8(*(words.begin() + d(rng)));
}

QString digits(std::mt19937& rng, int lo, int hi, int width = 0) {
    std::uniform_int_distribution<int> d(lo, hi);
    return QString::number(d(rng)).rightJustified(width, u'0');
}

// Values like a real tournament's: umlauts, ß and € in the texts, some fields blank, one row in
// ten without a date of birth.
std::vector<Row> makeRows() {
    std::mt19937 rng(1234);
    std::vector<Row> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        Row& r = rows[i];
        const bool grouped = i % 3 != 0;
        r.text[0] = grouped ? QStringLiteral("J") + digits(rng, 1, 40) : QString();
        r.text[1] = pick(rng, {"Müller", "Schäfer", "Groß", "Weiß", "Özdemir", "Bauer", "Koch"}) +
                    QStringLiteral(", ") + pick(rng, {"Jürgen", "Jörg", "Anna", "Käthe", "Lukas"});
        r.text[2] = pick(rng, {"TTC Gießen", "TSV Süd", "SV 1910 €", "TTV Lüneburg", "DJK Ost"});
        r.text[3] = pick(rng, {"Nord", "Süd", "Mitte", "", "West"});
        r.text[4] = pick(rng, {"Jungen 15", "Mädchen13", "Herren", "Damen", "Senioren"});
        if (i % 10 != 0) r.born = QDate(1950 + i % 60, 1 + i % 12, 1 + i % 28);
        r.text[6] = digits(rng, 0, 999);
        r.text[7] = grouped ? digits(rng, 1, 20, 2) : QString();
        r.text[8] = i % 4 == 0 ? QStringLiteral("P") : QString();
        r.text[9] = digits(rng, 800, 2400);
        r.text[10] = r.born.isValid() ? QString::number(r.born.year()) : QString();
        r.text[11] = QStringLiteral("NU") + digits(rng, 1000000, 9999999);
        r.text[12] = pick(rng, {"Jugend 15", "Mädchen 13", "Erwachsene", "Senioren 60"});
        r.text[13] = digits(rng, 100000000, 999999999, 13);
        for (int f = 0; f < kFields; ++f) {
            const QByteArray b = f == kDateField
                                     ? r.born.toString(QStringLiteral("yyyyMMdd")).toLatin1()
                                     : store::cp1252::encode(r.text[f]);
            r.bytes[f] = b.toStdString();
        }
    }
    return rows;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> r = makeRows();
    return r;
}

QTemporaryDir& tempDir() {
    static QTemporaryDir dir;
    return dir;
}

QString path(const char* name) {
    return tempDir().filePath(QString::fromLatin1(name));
}

// ---------------------------------------------------------------------------------------------
// The four operations

void storeWrite(const QString& file) {
    store::Table t(file, tables::ttAlle());
    for (const Row& r : rows()) {
        const int row = t.appendBlank();
        for (int f = 0; f < kFields; ++f) {
            if (f == kDateField)
                t.setDate(row, f, r.born);
            else
                t.setText(row, f, r.text[f]);
        }
    }
    t.save();
}

void shapelibWrite(const QString& file) {
    DBFHandle h = DBFCreateEx(file.toLocal8Bit().constData(), "LDID/3");
    if (!h) throw std::runtime_error("DBFCreateEx failed");
    for (const store::FieldDef& f : tables::ttAlle()) {
        const QByteArray name = f.name.toUpper().toLatin1();
        DBFAddNativeFieldType(h, name.constData(), static_cast<char>(f.type), f.width, 0);
    }
    // shapelib 1.5 has no date writer; a D field takes its eight digits as a string.
    for (int i = 0; i < kRows; ++i) {
        const Row& r = rows()[i];
        for (int f = 0; f < kFields; ++f) DBFWriteStringAttribute(h, i, f, r.bytes[f].c_str());
    }
    DBFClose(h);
}

// Returns the total length of the values, so that none of the reads can be left out.
qsizetype storeRead(const QString& file) {
    const store::Table t = store::Table::load(file);
    qsizetype total = 0;
    const int n = t.recordCount();
    for (int r = 0; r < n; ++r) {
        for (int f = 0; f < kFields; ++f) total += t.text(r, f).size();
    }
    return total;
}

qsizetype shapelibRead(const QString& file) {
    DBFHandle h = DBFOpen(file.toLocal8Bit().constData(), "rb");
    if (!h) throw std::runtime_error("DBFOpen failed");
    qsizetype total = 0;
    const int n = DBFGetRecordCount(h);
    const int fields = DBFGetFieldCount(h);
    for (int r = 0; r < n; ++r) {
        for (int f = 0; f < fields; ++f) {
            const char* s = DBFReadStringAttribute(h, r, f);
            benchmark::DoNotOptimize(s);
            total += s[0] != '\0';
        }
    }
    DBFClose(h);
    return total;
}

// Before timing anything: shapelib must see in the store's file what the store wrote, or the
// comparison compares different work.
bool sameValues(const QString& file) {
    DBFHandle h = DBFOpen(file.toLocal8Bit().constData(), "rb");
    if (!h || DBFGetRecordCount(h) != kRows || DBFGetFieldCount(h) != kFields) return false;
    bool same = true;
    for (int i = 0; i < kRows && same; ++i) {
        for (int f = 0; f < kFields && same; ++f) {
            // shapelib strips the blanks around a text value.
            const QByteArray want = QByteArray::fromStdString(rows()[i].bytes[f]).trimmed();
            same = want == QByteArray(DBFReadStringAttribute(h, i, f));
            if (!same) std::fprintf(stderr, "row %d, field %d differs\n", i + 1, f + 1);
        }
    }
    DBFClose(h);
    return same;
}

// ---------------------------------------------------------------------------------------------
// Peak memory of a store read
//
// Measured in a forked child, so that nothing the benchmark process allocated before counts.
// The child hands back free heap pages (malloc_trim), takes its ru_maxrss as the baseline (right
// after fork that is its resident size), sends it through a pipe, reads the table and exits. The
// parent's RUSAGE_CHILDREN ru_maxrss is then the child's peak; peak minus baseline is what the
// read needed. This must run before any other child of this process has ended.
long readPeakBytes(const QString& file) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        close(fds[0]);
        malloc_trim(0);
        rusage self{};
        getrusage(RUSAGE_SELF, &self);
        const long base = self.ru_maxrss;
        const bool sent = write(fds[1], &base, sizeof base) == sizeof base;
        benchmark::DoNotOptimize(storeRead(file));
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    long base = 0;
    const bool got = read(fds[0], &base, sizeof base) == sizeof base;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return (children.ru_maxrss - base) * 1024;  // ru_maxrss is in KiB
}

// ---------------------------------------------------------------------------------------------
// Reporting

// Keeps the mean real time per iteration of every benchmark, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds[run.run_name.function_name] = run.real_accumulated_time / run.iterations;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

void printRatio(const RatioReporter& rep, const char* what) {
    const auto ours = rep.seconds.find(std::string(what) + "/store");
    const auto theirs = rep.seconds.find(std::string(what) + "/shapelib");
    if (ours == rep.seconds.end() || theirs == rep.seconds.end()) return;
    std::printf("%-6s store %8.2f ms   shapelib %8.2f ms   shapelib / store = %.2f\n", what,
                ours->second * 1e3, theirs->second * 1e3, theirs->second / ours->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!tempDir().isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    rows();
    const QString source = path("tt_alle.dbf");
    storeWrite(source);
    if (!sameValues(source)) {
        std::fprintf(stderr, "shapelib reads other values than the store wrote\n");
        return 1;
    }
    const long peak = readPeakBytes(source);
    const qint64 fileSize = QFileInfo(source).size();

    const std::vector<benchmark::internal::Benchmark*> all = {
        benchmark::RegisterBenchmark("read/store",
                                     [&](benchmark::State& s) {
                                         for (auto _ : s)
                                             benchmark::DoNotOptimize(storeRead(source));
                                     }),
        benchmark::RegisterBenchmark("read/shapelib",
                                     [&](benchmark::State& s) {
                                         for (auto _ : s)
                                             benchmark::DoNotOptimize(shapelibRead(source));
                                     }),
        benchmark::RegisterBenchmark("write/store",
                                     [](benchmark::State& s) {
                                         const QString out = path("store_out.dbf");
                                         for (auto _ : s) {
                                             s.PauseTiming();
                                             QFile::remove(out);
                                             s.ResumeTiming();
                                             storeWrite(out);
                                         }
                                     }),
        benchmark::RegisterBenchmark("write/shapelib",
                                     [](benchmark::State& s) {
                                         const QString out = path("shapelib_out.dbf");
                                         for (auto _ : s) shapelibWrite(out);
                                     }),
    };
    // File work: wall-clock time is what the operator waits for.
    for (auto* b : all) b->Unit(benchmark::kMillisecond)->UseRealTime();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%d rows of %d fields, file %.2f MB\n", kRows, kFields, fileSize / 1e6);
    printRatio(reporter, "read");
    printRatio(reporter, "write");
    if (peak >= 0) {
        std::printf("peak memory of a store read: %.2f MB = %.2f x file size\n", peak / 1e6,
                    double(peak) / double(fileSize));
    } else {
        std::printf("peak memory of a store read: not measured\n");
    }
    return 0;
}
