// The carry-over page of the follow-up window driven through its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <optional>

#include "followup/carry_page.h"
#include "followup/erg_uebern.h"
#include "followup/follow_up_page.h"
#include "followup_fixture.h"
#include "platform/recording_messages.h"

using platform::Answer;

namespace {

// Preliminary groups HA1 and HA2 of four and HB of three, all played; the new group HA holds
// players 3, 1 and 2 of HA1 and players 1 and 2 of HA2, its games not played yet.
class CarryPage : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument is the base of the player numbers: Spieler 1 to 3 of HA1 are 101 to
        // 103 in the rows of HA below.
        f.prelim(QStringLiteral("HA1"), 4, 100);
        f.prelim(QStringLiteral("HA2"), 4, 200);
        f.prelim(QStringLiteral("HB"), 3, 300);
        for (const char* code : {"HA1", "HA2", "HB"}) f.play(QString::fromLatin1(code));
        {  // game scores that show the mirroring
            // Both values change when mirrored, to "0811" and "11 9", so a carried row tells which
            // way round it came.
            store::Table t = f.load(QStringLiteral("HA1.dbf"));
            for (int r = 0; r < t.recordCount(); ++r) {
                t.setText(r, "satz_1", QStringLiteral("11 8"));
                t.setText(r, "satz_2", QStringLiteral(" 911"));
            }
            t.save();
        }
        // The three players from HA1 share three played pairs and the two from HA2 share one, so
        // four of the ten games of HA can be filled. With player 3 in front, some pairs stand the
        // other way round than in HA1.
        f.addRows({FollowUpFolder::player("HA", 1, "HA1 Spieler 3", "Verein 3", 103),
                   FollowUpFolder::player("HA", 2, "HA1 Spieler 1", "Verein 1", 101),
                   FollowUpFolder::player("HA", 3, "HA1 Spieler 2", "Verein 2", 102),
                   FollowUpFolder::player("HA", 4, "HA2 Spieler 1", "Verein 1", 201),
                   FollowUpFolder::player("HA", 5, "HA2 Spieler 2", "Verein 2", 202)});
        // build makes the games from the players, so the rows have to be there first.
        f.build(QStringLiteral("HA"));
    }

    void open() {
        window =
            std::make_unique<followup::erg_uebern>(f.folder(), QString(), nullptr, f.display());
        window->resize(1180, 860);
        window->show();
        QApplication::processEvents();
    }
    // Opens the window and goes to the carry-over page with the name box holding name.
    void enter(const QString& name = {}) {
        open();
        // The name goes in before the click, because entering the page uses it to pick the current
        // row of List_w1.
        window->findChild<QLineEdit*>(QStringLiteral("GrNeu"))->setText(name);
        click(window->findChild<QPushButton*>(QStringLiteral("Cmd_uebern")));
        ASSERT_EQ(window->pageFrame()->currentWidget(), page());
    }

    QWidget* page() const { return window->carryPage(); }
    template <class T>
    T* child(const char* name) {
        T* w = page()->findChild<T*>(QLatin1String(name));
        // EXPECT and not ASSERT, which GoogleTest allows only in functions returning void.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTreeWidget* list(const char* name) { return child<QTreeWidget>(name); }
    QTableWidget* grid() { return child<QTableWidget>("Grid1"); }
    // Each caller has first chosen a new group in List_w1, which is when the working copy gets its
    // table.
    const store::Table& copy() const { return *window->carryPage()->workCopy().table(); }

    static void click(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    void clickButton(const char* name) { click(child<QPushButton>(name)); }
    // A double click on the row of a code in a group list.
    void doubleClick(const char* listName, const QString& code) {
        QTreeWidget* l = list(listName);
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            // Codes are padded to four characters in the list, as "HA1 ", so they are trimmed
            // before comparing.
            if (l->topLevelItem(i)->text(0).trimmed() != code) continue;
            // visualItemRect counts from the viewport, so the mouse events go to the viewport and
            // not to the tree itself.
            const QPoint at = l->visualItemRect(l->topLevelItem(i)).center();
            // The item view reports a double click only on a row that was pressed before, hence
            // the single click first.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
            QApplication::processEvents();
            return;
        }
        ADD_FAILURE() << "no row " << code.toStdString() << " in " << listName;
    }
    static QStringList column(QTreeWidget* l, int c) {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(c);
        return out;
    }
    static int carried(const store::Table& t) {
        int n = 0;
        for (int r = 0; r < t.recordCount(); ++r) n += t.isTrue(r, "vorrunde") ? 1 : 0;
        return n;
    }

  public:
    // The row of the game between two players in either order.
    static int gameOf(const store::Table& t, const QString& one, const QString& other) {
        for (int r = 0; r < t.recordCount(); ++r) {
            const QString a = t.trimmed(r, "name_a");
            const QString b = t.trimmed(r, "name_b");
            if ((a == one && b == other) || (a == other && b == one)) return r;
        }
        ADD_FAILURE() << "no game " << one.toStdString() << " - " << other.toStdString();
        return 0;
    }

  protected:
    // Members are destroyed in reverse order, so the window goes first, while the recorded
    // messages and the folder still exist.
    FollowUpFolder f;
    platform::ScopedMessages messages;
    std::unique_ptr<followup::erg_uebern> window;
};

}  // namespace

