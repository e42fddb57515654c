/*
 * Tests the operator messages on two levels: a recording double that answers from a script or by
 * default, and the real Qt boxes and notices. ScopedMessages puts the double behind messages() for
 * its lifetime, while the Qt tests use a QtMessages of their own. A box blocks its caller until it
 * is closed, so whenBoxOpens() has to be called before the box is asked for; its timer then fires
 * inside the box's event loop and presses a button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/qt_messages.h"
#include "platform/recording_messages.h"
#include "support/qt_print.h"

namespace platform {
// Names in failure messages instead of numbers.
void PrintTo(Answer a, std::ostream* os) {
    // Indexed by the enumerator's value, so the names must stand in the order of Answer, and a new
    // answer needs its name at the same place.
    static const char* const names[] = {"None",   "Ok",  "Cancel", "Abort",   "Retry",
                                        "Ignore", "Yes", "No",     "TimedOut"};
    *os << names[static_cast<int>(a)];
}
}  // namespace platform

using namespace platform;

namespace {

using Kind = Message::Kind;

// ---- the recording double ----

TEST(RecordingMessages, KeepsEveryMessageAsGiven) {
    ScopedMessages rec;
    messages().ask(QStringLiteral("Trotzdem neu erstellen ?"), QStringLiteral("ACHTUNG:"),
                   Icon::Exclamation, Buttons::YesNo, Answer::No);
    messages().tell(QStringLiteral("Bitte XML-Datei neu erstellen !"), QStringLiteral("INFO:"),
                    Icon::Stop);
    messages().timed(QStringLiteral("ERLEDIGT !"), 800, {}, Icon::Exclamation);
    messages().notice(QStringLiteral("4:1 = falsche Eingabe:  3-Gewinnsätze eingestellt !"));

    ASSERT_EQ(rec->count(), 4);
    const auto& m = rec->recorded();
    EXPECT_EQ(m[0].kind, Kind::Box);
    EXPECT_EQ(m[0].title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(m[0].icon, Icon::Exclamation);
    EXPECT_EQ(m[0].buttons, Buttons::YesNo);
    EXPECT_EQ(m[0].defaultButton, Answer::No);
    EXPECT_EQ(m[1].kind, Kind::Box);
    // tell() takes no buttons and is recorded as a box with OK alone.
    EXPECT_EQ(m[1].buttons, Buttons::Ok);
    EXPECT_EQ(m[1].icon, Icon::Stop);
    EXPECT_EQ(m[2].kind, Kind::Timed);
    EXPECT_EQ(m[2].timeoutMs, 800);
    EXPECT_TRUE(m[2].title.isEmpty());
    EXPECT_EQ(m[3].kind, Kind::Notice);
    // No time was given for the notice, so the default one is recorded.
    EXPECT_EQ(m[3].timeoutMs, kNoticeMs);
    EXPECT_EQ(rec->texts(),
              QStringList({QStringLiteral("Trotzdem neu erstellen ?"),
                           QStringLiteral("Bitte XML-Datei neu erstellen !"),
                           QStringLiteral("ERLEDIGT !"),
                           QStringLiteral("4:1 = falsche Eingabe:  3-Gewinnsätze eingestellt !")}));
}

// One message put to the double, with the answer expected from it and the number of scripted
// answers left afterwards.
struct AnswerCase {
    const char* what;
    Kind kind;
    Buttons buttons;
    Answer defaultButton;
    // Empty means that nothing is scripted and the default button decides.
    std::optional<Answer> scripted;
    Answer expected;
    int pendingAfter;
};

// Found by GoogleTest through the argument's type; failures then show the case's description
// instead of its raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.what;
}

class RecordedAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(RecordedAnswers, FollowScriptOrDefault) {
    const AnswerCase& c = GetParam();
    ScopedMessages rec;
    if (c.scripted) rec->script(*c.scripted);
    // present() is called directly so that one test can cover the three kinds. Timed boxes and
    // notices get 500 ms, a plain box 0.
    const Answer a = messages().present({c.kind,
                                         QStringLiteral("Text"),
                                         {},
                                         Icon::None,
                                         c.buttons,
                                         c.defaultButton,
                                         c.kind == Kind::Box ? 0 : 500});
    EXPECT_EQ(a, c.expected);
    EXPECT_EQ(rec->pendingAnswers(), c.pendingAfter);
}

// A scripted answer goes before the default button, and the default before the first button; a
// default that is not among the buttons counts as none, so Yes on an OK/Cancel box gives Ok. A box
// with OK alone, a timed box and a notice ask nothing and leave the script untouched, hence the 1
// left over in those cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordedAnswers,
    ::testing::Values(
        AnswerCase{"default No", Kind::Box, Buttons::YesNo, Answer::No, {}, Answer::No, 0},
        AnswerCase{
            "no default: first", Kind::Box, Buttons::YesNo, Answer::None, {}, Answer::Yes, 0},
        AnswerCase{"default Cancel",
                   Kind::Box,
                   Buttons::YesNoCancel,
                   Answer::Cancel,
                   {},
                   Answer::Cancel,
                   0},
        AnswerCase{
            "default not offered", Kind::Box, Buttons::OkCancel, Answer::Yes, {}, Answer::Ok, 0},
        AnswerCase{
            "retry first", Kind::Box, Buttons::RetryCancel, Answer::None, {}, Answer::Retry, 0},
        AnswerCase{"scripted over default", Kind::Box, Buttons::YesNo, Answer::No, Answer::Yes,
                   Answer::Yes, 0},
        AnswerCase{"scripted Ignore", Kind::Box, Buttons::AbortRetryIgnore, Answer::None,
                   Answer::Ignore, Answer::Ignore, 0},
        AnswerCase{"OK box keeps the script", Kind::Box, Buttons::Ok, Answer::None, Answer::Yes,
                   Answer::Ok, 1},
        AnswerCase{"timed box closes itself", Kind::Timed, Buttons::Ok, Answer::None, Answer::Ok,
                   Answer::TimedOut, 1},
        AnswerCase{"notice", Kind::Notice, Buttons::Ok, Answer::None, Answer::No, Answer::None, 1}),
    [](const auto& info) {
        QString n = QString::fromLatin1(info.param.what);
        // Test names may hold only letters, digits and underscores and must differ from each
        // other: "no default: first" becomes "no_default__first".
        n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return n.toStdString();
    });

TEST(RecordingMessages, ScriptedAnswersGoToTheQuestionsInTurn) {
    ScopedMessages rec;
    // Two answers for three questions: the tell() in between takes none, and the third question
    // finds the script empty and falls back to its default No.
    rec->script({Answer::No, Answer::Yes});
    EXPECT_EQ(messages().ask(QStringLiteral("1"), {}, Icon::Question, Buttons::YesNo), Answer::No);
    messages().tell(QStringLiteral("dazwischen"));
    EXPECT_EQ(messages().ask(QStringLiteral("2"), {}, Icon::Question, Buttons::YesNo, Answer::No),
              Answer::Yes);
    EXPECT_EQ(messages().ask(QStringLiteral("3"), {}, Icon::Question, Buttons::YesNo, Answer::No),
              Answer::No);
    // The count covers every message, the tell() included, not just the questions.
    EXPECT_EQ(rec->count(), 4);
}

TEST(RecordingMessages, ScopesNestAndPutTheServiceBack) {
    Messages* outside = &messages();
    // Outside any scope the service is the real Qt one. This also shows that the scopes of earlier
    // tests in the same run have ended properly.
    EXPECT_NE(dynamic_cast<QtMessages*>(outside), nullptr);
    {
        ScopedMessages outer;
        {
            ScopedMessages inner;
            messages().tell(QStringLiteral("innen"));
            EXPECT_EQ(inner->count(), 1);
        }
        messages().tell(QStringLiteral("außen"));
        // The outer double did not see "innen": only the innermost scope receives messages.
        EXPECT_EQ(outer->texts(), QStringList{QStringLiteral("außen")});
    }
    // Compares addresses, so the very same service has to be back, not a new one of the same type.
    EXPECT_EQ(&messages(), outside);
}

// ---- the boxes on screen ----

// Runs check on the message box as soon as it is up; a box that never comes is a failure, and
// a box left open is closed after a few seconds so the test cannot hang.
void whenBoxOpens(std::function<void(QMessageBox*)> check) {
    // Both live on the heap because this function returns before the box is up; the timer's
    // callback disposes of them.
    auto* poll = new QTimer;
    auto* started = new QElapsedTimer;
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, started, check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Nothing up yet: try again at the next tick, for up to five seconds.
        if (!box && started->elapsed() < 5000) return;
        // Stopped before check runs, so that check is called only once even if it lets events be
        // handled.
        poll->stop();
        // Not deleted at once: this code runs inside the timer's own signal, and the captured
        // check is still needed below.
        poll->deleteLater();
        delete started;
        if (!box) {
            ADD_FAILURE() << "no message box came up";
            return;
        }
        check(box);
        if (box->isVisible()) box->done(0);
    });
    poll->start(10);
}

// The captions offered, in alphabetical order (the order on screen is the platform style's).
QStringList captions(const QMessageBox* box) {
    QStringList out;
    for (QAbstractButton* b : box->buttons()) out.append(b->text());
    out.sort();
    return out;
}

// Null when no button has exactly this caption; the caller has to test for it.
QAbstractButton* button(const QMessageBox* box, const QString& caption) {
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == caption) return b;
    }
    return nullptr;
}

// One set of buttons with the captions and default expected on screen, the caption to press and
// the answer that has to come back.
struct BoxCase {
    Buttons buttons;
    Answer defaultButton;
    const char* captions;  // alphabetical, separated by "|"
    const char* defaultCaption;
    const char* press;
    Answer expected;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.captions << ", press " << c.press;
}

class QtMessageBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBoxes, OfferGermanButtonsAndReturnThePressedOne) {
    const BoxCase& c = GetParam();
    QtMessages qt;
    QStringList seen;
    QString defaultSeen;
    // The captures by reference hold because the callback runs while ask() below is still waiting,
    // so these locals are alive.
    whenBoxOpens([&](QMessageBox* box) {
        seen = captions(box);
        if (box->defaultButton()) defaultSeen = box->defaultButton()->text();
        // If the caption is missing, nothing is pressed and whenBoxOpens() closes the box; the
        // comparisons below then report it.
        if (QAbstractButton* b = button(box, QString::fromUtf8(c.press))) b->click();
    });
    const Answer a = qt.ask(QStringLiteral("Frage"), QStringLiteral("ACHTUNG:"), Icon::Question,
                            c.buttons, c.defaultButton);
    EXPECT_EQ(seen.join(u'|'), QString::fromUtf8(c.captions));
    EXPECT_EQ(defaultSeen, QString::fromUtf8(c.defaultCaption));
    EXPECT_EQ(a, c.expected);
}

// "Abbrechen" stands for Cancel in some sets and for Abort beside "Ignorieren", so the expected
// answer depends on the set and not on the caption alone. Without a given default the first button
// of the set takes its place, as "Ja" does for YesNo.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtMessageBoxes,
    ::testing::Values(
        BoxCase{Buttons::Ok, Answer::None, "OK", "OK", "OK", Answer::Ok},
        BoxCase{Buttons::OkCancel, Answer::None, "Abbrechen|OK", "OK", "Abbrechen", Answer::Cancel},
        BoxCase{Buttons::YesNo, Answer::No, "Ja|Nein", "Nein", "Ja", Answer::Yes},
        BoxCase{Buttons::YesNo, Answer::None, "Ja|Nein", "Ja", "Nein", Answer::No},
        BoxCase{Buttons::YesNoCancel, Answer::Cancel, "Abbrechen|Ja|Nein", "Abbrechen", "Abbrechen",
                Answer::Cancel},
        BoxCase{Buttons::AbortRetryIgnore, Answer::Retry, "Abbrechen|Ignorieren|Wiederholen",
                "Wiederholen", "Abbrechen", Answer::Abort},
        BoxCase{Buttons::RetryCancel, Answer::None, "Abbrechen|Wiederholen", "Wiederholen",
                "Wiederholen", Answer::Retry}),
    [](const auto& info) {
        // The pressed caption is part of the name because "Ja|Nein" occurs twice; the two become
        // "Ja_Nein_press_Ja" and "Ja_Nein_press_Nein".
        QString n = QString::fromUtf8(info.param.captions) + QStringLiteral("_press_") +
                    QString::fromUtf8(info.param.press);
        n.replace(u'|', u'_');
        return n.toStdString();
    });

TEST(QtMessageBox, ShowsTitleIconAndTextLiterally) {
    QtMessages qt;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    whenBoxOpens([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        format = box->textFormat();
        box->buttons().constFirst()->click();
    });
    // The text holds what could go wrong on the way: angle brackets that might be read as markup,
    // a lone carriage return, and a CR LF pair that must give one line break and not two.
    qt.tell(QStringLiteral("KO <-> RUV\rZeile 2\r\nZeile 3"), QStringLiteral("INFO:"), Icon::Stop);
    EXPECT_EQ(title, QStringLiteral("INFO:"));
    EXPECT_EQ(text, QStringLiteral("KO <-> RUV\nZeile 2\nZeile 3"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    // Plain text is asked for outright, as the automatic format lets Qt guess whether a text is
    // markup.
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(QtMessageBox, TimedBoxClosesItselfUnlessClosedFirst) {
    QtMessages qt;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(qt.timed(QStringLiteral("ERLEDIGT !"), 150), Answer::TimedOut);
    // Ten milliseconds of slack: a coarse Qt timer may fire up to five percent early, which for
    // 150 ms is 142.5.
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The click comes soon after the box is up, so the answer is Ok and the call returns long
    // before its 4000 ms.
    whenBoxOpens([](QMessageBox* box) { box->buttons().constFirst()->click(); });
    clock.restart();
    EXPECT_EQ(qt.timed(QStringLiteral("Erledigt !"), 4000), Answer::Ok);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(QtNotice, AppearsAtTheMouseWithoutWaitingAndGoesAway) {
    QtMessages qt;
    // A known place for the pointer, against which the notice's position is measured below.
    QCursor::setPos(300, 200);
    QElapsedTimer clock;
    clock.start();
    qt.notice(QStringLiteral("Zuerst Spiel aufrufen !"), 200);
    // Returning sooner than its 200 ms shows that notice() does not wait for the notice to end.
    EXPECT_LT(clock.elapsed(), 100);
    // The pointer turns null by itself when the label is deleted, so it can be tested later
    // without touching a dead object.
    QPointer<QLabel> first = qt.currentNotice();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), QStringLiteral("Zuerst Spiel aufrufen !"));
    // Horizontal and vertical distance added together.
    EXPECT_LT((first->pos() - QCursor::pos()).manhattanLength(), 40);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A new notice takes the place of the one on screen.
    qt.notice(QStringLiteral("zweiter Hinweis"), 200);
    QPointer<QLabel> second = qt.currentNotice();
    ASSERT_TRUE(second);
    // The first label may be deleted already or just hidden; either way it is off the screen.
    EXPECT_TRUE(!first || !first->isVisible());
    // Waits for the label to be deleted, not merely hidden. qWaitFor() handles events meanwhile,
    // which the notice's timer needs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }, 3000));
}

TEST(QtNotice, EndNoticeTakesItAwayBeforeItsTime) {
    QtMessages qt;
    qt.endNotice();  // none on screen: nothing happens
    // Given no time of its own, so it would stay for the default one and cannot run out during
    // this test.
    qt.notice(QStringLiteral("4:1 = falsche Eingabe:  3-Gewinnsätze eingestellt !"));
    QPointer<QLabel> shown = qt.currentNotice();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->isVisible());
    qt.endNotice();
    // Checked before any event is handled, so endNotice() itself has to take the label off the
    // screen; its removal as the current notice may follow a little later.
    EXPECT_TRUE(!shown || !shown->isVisible());
    // Gone well before the three seconds of its time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qt.currentNotice() == nullptr; }, 1000));
}

}  // namespace
