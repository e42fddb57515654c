#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "followup/group_wahl.h"
#include "followup/top/top_page.h"
#include "support/qt_print.h"
#include "top_fixture.h"

// A TOP page of its own over a tournament folder, driven through its controls; controls are
// named by their container path ("Cont2_m.Text1").
class PageTest : public ::testing::Test {
  protected:
    void open(followup::TopSystem id) {
        followup::aWahl() = followup::buildAWahl(f.work());
        page = std::make_unique<followup::TopPage>(followup::systemDef(id), f.ctx);
        page->resize(1180, 800);
        page->show();
        QApplication::processEvents();
        page->selectorOpened();
    }

    // The control at the path below the page, nullptr when there is none.
    template <class T = QWidget>
    T* find(const QString& path) const {
        QObject* at = page.get();
        for (const QString& name : path.split(u'.')) {
            at = at ? at->findChild<QObject*>(name) : nullptr;
        }
        return qobject_cast<T*>(at);
    }
    template <class T = QWidget>
    T* at(const QString& path) const {
        T* w = find<T>(path);
        EXPECT_NE(w, nullptr) << path.toStdString();
        return w;
    }
    QLineEdit* box(const QString& path) const { return at<QLineEdit>(path); }
    QCheckBox* mark(const QString& path) const { return at<QCheckBox>(path); }
    QAbstractButton* button(const QString& path) const { return at<QAbstractButton>(path); }

    void click(const QString& path) {
        QAbstractButton* b = button(path);
        ASSERT_NE(b, nullptr);
        // The operator clicks only what the page shows.
        ASSERT_TRUE(b->isVisible()) << path.toStdString() << " is hidden";
        // An option takes clicks on its circle and caption only, not on the room beside them.
        const QPoint on =
            qobject_cast<QRadioButton*>(b) ? QPoint(8, b->height() / 2) : b->rect().center();
        QTest::mouseClick(b, Qt::LeftButton, {}, on);
        QApplication::processEvents();
    }
    void chooseSex(bool female) { click(female ? "Option_M_W.Option2" : "Option_M_W.Option1"); }
    void chooseClass(int option) { click(QStringLiteral("Option_AK.Option%1").arg(option)); }
    // The class with its groups: A-D chosen in the combos.
    void chooseGroup(int combo, const QString& code) {
        auto* c = at<QComboBox>(QStringLiteral("Cont1_m.Combo%1").arg(combo));
        ASSERT_NE(c, nullptr);
        const int index = c->findData(code);
        ASSERT_GE(index, 0) << code.toStdString();
        c->setCurrentIndex(index);
        QApplication::processEvents();
    }
    QString combo(int n) const {
        auto* c = at<QComboBox>(QStringLiteral("Cont1_m.Combo%1").arg(n));
        return c && c->currentIndex() >= 0 ? c->currentData().toString() : QString();
    }
    // Types into a box as the operator does: everything there goes, then the text key by key.
    void type(const QString& path, const QString& text) {
        QLineEdit* e = box(path);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        QApplication::processEvents();
    }
    // The one message a click on the button shows: an OK box without title or icon.
    QString infoText(const QString& path) {
        f.messages.clear();
        click(path);
        if (f.messages.count() != 1) {
            ADD_FAILURE() << path.toStdString() << ": " << f.messages.count() << " messages";
            return {};
        }
        const platform::Message& m = f.messages.last();
        EXPECT_EQ(m.title, QString()) << path.toStdString();
        EXPECT_EQ(m.icon, platform::Icon::None) << path.toStdString();
        EXPECT_EQ(m.buttons, platform::Buttons::Ok) << path.toStdString();
        return m.text;
    }
    bool enabled(const QString& path) const {
        QWidget* w = at(path);
        return w && w->isEnabled();
    }
    // Whether the control is shown on the page (its page is shown).
    bool shown(const QString& path) const {
        QWidget* w = at(path);
        return w && w->isVisibleTo(page.get());
    }

    TopFolder f;
    std::unique_ptr<followup::TopPage> page;
};