TEST_F(CarryPage, EnteringListsTheGroupsAndChoosingTheNewGroupShowsItsGames) {
    f.prelim(QStringLiteral("HC"), 3, 400);
    // HC keeps its players but loses its games, and a group without a game table must not be
    // offered.
    f.folder().removeTable(QStringLiteral("HC"));
    enter(QStringLiteral("HA"));
    messages->clear();
    EXPECT_EQ(column(list("List_w1"), 0), (QStringList{"HA  ", "HA1 ", "HA2 ", "HB  "}))
        << "HC has no game table";
    EXPECT_EQ(column(list("List_w1"), 1), (QStringList{" ", "/", "/", "/"}));
    EXPECT_EQ(list("List_w1")->currentItem(), list("List_w1")->topLevelItem(0)) << "the name box";
    EXPECT_EQ(list("List_w1")->toolTip(),
              QStringLiteral("1. Auswahl der neuen Endrunden-Gruppe durch DlbClick."));
    EXPECT_EQ(list("List_w2")->toolTip(),
              QStringLiteral("2. Auswahl der alten Vorrunden-Gruppen durch DblClick."));
    EXPECT_EQ(list("List_w2")->topLevelItemCount(), 0);
    EXPECT_EQ(child<QLabel>("Lbl_Gruppe")->text(), QStringLiteral("___"));
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_EQ(child<QPushButton>("Cmd_Ok")->text(), QStringLiteral("&Speichern"));
    EXPECT_EQ(child<QPushButton>("Cmd_Abbr")->text(), QStringLiteral("&Beenden und Zurück"));
    QStringList headers;
    for (int c = 0; c < grid()->columnCount(); ++c)
        headers << grid()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers,
              (QStringList{"Runde", "Nr. A", "  Spieler A", "Nr.B", "  Spieler B", "Sätze"}));

    doubleClick("List_w1", QStringLiteral("HA"));
    EXPECT_EQ(child<QLabel>("Lbl_Gruppe")->text(), QStringLiteral("HA"));
    // Five players, each against each other: 5 * 4 / 2 = 10 games.
    ASSERT_EQ(grid()->rowCount(), 10);
    EXPECT_EQ(grid()->item(0, 5)->text(), QStringLiteral("0:0"));
    // The second list stays empty until a new group is chosen and then also offers that group
    // itself, which the case TheNewGroupItself relies on.
    EXPECT_EQ(column(list("List_w2"), 0), column(list("List_w1"), 0));
    EXPECT_EQ(messages->count(), 0);

    QWidget* help = child<QWidget>("Container_info");
    clickButton("Cmd_Info");
    EXPECT_TRUE(help->isVisible());
    click(help->findChild<QPushButton*>(QStringLiteral("Cmd_Info_Schliessen")));
    EXPECT_FALSE(help->isVisible());
}

