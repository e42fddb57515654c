/*
 * Covers printing from the evaluation page: four forms to choose from, sent to preview or printer
 * by two switches. group() writes a group whose places are known in advance, openEvaluation()
 * shows the page, evaluate() fills the standings, and clickPrint() or clickLabel() starts the
 * print. The order matters, since nothing is printed without open standings. Output lands in the
 * recorder out, where the tests read the layout name and the texts drawn. They also check that the
 * page is as before after a print, even a failed one.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

#include "groupstage/entry_zones.h"
#include "groupstage/standings.h"
#include "groupstage/standings_memo.h"
#include "platform/recording_report_output.h"
#include "ruv_hpt_fixture.h"
#include "store/cp1252.h"

namespace {

using Kind = platform::RecordingReportOutput::Output::Kind;

class EvaluationPrint : public GroupStageScreen {
  protected:
    // A group whose lower start numbers beat the higher ones, so places follow start numbers;
    // the game of 1 against 2 has game scores, the one of 2 against 3 is still open.
    void group(const QString& code, int players, int lockedPlayer = 0) {
        // The loop below looks for the group's row in tt_ausw, so the group has to be listed
        // first.
        listGroup(code, 3);
        store::Table ausw = tournament.load(QStringLiteral("tt_ausw.dbf"));
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (ausw.trimmed(r, "gruppe") == code) ausw.setInteger(r, "gr_sys", players);
        }
        ausw.save();
        FixtureGroup g(tournament.tmp, code);
        // Runs through the pairs with a < b, n(n-1)/2 games. Four players give 6: 1-2 with game
        // scores, 2-3 open and four plain 3:0 wins of the lower number.
        for (int a = 1; a <= players; ++a) {
            for (int b = a + 1; b <= players; ++b) {
                if (a == 1 && b == 2)
                    g.game(a, b, QStringLiteral("5,6,-7,8"));
                else if (a == 2 && b == 3)
                    g.open(a, b);
                else
                    g.score(a, b, 3, 0);
            }
        }
        // 0 means that nobody is locked, as start numbers begin at 1. The lock has to be set
        // before save() writes the group.
        if (lockedPlayer) g.lockPlayer(lockedPlayer);
        g.save();
    }
    void openEvaluation() {
        open();
        child<QPushButton>("Cmd_Auswertung")->click();
    }
    // Takes the first entry that begins with the code, so codes used together must not begin one
    // another, as A1 does A10. FAIL() leaves just this helper; the calling test goes on.
    void evaluate(const QString& code) {
        auto* list = onPage<QListWidget>("Page2", "List2");
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().trimmed().startsWith(code)) {
                emit list->itemDoubleClicked(list->item(i));
                return;
            }
        }
        FAIL() << "no list entry " << code.toStdString();
    }
    template <class T>
    T* page2(const char* name) {
        return onPage<T>("Page2", name);
    }
    QAbstractButton* option(int n) {
        // The temporary byte array lives until the end of the full expression, so the pointer is
        // valid during the lookup.
        return page2<QAbstractButton>(QStringLiteral("Option%1").arg(n).toLatin1().constData());
    }
    void choose(int form) { QTest::mouseClick(option(form), Qt::LeftButton); }
    // Prints are started with mouse clicks rather than by calling a slot, so a disabled button has
    // no effect here, as for the operator.
    void clickPrint() { QTest::mouseClick(page2<QPushButton>("Drucken"), Qt::LeftButton); }
    void clickLabel() { QTest::mouseClick(page2<QLabel>("Label_Druck"), Qt::LeftButton); }
    QTableWidget* standings() { return page2<QTableWidget>("Grid2"); }

    // The texts of the items an element drew on the first page, in drawing order.
    static QStringList drawnBy(const platform::report::Document& doc, const char* element) {
        QStringList out;
        // front() needs at least one page. An element drawn blank gives an empty string and one
        // not drawn gives no entry, which is why callers join the list before testing for
        // emptiness.
        for (const auto& item : doc.pages.front().items) {
            if (item.name == QLatin1String(element)) out << item.text.trimmed();
        }
        return out;
    }

    platform::ScopedReportOutput out;
};

TEST_F(EvaluationPrint, EachFormRunsItsLayoutOverTheEvaluatedGroup) {
    group(QStringLiteral("A1"), 4, 4);
    openEvaluation();
    evaluate(QStringLiteral("A1"));
    ASSERT_TRUE(page2<QPushButton>("Drucken")->isEnabled());
    const struct {
        int form;
        const char* layout;
        const char* heading;  // empty: the raster, looked at below
    } forms[] = {
        {1, "spiel_m_erg", "Spieleliste mit Ergebnis  Gruppe: A1"},
        {2, "spiel_u_saetze", "Spieleliste mit Einzelsätzen  Gruppe: A1"},
        {3, "platzieru", "Platzierung  Gruppe: A1"},
        {4, "e04raster", ""},
    };
    for (const auto& c : forms) {
        SCOPED_TRACE(c.form);
        // Emptied for each form, so a count of 1 means that this click printed exactly once.
        out->clear();
        choose(c.form);
        clickPrint();
        ASSERT_EQ(out->count(), 1);
        const auto& doc = out->last().document;
        EXPECT_EQ(doc.name, QLatin1String(c.layout));
        ASSERT_GE(doc.pageCount(), 1);
        const QStringList texts = doc.pages.front().texts();
        if (*c.heading) {
            EXPECT_NE(doc.pages.front().findText(QString::fromUtf8(c.heading)), nullptr);
        }
        EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Spieler 4")))
            << "player 4 is locked in all his games";
        // The page is as before the print: standings shown, the game table closed again.
        EXPECT_EQ(standings()->rowCount(), 3);
        // The standings must stay open across the print, as the next round prints from them
        // without a new evaluation. Their 3 rows are the 4 players less the locked one.
        EXPECT_TRUE(session.isOpen(QStringLiteral("gru_ausw")));
        EXPECT_FALSE(session.isOpen(QStringLiteral("ReportListe")));
    }
    // The raster of three placed players: rows and columns by place, the fourth row empty.
    const auto& raster = out->last().document;
    // The last round printed form 4, so this is the raster. In t_1_2 the row comes first: 3:1 for
    // player 1 against 2, which reads 1:3 from the other side in t_2_1.
    EXPECT_EQ(drawnBy(raster, "name_1"), QStringList{QStringLiteral("Spieler 1")});
    EXPECT_EQ(drawnBy(raster, "t_1_2"), QStringList{QStringLiteral("3:1")});
    EXPECT_EQ(drawnBy(raster, "t_2_1"), QStringList{QStringLiteral("1:3")});
    EXPECT_TRUE(drawnBy(raster, "t_2_3").join(QString()).isEmpty()) << "the open game";
    EXPECT_TRUE(drawnBy(raster, "name_4").join(QString()).isEmpty());
    EXPECT_EQ(msgs->count(), 0);
}

TEST_F(EvaluationPrint, TheGameListCarriesTheStandingsMemoAndFollowsTheGameNumbers) {
    group(QStringLiteral("A1"), 3);
    {
        // The first game on file is played last.
        store::Table games = onDisk(QStringLiteral("A1"));
        // The file holds 1-2, 1-3 and 2-3 in this order. Number 9 moves the first game behind the
        // others, so the first-named players print as 1, 2, 1 and not as 1, 1, 2.
        games.setInteger(0, "spiel", 9);
        games.save();
    }
    openEvaluation();
    evaluate(QStringLiteral("A1"));
    clickPrint();
    ASSERT_EQ(out->count(), 1);
    const auto& doc = out->last().document;
    EXPECT_EQ(drawnBy(doc, "name_a"),
              (QStringList{QStringLiteral("Spieler 1"), QStringLiteral("Spieler 2"),
                           QStringLiteral("Spieler 1")}));
    const store::Table ende = onDisk(QStringLiteral("ENDE_A1"));
    // The expected memo is computed from the saved standings, so no wording is repeated here.
    // Carriage returns divide the places: section 0 is place 1 and section 2 is place 3.
    const QString memo = groupstage::standingsMemoText(ende);
    const store::Table dplatz = onDisk(QStringLiteral("dplatz"));
    ASSERT_EQ(dplatz.recordCount(), 1);
    // The blob holds code page 1252 bytes and is decoded before it is compared.
    EXPECT_EQ(store::cp1252::decode(dplatz.blob(0, "cPlatz")), memo);
    EXPECT_EQ(drawnBy(doc, "platz_1"), QStringList{memo.section(u'\r', 0, 0).trimmed()});
    EXPECT_EQ(drawnBy(doc, "platz_3"), QStringList{memo.section(u'\r', 2, 2).trimmed()});

    // Another form leaves the memo alone; the next list writes it anew.
    QFile::remove(tournament.folder().tablePath(QStringLiteral("dplatz")));
    // The file is gone at this point, so whether it exists after a print tells which form wrote
    // it: form 3 must not, form 1 must.
    choose(3);
    clickPrint();
    EXPECT_FALSE(tournament.folder().tableExists(QStringLiteral("dplatz")));
    choose(1);
    clickPrint();
    EXPECT_TRUE(tournament.folder().tableExists(QStringLiteral("dplatz")));
}

TEST_F(EvaluationPrint, TheSwitchesSendThePrintToPreviewPrinterOrPrinterDialog) {
    group(QStringLiteral("A1"), 3);
    openEvaluation();
    evaluate(QStringLiteral("A1"));
    choose(3);
    // The first switch alone decides between preview and printer. The second is passed on in both
    // cases, even with a preview.
    const struct {
        bool direct;
        bool dialog;
        Kind kind;
    } cases[] = {
        {false, false, Kind::Preview},
        {false, true, Kind::Preview},
        {true, false, Kind::Print},
        {true, true, Kind::Print},
    };
    auto* check1 = page2<QToolButton>("Check1");
    auto* checkE1 = page2<QPushButton>("Check_E1");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direct << c.dialog);
        // A click toggles, and the switches keep their state between rounds, so a click is made
        // just where the wanted state differs. From the second case to the third both are clicked.
        if (check1->isChecked() != c.direct) QTest::mouseClick(check1, Qt::LeftButton);
        if (checkE1->isChecked() != c.dialog) QTest::mouseClick(checkE1, Qt::LeftButton);
        out->clear();
        clickPrint();
        ASSERT_EQ(out->count(), 1);
        EXPECT_EQ(out->last().kind, c.kind);
        EXPECT_EQ(out->last().printerDialog, c.dialog);
        if (c.kind == Kind::Preview) {
            EXPECT_EQ(out->last().size, platform::PreviewSize::Narrow);
        }
    }
}

TEST_F(EvaluationPrint, NothingIsPrintedOrSaidWithoutOpenStandings) {
    group(QStringLiteral("A1"), 3);
    openEvaluation();
    // No group evaluated yet: the button is off, and the label does nothing.
    EXPECT_FALSE(page2<QPushButton>("Drucken")->isEnabled());
    clickLabel();
    EXPECT_EQ(out->count(), 0);

    // After the list took the focus again the standings are closed.
    evaluate(QStringLiteral("A1"));
    choose(1);
    // setFocus() without an argument gives Qt::OtherFocusReason, which counts as turning to the
    // list and closes the standings.
    page2<QListWidget>("List2")->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(session.isOpen(QStringLiteral("gru_ausw")));
    clickPrint();
    clickLabel();
    EXPECT_EQ(out->count(), 0);

    // Opening the lock panel closes them too; a print click closes the panel and stops.
    evaluate(QStringLiteral("A1"));
    QTest::mouseClick(page2<QPushButton>("Cmd_Sperre"), Qt::LeftButton);
    ASSERT_TRUE(child<QFrame>("Cont_Sperre")->isVisible());
    clickLabel();
    EXPECT_FALSE(child<QFrame>("Cont_Sperre")->isVisible());
    EXPECT_EQ(out->count(), 0);
    EXPECT_EQ(msgs->count(), 0);
    // Form 1 would write this table, so its absence shows that the refused prints stopped before
    // that step.
    EXPECT_FALSE(tournament.folder().tableExists(QStringLiteral("dplatz")));
}

TEST_F(EvaluationPrint, TheChosenFormIsMarkedAndTheLabelPrintsIt) {
    group(QStringLiteral("A1"), 3);
    openEvaluation();
    const QColor red(255, 0, 0);
    const QColor brown(128, 64, 0);
    auto* label = page2<QLabel>("Label_Druck");
    ASSERT_NE(page2<QWidget>("Option_Dru_Group1"), nullptr);
    // The label starts with a wording of its own and not with the caption of form 1, so the loop
    // leaves it out while form 1 is chosen.
    EXPECT_EQ(label->text(), QStringLiteral("Liste mit Platzierung"));
    const char* captions[] = {"Spiele-Liste mit Platzierung", "Spiele-Liste m. Einzelsatz o.Pl.",
                              "nur Platzierung", "Tabellendarstellung"};
    // Form 1 is the starting choice and is checked without a click. Going from 3 back to 2 shows
    // that the marks move in both directions.
    for (int chosen : {1, 3, 2, 4}) {
        SCOPED_TRACE(chosen);
        if (chosen != 1) choose(chosen);
        // Looks at the four options in each round, so the colour and underline must also have left
        // the former choice.
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(option(n)->text(), QString::fromUtf8(captions[n - 1]));
            EXPECT_EQ(option(n)->isChecked(), n == chosen);
            EXPECT_EQ(option(n)->palette().color(QPalette::WindowText), n == chosen ? red : brown);
            EXPECT_EQ(option(n)->font().underline(), n == chosen);
        }
        if (chosen != 1) {
            EXPECT_EQ(label->text(), QString::fromUtf8(captions[chosen - 1]));
        }
    }
    evaluate(QStringLiteral("A1"));
    choose(3);
    clickLabel();
    ASSERT_EQ(out->count(), 1);
    EXPECT_EQ(out->last().document.name, QStringLiteral("platzieru"));
}

TEST_F(EvaluationPrint, ThePreviewSwitchShowsItsStateInPictureAndTooltip) {
    open();
    auto* check1 = page2<QToolButton>("Check1");
    // Compares the pixels of both pictures at 16 by 16, since an icon does not tell which file it
    // was made from.
    const auto looksLike = [&](const char* file) {
        const QSize size(16, 16);
        return check1->icon().pixmap(size).toImage() ==
               QIcon(QStringLiteral(":/graphic/") + QLatin1String(file)).pixmap(size).toImage();
    };
    EXPECT_TRUE(check1->text().isEmpty());
    // The tooltip before the first click has its own wording. Two clicks lead back to the same
    // picture, but the tooltip then says 'AUS'.
    EXPECT_EQ(check1->toolTip(), QStringLiteral("Vorschau ausschalten."));
    EXPECT_TRUE(looksLike("preview_off.bmp"));
    QTest::mouseClick(check1, Qt::LeftButton);
    EXPECT_EQ(check1->toolTip(), QStringLiteral("Vorschau 'EIN'"));
    EXPECT_TRUE(looksLike("preview.bmp"));
    QTest::mouseClick(check1, Qt::LeftButton);
    EXPECT_EQ(check1->toolTip(), QStringLiteral("Vorschau 'AUS'"));
    EXPECT_TRUE(looksLike("preview_off.bmp"));

    // Looked up as a plain QObject and then cast, so a missing object and one of another type both
    // arrive as null at the assertion.
    auto* zone = dynamic_cast<groupstage::MarkTipZone*>(
        screen->findChild<QWidget*>(QStringLiteral("Page2"))
            ->findChild<QObject*>(QStringLiteral("Shape_Info")));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->toolTip(), QStringLiteral(" ^ = alle Ergebnisse eingetragen."));
}

TEST_F(EvaluationPrint, EveryOpeningStartsWithTheListPreviewAndNoPrinterDialog) {
    group(QStringLiteral("A1"), 3);
    openEvaluation();
    // Form and both switches are moved away from their starting values, so that the change of page
    // and the reopening have something to show.
    choose(4);
    QTest::mouseClick(page2<QToolButton>("Check1"), Qt::LeftButton);
    QTest::mouseClick(page2<QPushButton>("Check_E1"), Qt::LeftButton);
    // The choices last while the screen is open.
    child<QPushButton>("Cmd_Sonstiges")->click();
    child<QPushButton>("Cmd_Auswertung")->click();
    EXPECT_TRUE(option(4)->isChecked());
    EXPECT_TRUE(page2<QToolButton>("Check1")->isChecked());
    // The choices belong to the screen: destroying it drops them, and the next opening does not
    // bring them back.
    screen.reset();
    openEvaluation();
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(page2<QLabel>("Label_Druck")->text(), QStringLiteral("Liste mit Platzierung"));
    EXPECT_FALSE(page2<QToolButton>("Check1")->isChecked());
    EXPECT_FALSE(page2<QPushButton>("Check_E1")->isChecked());
    // The print shows that the starting values are in force and not just displayed.
    evaluate(QStringLiteral("A1"));
    clickPrint();
    ASSERT_EQ(out->count(), 1);
    EXPECT_EQ(out->last().document.name, QStringLiteral("spiel_m_erg"));
    EXPECT_EQ(out->last().kind, Kind::Preview);
    EXPECT_FALSE(out->last().printerDialog);
}

TEST_F(EvaluationPrint, TheRasterFollowsTheNumberOfPlacedPlayers) {
    // The layout grows with the placed players, not with the listed ones: 4 fit e04raster, 5 need
    // e08raster and 9 need e12raster. A3 lists 5 but has one locked, so 4 are placed and e04raster
    // is enough.
    const struct {
        const char* code;
        int players;
        int locked;
        const char* layout;
    } cases[] = {
        {"A1", 4, 0, "e04raster"},
        {"A2", 5, 0, "e08raster"},
        {"A3", 5, 5, "e04raster"},
        {"A4", 9, 0, "e12raster"},
    };
    for (const auto& c : cases) group(QString::fromLatin1(c.code), c.players, c.locked);
    openEvaluation();
    choose(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        out->clear();
        evaluate(QString::fromLatin1(c.code));
        clickPrint();
        ASSERT_EQ(out->count(), 1);
        EXPECT_EQ(out->last().document.name, QLatin1String(c.layout));
    }
}

TEST_F(EvaluationPrint, AFailingRasterIsToldAndThePageRestored) {
    group(QStringLiteral("A1"), 3);
    openEvaluation();
    evaluate(QStringLiteral("A1"));
    // Removed after the evaluation, so the standings are still shown while the raster finds no
    // games to read.
    ASSERT_TRUE(QFile::remove(tournament.folder().tablePath(QStringLiteral("A1"))));
    choose(4);
    clickPrint();
    EXPECT_EQ(out->count(), 0);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("qen  \n1"));
    EXPECT_EQ(msgs->last().title, QString());
    EXPECT_EQ(standings()->rowCount(), 3);
    EXPECT_TRUE(session.isOpen(QStringLiteral("gru_ausw")));

    // A damaged game table fails the same way.
    {
        // The block closes the file, and so writes the text out, before the print reads it.
        QFile broken(tournament.folder().tablePath(QStringLiteral("A1")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("no table");
    }
    msgs->clear();
    clickPrint();
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("qen  \n1"));

    // The game lists say what the store found, and the page is restored all the same.
    msgs->clear();
    // The game list reports under the title FEHLER:, while the raster's message had no title. Its
    // report table must be closed after the failure too.
    choose(1);
    clickPrint();
    EXPECT_EQ(out->count(), 0);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().title, QStringLiteral("FEHLER:"));
    EXPECT_EQ(standings()->rowCount(), 3);
    EXPECT_FALSE(session.isOpen(QStringLiteral("ReportListe")));
}

}  // namespace

TEST_F(EvaluationPrint, LoadingAGroupForEntryDisablesThePrint) {
    group(QStringLiteral("A1"), 4);
    openEvaluation();
    evaluate(QStringLiteral("A1"));
    ASSERT_EQ(page2<QPushButton>("Drucken")->text(), QStringLiteral("DRUCKEN: A1"));
    // Loading the group for entry ends its evaluation for the print: the button is off and the
    // caption is back to blanks, though the same code was loaded.
    child<QPushButton>("Cmd_Input")->click();
    load(QStringLiteral("A1"));
    EXPECT_FALSE(page2<QPushButton>("Drucken")->isEnabled());
    EXPECT_EQ(page2<QPushButton>("Drucken")->text(), QStringLiteral("DRUCKEN: ___"));
}
