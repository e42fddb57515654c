/*
 * Drives the HTML export page of the group stage window through its buttons, against a tournament
 * folder with three groups on disk. The fixture writes and evaluates the groups before it opens
 * the window, then swaps the save dialog for a chooser that notes the offered name and returns a
 * prepared answer. The tests open the page, move groups from List1 to List2, press a writer button
 * and compare the written file, the message box and the opened document.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

#include "groupstage/html_page.h"
#include "groupstage/html_pages.h"
#include "platform/recording_document_opener.h"
#include "ruv_hpt_fixture.h"

namespace {

// J15 is evaluated with a game still open, J16 evaluated and complete, J18 never evaluated.
class HtmlPageTest : public GroupStageScreen {
  protected:
    void SetUp() override {
        for (const char* code : {"J15", "J16", "J18"}) {
            listGroup(QString::fromLatin1(code), 3);
            FixtureGroup g(tournament.tmp, QString::fromLatin1(code));
            g.game(1, 2, QStringLiteral("5,5,5"));
            g.game(3, 4, QStringLiteral("5,5,5"));
            if (QLatin1String(code) == QLatin1String("J15")) g.open(1, 3);
            g.save();
        }
        // Evaluation leaves an ENDE_ table for a group, and the page goes by these tables when it
        // decides what to offer. J18 has games but is not passed here, so it must not show up in
        // List1.
        groupstage::evaluateHtmlGroups(tournament.folder(),
                                       {{QStringLiteral("J15"), 4}, {QStringLiteral("J16"), 4}});
        open();
        // An empty answer stands for a cancelled dialog, and that is the state a test starts in
        // until it sets a path.
        page()->setSaveChooser([this](const QString& name) {
            asked << name;
            return answer;
        });
        child<QPushButton>("Cmd_Sonstiges")->click();
        msgs->clear();
    }

    groupstage::HtmlPage* page() { return child<groupstage::HtmlPage>("Page7"); }
    QTreeWidget* list(const char* name) { return onPage<QTreeWidget>("Page7", name); }
    void press(const char* name) { onPage<QPushButton>("Page7", name)->click(); }
    // Joins the columns of a row with '|', so an empty last column still shows as a trailing bar:
    // "J15| 4|" has three columns, the third one blank.
    QStringList rows(const char* name) {
        QStringList out;
        for (int i = 0; i < list(name)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = list(name)->topLevelItem(i);
            QStringList cols;
            for (int c = 0; c < it->columnCount(); ++c) cols << it->text(c);
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }

    QStringList asked;
    QString answer;
    platform::ScopedDocumentOpener opener;
};

}  // namespace

TEST_F(HtmlPageTest, OnlyEvaluatedGroupsAreOfferedWithTheirCompleteMark) {
    child<QPushButton>("Cmd_Html")->click();
    EXPECT_TRUE(page()->isVisible());
    EXPECT_FALSE(child<QWidget>("CmdHptGroup")->isVisible());
    // J15 still has game 1-3 open, so its third column stays blank; J16 has no open game and
    // carries the '^'.
    EXPECT_EQ(rows("List1"), (QStringList{QStringLiteral("J15| 4|"), QStringLiteral("J16| 4|^")}));
    EXPECT_EQ(msgs->count(), 0);
    press("Cmd_Beenden");
    EXPECT_TRUE(child<QWidget>("CmdHptGroup")->isVisible());
    EXPECT_TRUE(child<QWidget>("Page3")->isVisible());
}

// The tables are removed after the window is already open, so the refusal shows that the button
// looks at the folder when it is clicked.
TEST_F(HtmlPageTest, WithoutEvaluatedGroupsThePageStaysClosed) {
    for (const char* code : {"J15", "J16"})
        QFile::remove(tournament.folder().find(QStringLiteral("ENDE_%1.dbf").arg(code)));
    child<QPushButton>("Cmd_Html")->click();
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("Noch keine ausgewerteten Gruppen vorhanden !"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_FALSE(page()->isVisible());
    EXPECT_TRUE(child<QWidget>("CmdHptGroup")->isVisible());
}

// Two buttons, Cmd_Tabelle and Command1, share the offered name and the completion text, so
// neither can tell which of the two was pressed.
TEST_F(HtmlPageTest, EachWriterOffersItsNameAndWritesTheChosenOrderInLowerCase) {
    struct Case {
        const char* button;
        const char* defaultName;
        const char* completion;
    } cases[] = {
        {"Cmd_Platz", "ruv_platzierung.html",
         "Ergebnisse als HTML-Datei fürs Internet gespeichert!"},
        {"Cmd_Liste", "ruv_liste.html",
         "Spiele-Liste + Endergebniss als HTML-Datei fürs Internet gespeichert!"},
        {"Cmd_Tabelle", "ruv_tabellen.html", "Tabellen als HTML-Datei fürs Internet gespeichert!"},
        {"Command1", "ruv_tabellen.html", "Tabellen als HTML-Datei fürs Internet gespeichert!"},
    };
    child<QPushButton>("Cmd_Html")->click();
    // J16 first, then J15: the file follows the chosen order, not the list's.
    list("List1")->topLevelItem(1)->setSelected(true);
    press("cmdAdd");
    press("cmdAddall");
    // The complete mark stays behind in List1; J16 arrives here with a blank third column.
    EXPECT_EQ(rows("List2"), (QStringList{QStringLiteral("J16| 4|"), QStringLiteral("J15| 4|")}));
    const QString lower = tournament.tmp.path() + QStringLiteral("/seite.html");
    answer = tournament.tmp.path() + QStringLiteral("/Seite.HTML");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        asked.clear();
        msgs->clear();
        // Without this removal a button that writes nothing would pass on the page left by the
        // button before it.
        QFile::remove(lower);
        press(c.button);
        EXPECT_EQ(asked, QStringList{QString::fromLatin1(c.defaultName)});
        QFile f(lower);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray page = f.readAll();
        const qsizetype j16 = page.indexOf("Gruppe:&nbsp;&nbsp;J16");
        const qsizetype j15 = page.indexOf("Gruppe:&nbsp;&nbsp;J15");
        // A missing J16 would give -1, which a found J15 would still exceed; the two checks
        // together prove that both headings exist and stand in the chosen order.
        EXPECT_GE(j16, 0);
        EXPECT_GT(j15, j16);
        ASSERT_EQ(msgs->count(), 1);
        EXPECT_EQ(msgs->last().text, QStringLiteral("E R L E D I G T  !!\n\n") +
                                         QString::fromUtf8(c.completion) + QStringLiteral("\n\n") +
                                         lower);
        EXPECT_EQ(msgs->last().title, QString());
    }
    // The preview opens the file last written, under its lowered name and not the name the chooser
    // returned.
    press("Cmd_Preview_Html");
    EXPECT_EQ(opener->opened(), QStringList{lower});
}

// An empty List2 is refused before a file name is asked for, while a cancelled dialog ends
// silently and leaves the preview button disabled.
TEST_F(HtmlPageTest, NothingChosenOrCancelledWritesNothing) {
    child<QPushButton>("Cmd_Html")->click();
    press("Cmd_Platz");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("keine Gruppe ausgewählt !"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_TRUE(asked.isEmpty());

    press("cmdAddall");
    msgs->clear();
    answer.clear();
    press("Cmd_Liste");
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(msgs->count(), 0);
    EXPECT_FALSE(onPage<QPushButton>("Page7", "Cmd_Preview_Html")->isEnabled());
    press("cmdRemoveall");
    EXPECT_TRUE(rows("List2").isEmpty());
}
