/*
 * Cleans the path of an HTML page, writes its bytes through a QSaveFile and words the result for
 * the operator. writeHtmlFile can show the same bytes, cut into lines by htmlLines, in an echo
 * window that exists only between a successful open and the end of the write.
 */
#include "knockout/output/html_file.h"

#include <QDir>
#include <QSaveFile>
#include <memory>

#include "platform/echo_window.h"
#include "store/cp1252.h"

namespace knockout::output {

QString cleanHtmlSavePath(const QString& chosenPath) {
    // The folder stays exactly as chosen, separators and case included.
    const qsizetype cut = qMax(chosenPath.lastIndexOf(u'/'), chosenPath.lastIndexOf(u'\\')) + 1;
    // Without a separator both searches give -1, so cut is 0 and the whole path is the file name.
    // "C:\Out\Main Draw.HTM" becomes "C:\Out\main_draw.htm".
    QString name = chosenPath.mid(cut).toLower();
    for (QChar& c : name)
        if (c == u' ' || c == u'/' || c == u':') c = u'_';
    return chosenPath.left(cut) + name;
}

QString htmlDoneText(const QString& title, const QString& path) {
    return QStringLiteral("E R L E D I G T  !!\n\n") + title +
           QStringLiteral("  als HTML-Datei fürs Internet gespeichert!\n\n") + path;
}

QStringList htmlLines(const QByteArray& bytes) {
    QStringList lines = store::cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    // The page begins with the line break of its first item.
    if (!lines.isEmpty() && lines.constFirst().isEmpty()) lines.removeFirst();
    return lines;
}

platform::Outcome writeHtmlFile(const QString& path, const QByteArray& bytes, const QString& title,
                                QWidget* echoOwner) {
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure
    // before that leaves an existing page as it was.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        std::unique_ptr<platform::EchoWindow> echo;
        if (echoOwner) {
            echo = std::make_unique<platform::EchoWindow>(QStringLiteral("HTML CODE"),
                                                          QStringLiteral("HTML_CODE"), echoOwner);
            echo->show();
            for (const QString& line : htmlLines(bytes)) echo->append(line);
        }
        // A short write counts as a failure: the temporary file is given up and commit() is not
        // reached.
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            ok = false;
        }
        if (ok) ok = file.commit();
        if (echo) echo->close();
    }
    if (!ok)
        return platform::refused(platform::toTell(
            QDir::toNativeSeparators(path) + QStringLiteral("\n\nkann nicht geschrieben werden !"),
            QStringLiteral("FEHLER:"), platform::Icon::Stop));
    return {true, {platform::toTell(htmlDoneText(title, path))}};
}

}  // namespace knockout::output
