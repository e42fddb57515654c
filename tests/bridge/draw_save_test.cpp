// Step 4: the draw file saved under the name the knock-out program recognises.
#include <gtest/gtest.h>

#include <QDir>

#include "bridge/draw_file.h"
#include "bridge/draw_save.h"
#include "drives.h"
#include "platform/path_map.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"

using bridge::DrawSave;
using bridge::SaveTarget;
using platform::Answer;

namespace {

// Fixture for step 4. The constructor writes the draw file of E_C into the work folder, 16
// positions with one player on position 1, and makes the knock-out folder under the test's drives.
// A test changes fields of `save` where it needs another target, code or heading, then calls run()
// and compares the returned texts and the files on disk.
class DrawSaving : public ::testing::Test {
  protected:
    DrawSaving() {
        bridge::QualifierRow q;
        q.name = s("  5-Abel Anna");
        q.setzNr = 1;
        bridge::buildDrawFile(tmp.folder(), s("E_C"), {q}, 16);
        save.work = tmp.folder();
        save.code = s("E_C");
        save.heading = s("Mädchen U13/U15");
        save.pathRuvKo = s("D:\\KO\\ruv__n__ko\\");
        save.machineName = s("PC1");
        drives.make(save.pathRuvKo);
    }
    // Runs step 4, answering every question with `answer`; the texts asked and told.
    QStringList run(Answer answer = Answer::Yes) {
        // Collects question and notice texts in the order they appear, so the length of the list
        // also shows how far saveDraw got.
        QStringList out;
        bridge::saveDraw(save, [&](const platform::Message& m) {
            out << m.text;
            // A message with only an Ok button is a notice and gets Ok; `answer` goes just to the
            // real questions.
            return m.buttons == platform::Buttons::Ok ? Answer::Ok : answer;
        });
        return out;
    }
    TestDrives drives;
    TempFolder tmp;
    // Declared after `tmp` because members are initialised in declaration order and this one takes
    // tmp.folder().
    DrawSave save{tmp.folder()};
    // The code, two underscores and the heading in upper case, with the space and the slash each
    // turned into an underscore: "Mädchen U13/U15" gives MÄDCHEN_U13_U15.
    const QString name = s("E_C__MÄDCHEN_U13_U15.DBF");
};

}  // namespace

TEST_F(DrawSaving, IntoTheKnockOutFolderAskingBeforeAnOverwrite) {
    // The target does not exist yet, so the only text is the closing notice and no question comes
    // before it.
    EXPECT_EQ(run(), (QStringList{s("Feld für Übernahme ins KO gespeichert in:\r\r"
                                    "D:\\KO\\ruv__n__ko\\E_C__MÄDCHEN_U13_U15.DBF")}));
    const QString target = platform::localPath(save.pathRuvKo) + u'/' + name;
    EXPECT_EQ(readFile(target), readFile(tmp.folder().find(s("KO_E_C.DBF"))));
    // The short text stands in for an older draw, so that a kept file and an overwritten one can
    // be told apart by content.
    writeFile(target, "alt");
    EXPECT_EQ(run(Answer::No), (QStringList{s("File schon vorhanden, überschreiben ?")}));
    EXPECT_EQ(readFile(target), QByteArray("alt"));
    // Two texts: the overwrite question, then the notice that the file was saved.
    EXPECT_EQ(run(Answer::Yes).size(), 2);
    EXPECT_NE(readFile(target), QByteArray("alt"));
}

TEST_F(DrawSaving, OntoAMediumTheNameMustNotChange) {
    const QString stick = drives.make(s("E:\\"));
    QString chosen;
    save.target = SaveTarget::Medium;
    save.chooseFile = [&](const QString&, const QString& proposed) {
        EXPECT_EQ(proposed, name);
        return chosen;
    };
    // The dialog returns another file name than the one proposed; nothing may be written, which
    // the empty stick proves.
    chosen = stick + s("/E_C__ANDERS.DBF");
    EXPECT_TRUE(run()[0].startsWith(s("Filename wurde umbenannt. ")));
    EXPECT_TRUE(QDir(stick).isEmpty());
    // An empty path from the dialog means cancelled, and saving then ends without a word.
    chosen.clear();
    EXPECT_TRUE(run().isEmpty()) << "cancelled";
    chosen = stick + u'/' + name;
    // The dialog returned a local path, but the notice shows the Windows form with E:\.
    EXPECT_EQ(run(), (QStringList{s("Kopieren auf ausgewählten Datenträger erledigt !\r\r"
                                    "E:\\E_C__MÄDCHEN_U13_U15.DBF")}));
    EXPECT_TRUE(QFile::exists(chosen));
}