namespace {

// One row of the table-driven test. what also becomes part of the test name, so it has to be
// unique and free of blanks.
struct CarryCase {
    const char* what;
    const char* source;
    // Changes the tables before the page is entered; returns the message expected.
    std::function<QString(FollowUpFolder&)> prepare;
    const char* title;
    int carried;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
// It has to stay in the namespace of CarryCase.
void PrintTo(const CarryCase& c, std::ostream* os) {
    *os << c.what;
}

class CarryStep : public CarryPage, public ::testing::WithParamInterface<CarryCase> {};

QString unplayedGame(FollowUpFolder& f) {
    store::Table t = f.load(QStringLiteral("HA1.dbf"));
    const int r =
        CarryPage::gameOf(t, QStringLiteral("HA1 Spieler 1"), QStringLiteral("HA1 Spieler 2"));
    // The game scores satz_1 and satz_2 stay, so the row has to count as unplayed through its
    // empty totals although scores are present. Of the three common pairs two are left.
    for (const char16_t* field : {u"SÄTZE", u"satz_a", u"satz_b", u"punkt_a", u"punkt_b"})
        t.setBlank(r, field);
    t.save();
    return QStringLiteral("  2   Ergebnisse übernommen !");
}

QString ownResult(FollowUpFolder& f) {
    store::Table t = f.load(QStringLiteral("HA.dbf"));
    const int r =
        CarryPage::gameOf(t, QStringLiteral("HA1 Spieler 1"), QStringLiteral("HA1 Spieler 3"));
    // A SÄTZE value without the vorrunde mark is a result of the group's own, here 0:3.
    t.setInteger(r, u"SÄTZE", 3);
    t.save();
    return QStringLiteral(
               "  2   Ergebnisse übernommen !\n\n"
               "Nicht überschrieben (Ergebnis schon eingegeben):  Spiel ") +
           QString::number(t.intOr0(r, "spiel"));
}

const CarryCase kCarryCases[] = {
    {"PlayedGamesAmongTheQualifiers", "HA1",
     [](FollowUpFolder&) { return QStringLiteral("  3   Ergebnisse übernommen !"); }, "", 3},
    {"TheNewGroupItself", "HA",
     [](FollowUpFolder&) { return QStringLiteral("Doch nicht die selbe Gruppe auswählen !"); },
     "Na, na ... ", 0},
    {"NoCommonPair", "HB",
     [](FollowUpFolder&) { return QStringLiteral("Keine Übereinstimmung der Paare gefunden !"); },
     "", 0},
    {"AnUnplayedGameIsNotCarried", "HA1", unplayedGame, "", 2},
    {"ATargetGameWithItsOwnResultKeepsIt", "HA1", ownResult, "", 2},
};

}  // namespace

TEST_P(CarryStep, ReportsWhatCameOverIntoTheWorkingCopyOnly) {
    const CarryCase& c = GetParam();
    // prepare has to run first, since the page works on a copy taken from the file when the group
    // is chosen. before is read after it because ownResult itself writes HA.dbf.
    const QString expected = c.prepare(f);
    const QByteArray before = readFile(f.file(QStringLiteral("HA.dbf")));
    enter();
    doubleClick("List_w1", QStringLiteral("HA"));
    messages->clear();
    doubleClick("List_w2", QString::fromLatin1(c.source));
    EXPECT_EQ(messages->texts(), QStringList{expected});
    if (messages->count() > 0) {
        EXPECT_EQ(messages->last().title, QString::fromUtf8(c.title));
    }
    EXPECT_EQ(carried(copy()), c.carried);
    // uebernahme marks unsaved carried results, so it must stay false when no game came over.
    EXPECT_EQ(window->carryPage()->workCopy().uebernahme(), c.carried > 0);
    EXPECT_EQ(readFile(f.file(QStringLiteral("HA.dbf"))), before) << "only the copy changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, CarryStep, ::testing::ValuesIn(kCarryCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CarryPage, AReversedPairArrivesMirroredAndTheSameSourceTwiceGivesTheSame) {
    enter();
    doubleClick("List_w1", QStringLiteral("HA"));
    doubleClick("List_w2", QStringLiteral("HA1"));
    const store::Table source = f.load(QStringLiteral("HA1.dbf"));
    const store::Table& t = copy();
    int plain = 0;
    int mirrored = 0;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isTrue(r, "vorrunde")) continue;
        // s is the row in HA1, r the row in the copy; gameOf accepts either order, and same then
        // tells which one it was.
        const int s = gameOf(source, t.trimmed(r, "name_a"), t.trimmed(r, "name_b"));
        const bool same = source.trimmed(s, "name_a") == t.trimmed(r, "name_a");
        SCOPED_TRACE(t.trimmed(r, "name_a").toStdString() + (same ? " same" : " reversed"));
        (same ? plain : mirrored) += 1;
        const long long sa = source.intOr0(s, u"SÄTZE");
        // Swaps the two digits: 31 gives 1 * 10 + 3 = 13, and 30 gives 0 * 10 + 3 = 3.
        EXPECT_EQ(t.intOr0(r, u"SÄTZE"), same ? sa : (sa % 10) * 10 + sa / 10);
        EXPECT_EQ(t.text(r, "satz_1"), same ? QStringLiteral("11 8") : QStringLiteral("0811"));
        EXPECT_EQ(t.text(r, "satz_2"), same ? QStringLiteral(" 911") : QStringLiteral("11 9"));
        EXPECT_EQ(t.intOr0(r, "satz_a"), source.intOr0(s, same ? "satz_a" : "satz_b"));
        EXPECT_EQ(t.intOr0(r, "punkt_b"), source.intOr0(s, same ? "punkt_b" : "punkt_a"));
        EXPECT_EQ(t.intOr0(r, "satz_diff"), (same ? 1 : -1) * source.intOr0(s, "satz_diff"));
        // The grid shows the score from player A's side.
        const QString score = QString::number(t.intOr0(r, u"SÄTZE")).rightJustified(2, u'0');
        EXPECT_EQ(grid()->item(r, 5)->text(), score.left(1) + u':' + score.mid(1));
    }
    EXPECT_EQ(plain + mirrored, 3);
    EXPECT_GT(mirrored, 0) << "player 3 stands before 1 and 2 in the new group";

    // The second run meets rows already marked vorrunde, which may be overwritten, so it counts 3
    // again and changes no byte.
    const QByteArray once = copy().fileBytes();
    messages->clear();
    doubleClick("List_w2", QStringLiteral("HA1"));
    EXPECT_EQ(messages->texts(), QStringList{"  3   Ergebnisse übernommen !"});
    EXPECT_EQ(copy().fileBytes(), once);
}

