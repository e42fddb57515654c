#include <gtest/gtest.h>

#include <QStandardPaths>

#include "group_export_fixture.h"
#include "groupstage/html_pages.h"
#include "support/browser_dom.h"

namespace {

// A written page as a real browser reads it: headless Chromium prints the document it built.
TEST(HtmlBrowser, PageLoadsAndShowsTheTable) {
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";

    ExportTournament f;
    const QString path = groupstage::htmlSavePath(f.tmp.file(QStringLiteral("Ruv_Tabellen.html")));
    ASSERT_TRUE(groupstage::writeHtmlPage(
        path, groupstage::htmlPageBytes(f.tmp.folder(), groupstage::HtmlKind::TabellePlatzierung,
                                        f.groups(), QStringLiteral("Bezirksrangliste Süd"))));

    const BrowserDom browser = dumpDom(path);
    ASSERT_TRUE(browser.finished) << "chromium did not finish";
    EXPECT_EQ(browser.exitCode, 0) << browser.errors.toStdString();

    const QString& dom = browser.dom;
    EXPECT_GE(dom.count(QStringLiteral("<table"), Qt::CaseInsensitive), 8);
    // No character set is declared: the browser's Windows-1252 default reads the umlauts.
    EXPECT_TRUE(dom.contains(QStringLiteral("Weiß, Käthe")));
    EXPECT_TRUE(dom.contains(QStringLiteral("Bezirksrangliste Süd")));
    EXPECT_TRUE(dom.contains(QStringLiteral("Gruppe:&nbsp;&nbsp;B1")));
}

}  // namespace