TEST_F(DrawSaving, AShareOfThisComputerIsWrittenThroughItsDrive) {
    save.target = SaveTarget::Medium;
    struct Case {
        const char* share;  // the share the dialog shows
        const char* written;
    };
    // Only the whole machine part names this computer: PC10 is another one.
    const Case cases[] = {{"\\\\PC1\\Austausch\\", "C:\\Austausch\\"},
                          {"\\\\PC10\\Austausch\\", "\\\\PC10\\Austausch\\"}};
    for (const Case& c : cases) {
        drives.make(s(c.share));
        // Both the share and the expected folder exist, so a file written to the wrong one of them
        // is caught by the path check and not hidden by a failed write.
        drives.make(s(c.written));
        save.chooseFile = [&](const QString&, const QString&) {
            return platform::localPath(s(c.share)) + u'/' + name;
        };
        const QStringList told = run();
        ASSERT_EQ(told.size(), 1);
        // The notice shows the whole path in upper case, so the expected text is converted too.
        EXPECT_TRUE(told[0].endsWith((s(c.written) + name).toUpper())) << told[0].toStdString();
        EXPECT_TRUE(QFile::exists(platform::localPath(s(c.written)) + u'/' + name)) << c.share;
    }
}

TEST_F(DrawSaving, OntoDriveA) {
    save.target = SaveTarget::Floppy;
    EXPECT_EQ(
        run(),
        (QStringList{s("Fehler beim kopieren auf ausgewählten Datenträger !   FILE: ") + name}))
        << "no drive A:";
    drives.make(s("A:\\"));
    // The notice for drive A: names the short E_C.DBF, while the file itself carries the full
    // name, as the next check shows.
    EXPECT_EQ(run(), (QStringList{s("Kopieren auf Diskette erledigt !   (E_C.DBF)")}));
    EXPECT_TRUE(QFile::exists(platform::localPath(s("A:\\")) + u'/' + name));
}

TEST_F(DrawSaving, NothingToSave) {
    save.code.clear();
    EXPECT_EQ(run(), (QStringList{s("Keine Disziplin ausgewählt !!")}));
    // A code without a draw file in the work folder: the notice gives the name the file would have
    // had and the heading.
    save.code = s("E_D");
    save.heading = s("Herren");
    EXPECT_EQ(run(), (QStringList{s("FILE:   'E_D__HERREN.DBF'   noch nicht erstellt.\r\r"
                                    "( KO-Disziplin: Herren )")}));
    // A draw of byes only is saved after the question.
    bridge::buildDrawFile(tmp.folder(), s("E_D"), {}, 16);
    EXPECT_EQ(
        run(Answer::No),
        (QStringList{s("KO-Disziplin: Herren  enthält keine Spieler.\r\rTrotzdem speichern !")}));
    // Yes leads on to the closing notice, so there are two texts.
    EXPECT_EQ(run(Answer::Yes).size(), 2);
    // A description that makes no file name is refused before anything is written.
    save.heading = s("..");
    // The draw of E_D still holds no players, yet the refusal is the first text: the name is
    // checked before that question is asked.
    EXPECT_TRUE(run()[0].contains(s("kein gültiger Dateiname")));
}

TEST_F(DrawSaving, AnUnreadableDrawFileIsToldAndNotCopied) {
    // find() gives the path of the draw file the fixture wrote, so that file is replaced and no
    // second one appears beside it.
    writeFile(tmp.folder().find(s("KO_E_C.DBF")), "kein dBase");
    const QStringList told = run();
    ASSERT_EQ(told.size(), 1);
    // The wording of the error is left open; it must only be there and must not be the success
    // notice.
    EXPECT_FALSE(told[0].isEmpty());
    EXPECT_FALSE(told[0].startsWith(s("Feld für Übernahme"))) << told[0].toStdString();
    EXPECT_FALSE(QFile::exists(platform::localPath(save.pathRuvKo) + u'/' + name));
}
