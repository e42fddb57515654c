#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/start_program.h"
#include "platform/recording_messages.h"
#include "shell/folder_lock.h"
#include "support/temp_folder.h"

namespace {

QString lockPath(const TempFolder& tmp) {
    return tmp.file(shell::folderLockName());
}

}  // namespace

TEST(FolderLock, OneProgramPerWorkingFolderUntilItEnds) {
    TempFolder tmp;
    shell::FolderLock first = shell::lockWorkFolder(tmp.path());
    ASSERT_TRUE(first.lock);
    EXPECT_TRUE(QFile::exists(lockPath(tmp)));

    const shell::FolderLock second = shell::lockWorkFolder(tmp.path());
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.refusal.startsWith(
        QStringLiteral("Das Programm läuft schon mit diesem Turnier-Ordner:\n")));
    EXPECT_TRUE(second.refusal.contains(QDir::toNativeSeparators(tmp.path())));

    TempFolder other;
    EXPECT_TRUE(shell::lockWorkFolder(other.path()).lock) << "another folder is free";

    first.lock.reset();
    EXPECT_FALSE(QFile::exists(lockPath(tmp))) << "the end of the program releases the folder";
    EXPECT_TRUE(shell::lockWorkFolder(tmp.path()).lock);
}

TEST(FolderLock, ALockLeftByAProgramThatNoLongerRunsIsTakenOver) {
    TempFolder tmp;
    {
        shell::FolderLock crashed = shell::lockWorkFolder(tmp.path());
        ASSERT_TRUE(crashed.lock);
        // What a killed program leaves: its lock file, naming a process that is gone.
        const QByteArray content = readFile(lockPath(tmp));
        crashed.lock->unlock();
        QByteArray leftover = content;
        leftover.replace(0, content.indexOf('\n'), QByteArray("2147483000"));
        writeFile(lockPath(tmp), leftover);
    }
    ASSERT_TRUE(QFile::exists(lockPath(tmp)));
    const shell::FolderLock next = shell::lockWorkFolder(tmp.path());
    EXPECT_TRUE(next.lock) << next.refusal.toStdString();
}

TEST(FolderLock, ASecondStartIsRefusedBeforeItTouchesATable) {
    TempFolder tmp;
    const shell::FolderLock running = shell::lockWorkFolder(tmp.path());
    ASSERT_TRUE(running.lock);
    platform::ScopedMessages msgs;

    shell::StartEnvironment env;
    env.workDir = tmp.path();
    env.displayDir = tmp.file(QStringLiteral("display"));
    EXPECT_EQ(shell::gr_start(env), 1);

    ASSERT_EQ(msgs->count(), 1);
    EXPECT_TRUE(msgs->last().text.startsWith(QStringLiteral("Das Programm läuft schon")));
    EXPECT_EQ(msgs->last().title, QStringLiteral("Programmstart"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{shell::folderLockName()});
    EXPECT_FALSE(QDir(env.displayDir).exists());
}
