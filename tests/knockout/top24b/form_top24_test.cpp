// The Top24 variant B window as the operator meets it: four groups of six built and evaluated by
// the program, seeded through the seeding panel, both sexes' draws played from the slot menu
// with a change of winner, and the opening and closing rules for its tables.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <set>

#include "followup/group_wahl.h"
#include "followup/prelim_fixture.h"
#include "groups/group_members.h"
#include "groups/tournament_folder.h"
#include "knockout/bracket_window_fixture.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/part_paint.h"
#include "knockout/common/slot_label.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine_fixture.h"
#include "knockout/group_place_prompts.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top24b/top24b_board.h"
#include "platform/program_flags.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "support/menu_pick.h"
#include "support/named_child.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

using knockout::SlotLabel;
using knockout::top24b::Form_Top24;

namespace {

using knockout_window::StrongerWins;

class Top24bWindow : public ::testing::Test {
  protected:
    ~Top24bWindow() override {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::flags() = platform::ProgramFlags{};
        followup::aWahl().clear();
    }

    store::WorkFolder work() const { return t.folder(); }
    store::Table table(const QString& name) const {
        return store::Table::load(work().tablePath(name));
    }

    void open() {
        followup::aWahl() = followup::buildAWahl(work());
        w = std::make_unique<Form_Top24>(work(), &p, display.path());
        w->show();
        QApplication::processEvents();
    }

    SlotLabel* label(const QString& slot) const {
        return namedChild<SlotLabel>(w.get(), qPrintable(slot));
    }

    void menu(const QString& slot, const QString& entry) {
        SlotLabel* l = label(slot);
        QTest::mousePress(l, Qt::RightButton, {}, l->rect().center());
        auto* m = w->findChild<QMenu*>(QStringLiteral("Menu_Feld"));
        ASSERT_NE(m, nullptr) << slot.toStdString();
        QAction* chosen = nullptr;
        for (QAction* a : m->actions())
            if (QString(a->text()).remove(u'&') == entry) chosen = a;
        ASSERT_NE(chosen, nullptr) << entry.toStdString() << " at " << slot.toStdString();
        chosen->trigger();
        m->close();
        delete m;
        QApplication::processEvents();
    }

    void choose(int k, const QString& code) { knockout_window::chooseGroup(w.get(), k, code); }

    void seedFourGroups(const QString& prefix) {
        QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Gruppen"), Qt::LeftButton);
        for (int k = 1; k <= 4; ++k) choose(k, prefix + QChar(u'A' + k - 1));
    }

    // Calls and decides every ready match of the sex on show from the slot menu; the match of
    // the slot callOnly is called and left at its table, the slots in untouched are not used.
    int playReady(const QString& callOnly = {}, const std::set<QString>& untouched = {}) {
        int played = 0;
        for (bool again = true; again;) {
            again = false;
            for (const auto& s : knockout::top24b::top24bBoard().slotDefs) {
                SlotLabel* l = label(s.name);
                if (l->isFinal() || untouched.count(s.name) || l->text().trimmed().isEmpty() ||
                    l->color() != knockout::kReady)
                    continue;
                menu(s.name, QStringLiteral("Spiel Aufruf Hand !"));
                if (l->color() != knockout::kCalled || s.name == callOnly) continue;
                menu(s.name, QStringLiteral("Gewinner eintragen"));
                ++played;
                again = true;
            }
        }
        return played;
    }

    // Places 1-16 of the sex on show from the deciding rows, as "winner/loser" names.
    QStringList finals(int offset) const {
        const store::Table b = table(QStringLiteral("Top24_KO"));
        QStringList out;
        for (const char* slot : {"R16", "P2", "P28", "P10", "S16", "P6", "P36", "P14"}) {
            for (int r = offset; r < offset + 48; ++r)
                if (b.trimmed(r, "FD2").trimmed() == QLatin1String(slot))
                    out << b.trimmed(r, "Gew").trimmed();
        }
        return out;
    }

