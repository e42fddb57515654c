/*
 * Drives the certificate export buttons on the evaluation page and checks their visibility, the
 * recorded messages and the bytes of the CSV file. A test first lays down group tables, then calls
 * open(), changes to the evaluation page, picks a group with evaluate() and presses the button;
 * the export takes the group evaluated last. Messages land in the recorder msgs, which can also be
 * given an answer in advance, so tests that count an export's messages clear it just before the
 * click. The file is looked up under displayDir(), whatever folder a message names.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>

#include "ruv_hpt_fixture.h"
#include "store/layout_text.h"

namespace {

using platform::Answer;
using platform::Icon;
using platform::Message;

const QString kDoneText = QStringLiteral(
    "E R L E D I G T  !!\n\n__Urkunden_Daten.csv     in:  'C:\\Externe_v_Ergebnisanzeige'   "
    "gespeichert.");
// Follows kDoneText when a player was written without a long name. The same outcome then stays up
// for 8000 ms with an information icon instead of 5000 ms with none.
const QString kWarning = QStringLiteral(
    "\n\nACHTUNG:\nSpieler ohne gefundenen Langtext dabei !!\n   eventuell wurde der Vorname "
    "gekürzt !\n  (fehlt die Click-tt Aktualisierung ?");

class CertificateButtons : public GroupStageScreen {
  protected:
    // Groups A1 of four players and B1 of two, every game played; player i has the internal
    // number "NU<i>".
    void tournamentWithResults() {
        // A1 takes row 0 of the evaluation list and B1 row 1, which is why evaluate(1) means B1 in
        // the tests below.
        listGroup(QStringLiteral("A1"), 3);
        listGroup(QStringLiteral("B1"), 3);
        FixtureGroup a(tournament.tmp, QStringLiteral("A1"));
        a.game(1, 2, QStringLiteral("5,6,7"));
        a.game(1, 3, QStringLiteral("5,6,7"));
        a.game(1, 4, QStringLiteral("5,6,7"));
        a.game(2, 3, QStringLiteral("5,6,7"));
        a.game(2, 4, QStringLiteral("5,6,7"));
        a.game(3, 4, QStringLiteral("5,6,7"));
        a.save();
        FixtureGroup b(tournament.tmp, QStringLiteral("B1"));
        // Player 2 wins, so the place order of B1 (2, 1) differs from the order of the player
        // numbers and a file written in number order would be noticed.
        b.game(2, 1, QStringLiteral("3,3,3"));
        b.save();
    }
    // The results service's long names of players 1 and 2.
    void longNames() {
        // Players 1 and 2 are all of B1, so an export of B1 after this call has a long name for
        // everyone and ends without the warning.
        store::Table t = store::Table::create(
            tournament.tmp.file(QStringLiteral("Spieler_ttr.dbf")),
            store::parseLayout(QStringLiteral("InternalNr C 13\nVorname C 25\nNachname C 30\n"
                                              "Verein C 30")));
        for (int nr : {1, 2}) {
            const int row = t.appendBlank();
            // Must equal the internal number the group fixture gives the player, since the long
            // name is found through it.
            t.setText(row, "InternalNr", QStringLiteral("NU%1").arg(nr));
            t.setText(row, "Vorname", QStringLiteral("Vorname%1").arg(nr));
            t.setText(row, "Nachname", QStringLiteral("Nachname%1").arg(nr));
            t.setText(row, "Verein", QStringLiteral("Turnverein %1 e.V.").arg(nr));
        }
        t.save();
    }
    // Evaluates the group of a row of the evaluation page's list.
    void evaluate(int listRow) {
        // Sends the list's double-click signal directly, without mouse events. A failed ASSERT_LT
        // leaves only this helper and the calling test runs on, so some tests also check
        // Label_Auswertung afterwards.
        auto* list = onPage<QListWidget>("Page2", "List2");
        ASSERT_LT(listRow, list->count());
        emit list->itemDoubleClicked(list->item(listRow));
    }
    QPushButton* urkunden() { return child<QPushButton>("Cmd_Urkunden"); }
    QPushButton* info() { return child<QPushButton>("Cmd_Info_Urkunde"); }
    QString certificateFile() const {
        return QDir(displayDir()).filePath(QStringLiteral("__Urkunden_Daten.csv"));
    }
    // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
    // alike; tests for absence use QFile::exists instead.
    QByteArray certificate() const {
        QFile f(certificateFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Puts known content in place of an earlier export, so that a file left alone can be told from
    // one written anew.
    void writeOldFile() {
        QFile f(certificateFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
};

TEST_F(CertificateButtons, StandOnTheEvaluationPageOnly) {
    tournamentWithResults();
    open();
    EXPECT_TRUE(urkunden()->text().isEmpty());
    EXPECT_FALSE(urkunden()->icon().isNull());
    EXPECT_TRUE(info()->text().isEmpty());
    EXPECT_FALSE(info()->icon().isNull());
    EXPECT_EQ(urkunden()->toolTip(),
              QStringLiteral(
                  "Übertragen der Langtext-Daten für  WORD-Serienbrief aus eingelesenen Click-tt "
                  "Teilnehmern. (bei nicht Click-tt Teilnehmern, muß beim Druck von Hand "
                  "Vor/Nachname getauscht u. ev. ergänzt werden.)  Übertragen nach "
                  "\"C:/Externe_v_Ergebnisanzeige/__Urkunden_Daten\""));
    EXPECT_EQ(info()->toolTip(),
              QStringLiteral("Info zum erstellen eines Serienbriefes mit WORD. (Bei "
                             "Datenübernahme aus KO, Click-tt Aktualisierung wegen Langtext "
                             "erforderlich)"));
    // isVisible() is true only if every parent widget is shown as well, so these checks hold
    // whether the button itself or the page around it is hidden.
    EXPECT_FALSE(urkunden()->isVisible()) << "at opening";
    EXPECT_FALSE(info()->isVisible()) << "at opening";

    // Leaves the evaluation page for two different pages and returns each time, so that showing
    // the buttons again is tested as well as hiding them.
    const struct {
        const char* button;
        bool shown;
    } steps[] = {
        {"Cmd_Auswertung", true}, {"Cmd_Input", false},     {"Cmd_Auswertung", true},
        {"Cmd_Sonstiges", false}, {"Cmd_Auswertung", true},
    };
    for (const auto& s : steps) {
        child<QPushButton>(s.button)->click();
        EXPECT_EQ(urkunden()->isVisible(), s.shown) << s.button;
        EXPECT_EQ(info()->isVisible(), s.shown) << s.button;
    }
}

TEST_F(CertificateButtons, WithoutAnEvaluatedGroupTheOperatorIsAskedToChooseOne) {
    // A collective umpire-sheet group counts as no group.
    listGroup(QStringLiteral("___1"), 3);
    // The collective group is the only one listed and has a played game, so it can be evaluated
    // and its name appears in the label; the export must still refuse it.
    FixtureGroup collective(tournament.tmp, QStringLiteral("___1"));
    collective.game(1, 2, QStringLiteral("5,6,7"));
    collective.save();
    for (const bool evaluateCollective : {false, true}) {
        SCOPED_TRACE(evaluateCollective ? "collective group shown" : "nothing shown");
        open();
        child<QPushButton>("Cmd_Auswertung")->click();
        if (evaluateCollective) {
            evaluate(0);
            ASSERT_EQ(child<QLabel>("Label_Auswertung")->text(), QStringLiteral("___1"));
        }
        msgs->clear();
        urkunden()->click();
        // Exactly one message means that the refusal comes before the yes/no question, not after
        // it.
        ASSERT_EQ(msgs->count(), 1);
        const Message& m = msgs->last();
        EXPECT_EQ(m.text, QStringLiteral("Zuerst eine Gruppe zur Auswertung wählen !"));
        EXPECT_EQ(m.kind, Message::Kind::Timed);
        EXPECT_EQ(m.timeoutMs, 2500);
        EXPECT_EQ(m.icon, Icon::Information);
        EXPECT_TRUE(m.title.isEmpty());
        EXPECT_FALSE(QFile::exists(certificateFile()));
    }
}

TEST_F(CertificateButtons, YesWritesTheShownGroupAndTellsWhereTheFileIs) {
    tournamentWithResults();
    longNames();
    open();
    child<QPushButton>("Cmd_Auswertung")->click();
    evaluate(1);
    ASSERT_EQ(child<QLabel>("Label_Auswertung")->text(), QStringLiteral("B1"));
    msgs->clear();
    urkunden()->click();

    ASSERT_EQ(msgs->count(), 2);
    // The question is recorded first and the result second. No answer is scripted, and the file
    // written below shows that the question then counts as answered with Yes.
    const Message& question = msgs->recorded()[0];
    EXPECT_EQ(question.text,
              QStringLiteral("Alle Spieler dieser Gruppe mit Langtext aus 'Click-TT'\nVorname, "
                             "Nachname, Verein\n\n\nnach '__Urkunden_Daten.csv' übertragen ?"));
    EXPECT_TRUE(question.title.isEmpty());
    EXPECT_EQ(question.icon, Icon::Question);
    EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(question.defaultButton, Answer::Yes);

    // B1, not A1: player 2 won the only game.
    const QByteArray written = certificate();
    // Two breaks for three lines: one ends the heading, one ends the line of place 1, and the last
    // line has none.
    EXPECT_EQ(written.count("\r\n"), 2);
    EXPECT_TRUE(written.contains("\r\n1.;Vorname2 Nachname2;Turnverein 2 e.V.\r\n2.;Vorname1"));
    const Message& done = msgs->last();
    EXPECT_EQ(done.text, kDoneText);
    EXPECT_EQ(done.kind, Message::Kind::Timed);
    EXPECT_EQ(done.timeoutMs, 5000);
    EXPECT_EQ(done.icon, Icon::None);
    EXPECT_TRUE(done.title.isEmpty());
}

TEST_F(CertificateButtons, NoLeavesTheFileAlone) {
    tournamentWithResults();
    open();
    child<QPushButton>("Cmd_Auswertung")->click();
    evaluate(1);
    msgs->clear();
    // The answer has to be queued before the click, because the question is asked and answered
    // while click() is still running.
    msgs->script(Answer::No);
    urkunden()->click();
    EXPECT_EQ(msgs->count(), 1) << "only the question";
    EXPECT_FALSE(QFile::exists(certificateFile()));
}

// How each outcome of the export is told.
TEST_F(CertificateButtons, EveryOutcomeHasItsMessage) {
    tournamentWithResults();
    open();
    child<QPushButton>("Cmd_Auswertung")->click();

    const QString file = certificateFile();
    const struct {
        const char* what;
        std::function<void()> arrange;
        QString text;
        Message::Kind kind;
        int timeoutMs;
        Icon icon;
        // True where the old bytes "alt" must survive. It is false for the first case because the
        // export succeeds and replaces them, and for the last because the old file is deleted
        // together with its folder.
        bool keepsOldFile;
    } cases[] = {
        {"players without long name", [] {}, kDoneText + kWarning, Message::Kind::Timed, 8000,
         Icon::Information, false},
        {"no internal numbers",
         [&] {
             // The internal numbers are blanked in the standings table of B1, not in its game
             // table, since the export takes them from the standings.
             store::Table s = onDisk(QStringLiteral("ENDE_B1"));
             for (int row = 0; row < s.recordCount(); ++row) s.setText(row, "internr_a", {});
             s.save();
         },
         QStringLiteral("ABBRUCH: keine Langtext-Daten aus Click-tt vorhanden !"),
         Message::Kind::Timed, 3000, Icon::None, true},
        {"standings table gone since the evaluation",
         [&] { ASSERT_TRUE(QFile::remove(tournament.file(QStringLiteral("ENDE_B1.dbf")))); },
         QStringLiteral("Gruppe B1: keine Auswertung vorhanden !"), Message::Kind::Box, 0,
         Icon::Exclamation, true},
        {"file cannot be written", [&] { ASSERT_TRUE(QDir(displayDir()).removeRecursively()); },
         file + QStringLiteral("\nist schon geöffnet !!  Kann somit nicht überschrieben "
                               "werden.\n\nVermutlich durch Serienbrief von WORD. Bitte dort "
                               "Datei schließen u. Vorgang wiederhohlen."),
         Message::Kind::Box, 0, Icon::Stop, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case deletes this folder; mkpath() creates it if it is missing and does nothing
        // if it exists, so the cases do not depend on their order here.
        QDir().mkpath(displayDir());
        writeOldFile();
        // Has to run before arrange(): evaluating writes ENDE_B1 anew, which repairs what the
        // previous case did to that table and would also undo the damage of the current one.
        evaluate(1);
        c.arrange();
        msgs->clear();
        urkunden()->click();
        // Failures also come to two messages, because the question is put before the export looks
        // at the standings or the file.
        ASSERT_EQ(msgs->count(), 2);
        const Message& m = msgs->last();
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.timeoutMs, c.timeoutMs);
        EXPECT_EQ(m.icon, c.icon);
        EXPECT_TRUE(m.title.isEmpty());
        if (c.keepsOldFile) {
            EXPECT_EQ(certificate(), QByteArray("alt"));
        }
    }
}

TEST_F(CertificateButtons, FinalGroupsCountOnFromTheirPlaceOffset) {
    tournamentWithResults();
    store::Table t = store::Table::create(
        QDir(displayDir()).filePath(QStringLiteral("Platz_Top16_24.dbf")),
        store::parseLayout(QStringLiteral("Gruppe C 4\nPlatz N 2\nDatum D\nKlasse C 11")));
    const int row = t.appendBlank();
    t.setText(row, "Gruppe", QStringLiteral("B1"));
    // The offset is added to the place within the group: 1 + 8 gives "9." and 2 + 8 gives "10.".
    // Datum and Klasse stay blank, and the row counts all the same.
    t.setInteger(row, "Platz", 8);
    t.save();
    open();
    child<QPushButton>("Cmd_Auswertung")->click();
    evaluate(1);
    urkunden()->click();
    // longNames() was not called, so the players appear under their own names, turned to put the
    // first name in front.
    EXPECT_TRUE(certificate().contains("\r\n9.;2 Spieler;Verein 2\r\n10.;1 Spieler;Verein 1"));
}

TEST_F(CertificateButtons, HelpWindowOpensModalAndClosesWithInfoEnde) {
    tournamentWithResults();
    open();
    child<QPushButton>("Cmd_Auswertung")->click();
    bool seen = false;
    // Must be queued before the click: the modal window keeps info()->click() from returning, and
    // the timer fires inside the event loop that the window runs.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        // Leaves only the lambda, so seen stays false and the check after the click reports the
        // missing window.
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_EQ(w->objectName(), QStringLiteral("Info_Urkunden_Serienbrief"));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Info zum Serienbrief drucken (WORD)"));
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QStringList texts;
        for (const QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("Urkundendruck mit WORD Serienbriefmodus")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Neuen Serienbrief im Word erstellen:")));
        auto* ende = w->findChild<QPushButton*>(QStringLiteral("Cmd_Info_Ende2"));
        if (ende) {
            EXPECT_EQ(ende->text(), QStringLiteral("Info Ende"));
            ende->click();
        }
        EXPECT_FALSE(w->isVisible()) << "Info Ende did not close the window";
        // Closes the window even if its button is missing or does nothing; otherwise the click
        // below would never return and the test would hang.
        if (w->isVisible()) w->close();
    });
    info()->click();
    EXPECT_TRUE(seen) << "no modal help window";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(msgs->count(), 0);
}

}  // namespace
