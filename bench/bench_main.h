#pragma once

// The main of a benchmark that can also write, once and without timing, the files its timed
// runs write: `--outputs=DIR` puts them into DIR and runs no benchmark, so that
// bench/compare_outputs.py can compare what two builds write.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cstring>
#include <functional>

namespace bench {

// Every file of the folder into target (made when missing); false when one cannot be copied.
inline bool copyFolder(const QString& folder, const QString& target) {
    if (!QDir().mkpath(target)) return false;
    bool ok = true;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const QString to = target + u'/' + name;
        QFile::remove(to);
        ok = QFile::copy(folder + u'/' + name, to) && ok;
    }
    return ok;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline int benchMain(int argc, char** argv, const std::function<bool(const QString&)>& outputs) {
    constexpr const char* kOutputs = "--outputs=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOutputs, std::strlen(kOutputs)) != 0) continue;
        const QString dir =
            QDir(QString::fromLocal8Bit(argv[i] + std::strlen(kOutputs))).absolutePath();
        return QDir().mkpath(dir) && outputs(dir) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
