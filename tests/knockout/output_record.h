#pragma once

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "platform/report_document.h"
#include "platform/spreadsheet_export.h"
#include "store/cp1252.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

// What the output commands of a knock-out window gave, as text that a fixture file holds: the
// previewed pages item by item as the report engine drew them, the messages, tables as their
// rows hold them, pages and workbooks as written. Every output is compared with the file
// recorded under tests/fixtures/knockout/outputs/<system>/; with RUV_RECORD_OUTPUTS set in the
// environment the run writes those files instead (only ever from code whose outputs are right).
namespace output_record {

inline QString fixturePath(const QString& system, const QString& name) {
    return QStringLiteral(RUV_FIXTURES "/knockout/outputs/") + system + u'/' + name;
}

// The first line in which the two differ, both sides shown.
inline std::string firstDifference(const QByteArray& expected, const QByteArray& actual) {
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (qsizetype i = 0; i < qMax(e.size(), a.size()); ++i) {
        const QByteArray x = i < e.size() ? e[i] : QByteArray("<end>");
        const QByteArray y = i < a.size() ? a[i] : QByteArray("<end>");
        if (x != y)
            return "line " + std::to_string(i + 1) + "\n  recorded: " + x.toStdString() +
                   "\n  now:      " + y.toStdString();
    }
    return "same lines, other bytes";
}

inline void expectAsRecorded(const QString& system, const QString& name, const QByteArray& actual) {
    const QString path = fixturePath(system, name);
    if (qEnvironmentVariableIsSet("RUV_RECORD_OUTPUTS")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(actual);
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no recording " << path.toStdString();
    const QByteArray expected = f.readAll();
    EXPECT_TRUE(expected == actual)
        << system.toStdString() << "/" << name.toStdString() << " differs from its recording, "
        << firstDifference(expected, actual);
}

inline QString num(qreal v) {
    return QString::number(v, 'f', 2);
}

inline QString oneLine(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

inline QString kindName(platform::report::ElementKind k) {
    switch (k) {
        case platform::report::ElementKind::Text:
            return QStringLiteral("text");
        case platform::report::ElementKind::Line:
            return QStringLiteral("line");
        case platform::report::ElementKind::Box:
            return QStringLiteral("box");
        case platform::report::ElementKind::Image:
            return QStringLiteral("image");
    }
    return {};
}

inline QString imageText(const QImage& image) {
    if (image.isNull()) return QStringLiteral("-");
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < argb.height(); ++y)
        h.addData(
            QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
    return QStringLiteral("%1x%2 %3")
        .arg(argb.width())
        .arg(argb.height())
        .arg(QString::fromLatin1(h.result().toHex()));
}

// Every item of every page, in drawing order.
inline QString documentText(const platform::report::Document& d) {
    QString out;
    const QSizeF paper = d.paperSize();
    out += QStringLiteral("document %1, %2 pages, paper %3 x %4, orientation %5\n")
               .arg(d.name)
               .arg(d.pageCount())
               .arg(num(paper.width()), num(paper.height()))
               .arg(int(d.pageLayout.orientation()));
    for (int p = 0; p < d.pageCount(); ++p) {
        out += QStringLiteral("page %1\n").arg(p + 1);
        for (const platform::report::PageItem& i : d.pages[std::size_t(p)].items) {
            QStringList f;
            f << kindName(i.kind) << i.name;
            f << QStringLiteral("%1 %2 %3 %4")
                     .arg(num(i.rect.x()), num(i.rect.y()), num(i.rect.width()),
                          num(i.rect.height()));
            if (i.kind == platform::report::ElementKind::Line)
                f << QStringLiteral("%1 %2 %3 %4")
                         .arg(num(i.line.x1()), num(i.line.y1()), num(i.line.x2()),
                              num(i.line.y2()));
            f << oneLine(i.text);
            f << QStringLiteral("%1 %2%3%4")
                     .arg(i.font.family(), num(i.font.pointSizeF()),
                          i.font.bold() ? QStringLiteral(" bold") : QString(),
                          i.font.italic() ? QStringLiteral(" italic") : QString());
            f << QString::number(int(i.align)) << (i.wrap ? QStringLiteral("wrap") : QString());
            f << i.color.name(QColor::HexArgb) << num(i.penWidth);
            f << (i.fill.isValid() ? i.fill.name(QColor::HexArgb) : QStringLiteral("-"));
            f << imageText(i.image);
            out += f.join(u'|') + u'\n';
        }
    }
    return out;
}

inline QString messageText(const platform::Message& m, const QString& work) {
    QString text = m.text;
    text.replace(work, QStringLiteral("<work>"));
    text.replace(QDir::toNativeSeparators(work), QStringLiteral("<work>"));
    return QStringLiteral(
               "message kind %1, icon %2, buttons %3, default %4, %5 ms, title \"%6\": "
               "%7\n")
        .arg(int(m.kind))
        .arg(int(m.icon))
        .arg(int(m.buttons))
        .arg(int(m.defaultButton))
        .arg(m.timeoutMs)
        .arg(m.title, oneLine(text));
}

// Every live row, every field as the record holds it.
inline QString tableText(const store::Table& t) {
    QString out = QStringLiteral("table %1, %2 rows\n")
                      .arg(QFileInfo(t.path()).fileName())
                      .arg(t.recordCount());
    for (int r = 0; r < t.recordCount(); ++r) {
        QStringList f;
        f << QString::number(r + 1) << (t.isDeleted(r) ? QStringLiteral("*") : QString());
        for (const store::FieldDef& d : t.layout())
            f << d.name + u'=' + store::cp1252::decode(t.raw(r, d.name));
        out += f.join(u'|') + u'\n';
    }
    return out;
}

// The rows whose field holds something, with what it holds.
inline QString columnText(const store::Table& t, const char* field) {
    QString out =
        QStringLiteral("%1 of %2\n").arg(QLatin1String(field), QFileInfo(t.path()).fileName());
    for (int r = 0; r < t.recordCount(); ++r)
        if (!t.trimmed(r, field).isEmpty())
            out += QStringLiteral("%1 %2\n").arg(r + 1).arg(t.text(r, field));
    return out;
}

// The workbook's parts as written (xlsx_parts.py), the date of the run in its header as
// "<heute>".
inline QByteArray xlsxText(const QString& path, const QDate& from, const QDate& to) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RUV_SOURCE_DIR "/tests/support/xlsx_parts.py"), path});
    if (!p.waitForStarted() || !p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "the workbook's parts cannot be read: " << path.toStdString() << " "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (QDate d = from; d <= to; d = d.addDays(1))
        text.replace(platform::germanDate(d), QStringLiteral("<heute>"));
    return text.toUtf8();
}