TEST_F(CarryPage, SpeichernWritesTheCarriedGamesUnderTheirRecordNumbers) {
    const store::Table before = f.load(QStringLiteral("HA.dbf"));
    const QByteArray bytes = readFile(f.file(QStringLiteral("HA.dbf")));
    enter();
    doubleClick("List_w1", QStringLiteral("HA"));
    messages->clear();
    clickButton("Cmd_Ok");
    EXPECT_EQ(messages->count(), 0) << "nothing carried, nothing saved";
    EXPECT_EQ(readFile(f.file(QStringLiteral("HA.dbf"))), bytes);

    // The two sources add up in one copy: three games from HA1 and one from HA2 give the 4 checked
    // below.
    doubleClick("List_w2", QStringLiteral("HA1"));
    doubleClick("List_w2", QStringLiteral("HA2"));
    messages->clear();
    clickButton("Cmd_Ok");
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, QStringLiteral("HA.DBF    gespeichert !"));
    EXPECT_EQ(messages->last().kind, platform::Message::Kind::Timed);
    EXPECT_EQ(messages->last().timeoutMs, 1000);
    // Saving clears the mark, which is why the second click at the end brings no message.
    EXPECT_FALSE(window->carryPage()->workCopy().uebernahme());
    const store::Table after = f.load(QStringLiteral("HA.dbf"));
    ASSERT_EQ(after.recordCount(), before.recordCount());
    for (int r = 0; r < after.recordCount(); ++r) {
        // These fields identify the game and must come through unchanged, row by row; only the
        // result may differ.
        for (const char* field : {"spiel", "runde", "nr_a", "name_a", "nr_b", "name_b"})
            EXPECT_EQ(after.text(r, field), before.text(r, field)) << r << field;
    }
    EXPECT_EQ(carried(after), 4);
    EXPECT_TRUE(store::WorkFolder(f.display()).exists(QStringLiteral("Ext_HA.dbf")));
    messages->clear();
    clickButton("Cmd_Ok");
    EXPECT_EQ(messages->count(), 0) << "saved: nothing left to save";
}

