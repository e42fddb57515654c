#include <gtest/gtest.h>

#include <QFile>
#include <QtGlobal>

#include "platform/desktop_handler.h"
#include "platform/document_opener.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

// A search path that holds only a stand-in for xdg-mime, which prints the given answer, exits
// with the given code and notes its arguments; for its lifetime.
class FakeXdgMime {
  public:
    // script empty: no xdg-mime at all.
    explicit FakeXdgMime(const QByteArray& script) : path_(qgetenv("PATH")) {
        if (!script.isEmpty()) {
            const QString file = bin_.file(QStringLiteral("xdg-mime"));
            writeFile(file, "#!/bin/sh\necho \"$@\" > \"${0%/*}/args\"\n" + script);
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin_.path().toLocal8Bit());
    }
    ~FakeXdgMime() { qputenv("PATH", path_); }
    QByteArray args() const { return readFile(bin_.file(QStringLiteral("args"))).trimmed(); }

  private:
    TempFolder bin_;
    QByteArray path_;
};

TEST(DesktopHandler, AsksTheDesktopForTheDefaultProgramOfTheFilesType) {
    const struct {
        const char* what;
        QByteArray script;
        bool exists;
    } cases[] = {
        {"a program", "echo calc.desktop\n", true},
        {"none", "echo\n", false},
        {"xdg-mime fails", "echo calc.desktop\nexit 2\n", false},
        {"no xdg-mime", "", false},
    };
    const TempFolder work;
    const QString sheet = work.file(QStringLiteral("Liste.xlsx"));
    writeFile(sheet, "PK");
    for (const auto& c : cases) {
        FakeXdgMime fake(c.script);
        EXPECT_EQ(desktopHandlerExists(sheet), c.exists) << c.what;
        if (!c.script.isEmpty()) {
            EXPECT_EQ(
                fake.args(),
                "query default application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")
                << c.what;
        }
    }
}

// The desktop's opener gives up, and so lets the caller tell the operator, when no program is
// there for the file; xdg-open would start and report nothing.
TEST(DesktopHandler, TheDesktopOpenerFailsWithoutAProgram) {
    const TempFolder work;
    const QString sheet = work.file(QStringLiteral("Liste.xlsx"));
    writeFile(sheet, "PK");
    FakeXdgMime none("echo\n");
    const bool before = desktopOpeningEnabled();
    setDesktopOpeningEnabled(true);
    EXPECT_FALSE(documentOpener().open(sheet));
    setDesktopOpeningEnabled(before);
}

#endif

}  // namespace
