// The player list of the three Top windows at opening, by one rule: a list of an older layout or
// one that cannot be read is made anew, empty, only on the operator's yes; on no the file stays
// as it was and is not used.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "followup/group_wahl.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine_fixture.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top48/form_top48.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

namespace {

using knockout::engine::testing::ScriptedPrompts;

// What differs between the windows, so that one test body can run over them. They come back as
// plain QWidget, which is all the test needs to open and destroy them.
struct TopWindowKind {
    const char* name;
    const char* list;  // the player list's table name
    std::function<std::unique_ptr<QWidget>(const store::WorkFolder&, ScriptedPrompts&,
                                           const QString& display)>
        open;
};

// Built at the first call and kept, so the reference stays valid for the whole run.
const std::vector<TopWindowKind>& kinds() {
    static const std::vector<TopWindowKind> k = {
        {"Top48", "Top48Spieler",
         [](const store::WorkFolder& w, ScriptedPrompts& p, const QString& d) {
             return std::make_unique<knockout::top48::Form_Top48>(w, &p, d);
         }},
        {"Top24a", "Top24aSpieler",
         [](const store::WorkFolder& w, ScriptedPrompts& p, const QString&) {
             // This window's constructor takes no display folder, so the third argument is left
             // unnamed.
             return std::make_unique<knockout::top24a::Form_Top24a>(w, &p);
         }},
        {"Top24b", "Top24Spieler",
         [](const store::WorkFolder& w, ScriptedPrompts& p, const QString& d) {
             return std::make_unique<knockout::top24b::Form_Top24>(w, &p, d);
         }},
    };
    return k;
}

// A way to spoil the list before the window opens. The problem text starts after the table name,
// which the test puts in front because it changes with the window.
struct Damage {
    const char* what;
    QString problem;  // the start of the question
    std::function<void(const QString& path)> make;
};

TEST(TopWindowPlayerList, AListThatCannotBeOpenedAsItStandsGoesOnlyOnYes) {
    const std::vector<Damage> damages = {
        {"older layout", QStringLiteral("hat einen älteren Aufbau."),
         [](const QString& path) {
             store::Table old(path, store::parseLayout(QStringLiteral("LfdNr N 3\nName_a C 22")));
             // One filled row, so that an emptied list can be told from one whose rows were
             // carried over.
             old.setInteger(old.appendBlank(), "LfdNr", 7);
             old.save();
         }},
        {"unreadable", QStringLiteral("kann nicht gelesen werden:"),
         [](const QString& path) { writeFile(path, "kein dBase"); }},
    };
    for (const TopWindowKind& kind : kinds()) {
        for (const Damage& damage : damages) {
            // Three windows, two damages and two answers make twelve runs, each with its own
            // folders.
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + damage.what +
                             (yes ? ", yes" : ", no"));
                TempFolder tmp, display;
                platform::ScopedMessages messages;
                // The flags and the group choice are global, so both are set afresh before the
                // window is built, lest one run colour the next.
                platform::flags() = platform::ProgramFlags{};
                followup::aWahl() = followup::buildAWahl(tmp.folder());
                const QString path = tmp.folder().tablePath(QLatin1String(kind.list));
                damage.make(path);
                // Taken before the window opens, so that after a No the file can be compared byte
                // for byte.
                const QByteArray before = readFile(path);
                ScriptedPrompts prompts;
                // One answer for the one question expected; prompts is declared before the window,
                // which gets a pointer to it, and so outlives it.
                prompts.answers = {yes};
                auto w = kind.open(tmp.folder(), prompts, display.path());
                // Stops here if nothing was asked, since the next line reads the first question.
                ASSERT_EQ(prompts.questions.size(), 1u);
                const QString& q = prompts.questions[0].text;
                EXPECT_TRUE(q.startsWith(QStringLiteral("Die Tabelle „%1“ ").arg(kind.list) +
                                         damage.problem))
                    << q.toStdString();
                EXPECT_TRUE(q.contains(QStringLiteral("Spielerliste neu anlegen ?")));
                // The question goes through the prompts alone; the message service must see
                // nothing.
                EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'|').toStdString();
                // Before the closing, which tidies the list of a window without a draw.
                if (yes) {
                    const store::Table now = store::Table::load(path);
                    EXPECT_EQ(now.layout().size(), knockout::engine::playerListRecord().size());
                    EXPECT_EQ(now.recordCount(), 0);
                } else {
                    EXPECT_EQ(readFile(path), before);
                }
                // The window goes first, while the group choice and the message recorder it may
                // use when closing are still there.
                w.reset();
                followup::aWahl().clear();
            }
        }
    }
}

}  // namespace
