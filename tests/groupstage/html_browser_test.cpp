#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "group_export_fixture.h"
#include "groupstage/html_pages.h"

namespace {

// A written page as a real browser reads it: headless Chromium prints the document it built.
TEST(HtmlBrowser, PageLoadsAndShowsTheTable) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";

    ExportTournament f;
    const QString path = groupstage::htmlSavePath(f.tmp.file(QStringLiteral("Ruv_Tabellen.html")));
    ASSERT_TRUE(groupstage::writeHtmlPage(
        path, groupstage::htmlPageBytes(f.tmp.folder(), groupstage::HtmlKind::TabellePlatzierung,
                                        f.groups(), QStringLiteral("Bezirksrangliste Süd"))));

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
    ASSERT_TRUE(browser.waitForFinished(45000)) << "chromium did not finish";
    ASSERT_EQ(browser.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(browser.exitCode(), 0) << browser.readAllStandardError().toStdString();

    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    EXPECT_GE(dom.count(QStringLiteral("<table"), Qt::CaseInsensitive), 8);
    // No character set is declared: the browser's Windows-1252 default reads the umlauts.
    EXPECT_TRUE(dom.contains(QStringLiteral("Weiß, Käthe")));
    EXPECT_TRUE(dom.contains(QStringLiteral("Bezirksrangliste Süd")));
    EXPECT_TRUE(dom.contains(QStringLiteral("Gruppe:&nbsp;&nbsp;B1")));
}

}  // namespace
