/*
 * Checks who gets the lock on a working folder and what a refused start is told. lockWorkFolder
 * returns a held lock or a refusal text, and the lock lasts as long as the returned object keeps
 * it. The tests therefore play a second program by calling it again in the same process, or write
 * a lock file by hand to stand for another owner. The last test goes through gr_start to see that
 * a refused start leaves both folders as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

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
    // The returned lock is a temporary and is gone at the end of the statement, so the other
    // folder is not kept.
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
        // Released only after the content was read, since the release takes the file away.
        crashed.lock->unlock();
        QByteArray leftover = content;
        // The position of the first line break is the length of the first line, so the number
        // there is exchanged and the lines after it stay as they were written.
        leftover.replace(0, content.indexOf('\n'), QByteArray("2147483000"));
        writeFile(lockPath(tmp), leftover);
    }
    // crashed has gone out of scope here and must not have taken the leftover with it, or the next
    // call would find nothing to take over.
    ASSERT_TRUE(QFile::exists(lockPath(tmp)));
    const shell::FolderLock next = shell::lockWorkFolder(tmp.path());
    EXPECT_TRUE(next.lock) << next.refusal.toStdString();
}

// What a lock file may hold when a start finds it, and what the start then does: only a program
// that runs on this computer keeps the folder; another computer's is named with the way on.
TEST(FolderLock, OnlyALiveOwnerKeepsTheFolder) {
    enum class Left { Empty, Garbage, Folder, FolderWithFiles, OtherHost, Live, DeadPid };
    struct Case {
        const char* what;
        Left left;
        bool taken;
        // Compared for refused cases alone; a taken folder must come with an empty refusal.
        const char* refusalBegins;
    };
    const Case cases[] = {
        {"empty file (power cut)", Left::Empty, true, ""},
        {"garbage", Left::Garbage, true, ""},
        {"empty folder of that name", Left::Folder, true, ""},
        {"folder with files, not ours to delete", Left::FolderWithFiles, false,
         "Im Turnier-Ordner liegt ein Ordner mit dem Namen der Sperrdatei:\n"},
        {"another computer", Left::OtherHost, false,
         "Der Turnier-Ordner wird vom Programm auf dem Computer „TURNIER-PC2“ benutzt:\n"},
        {"a live program", Left::Live, false,
         "Das Programm läuft schon mit diesem Turnier-Ordner:\n"},
        {"a pid that is gone", Left::DeadPid, true, ""},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        // Declared outside the switch so that the lock of the Live case is still held when next
        // asks for the folder.
        shell::FolderLock live;
        switch (c.left) {
            case Left::Empty:
                writeFile(lockPath(tmp), QByteArray());
                break;
            case Left::Garbage:
                writeFile(lockPath(tmp), QByteArray("\x00\xff\x1a#!garbage\n\n", 14));
                // The length is given because the content starts with a zero byte, at which a
                // plain C string would end.
                break;
            case Left::Folder:
                ASSERT_TRUE(QDir().mkpath(lockPath(tmp)));
                break;
            case Left::FolderWithFiles:
                ASSERT_TRUE(QDir().mkpath(lockPath(tmp)));
                writeFile(lockPath(tmp) + QStringLiteral("/notiz.txt"), "kept");
                break;
            case Left::OtherHost:
                writeFile(lockPath(tmp), "4711\nMorvane\nTURNIER-PC2\n0123456789abcdef\n");
                break;
            case Left::Live:
                live = shell::lockWorkFolder(tmp.path());
                ASSERT_TRUE(live.lock);
                break;
            case Left::DeadPid:
                // This computer's name in the third line makes the process number count here; with
                // a foreign name the file would be the OtherHost case.
                writeFile(lockPath(tmp),
                          "2147483000\nMorvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
                break;
        }
        const shell::FolderLock next = shell::lockWorkFolder(tmp.path());
        EXPECT_EQ(bool(next.lock), c.taken) << c.what << ": " << next.refusal.toStdString();
        if (c.taken) {
            EXPECT_TRUE(next.refusal.isEmpty()) << c.what;
            // For the empty folder this also shows that a file has taken its place.
            EXPECT_TRUE(QFileInfo(lockPath(tmp)).isFile()) << c.what;
        } else {
            EXPECT_TRUE(next.refusal.startsWith(QString::fromUtf8(c.refusalBegins)))
                << c.what << ": " << next.refusal.toStdString();
            EXPECT_TRUE(next.refusal.contains(QDir::toNativeSeparators(tmp.path()))) << c.what;
        }
    }
}

TEST(FolderLock, AnotherComputersLockSaysHowToGoOn) {
    TempFolder tmp;
    writeFile(lockPath(tmp), "4711\nMorvane\nTURNIER-PC2\n0123456789abcdef\n");
    const shell::FolderLock refused = shell::lockWorkFolder(tmp.path());
    ASSERT_FALSE(refused.lock);
    // Compared whole, since the operator has to act on it: %1 is the folder and %2 the lock file
    // to delete, both with native separators.
    EXPECT_EQ(
        refused.refusal,
        QStringLiteral("Der Turnier-Ordner wird vom Programm auf dem Computer „TURNIER-PC2“ "
                       "benutzt:\n%1\n\n"
                       "Bitte das Programm dort beenden. Läuft es dort nicht mehr (etwa "
                       "nach einem Stromausfall), die Datei\n%2\nlöschen und das Programm "
                       "hier neu starten.")
            .arg(QDir::toNativeSeparators(tmp.path()), QDir::toNativeSeparators(lockPath(tmp))));
    EXPECT_EQ(readFile(lockPath(tmp)), "4711\nMorvane\nTURNIER-PC2\n0123456789abcdef\n")
        << "another computer's lock stays as it is";
}

TEST(FolderLock, ASecondStartIsRefusedBeforeItTouchesATable) {
    TempFolder tmp;
    const shell::FolderLock running = shell::lockWorkFolder(tmp.path());
    ASSERT_TRUE(running.lock);
    platform::ScopedMessages msgs;

    shell::StartEnvironment env;
    env.workDir = tmp.path();
    env.displayDir = tmp.file(QStringLiteral("display"));
    // Runs with nobody there to click, so the refusal has to come before a window waits for input.
    EXPECT_EQ(shell::gr_start(env), 1);

    ASSERT_EQ(msgs->count(), 1);
    EXPECT_TRUE(msgs->last().text.startsWith(QStringLiteral("Das Programm läuft schon")));
    EXPECT_EQ(msgs->last().title, QStringLiteral("Programmstart"));
    // The lock file alone: a table made before the refusal would show up here.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{shell::folderLockName()});
    EXPECT_FALSE(QDir(env.displayDir).exists());
}
