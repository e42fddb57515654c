#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include "platform/recording_messages.h"
#include "platform/window_checks.h"
#include "store/cp1252.h"

// What the operator sees of a small echo window ("Serienbrief-Daten", "HTML CODE"): its caption,
// its owner and whether it fits the screen when it opens, its lines as it closes, and how many
// messages had been given at either moment.
class EchoWatch : public QObject {
  public:
    EchoWatch(const platform::RecordingMessages& messages, QString objectName)
        : messages_(messages), objectName_(std::move(objectName)) {
        qApp->installEventFilter(this);
    }
    ~EchoWatch() override { qApp->removeEventFilter(this); }

    int shown = 0;
    QString title, lines;
    const QWidget* owner = nullptr;
    QStringList faults;  // why it did not fit, when it opened
    int messagesAtShow = -1, messagesAtHide = -1;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || w->objectName() != objectName_) return false;
        if (e->type() == QEvent::Show) {
            ++shown;
            title = w->windowTitle();
            owner = w->parentWidget();
            faults = platform::placementFaults(w);
            messagesAtShow = messages_.count();
        } else if (e->type() == QEvent::Hide) {
            if (auto* edit = w->findChild<QPlainTextEdit*>()) lines = edit->toPlainText();
            messagesAtHide = messages_.count();
        }
        return false;
    }

  private:
    const platform::RecordingMessages& messages_;
    QString objectName_;
};

// The page at path was written while the watch ran, from a button of owner: the small window
// "HTML CODE" opened once over owner, fitted the screen, showed the page line by line as the
// file holds it (every line follows a CR LF), and was gone before the one message of the run.
inline void expectHtmlEcho(const EchoWatch& watch, const QWidget* owner, const QString& path,
                           int messagesBefore, const platform::RecordingMessages& messages) {
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.title, QStringLiteral("HTML CODE"));
    EXPECT_EQ(watch.owner, owner);
    EXPECT_TRUE(watch.faults.isEmpty()) << watch.faults.join(u'\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QString text = store::cp1252::decode(file.readAll());
    ASSERT_TRUE(text.startsWith(QStringLiteral("\r\n")));
    text.remove(0, 2).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The window's plain text gives a non-breaking blank back as a blank.
    text.replace(QChar(0xA0), u' ');
    EXPECT_EQ(watch.lines.toStdString(), text.toStdString());
    EXPECT_EQ(watch.messagesAtShow, messagesBefore);
    EXPECT_EQ(watch.messagesAtHide, messagesBefore);
    EXPECT_EQ(messages.count(), messagesBefore + 1);
}
