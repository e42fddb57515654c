#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "support/named_child.h"

// The controls that the score dialogs share, and their keypad "Cmd10erBlock" driven as the
// operator does.
namespace score_dialog {

inline QString u8(const char* s) {
    return QString::fromUtf8(s);
}

inline QPushButton* keypadKey(const QWidget* dialog, const char* caption) {
    for (QPushButton* b :
         namedChild<QWidget>(dialog, "Cmd10erBlock")->findChildren<QPushButton*>()) {
        if (b->text() == QString::fromLatin1(caption)) return b;
    }
    ADD_FAILURE() << "no key " << caption;
    throw std::runtime_error(std::string("no key ") + caption);
}

// Keys as the operator strikes them: "8" the left button on 8, "-7" the right button on 7;
// "-", "," and the enter key by their captions.
inline void strikeKeys(const QWidget* dialog, std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
        const QString s = QString::fromLatin1(k);
        const bool right = s.startsWith(u'-') && s.size() > 1;
        QTest::mouseClick(keypadKey(dialog, right ? k + 1 : k),
                          right ? Qt::RightButton : Qt::LeftButton);
    }
}

// The thirteen keys Command1 .. Command13: the digits column by column, "0", "-", "," and the
// enter key.
inline void expectKeypadCaptions(const QWidget* dialog, const char* enter) {
    const char* captions[] = {"7", "4", "1", "8", "5", "2", "9", "6", "3", "0", "-", ",", enter};
    for (int i = 0; i < 13; ++i) {
        const QString name = QStringLiteral("Command%1").arg(i + 1);
        auto* b = namedChild<QWidget>(dialog, "Cmd10erBlock")->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->text(), QString::fromLatin1(captions[i]));
    }
}

// "Clear", "Abbr." and the help picture.
inline void expectEntryButtons(const QWidget* dialog) {
    EXPECT_EQ(namedChild<QPushButton>(dialog, "Cmd_Clear")->text(), u8("Clear"));
    EXPECT_EQ(namedChild<QPushButton>(dialog, "Cmd_Clear")->toolTip(), u8("Eingabe löschen."));
    EXPECT_EQ(namedChild<QPushButton>(dialog, "Cmd_Abbruch")->text(), u8("Abbr."));
    EXPECT_EQ(namedChild<QToolButton>(dialog, "Img_Hilfe")->toolTip(),
              u8("Klicken für eine kurze Erklärung zur Eingabe."));
}

// The controls of the game-by-game score dialogs as they open.
inline void expectGameEntryControls(const QWidget* dialog) {
    expectKeypadCaptions(dialog, "E N T E R");
    expectEntryButtons(dialog);
    EXPECT_EQ(namedChild<QPushButton>(dialog, "Cmd_input")->text(), u8("in Tabelle übertragen"));
    EXPECT_EQ(namedChild<QPushButton>(dialog, "Cmd_input")->toolTip(),
              u8("Eingabe in Tabelle eintragen."));
    auto* mirror = namedChild<QCheckBox>(dialog, "Chk_Tauschen_EA");
    EXPECT_EQ(mirror->toolTip(),
              u8("Wenn der Sieger gewechselt wird, soll dann auch das Einzelergebnis wechseln. "
                 "(Aus 8,7,9 wird -8,-7,-9)"));
    EXPECT_TRUE(mirror->isChecked());
    EXPECT_EQ(namedChild<QLineEdit>(dialog, "Ergebnis")->toolTip(),
              u8("z.B:  Sätze 3:1  =  8,6,-5,9"));
    bool labelFound = false;
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->text() != u8("Eingabe der Sätze")) continue;
        labelFound = true;
        EXPECT_EQ(l->toolTip(), u8("zB:  8,-7,12,-5,9"));
    }
    EXPECT_TRUE(labelFound);
    EXPECT_FALSE(namedChild<QFrame>(dialog, "Info_Minus")->isVisible());
}

// Keys struck at the keyboard: the window system hands them to the dialog's window, which
// passes them to the control that has the focus.
inline void strikeAtKeyboard(QWidget* window, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window->windowHandle(), *c);
}

// The dialog, once on screen, has the focus in the entry "Ergebnis": keys struck at once land
// there.
inline void expectKeysLandInTheEntry(QDialog* dialog, const char* text) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto* entry = namedChild<QLineEdit>(dialog, "Ergebnis");
    const QWidget* focus = dialog->focusWidget();
    EXPECT_EQ(focus, entry) << "the focus is on "
                            << (focus ? focus->objectName().toStdString() : "nothing");
    EXPECT_TRUE(QTest::qWaitFor([entry] { return QApplication::focusWidget() == entry; }, 1000))
        << "the program's focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "nothing");
    strikeAtKeyboard(dialog, text);
    EXPECT_TRUE(entry->text().endsWith(QString::fromLatin1(text))) << entry->text().toStdString();
}

// A test on one open score dialog, driven through its controls.
template <class Dialog>
class Fixture : public ::testing::Test {
  protected:
    template <class T>
    T* child(const char* name) {
        return namedChild<T>(dialog, name);
    }
    QPushButton* key(const char* caption) { return keypadKey(dialog.get(), caption); }
    void strike(std::initializer_list<const char*> keys) { strikeKeys(dialog.get(), keys); }
    QLineEdit* entryBox() { return child<QLineEdit>("Ergebnis"); }
    QString entry() { return entryBox()->text(); }
    // Typed into the entry key by key.
    void type(const char* text) {
        entryBox()->setFocus();
        QTest::keyClicks(entryBox(), QString::fromLatin1(text));
    }
    void pressEnter() { QTest::keyClick(entryBox(), Qt::Key_Return); }
    std::pair<int, int> shownScores() {
        return {child<QSpinBox>("Spi1_Satz")->value(), child<QSpinBox>("Spi2_Satz")->value()};
    }
    QColor frame(const char* name) {
        return child<QFrame>(name)->palette().color(QPalette::WindowText);
    }
    // Another program's window takes the focus from the open dialog: the entry is cancelled.
    void expectCancelledByFocusLoss() {
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QWidget other;
        other.setProperty("skipWindowWatch", true);  // the dialog's modality does not reach it
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!dialog->isVisible());
        ASSERT_EQ(messages->count(), 1);
        EXPECT_EQ(messages->last().text, QStringLiteral("EINGABE  ABGEBROCHEN !"));
        EXPECT_EQ(messages->last().title, QStringLiteral("ACHTUNG:"));
        EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
        EXPECT_FALSE(platform::flags().Ergebnis_Eingabe_aktiv);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }

    platform::ScopedMessages messages;
    std::unique_ptr<Dialog> dialog;
};

}  // namespace score_dialog
