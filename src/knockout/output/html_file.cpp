#include "knockout/output/html_file.h"

#include <QDir>
#include <QSaveFile>

namespace knockout::output {

QString cleanHtmlSavePath(const QString& chosenPath) {
    // The folder stays exactly as chosen, separators and case included.
    const qsizetype cut = qMax(chosenPath.lastIndexOf(u'/'), chosenPath.lastIndexOf(u'\\')) + 1;
    QString name = chosenPath.mid(cut).toLower();
    for (QChar& c : name)
        if (c == u' ' || c == u'/' || c == u':') c = u'_';
    return chosenPath.left(cut) + name;
}

QString htmlDoneText(const QString& title, const QString& path) {
    return QStringLiteral("E R L E D I G T  !!\n\n") + title +
           QStringLiteral("  als HTML-Datei fürs Internet gespeichert!\n\n") + path;
}

platform::Outcome writeHtmlFile(const QString& path, const QByteArray& bytes,
                                const QString& title) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        ok = false;
    }
    if (ok) ok = file.commit();
    if (!ok)
        return platform::refused(platform::toTell(
            QDir::toNativeSeparators(path) + QStringLiteral("\n\nkann nicht geschrieben werden !"),
            QStringLiteral("FEHLER:"), platform::Icon::Stop));
    return {true, {platform::toTell(htmlDoneText(title, path))}};
}

platform::Outcome writeDrawsPage(const QString& chosenPath, const QByteArray& bytes,
                                 const QString& title, bool headOnly) {
    platform::Outcome written = writeHtmlFile(cleanHtmlSavePath(chosenPath), bytes, title);
    if (written.done && headOnly) written.messages.clear();
    return written;
}

}  // namespace knockout::output
