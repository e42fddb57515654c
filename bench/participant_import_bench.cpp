// The participant download of 1,000 players in 20 competitions: Qt's XML reader alone over the
// file, our reader (the same parse plus the raw byte ranges), and the whole import into
// Tournament, gnd_Player and spieler_ttr; then the import with the rating merge against a
// rating table of 1,000 to 50,000 rows, with the fitted growth.
//
// xml_reader   = QXmlStreamReader over the file's bytes, every attribute of every element read
// reader       = readParticipantDownload
// import       = importParticipantDownload without a rating table (tables written to disk)
// import_rated = the same with ttr_tabelle of N rows (loading it included)
//
// A save leaves a file alone that holds its bytes already: the three tables the import writes
// are removed before each import (not timed), so that every iteration writes them.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "bench_main.h"
#include "federation/download_import.h"
#include "federation/download_import_command.h"
#include "federation/participant_download.h"
#include "platform/recording_messages.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

namespace {

constexpr int kCompetitions = 20;
constexpr int kPerCompetition = 50;

QByteArray downloadFile() {
    QByteArray f =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tournament name=\"Bezirksrangliste M\xC3\xBChlbach\" tournament-id=\"X1\">\n";
    int person = 0;
    for (int c = 0; c < kCompetitions; ++c) {
        f += "  <competition start-date=\"2026-10-03 09:00\" age-group=\"Herren\" type=\"Einzel\""
             " ttr-remarks=\"B\">\n    <players>\n";
        for (int p = 0; p < kPerCompetition; ++p, ++person) {
            const QByteArray n = QByteArray::number(person);
            f += "      <player type=\"single\" id=\"PL" + n +
                 "\">\n        <person licence-nr=\"L" + n + "\" lastname=\"M\xC3\xBCller" + n +
                 "\" firstname=\"J\xC3\xB6rg\" club-name=\"TSV " + "Gr\xC3\xBCnhain &amp; Co " +
                 QByteArray::number(person % 40) + "\" club-nr=\"12\" sex=\"1\" ttr=\"" +
                 (person % 3 ? QByteArray("1500") : "") +
                 "\" ttr-match-count=\"10\" club-federation-nickname=\"XTTV\" internal-nr=\"NU" +
                 n + "\" birthyear=\"1990\"/>\n      </player>\n";
        }
        f += "    </players>\n  </competition>\n";
    }
    return f + "</tournament>\n";
}

const QByteArray& file() {
    static const QByteArray f = downloadFile();
    return f;
}

void BM_xml_reader(benchmark::State& state) {
    for (auto _ : state) {
        QXmlStreamReader r(file());
        qsizetype sum = 0;
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::StartElement) {
                for (const QXmlStreamAttribute& a : r.attributes()) sum += a.value().size();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_xml_reader)->Unit(benchmark::kMillisecond);

void BM_reader(benchmark::State& state) {
    for (auto _ : state) {
        auto r = federation::readParticipantDownload(file());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_reader)->Unit(benchmark::kMillisecond);

struct Folder {
    Folder() : work(dir.path()) {
        shell::writeAgeClassTable(work);
        path = dir.path() + QStringLiteral("/download.xml");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(file());
    }
    QTemporaryDir dir;
    store::WorkFolder work;
    QString path;
};

void writeRatings(const store::WorkFolder& work, int rows) {
    store::Table t(work.tablePath(QStringLiteral("ttr_tabelle")),
                   {store::field(QStringLiteral("InternalNr"), store::FieldType::Character, 13),
                    store::field(QStringLiteral("Verein"), store::FieldType::Character, 30),
                    store::field(QStringLiteral("TTR"), store::FieldType::Character, 4),
                    store::field(QStringLiteral("Bezirk"), store::FieldType::Character, 15)});
    for (int i = 0; i < rows; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "InternalNr", QStringLiteral("NU%1").arg(i * 7));
        t.setText(r, "Verein", QStringLiteral("TSV Grünhain & Co %1").arg(i * 7 % 40));
        t.setText(r, "TTR", QStringLiteral("1400"));
        t.setText(r, "Bezirk", QStringLiteral("Nordbezirk"));
    }
    t.save();
}

// The tables an import writes, with their memo files.
void removeImported(const store::WorkFolder& work) {
    for (const char* table : {tables::kTournament, tables::kGndPlayer, federation::kSpielerTtr}) {
        const QString path = work.path(QString::fromLatin1(table));
        QFile::remove(path);
        QFile::remove(path.chopped(4) + QStringLiteral(".fpt"));
    }
}

void BM_import(benchmark::State& state) {
    Folder f;
    platform::ScopedMessages msgs;
    for (auto _ : state) {
        state.PauseTiming();
        removeImported(f.work);
        state.ResumeTiming();
        auto r = federation::importParticipantDownload(f.work, f.path, federation::kUpdate);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_import)->Unit(benchmark::kMillisecond);

void BM_import_rated(benchmark::State& state) {
    Folder f;
    writeRatings(f.work, static_cast<int>(state.range(0)));
    platform::ScopedMessages msgs;
    for (auto _ : state) {
        state.PauseTiming();
        removeImported(f.work);
        state.ResumeTiming();
        auto r = federation::importParticipantDownload(f.work, f.path, federation::kUpdate);
        benchmark::DoNotOptimize(r);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_import_rated)
    ->RangeMultiplier(2)
    ->Range(1000, 50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The folders after the first and the second import, and after an import with ratings.
bool writeOutputs(const QString& dir) {
    platform::ScopedMessages msgs;
    bool ok = true;
    Folder plain;
    for (int run = 1; run <= 2; ++run) {
        federation::importParticipantDownload(plain.work, plain.path, federation::kUpdate);
        ok = bench::copyFolder(plain.dir.path(), dir + QStringLiteral("/import-%1").arg(run)) && ok;
    }
    Folder rated;
    writeRatings(rated.work, 1000);
    federation::importParticipantDownload(rated.work, rated.path, federation::kUpdate);
    return bench::copyFolder(rated.dir.path(), dir + QStringLiteral("/import_rated")) && ok;
}

}  // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv, writeOutputs);
}
