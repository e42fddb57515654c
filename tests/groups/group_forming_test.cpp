/*
 * Runs steps of groups::GroupForming that must be refused and checks that each returns an Outcome
 * with done false and exactly one message with the expected text, title and Ok button. The steps
 * share one forming object and run in table order, so a group picked by one step is still current
 * for the next.
 */
#include "groups/group_forming.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/recording_messages.h"
#include "support/qt_print.h"
#include "tournament_folder.h"

using platform::Outcome;

// The forming steps hand their refusals to the group page, which shows them; they tell the
// operator nothing themselves, and a refused step leaves tt_alle as it was.
TEST(GroupForming, RefusedStepsComeBackWithTheirMessageAndChangeNothing) {
    TournamentFolder f;
    addGroup(f.folder(), QStringLiteral("A1"), 20);
    addGroup(f.folder(), QStringLiteral("B2"), 2);
    addParticipants(f.folder(), {{.name = QStringLiteral("Frei")}});
    // Row of "Frei", counted from 0: A1 takes rows 0 to 19 and B2 rows 20 and 21.
    const int free = 22;
    store::Table t = f.load(QStringLiteral("tt_alle.dbf"));
    const QByteArray before = readFile(f.file(QStringLiteral("tt_alle.dbf")));
    // In place before the lists are built, so a message shown during that work would be counted
    // too.
    platform::ScopedMessages msgs;
    groups::GroupForming forming(t);
    forming.buildGroupList(nullptr);
    forming.buildWorkList();

    const QString full = QStringLiteral(
        "Die maximale Anzahl ist 20 Teilnehmer pro Gruppe !!\n\n    ( bei 5-Gewinnsätzen noch 18 "
        "Teilnehmer.)");
    // The lambdas run in the loop below, not while the table is filled, so the order matters: the
    // first step needs that no group is picked yet, and the move into the own group needs A1 still
    // picked by the full-group step.
    struct Step {
        const char* what;
        std::function<Outcome()> run;
        QString text;
        QString title;
    } steps[] = {
        {"add without a group", [&] { return forming.add(free); },
         QStringLiteral("Noch kein Gruppenname festgelegt, oder keine Gruppe ausgewählt !!"),
         QStringLiteral("ACHTUNG:")},
        {"create an existing group", [&] { return forming.create(QStringLiteral("A1")); },
         QStringLiteral("Gruppe: 'A1'  schon vorhanden !!"), QStringLiteral("ACHTUNG:")},
        {"add to a full group",
         [&] {
             EXPECT_TRUE(forming.pick(QStringLiteral("A1")).done);
             return forming.add(free);
         },
         full, QStringLiteral("ACHTUNG:")},
        {"move nothing marked", [&] { return forming.canMove({}); },
         QStringLiteral("keine Teilnehmer zum verschieben markiert !"), QStringLiteral("INFO:")},
        {"move into the own group", [&] { return forming.move({0}, QStringLiteral("A1")); },
         QStringLiteral("Abbruch da eigene Gruppe !!! "), QString()},
        {"move into a full group",
         [&] {
             // Changes the current group from A1 to B2, so that A1 is a foreign target; with 20
             // players it has no place for the two being moved.
             EXPECT_TRUE(forming.pick(QStringLiteral("B2")).done);
             return forming.move({0, 1}, QStringLiteral("A1"));
         },
         full, QStringLiteral("ACHTUNG:")},
    };
    for (const Step& s : steps) {
        const Outcome o = s.run();
        EXPECT_FALSE(o.done) << s.what;
        // Asserted, because the lines below read messages[0].
        ASSERT_EQ(o.messages.size(), 1u) << s.what;
        EXPECT_EQ(o.messages[0].text, s.text) << s.what;
        EXPECT_EQ(o.messages[0].title, s.title) << s.what;
        EXPECT_EQ(o.messages[0].buttons, platform::Buttons::Ok) << s.what;
    }
    EXPECT_EQ(msgs->count(), 0);
    EXPECT_EQ(readFile(f.file(QStringLiteral("tt_alle.dbf"))), before);
}