    // The places list through its popup; its rows' names, "-" for an empty one.
    QStringList placesList(const QString& choice, bool women) {
        MenuPick pick(choice);
        QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Plaetze"), Qt::LeftButton);
        EXPECT_EQ(pick.offered, QStringList({QStringLiteral("Ausdruck auf Drucker"), "---",
                                             QStringLiteral("Export nach Excel")}));
        const store::Table places = table(QStringLiteral("Top24Plaetze"));
        EXPECT_EQ(places.recordCount(), 24);
        QStringList out;
        for (int r = 0; r < places.recordCount(); ++r) {
            EXPECT_EQ(places.intOr0(r, "Platz"), r + 1);
            EXPECT_EQ(places.isTrue(r, "fem"), women) << r + 1;
            const QString name = places.trimmed(r, "Name_a");
            out << (name.isEmpty() ? QStringLiteral("-") : name);
            if (!name.isEmpty()) {
                EXPECT_EQ(places.trimmed(r, "Verein_a"), u'V' + name.left(1));
            }
        }
        return out;
    }

    TournamentFolder t;
    TempFolder display;
    platform::ScopedMessages messages;
    StrongerWins p;
    std::unique_ptr<Form_Top24> w;
};

TEST_F(Top24bWindow, OpeningWithoutDrawShowsNothingAndClosingDropsThePlayerList) {
    store::Table(work().tablePath(QStringLiteral("Top24Spieler")),
                 knockout::engine::buildTop24bTable(QString()).layout())
        .save();
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Spezielles TOP 24  KO-System"));
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_R")->isVisible());
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_S")->isVisible());
    EXPECT_EQ(table(QStringLiteral("Top24Tisch")).recordCount(), 24);
    EXPECT_EQ(table(QStringLiteral("Top24Plaetze")).recordCount(), 32);
    // The women's draw and back: the new groups' names follow the sex.
    QTest::mouseClick(namedChild<QRadioButton>(w.get(), "Option2"), Qt::LeftButton);
    EXPECT_EQ(w->ko_48_teil(), 48);
    EXPECT_EQ(namedChild<QLineEdit>(w.get(), "Text1")->text(), QStringLiteral("D_17"));
    QTest::mouseClick(namedChild<QRadioButton>(w.get(), "Option1"), Qt::LeftButton);
    EXPECT_EQ(namedChild<QLineEdit>(w.get(), "Text2")->text(), QStringLiteral("H_21"));
    w->close();
    w.reset();
    EXPECT_FALSE(work().tableExists(QStringLiteral("Top24Spieler")));
}

TEST_F(Top24bWindow, BothSexesSeedFromFourGroupsAndPlaySixteenDistinctPlaces) {
    for (const QString& sex : {QStringLiteral("H"), QStringLiteral("D")})
        for (const QChar l : QStringLiteral("ABCD"))
            makePrelim(work(), display.path(), sex + l, 6, l);
    open();
    seedFourGroups(QStringLiteral("H"));
    EXPECT_TRUE(p.questions.empty());
    const store::Table seeded = table(QStringLiteral("Top24_KO"));
    ASSERT_EQ(seeded.recordCount(), 96);
    // Places of group A at start positions 1, 5, 12 and 15, numbered by their rows.
    const std::pair<int, const char*> groupA[] = {{1, "A1"}, {5, "A2"}, {12, "A3"}, {15, "A4"}};
    for (const auto& [row, name] : groupA) {
        EXPECT_EQ(seeded.trimmed(row - 1, "Spi"), QLatin1String(name));
        EXPECT_EQ(seeded.intOr0(row - 1, "Lfd_nr"), row);
    }
    EXPECT_EQ(label(QStringLiteral("R31"))->text(), QStringLiteral("B1"));
    EXPECT_EQ(w->savedGroup(Form_Top24::Sex::Men, 3), QStringLiteral("HC"));

    // Picking the same group again asks nothing and changes nothing.
    choose(1, QStringLiteral("HA"));
    EXPECT_TRUE(p.questions.empty());

    // The men play out with one change of winner in the first round: D3 beats C2 after all.
    menu(QStringLiteral("R5"), QStringLiteral("Spiel Aufruf Hand !"));
    EXPECT_TRUE(label(QStringLiteral("R6"))->text().startsWith(QStringLiteral("<Tisch:")));
    menu(QStringLiteral("R5"), QStringLiteral("Gewinner eintragen"));
    EXPECT_EQ(label(QStringLiteral("R6"))->text(), QStringLiteral("C2"));
    EXPECT_EQ(label(QStringLiteral("S6"))->text(), QStringLiteral("D3"));
    p.weakerNext = true;
    p.answers = {true, true};
    menu(QStringLiteral("R5"), QStringLiteral("Korrektur Gewinner"));
    EXPECT_EQ(label(QStringLiteral("R6"))->text(), QStringLiteral("D3"));
    EXPECT_EQ(label(QStringLiteral("S6"))->text(), QStringLiteral("C2"));
    EXPECT_GT(playReady(), 0);
    const QStringList men = finals(0);
    ASSERT_EQ(men.size(), 8);
    EXPECT_EQ(men.front(), QStringLiteral("A1"));

    // The women's draw is its own: seeded and played apart, 16 distinct places.
    QTest::mouseClick(namedChild<QRadioButton>(w.get(), "Option2"), Qt::LeftButton);
    EXPECT_TRUE(label(QStringLiteral("R1"))->text().isEmpty());
    seedFourGroups(QStringLiteral("D"));
    EXPECT_EQ(table(QStringLiteral("Top24_KO")).intOr0(48, "Lfd_nr"), 49);
    EXPECT_GT(playReady(), 0);
    EXPECT_EQ(finals(48).size(), 8);
    const store::Table b = table(QStringLiteral("Top24_KO"));
    for (const int offset : {0, 48}) {
        std::set<int> numbers;
        for (int r = offset; r < offset + 48; ++r)
            if (b.intOr0(r, "P_Nr") > 0) numbers.insert(int(b.intOr0(r, "G_Nr1")));
        EXPECT_EQ(numbers.size(), 8u) << offset;
    }
    // Every table is free again.
    const store::Table tisch = table(QStringLiteral("Top24Tisch"));
    for (int r = 0; r < tisch.recordCount(); ++r)
        EXPECT_TRUE(tisch.trimmed(r, "Spieler1").isEmpty());
}

// "Gruppen 17-24" of the seeding panel: the 5th and 6th of the same four groups that seeded the
// draw play places 17-20 and 21-24 in the two groups the panel names; building them again asks
// before their members are released, and No keeps them.
TEST_F(Top24bWindow, TheFifthsAndSixthsOfTheSeedingGroupsPlayPlaces17To24) {
    for (const QChar l : QStringLiteral("ABCD"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    open();
    seedFourGroups(QStringLiteral("H"));
    EXPECT_EQ(namedChild<QLineEdit>(w.get(), "Text1")->text(), QStringLiteral("H_17"));
    const auto names = [this](const char* code) {
        const store::Table ttAlle = table(QStringLiteral("tt_alle"));
        QStringList out;
        for (int r : groups::groupMembers(ttAlle, padded(QLatin1String(code))))
            out << ttAlle.trimmed(r, "name");
        out.sort();
        return out;
    };
    const int before = messages->count();
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Gruppe1u2"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(names("H_17"), (QStringList{"A5", "B5", "C5", "D5"}));
    EXPECT_EQ(names("H_21"), (QStringList{"A6", "B6", "C6", "D6"}));
    EXPECT_TRUE(work().tableExists(QStringLiteral("H_17")));
    for (const QString& text : messages->texts())
        EXPECT_FALSE(text.contains(QStringLiteral("nicht verfügbar"))) << text.toStdString();
    // Each group's seats by the letters A-D, its six games in the rounds of a group of four,
    // its row in the group list with 3 winning games and its copy in the display folder; the
    // operator is told of each group and then that its sheets can be printed.
    const store::Table ttAlle = table(QStringLiteral("tt_alle"));
    const store::Table ausw = table(QStringLiteral("tt_ausw"));
    for (const auto& [code, place] : {std::pair{"H_17", 5}, std::pair{"H_21", 6}}) {
        SCOPED_TRACE(code);
        const QString group = QLatin1String(code);
        for (int r : groups::groupMembers(ttAlle, padded(group))) {
            const QString name = ttAlle.trimmed(r, "name");
            ASSERT_EQ(name.size(), 2) << name.toStdString();
            EXPECT_EQ(name.mid(1), QString::number(place));
            EXPECT_EQ(ttAlle.text(r, "lfdnr"),
                      QStringLiteral("0%1").arg(name.at(0).unicode() - u'A' + 1));
        }
        const store::Table games = table(group);
        const int seats[6][3] = {{1, 4, 1}, {2, 3, 1}, {1, 3, 2}, {2, 4, 2}, {1, 2, 3}, {3, 4, 3}};
        ASSERT_EQ(games.recordCount(), 6);
        for (int g = 0; g < 6; ++g) {
            EXPECT_EQ(games.intOr0(g, "spiel"), g + 1);
            EXPECT_EQ(games.intOr0(g, "runde"), seats[g][2]) << g + 1;
            EXPECT_EQ(games.intOr0(g, "nr_a"), seats[g][0]) << g + 1;
            EXPECT_EQ(games.intOr0(g, "nr_b"), seats[g][1]) << g + 1;
            EXPECT_EQ(games.trimmed(g, "name_a"),
                      QString(QChar(u'A' + seats[g][0] - 1)) + QString::number(place));
            EXPECT_EQ(games.trimmed(g, "name_b"),
                      QString(QChar(u'A' + seats[g][1] - 1)) + QString::number(place));
            EXPECT_EQ(games.trimmed(g, "gruppe"), group);
        }
        int listed = 0;
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (ausw.text(r, "gruppe") != padded(group)) continue;
            ++listed;
            EXPECT_EQ(ausw.intOr0(r, "gr_sys"), 4);
            EXPECT_EQ(ausw.intOr0(r, "t2_5satz"), 3);
        }
        EXPECT_EQ(listed, 1);
        EXPECT_TRUE(
            QFile::exists(QDir(display.path())
                              .filePath(QStringLiteral("Ext_") + group + QStringLiteral(".dbf"))));
    }
    QStringList built;
    for (int i = before; i < messages->count(); ++i) built << messages->recorded()[i].text;
    EXPECT_EQ(built, (QStringList{"Spielfolgeablauf Gruppe: 'H_17'   erstellt.",
                                  "Spielfolgeablauf Gruppe: 'H_21'   erstellt.",
                                  "Schiri-Zettel und Spiele-Liste können jetzt normal ausgedruckt "
                                  "werden !"}));
    EXPECT_EQ(messages->recorded()[before].title, QStringLiteral("ERLEDIGT !"));

    const int told = messages->count();
    messages->script({platform::Answer::No, platform::Answer::No});
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Gruppe1u2"), Qt::LeftButton);
    QApplication::processEvents();
    QStringList asked;
    for (int i = told; i < messages->count(); ++i) asked << messages->recorded()[i].text;
    EXPECT_EQ(asked.filter(QStringLiteral("schon vorhanden. Überschreiben ?")).size(), 2)
        << asked.join(u'|').toStdString();
    EXPECT_TRUE(asked.filter(QStringLiteral("erstellt")).isEmpty()) << "No keeps both groups";
    EXPECT_EQ(names("H_21"), (QStringList{"A6", "B6", "C6", "D6"}));
    EXPECT_EQ(names("H_17"), (QStringList{"A5", "B5", "C5", "D5"}));
}

// The places button of a seeding row lists the group's first six; while a game of the group still
// lacks its result it warns that a player may be missing.
TEST_F(Top24bWindow, ThePlacesButtonWarnsOfMissingGamesOnlyWhileOneIsOpen) {
    for (const QChar l : QStringLiteral("ABCD"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    {
        store::Table games = table(QStringLiteral("HB"));
        games.setText(0, u"SÄTZE", QString());
        games.save();
    }
    open();
    seedFourGroups(QStringLiteral("H"));
    const QString warning = QStringLiteral(
        "\n\nACHTUNG:  Fehlende Sätze !\nEventuell abwesender Spieler nicht gesperrt ?");
    const struct {
        const char* button;
        const char* group;
        bool warned;
    } cases[] = {{"Cmd_A", "HA", false}, {"Cmd_B", "HB", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const int before = messages->count();
        QTest::mouseClick(namedChild<QPushButton>(w.get(), c.button), Qt::LeftButton);
        ASSERT_EQ(messages->count(), before + 1);
        QString shown = messages->last().text;
        const QString heading = QStringLiteral("Platzierungen der Gruppe:  '%1'\n\n").arg(c.group);
        EXPECT_TRUE(shown.startsWith(heading)) << shown.toStdString();
        EXPECT_EQ(shown.endsWith(warning), c.warned) << shown.toStdString();
        if (c.warned) shown.chop(warning.size());
        const QStringList lines = shown.mid(heading.size()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 6) << shown.toStdString();
        EXPECT_TRUE(lines.front().startsWith(QStringLiteral(" 1 "))) << shown.toStdString();
        EXPECT_TRUE(lines.back().startsWith(QStringLiteral(" 6 "))) << shown.toStdString();
    }
}

TEST_F(Top24bWindow, AShortGroupOffersItsMissingPlaceForBlanking) {
    for (const QChar l : QStringLiteral("ABCD"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    makePrelim(work(), display.path(), QStringLiteral("HX"), 3, QStringLiteral("X"));
    open();
    seedFourGroups(QStringLiteral("H"));
    // Group A replaced by a group of three: places 1-3 are exchanged after a yes, place 4's
    // position is offered for blanking.
    p.answers = {true, true, true, true};
    choose(1, QStringLiteral("HX"));
    ASSERT_EQ(p.questions.size(), 4u);
    EXPECT_TRUE(p.questions.back().text.contains(QStringLiteral("'LEERFELD'")));
    EXPECT_TRUE(label(QStringLiteral("R29"))->text().isEmpty());
    // The empty slot's pair passes by the automatic byes.
    menu(QStringLiteral("R31"), QStringLiteral("Freilos autom. 1.Runde"));
    EXPECT_EQ(label(QStringLiteral("R30"))->text(), QStringLiteral("B1"));
    // Once the first round is complete, the pair's consolation entry waits for nobody (-98) and
    // the loser beside it passes on by bye; the bye of B1 can then no longer be taken back.
    for (const char* upper : {"R1", "R5", "R9", "R13", "R17", "R21", "R25"}) {
        menu(QLatin1String(upper), QStringLiteral("Spiel Aufruf Hand !"));
        menu(QLatin1String(upper), QStringLiteral("Gewinner eintragen"));
    }
    const QString entry = label(QStringLiteral("R30"))->comment();
    const store::Table b = table(QStringLiteral("Top24_KO"));
    int marks = 0;
    for (int r = 0; r < 48; ++r) {
        if (b.trimmed(r, "FD2").trimmed() == entry && b.intOr0(r, "G_Nr1") == -98) ++marks;
    }
    EXPECT_EQ(marks, 1) << entry.toStdString();
    const QString passedOn = label(QStringLiteral("S28"))->text();
    EXPECT_FALSE(passedOn.isEmpty());
    EXPECT_EQ(passedOn, label(QStringLiteral("S26"))->text());
    w->drag_label_label(QStringLiteral("R30"), QStringLiteral("R31"));
    EXPECT_EQ(label(QStringLiteral("R30"))->text(), QStringLiteral("B1"));
    EXPECT_EQ(label(QStringLiteral("S28"))->text(), passedOn);
}

// A seeded player who has played stays when his group is exchanged; a corrected result reaches
// the display copy at once, and a match without a winner takes no correction.
TEST_F(Top24bWindow, APlayedSeedStaysAndACorrectionReachesTheDisplayCopy) {
    for (const QChar l : QStringLiteral("ABCDE"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    open();
    seedFourGroups(QStringLiteral("H"));
    platform::screens().bind(QStringLiteral("Ext_xy_Speichern"),
                             new shell::ExtSpeichern(work(), display.path()));
    menu(QStringLiteral("R1"), QStringLiteral("Spiel Aufruf Hand !"));
    menu(QStringLiteral("R1"), QStringLiteral("Gewinner eintragen"));
    EXPECT_EQ(label(QStringLiteral("R2"))->text(), QStringLiteral("A1"));

    choose(1, QStringLiteral("HE"));  // every other exchange answered No
    EXPECT_EQ(label(QStringLiteral("R1"))->text(), QStringLiteral("A1"));
    EXPECT_EQ(p.questions.size(), 3u);
    EXPECT_TRUE(messages->texts().join(u'|').contains(QStringLiteral("schon im Spiel")))
        << messages->texts().join(u'|').toStdString();

    p.corrections = {QStringLiteral("9,9,9")};
    QTest::mouseDClick(w->drawArea()->resultLabel(QStringLiteral("R2")), Qt::LeftButton);
    EXPECT_FALSE(w->bracketChanged());
    const store::Table copy = store::Table::load(display.file(QStringLiteral("Ext_Top24_KO.dbf")));
    bool found = false;
    for (int r = 0; r < 48; ++r)
        if (copy.trimmed(r, "FD2").trimmed() == u"R2") {
            EXPECT_EQ(copy.trimmed(r, "Ergebnis"), QStringLiteral("9,9,9"));
            found = true;
        }
    EXPECT_TRUE(found);

    const int before = messages->count();
    p.corrections = {QStringLiteral("1,1,1")};
    QTest::mouseDClick(w->drawArea()->resultLabel(QStringLiteral("R6")), Qt::LeftButton);
    EXPECT_EQ(messages->count(), before + 1);
    EXPECT_EQ(p.corrections.size(), 1u);
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
}

// A right press opens the slot menu on every slot but the finals, at any point of the slot and
// in both sexes' draws; the 8-slot final's rule of the larger window does not hold for R8 here,
// a semi-final's winner slot.
TEST_F(Top24bWindow, TheSlotMenuOpensOnEverySlotButTheFinals) {
    for (const QChar l : QStringLiteral("ABCD"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    open();
    seedFourGroups(QStringLiteral("H"));
    const std::pair<const char*, bool> cases[] = {{"R8", true},   {"R24", true}, {"P25", true},
                                                  {"P26", true},  {"P30", true}, {"R16", false},
                                                  {"S16", false}, {"P28", false}};
    for (const char* sex : {"Option1", "Option2"}) {
        QTest::mouseClick(namedChild<QRadioButton>(w.get(), sex), Qt::LeftButton);
        for (const auto& [slot, opens] : cases) {
            SlotLabel* l = label(QLatin1String(slot));
            ASSERT_NE(l, nullptr) << slot;
            const QRect r = l->rect().adjusted(1, 1, -1, -1);
            for (const QPoint at : {r.center(), r.topLeft(), r.bottomRight()}) {
                // Nothing of the draw lies over the slot where it is pressed.
                QWidget* area = l->parentWidget();
                ASSERT_EQ(area->childAt(l->mapTo(area, at)), l) << slot;
                QTest::mousePress(l, Qt::RightButton, {}, at);
                auto* m = w->findChild<QMenu*>(QStringLiteral("Menu_Feld"));
                EXPECT_EQ(m != nullptr, opens) << slot << " " << sex;
                delete m;
            }
        }
    }
}

// The second round of the places 5-8 draw is called and decided from its upper slot.
TEST_F(Top24bWindow, TheUpperSlotOfPlaces5To8CallsAndDecidesItsMatch) {
    for (const QChar l : QStringLiteral("ABCD"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    open();
    seedFourGroups(QStringLiteral("H"));
    playReady({}, {QStringLiteral("P26"), QStringLiteral("P30")});
    SlotLabel* upper = label(QStringLiteral("P26"));
    SlotLabel* lower = label(QStringLiteral("P30"));
    ASSERT_FALSE(upper->text().trimmed().isEmpty());
    ASSERT_FALSE(lower->text().trimmed().isEmpty());
    ASSERT_EQ(upper->color(), knockout::kReady);
    ASSERT_TRUE(label(QStringLiteral("P28"))->text().trimmed().isEmpty());
    const QString a = upper->text().trimmed(), b = lower->text().trimmed();
    const QString stronger = StrongerWins::strength(a) < StrongerWins::strength(b) ? a : b;
    menu(QStringLiteral("P26"), QStringLiteral("Spiel Aufruf Hand !"));
    EXPECT_EQ(upper->color(), knockout::kCalled);
    EXPECT_EQ(lower->color(), knockout::kCalled);
    menu(QStringLiteral("P26"), QStringLiteral("Gewinner eintragen"));
    EXPECT_EQ(label(QStringLiteral("P28"))->text().trimmed(), stronger);
}

// Places 1-16 of the sex on show come from the eight deciding matches, winner and loser each;
// places 17-24 stay empty, and the other sex's list knows nothing of these results.
TEST_F(Top24bWindow, ThePlacesListNamesSixteenPlacesOfTheSexShown) {
    for (const QChar l : QStringLiteral("ABCD"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    open();
    seedFourGroups(QStringLiteral("H"));
    platform::ScopedReportOutput output;
    // Nothing decided yet: every place is empty. A dismissed popup leaves the list blank too.
    EXPECT_EQ(placesList(QStringLiteral("Ausdruck auf Drucker"), false).join(u' '),
              QStringList(24, QStringLiteral("-")).join(u' '));
    placesList(QString(), false);
    EXPECT_EQ(output->count(), 1);
    // The match for places 3 and 4 at its table fills neither place.
    EXPECT_GT(playReady(QStringLiteral("P1")), 0);
    const QStringList called = placesList(QStringLiteral("Ausdruck auf Drucker"), false);
    EXPECT_EQ(called.mid(2, 2), QStringList(2, QStringLiteral("-")));
    EXPECT_NE(called[0], QStringLiteral("-"));
    EXPECT_NE(called[4], QStringLiteral("-"));
    menu(QStringLiteral("P1"), QStringLiteral("Gewinner eintragen"));
    const QStringList men = placesList(QStringLiteral("Ausdruck auf Drucker"), false);
    EXPECT_EQ(output->count(), 3);
    const std::set<QString> named(men.begin(), men.begin() + 16);
    EXPECT_EQ(named.size(), 16u);
    EXPECT_EQ(named.count(QStringLiteral("-")), 0u);
    EXPECT_EQ(men.front(), QStringLiteral("A1"));
    EXPECT_EQ(men.mid(16), QStringList(8, QStringLiteral("-")));
    // The final's winner and its loser, the one of the two semi-final winners who lost.
    const store::Table b = table(QStringLiteral("Top24_KO"));
    QStringList finalists;
    for (int r = 0; r < 48; ++r)
        for (const char* slot : {"R8", "R24"})
            if (b.trimmed(r, "FD2").trimmed() == QLatin1String(slot))
                finalists << b.trimmed(r, "Gew").trimmed();
    ASSERT_EQ(finalists.size(), 2);
    EXPECT_TRUE(finalists.contains(men[0]) && finalists.contains(men[1]))
        << men.join(u' ').toStdString();

    platform::ScopedDocumentOpener opener;
    placesList(QStringLiteral("Export nach Excel"), false);
    ASSERT_EQ(opener->opened().size(), 1);
    const XlsxReadBack x = readXlsx(opener->opened().front());
    EXPECT_EQ(x.text(QStringLiteral("A1")), QStringLiteral("Platz"));
    EXPECT_EQ(x.text(QStringLiteral("B2")).trimmed(), men[0]);
    EXPECT_EQ(x.text(QStringLiteral("B17")).trimmed(), men[15]);
    EXPECT_TRUE(
        x.page[u"header"].toString().contains(QStringLiteral("TOP 24  Platzierungen (männlich)")))
        << x.page[u"header"].toString().toStdString();

    QTest::mouseClick(namedChild<QRadioButton>(w.get(), "Option2"), Qt::LeftButton);
    EXPECT_EQ(placesList(QStringLiteral("Ausdruck auf Drucker"), true),
              QStringList(24, QStringLiteral("-")));
}

TEST_F(Top24bWindow, ClearingDeletesBothDrawsAndTheSavedPicks) {
    for (const QChar l : QStringLiteral("ABCD"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    open();
    seedFourGroups(QStringLiteral("H"));
    // A match at a table gives its table back with the draw.
    menu(QStringLiteral("R1"), QStringLiteral("Spiel Aufruf Hand !"));
    EXPECT_FALSE(table(QStringLiteral("Top24Tisch")).trimmed(0, "Spieler1").isEmpty());
    // The display copies of both tables go with the draw; nothing else in that folder.
    const QString copies[] = {QStringLiteral("Ext_Top24_KO.dbf"),
                              QStringLiteral("Ext_Top24_Spi.dbf"),
                              QStringLiteral("Ext_Top48_KO.dbf")};
    for (const QString& f : copies) {
        QFile file(QDir(display.path()).filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    messages->script(platform::Answer::Yes);
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Clear"), Qt::LeftButton);
    EXPECT_FALSE(work().tableExists(QStringLiteral("Top24_KO")));
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_R")->isVisible());
    const store::Table spezial = table(QStringLiteral("Spezial_tt"));
    for (int r = 0; r < spezial.recordCount(); ++r)
        EXPECT_NE(spezial.trimmed(r, "turnierart").trimmed(), QStringLiteral("TOP24-KO"));
    EXPECT_TRUE(label(QStringLiteral("R1"))->text().isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(display.path()).filePath(copies[0])));
    EXPECT_FALSE(QFile::exists(QDir(display.path()).filePath(copies[1])));
    EXPECT_TRUE(QFile::exists(QDir(display.path()).filePath(copies[2])));
    const store::Table tisch = table(QStringLiteral("Top24Tisch"));
    for (int r = 0; r < tisch.recordCount(); ++r)
        EXPECT_TRUE(tisch.trimmed(r, "Spieler1").isEmpty()) << r + 1;
}

// A kill between the seeding's two saves, as the program wrote them before: the new draw on
// disk beside the player list as it was. The next opening enters the four players again, with
// their identities from the participant register, and says so.
TEST_F(Top24bWindow, PlayersMissingFromTheListAreEnteredAgainAtOpening) {
    for (const QChar l : QStringLiteral("ABCD"))
        makePrelim(work(), display.path(), QStringLiteral("H") + l, 6, l);
    open();
    const QString list = t.tmp.file(QStringLiteral("Top24Spieler.dbf"));
    const QByteArray old = readFile(list);
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Gruppen"), Qt::LeftButton);
    choose(1, QStringLiteral("HA"));
    knockout_window::reopenAfterKill(w, messages, list, old, [this] { open(); });
    ASSERT_EQ(messages->count(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(messages->last().text,
              knockout_window::reenteredNotice(
                  "Top24Spieler", "Nr. 1   A1\nNr. 5   A2\nNr. 12   A3\nNr. 15   A4\n"));
    const store::Table players = table(QStringLiteral("Top24Spieler"));
    const std::pair<int, const char*> groupA[] = {{1, "A1"}, {5, "A2"}, {12, "A3"}, {15, "A4"}};
    for (const auto& [number, name] : groupA) {
        const int row = knockout::engine::TopPlayerList::rowOf(players, number);
        ASSERT_GE(row, 0) << number;
        EXPECT_EQ(players.trimmed(row, "Name_a"), QLatin1String(name));
        EXPECT_EQ(players.trimmed(row, "InterNr_a"),
                  QStringLiteral("A00") + QLatin1String(name).right(1));
        EXPECT_EQ(players.trimmed(row, "Player_a"), u'P' + QLatin1String(name));
        EXPECT_EQ(players.trimmed(row, "Gruppe").trimmed(), QStringLiteral("HA"));
    }
}

}  // namespace