TEST_F(CarryPage, AResultTypedElsewhereSinceTheCopyWasTakenIsKeptOnSaving) {
    enter();
    doubleClick("List_w1", QStringLiteral("HA"));
    doubleClick("List_w2", QStringLiteral("HA1"));
    int typed = 0;
    {  // the group-stage screen enters a game of the new group meanwhile
        // The file changes behind the page: the copy already holds a carried result for this game,
        // the file now one of its own. Saving has to look at the file as it is at that moment.
        store::Table t = f.load(QStringLiteral("HA.dbf"));
        typed = gameOf(t, QStringLiteral("HA1 Spieler 1"), QStringLiteral("HA1 Spieler 2"));
        t.setInteger(typed, u"SÄTZE", 3);
        // tisch goes to a row other than typed. It must survive, which shows that saving adds to
        // the current file and does not put the old copy over it.
        t.setText(0 == typed ? 1 : 0, "tisch", QStringLiteral(" 7"));
        t.save();
    }
    const QString spiel = QString::number(f.load(QStringLiteral("HA.dbf")).intOr0(typed, "spiel"));
    messages->clear();
    clickButton("Cmd_Ok");
    EXPECT_EQ(messages->texts(),
              QStringList{"HA.DBF    gespeichert !\n\n"
                          "Nicht überschrieben (Ergebnis schon eingegeben):  Spiel " +
                          spiel});
    const store::Table after = f.load(QStringLiteral("HA.dbf"));
    EXPECT_EQ(after.intOr0(typed, u"SÄTZE"), 3);
    EXPECT_FALSE(after.isTrue(typed, "vorrunde"));
    // Three came over, and one was held back by the typed result.
    EXPECT_EQ(carried(after), 2);
    EXPECT_EQ(after.text(0 == typed ? 1 : 0, "tisch"), QStringLiteral(" 7"));
}

TEST_F(CarryPage, UnsavedResultsAreAskedAboutBeforeTheyAreDropped) {
    const QByteArray bytes = readFile(f.file(QStringLiteral("HA.dbf")));
    enter();
    doubleClick("List_w1", QStringLiteral("HA"));
    doubleClick("List_w2", QStringLiteral("HA1"));
    messages->clear();
    // The answer is queued beforehand, because the question is answered while doubleClick is still
    // running.
    messages->script(Answer::No);
    // Choosing a group replaces the copy, even when it is the same group again, so the question
    // comes first.
    doubleClick("List_w1", QStringLiteral("HA"));
    ASSERT_EQ(messages->texts(), QStringList{"Änderung Speichern ? "});
    EXPECT_EQ(messages->last().icon, platform::Icon::Question);
    EXPECT_EQ(messages->last().buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(messages->last().title.isEmpty());
    EXPECT_EQ(readFile(f.file(QStringLiteral("HA.dbf"))), bytes) << "No drops them";
    EXPECT_EQ(carried(copy()), 0) << "a fresh copy";

    doubleClick("List_w2", QStringLiteral("HA2"));
    messages->clear();
    messages->script(Answer::Yes);
    clickButton("Cmd_Abbr");
    EXPECT_EQ(messages->texts(), (QStringList{"Änderung Speichern ? ", "HA.DBF    gespeichert !"}));
    // Only the HA2 game; the three from HA1 were dropped with the No and must not come back.
    EXPECT_EQ(carried(f.load(QStringLiteral("HA.dbf"))), 1);
    EXPECT_EQ(window->pageFrame()->currentWidget(), window->followUpPage());
    // Leaving empties the page, so the next entry starts without a chosen group.
    EXPECT_EQ(child<QLabel>("Lbl_Gruppe")->text(), QStringLiteral("___"));
    EXPECT_EQ(list("List_w1")->topLevelItemCount(), 0);
    EXPECT_EQ(grid()->rowCount(), 0);
}
