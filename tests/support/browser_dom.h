#pragma once

#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

// A written page as a real browser reads it: the document headless Chromium builds from the
// file, as --dump-dom prints it. Not finished when the browser is not installed.
struct BrowserDom {
    bool finished = false;
    int exitCode = -1;
    QString dom;
    QString errors;
};

inline BrowserDom dumpDom(const QString& path) {
    BrowserDom out;
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) return out;
    QTemporaryDir profile;
    QStringList args = {QStringLiteral("--headless"),
                        QStringLiteral("--disable-gpu"),
                        QStringLiteral("--no-first-run"),
                        QStringLiteral("--disable-background-networking"),
                        QStringLiteral("--disable-component-update"),
                        QStringLiteral("--disable-sync"),
                        QStringLiteral("--user-data-dir=") + profile.path()};
    if (geteuid() == 0) args << QStringLiteral("--no-sandbox");
    args << QStringLiteral("--dump-dom") << QUrl::fromLocalFile(path).toString();
    QProcess browser;
    browser.start(chromium, args);
    out.finished = browser.waitForFinished(45000) && browser.exitStatus() == QProcess::NormalExit;
    out.exitCode = browser.exitCode();
    out.dom = QString::fromUtf8(browser.readAllStandardOutput());
    out.errors = QString::fromUtf8(browser.readAllStandardError());
    return out;
}
