/*
 * Checks how WindowPrompts carries the engine's questions, notices and table choice to the
 * operator. Questions and notices end up in the message service, where a ScopedMessages recorder
 * supplies the scripted answer and keeps what was shown. The table choice goes through a popup
 * menu instead, which MenuPick operates.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "knockout/common/window_prompts.h"
#include "platform/recording_messages.h"
#include "support/menu_pick.h"

using knockout::WindowPrompts;
using namespace knockout::engine;
using platform::Answer;
using platform::Buttons;

namespace {

TEST(WindowPrompts, QuestionsGoToTheMessageServiceWithTheirButtons) {
    struct Case {
        const char* what;
        Question q;
        // The button the recorder presses; yes below is what confirm makes of it.
        Answer scripted;
        Buttons buttons;
        Answer defaultButton;
        bool yes;
    };
    // A question is text, title and two flags: the first flag preselects No, the second swaps Yes
    // and No for OK and Cancel. Yes and OK both count as consent.
    const Case cases[] = {
        {"swap, yes",
         {QStringLiteral("tauschen ??"), {}, false, false},
         Answer::Yes,
         Buttons::YesNo,
         Answer::None,
         true},
        {"removal, No preselected",
         {QStringLiteral("entfernen ?"), {}, true, false},
         Answer::No,
         Buttons::YesNo,
         Answer::No,
         false},
        {"change of winner, OK",
         {QStringLiteral("storniert"), QStringLiteral("ACHTUNG:"), false, true},
         Answer::Ok,
         Buttons::OkCancel,
         Answer::None,
         true},
        {"change of winner, Cancel",
         {QStringLiteral("storniert"), QStringLiteral("ACHTUNG:"), false, true},
         Answer::Cancel,
         Buttons::OkCancel,
         Answer::None,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScopedMessages messages;
        messages->script(c.scripted);
        QWidget owner;
        WindowPrompts prompts(&owner);
        EXPECT_EQ(prompts.confirm(c.q), c.yes);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_EQ(messages->last().text, c.q.text);
        EXPECT_EQ(messages->last().title, c.q.title);
        EXPECT_EQ(messages->last().buttons, c.buttons);
        EXPECT_EQ(messages->last().defaultButton, c.defaultButton);
    }
}

TEST(WindowPrompts, ShortNoticesCloseThemselves) {
    platform::ScopedMessages messages;
    QWidget owner;
    WindowPrompts prompts(&owner);
    // The last value is the time in milliseconds: 1000 gives a timed message, while 0 below gives
    // an ordinary box with the stop icon.
    prompts.notify({QStringLiteral("Zuerst Spiel aufrufen !"), {}, 1000});
    prompts.notify({QStringLiteral("Zeitplan-Tisch 7 belegt !"), {}, 0});
    ASSERT_EQ(messages->count(), 2);
    EXPECT_EQ(messages->recorded()[0].kind, platform::Message::Kind::Timed);
    EXPECT_EQ(messages->recorded()[0].timeoutMs, 1000);
    EXPECT_EQ(messages->recorded()[1].kind, platform::Message::Kind::Box);
    EXPECT_EQ(messages->recorded()[1].icon, platform::Icon::Stop);
}

TEST(WindowPrompts, TheTableChoiceIsThePopup) {
    QWidget owner;
    WindowPrompts prompts(&owner);
    // Set up before the call, because chooseTable returns only once the choice is made. The entry
    // reads " 4" with a leading blank, yet the result is the number 4.
    MenuPick pick(QStringLiteral(" 4"));
    EXPECT_EQ(prompts.chooseTable({2, 4}, std::nullopt, {}), 4);
}

}  // namespace
