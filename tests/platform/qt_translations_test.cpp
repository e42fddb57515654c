/*
 * Reads the Cancel button of a new dialog button box before and after the German Qt texts are
 * loaded.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "platform/qt_translations.h"
#include "support/qt_print.h"

using namespace platform;

namespace {

TEST(GermanQtTranslations, TheStandardDialogButtonsSpeakGerman) {
    const auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));  // Qt's own texts are English
    QTranslator* translator = loadGermanQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's German translations (qtbase_de.qm) are missing";
    EXPECT_EQ(cancelText(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(translator->parent(), QCoreApplication::instance());
    // The translator applies to the whole application, so without removal later tests in this
    // process would see German buttons.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace
