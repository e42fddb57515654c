/*
 * Runs the program's start with its windows on damaged tables and plays the operator against it.
 * The Operator is set up before gr_start is called, since its steps run while that call is still
 * in progress: its timer fires inside the program's own event loops and clicks once the window a
 * step waits for is there. Messages are recorded by ScopedMessages, and their count before and
 * after a click shows a refusal. What the steps find goes into local variables that are checked
 * after gr_start has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/start_program.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "shell/backup_set.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using platform::Answer;

namespace {

// Steps of an operator, each carried out once the program has come to the state it waits for.
class Operator {
  public:
    // ready may be asked many times and so must change nothing; act runs once.
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    explicit Operator(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { next(); });
        poll_.start(5);
    }
    // True as soon as the last step has been taken up, shortly before its act runs.
    bool done() const { return at_ == steps_.size(); }

  private:
    void next() {
        // busy_ keeps a later tick from queuing the same step twice; done() is asked before
        // steps_[at_], which would otherwise lie past the end.
        if (busy_ || done() || !steps_[at_].ready()) return;
        // Carried out after the poll has returned: a timer does not fire again while its own
        // handler waits in the loop of a modal window that the step opened.
        busy_ = true;
        QTimer::singleShot(0, [this] {
            // The index moves on and busy_ falls before act is called, because act may not return
            // until a window it opened is closed; the steps that work in that window have to run
            // meanwhile.
            const Step& step = steps_[at_++];
            busy_ = false;
            if (done()) poll_.stop();
            step.act();
        });
    }
    std::vector<Step> steps_;
    size_t at_ = 0;
    bool busy_ = false;
    QTimer poll_;
};

// Finds the topmost modal window alone: Form_Start is not found while backup_ruv lies over it, so
// the step after the restore cannot start too early.
QWidget* modal(const char* name) {
    QWidget* w = QApplication::activeModalWidget();
    return w && w->objectName() == QLatin1String(name) ? w : nullptr;
}

void click(QWidget* window, const char* button) {
    window->findChild<QPushButton*>(QLatin1String(button))->click();
}

QWidget* visibleTopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows are in the list as well, so visibility is what tells that the window has
        // come up.
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    }
    return nullptr;
}

}  // namespace

// A power cut left the participant table empty. The start names it and opens the menu; the
// screens that need the table refuse with the same text, and the restore of the saved set from
// "Backup / Restore" makes the program whole again.
TEST(StartProgram, ADamagedTableIsNamedAndTheRestoreScreenStillRepairsIt) {
    TempFolder tmp;
    shell::StartEnvironment env{tmp.file(QStringLiteral("turnier")),
                                tmp.file(QStringLiteral("anzeige")),
                                tmp.path() + QStringLiteral("/prog/")};
    QDir().mkpath(env.workDir);
    const store::WorkFolder work(env.workDir);
    (void)shell::startUp(env);
    {
        store::Table alle = store::Table::load(work.tablePath(QLatin1String(tables::kTtAlle)));
        alle.setText(alle.appendBlank(), "name", QStringLiteral("Anna"));
        alle.save();
    }
    const QString saved = QDir(env.workDir).filePath(QLatin1String(shell::kBackupSubfolder));
    QDir().mkpath(saved);
    ASSERT_EQ(shell::copyBackupSet(work, saved), QStringList());
    // The set was saved before this line, so it holds the record that the damaged file loses; zero
    // bytes leave not even a table header.
    ASSERT_TRUE(QFile::resize(work.tablePath(QLatin1String(tables::kTtAlle)), 0));

    platform::ScopedMessages msgs;
    msgs->script(Answer::Yes);  // the restore's question
    QStringList refusedAt;
    bool resetOpenedWhileDamaged = false;
    bool resetOpenedAfterRestore = false;
    Operator op({
        {[] { return modal("Form_Start") != nullptr; },
         [&] {
             for (const char* b : {"Command1", "Cmd_Hpt", "Command7"}) {
                 const int before = msgs->count();
                 click(modal("Form_Start"), b);
                 // A button counts as refused when its click brought exactly one message, no more
                 // and no fewer.
                 if (msgs->count() == before + 1) refusedAt << QLatin1String(b);
             }
             resetOpenedWhileDamaged = platform::screens().findForm(QStringLiteral("clear_daten"));
             click(modal("Form_Start"), "Backup");
         }},
        {[] { return modal("backup_ruv") != nullptr; },
         [] {
             QWidget* backup = modal("backup_ruv");
             click(backup, "Cmd_Restore");
             click(backup, "Cmd_Beenden");
         }},
        {[] { return modal("Form_Start") != nullptr; },
         [&] {
             click(modal("Form_Start"), "Command7");
             resetOpenedAfterRestore = platform::screens().findForm(QStringLiteral("clear_daten"));
             click(modal("Form_Start"), "Command4");
         }},
        {[] { return visibleTopLevel("Form_Main") != nullptr; },
         [] { visibleTopLevel("Form_Main")->close(); }},
    });
    EXPECT_EQ(shell::gr_start(env), 0);
    ASSERT_TRUE(op.done());

    const QStringList texts = msgs->texts();
    // The start's own text and one for each of the three buttons make four; the indexes up to 3
    // below depend on it, hence ASSERT.
    ASSERT_GE(texts.size(), 4) << texts.join(u'|').toStdString();
    const QString startText = texts.front();
    EXPECT_TRUE(startText.startsWith(QStringLiteral("Die Tabelle „tt_alle.dbf“ ist beschädigt: ")))
        << startText.toStdString();
    EXPECT_TRUE(startText.contains(QStringLiteral("„Backup / Restore“"))) << "the way on";
    EXPECT_EQ(msgs->recorded().front().title, QStringLiteral("Fehler beim Programmstart"));
    EXPECT_EQ(refusedAt, (QStringList{"Command1", "Cmd_Hpt", "Command7"}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(texts[i], startText) << "the same text refuses";
    EXPECT_FALSE(resetOpenedWhileDamaged);
    EXPECT_TRUE(texts.contains(QStringLiteral("RESTORE abgeschlossen !")))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(resetOpenedAfterRestore);
    // Loaded anew from disk, so it shows what the restore wrote and not a table in memory.
    const store::Table alle = store::Table::load(work.tablePath(QLatin1String(tables::kTtAlle)));
    ASSERT_EQ(alle.recordCount(), 1);
    EXPECT_EQ(alle.text(0, "name").trimmed(), QStringLiteral("Anna"));
}

// Without a saved set the operator takes the damaged file away, as the message says: the next
// screen he opens finds the start completed, with the table made anew.
TEST(StartProgram, ADamagedTableTakenAwayByHandIsMadeAnewBeforeTheNextScreen) {
    TempFolder tmp;
    shell::StartEnvironment env{tmp.file(QStringLiteral("turnier")),
                                tmp.file(QStringLiteral("anzeige")),
                                tmp.path() + QStringLiteral("/prog/")};
    QDir().mkpath(env.workDir);
    const store::WorkFolder work(env.workDir);
    const QString groupList = work.tablePath(QLatin1String(tables::kTtAusw));
    // Written before the start, which therefore meets a file that is there but cannot be read as a
    // table.
    writeFile(groupList, "garbage, not a table");

    platform::ScopedMessages msgs;
    bool refused = false;
    bool resetOpened = false;
    Operator op({
        {[] { return modal("Form_Start") != nullptr; },
         [&] {
             const int before = msgs->count();
             click(modal("Form_Start"), "Command7");
             // Both halves are needed: the message alone would not show that the screen stayed
             // shut.
             refused = msgs->count() == before + 1 &&
                       !platform::screens().findForm(QStringLiteral("clear_daten"));
             // Removed while the program is still running: the same button must now open the
             // screen without a new start.
             QFile::remove(groupList);
             click(modal("Form_Start"), "Command7");
             resetOpened = platform::screens().findForm(QStringLiteral("clear_daten"));
             click(modal("Form_Start"), "Command4");
         }},
        {[] { return visibleTopLevel("Form_Main") != nullptr; },
         [] { visibleTopLevel("Form_Main")->close(); }},
    });
    EXPECT_EQ(shell::gr_start(env), 0);
    ASSERT_TRUE(op.done());
    // One message from the start and one from the first click.
    ASSERT_GE(msgs->count(), 2);
    EXPECT_TRUE(msgs->texts().front().startsWith(QStringLiteral("Die Tabelle „tt_ausw.dbf“")))
        << msgs->texts().front().toStdString();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(resetOpened);
    EXPECT_EQ(store::Table::load(groupList).recordCount(), 0) << "made anew and empty";
    EXPECT_TRUE(QFileInfo::exists(QDir(env.displayDir).filePath(QStringLiteral("Ext_tt_Ausw.dbf"))))
        << "the display folder was refreshed";
}