// A working folder with the program's report output, message service and document opener
// replaced by recorders, and what each command gave since the last take.
struct OutputRun {
    QString system;
    TempFolder tmp;
    platform::ScopedReportOutput output;
    platform::ScopedMessages messages;
    platform::ScopedDocumentOpener opener;

    explicit OutputRun(QString name) : system(std::move(name)) {}

    QString work() const { return tmp.folder().dir(); }

    // The previews and messages since the last take, with what else the step left (tables),
    // compared with the recording of that name.
    void take(const QString& name, const QString& more = {}) {
        QString text;
        for (const auto& o : output->outputs()) {
            text += QStringLiteral("%1 size %2 dialog %3\n")
                        .arg(o.kind == platform::RecordingReportOutput::Output::Kind::Preview
                                 ? QStringLiteral("preview")
                                 : QStringLiteral("print"))
                        .arg(int(o.size))
                        .arg(o.printerDialog);
            text += documentText(o.document);
        }
        for (const platform::Message& m : messages->recorded()) text += messageText(m, work());
        text += more;
        output->clear();
        messages->clear();
        expectAsRecorded(system, name + QStringLiteral(".txt"), text.toUtf8());
    }

    // A file the step wrote: its bytes, compared with the recording of that name.
    void takeFile(const QString& path, const QString& name) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "not written: " << path.toStdString();
        expectAsRecorded(system, name, f.readAll());
    }

    // The workbook the step handed to the desktop's spreadsheet program, by its parts, with its
    // name in the working folder.
    void takeWorkbook(const QString& name, const QDate& from, const QDate& to) {
        ASSERT_EQ(opener->opened().size(), workbooksSeen + 1) << name.toStdString();
        const QString path = opener->opened().at(workbooksSeen++);
        QByteArray text = QDir(work()).relativeFilePath(path).toUtf8() + '\n';
        text += xlsxText(path, from, to);
        expectAsRecorded(system, name + QStringLiteral(".txt"), text);
    }
    qsizetype workbooksSeen = 0;
};

}  // namespace output_record
