/*
 * Checks a modal help window from three sides: what it shows, how its one button ends it, and how
 * it reacts to losing activation. The first test reads the widgets without showing the window, the
 * second drives the blocking call from a timer, and the third feeds activation changes by hand and
 * watches the finished signal. The modal call has to be prepared in advance, because nothing after
 * it runs until the window has gone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "federation/info_form_ctt.h"
#include "support/strings.h"

namespace {

federation::InfoFormCtt* openHelp() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A window that was closed but still exists does not count, so a null result can stand for
        // "closed" after the modal call.
        if (w->isVisible() && w->objectName() == QLatin1String("Form_Info")) {
            return qobject_cast<federation::InfoFormCtt*>(w);
        }
    }
    return nullptr;
}

}  // namespace

TEST(InfoFormCtt, ShowsItsCaptionPictureAndTheFiveTextsExactly) {
    federation::InfoFormCtt help;
    EXPECT_EQ(help.objectName(), s("Form_Info"));
    EXPECT_EQ(help.windowTitle(), s("Teilnehmer exportieren und Ergebnisse importieren."));
    EXPECT_TRUE(help.isModal());
    EXPECT_FALSE(help.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(help.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QStringList expected = {
        s(" Turnierstatus muss  für die Importierung auf   \"veröffentlicht' stehen."),
        s("Link öffnet ein Dateien Fenster auf deinem Computer . Daraus deine Ergebnis Datei "
          "auswählen und einspielen."),
        s("Rechte-Maus Taste drücken.  'Speichern unter..' auswählen. (Sollte eine htm-Datei "
          "erscheinen, Vorgang wiederhohlen bis xml-Datei erscheint.)"),
        s("Sollte der Import fehlschlagen, so muß die Teilnehmer xml-Datei nochmal geladen und "
          "mit deinen Teilnehmern neu aktualisiert werden."),
        s("Der Grund ist:            Jedes mal wenn jemand die Teilnehmer-Datei herunter läd, "
          "wird eine neue Turniernummer vergeben. (Event. werden die Spieler auch noch neu "
          "nummeriert.)"),
    };
    // Labels with a picture are kept out of the list, and the comparison also fixes the order in
    // which the texts are found.
    QStringList shown;
    bool picture = false;
    for (const QLabel* l : help.findChildren<QLabel*>()) {
        if (!l->pixmap().isNull()) {
            picture = true;
        } else {
            shown << l->text();
        }
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(picture);
    const auto buttons = help.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1) << "its only control";
    EXPECT_EQ(buttons.front()->text(), s("BEENDEN"));
}

TEST(InfoFormCtt, OpensWithTheFocusOnBeendenWhichClosesIt) {
    bool seen = false;
    // Queued before the modal call, this runs inside that call's event loop, when the window is
    // up. The key press is what lets the call return.
    QTimer::singleShot(0, [&] {
        federation::InfoFormCtt* help = openHelp();
        ASSERT_NE(help, nullptr);
        // Set only after the window was found, so the check after the call notices a search that
        // failed.
        seen = true;
        auto* beenden = help->findChild<QPushButton*>();
        EXPECT_EQ(help->focusWidget(), beenden);
        QTest::keyClick(beenden, Qt::Key_Space);
    });
    QWidget owner;
    federation::showInfoFormCtt(&owner);  // returns only once the window has closed
    EXPECT_TRUE(seen);
    EXPECT_EQ(openHelp(), nullptr);
}

TEST(InfoFormCtt, ClosesWhenAnotherProgramIsActivatedButNotWhileItOpens) {
    federation::InfoFormCtt help;
    QSignalSpy finished(&help, &QDialog::finished);
    help.show();
    // A deactivation that arrives before the window was ever active is part of its opening.
    QEvent early(QEvent::WindowDeactivate);
    QApplication::sendEvent(&help, &early);
    EXPECT_TRUE(help.isVisible());
    QApplication::setActiveWindow(&help);
    QApplication::processEvents();
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(finished.count(), 0);
    // Without real activation first, the deactivation below would prove nothing about closing.
    ASSERT_TRUE(help.isActiveWindow());

    QApplication::setActiveWindow(nullptr);  // the operator turned to another program
    QApplication::processEvents();
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(finished.count(), 1);
}
