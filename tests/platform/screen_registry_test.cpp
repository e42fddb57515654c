/*
 * Exercises the registry of open windows: search by form name prefix, public names bound to
 * windows, and release, which closes a window at once and deletes it later. The fixture's open
 * creates a Screen, remembers it in owned and adds it to the registry. Each Screen writes its name
 * into the shared list closed when its closing code runs, so the tests can compare the order of
 * closing. Since deletion is deferred, deleteReleased has to run before a test can expect a
 * released window to be gone.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/screen_registry.h"
#include "support/qt_print.h"

using platform::ScreenRegistry;

namespace {

// A screen that notes when its closing code runs.
class Screen : public QWidget {
  public:
    Screen(const QString& formName, QStringList* closed) : closed_(closed) {
        // The object name is the form name that findForms and findForm search.
        setObjectName(formName);
    }
    std::function<void()> onClose;

  protected:
    void closeEvent(QCloseEvent* event) override {
        // The name is noted before onClose runs, so a window closed from within onClose appears
        // after this one in the list.
        if (closed_) closed_->append(objectName());
        if (onClose) onClose();
        QWidget::closeEvent(event);
    }

  private:
    QStringList* closed_;
};

QStringList names(const QList<QWidget*>& windows) {
    QStringList out;
    for (const QWidget* w : windows) out.append(w->objectName());
    return out;
}

void deleteReleased() {
    // No event loop runs in these tests, so the pending deleteLater requests are delivered by
    // hand, for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ScreenRegistryTest : public ::testing::Test {
  protected:
    Screen* open(const QString& formName) {
        auto* s = new Screen(formName, &closed);
        // QPointer turns null when the window dies, whether the registry or the test deleted it.
        owned.emplace_back(s);
        registry.add(s);
        return s;
    }
    ~ScreenRegistryTest() override {
        // Deleting a null pointer does nothing, so windows already gone are not deleted twice. The
        // members still exist at this point, so the registry can take note of the rest.
        for (auto& w : owned) delete w.data();
    }

    ScreenRegistry registry;
    QStringList closed;
    std::vector<QPointer<QWidget>> owned;
};

struct FindCase {
    const char* prefix;
    QStringList found;  // oldest first
};

TEST_F(ScreenRegistryTest, FindsOpenFormsByNamePrefixInOpeningOrder) {
    // Form_Top24a is opened before Form_Top24 on purpose: the prefix FORM_TOP24 fits both, and the
    // newer one must be returned by findForm.
    for (const char* n : {"Form_Haupt_Trost", "Form_Top24a", "Form_Start", "Form_Top24",
                          "Form_Top48", "Form_8Haupt_8Trost"}) {
        open(QString::fromLatin1(n));
    }
    const FindCase cases[] = {
        {"FORM_TOP24", {"Form_Top24a", "Form_Top24"}},
        {"FORM_TOP24A", {"Form_Top24a"}},
        {"form_top48", {"Form_Top48"}},
        {"FORM_HAUPT_TROST", {"Form_Haupt_Trost"}},
        {"FORM_8HAUPT_8TROST", {"Form_8Haupt_8Trost"}},
        {"FORM_TOP16", {}},
        {"FORM_",
         {"Form_Haupt_Trost", "Form_Top24a", "Form_Start", "Form_Top24", "Form_Top48",
          "Form_8Haupt_8Trost"}},
    };
    for (const FindCase& c : cases) {
        const QString prefix = QString::fromLatin1(c.prefix);
        EXPECT_EQ(names(registry.findForms(prefix)), c.found) << c.prefix;
        QWidget* newest = registry.findForm(prefix);
        // A search without a hit gives a null pointer, compared here as an empty name.
        EXPECT_EQ(newest ? newest->objectName() : QString(),
                  c.found.isEmpty() ? QString() : c.found.back())
            << c.prefix;
    }
}

TEST_F(ScreenRegistryTest, DestroyedWindowsDropOutAndTheOrderStays) {
    open(QStringLiteral("Form_A"));
    Screen* b = open(QStringLiteral("Form_B"));
    open(QStringLiteral("Form_C"));
    registry.add(b);  // a second entry changes nothing
    delete b;
    EXPECT_EQ(names(registry.windows()), QStringList({"Form_A", "Form_C"}));
    open(QStringLiteral("Form_D"));
    // The gap left by Form_B is closed and the new window goes to the end.
    EXPECT_EQ(names(registry.windows()), QStringList({"Form_A", "Form_C", "Form_D"}));
}

TEST_F(ScreenRegistryTest, PublicNameHoldsItsWindowUntilTheWindowIsGone) {
    EXPECT_FALSE(registry.holds(QStringLiteral("Ext_xy_Speichern")));
    // Made without open(), so that bind is the only call that brings the window into the registry.
    auto* w = new Screen(QStringLiteral("Form_Ext_Speichern"), &closed);
    owned.emplace_back(w);
    registry.bind(QStringLiteral("Ext_xy_Speichern"), w);
    EXPECT_EQ(registry.window(QStringLiteral("EXT_XY_SPEICHERN")), w);
    EXPECT_EQ(registry.windowAs<QWidget>(QStringLiteral("ext_xy_speichern")), w);
    // The window exists but is not a QDialog, so the typed lookup gives null instead of a wrong
    // cast.
    EXPECT_EQ(registry.windowAs<QDialog>(QStringLiteral("ext_xy_speichern")), nullptr);
    EXPECT_EQ(registry.findForm(QStringLiteral("FORM_EXT")), w);  // binding registers it
    delete w;
    EXPECT_FALSE(registry.holds(QStringLiteral("Ext_xy_Speichern")));
    EXPECT_TRUE(registry.windows().isEmpty());
}

TEST_F(ScreenRegistryTest, ReleasingANameClosesAndDeletesItsWindow) {
    Screen* table = open(QStringLiteral("Form_Tischanzeige"));
    registry.bind(QStringLiteral("Tischanzeige_Spezial"), table);
    // Shown first, otherwise the later check that it is no longer visible would prove nothing.
    table->show();
    QPointer<QWidget> watch = table;

    EXPECT_TRUE(registry.release(QStringLiteral("tischanzeige_spezial")));
    EXPECT_EQ(closed, QStringList{"Form_Tischanzeige"});
    // Name and window leave the registry at once, although the object itself still lives.
    EXPECT_FALSE(registry.holds(QStringLiteral("Tischanzeige_Spezial")));
    EXPECT_TRUE(registry.findForms(QStringLiteral("FORM_TISCH")).isEmpty());
    ASSERT_TRUE(watch);  // deleted once control is back in the event loop
    EXPECT_FALSE(watch->isVisible());
    deleteReleased();
    EXPECT_TRUE(watch.isNull());

    // The name is free by now: release reports false and the closing code does not run a second
    // time.
    EXPECT_FALSE(registry.release(QStringLiteral("Tischanzeige_Spezial")));
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(ScreenRegistryTest, ReleaseAllExceptKeepsTheNamedFormsAndClosesTheRestNewestFirst) {
    Screen* menu = open(QStringLiteral("Form_Start"));
    registry.bind(QStringLiteral("Morvane"), menu);
    Screen* ext = open(QStringLiteral("Form_Ext_Speichern"));
    registry.bind(QStringLiteral("Ext_xy_Speichern"), ext);
    Screen* side = open(QStringLiteral("Form_Gruppen_Anzeige"));
    Screen* hpt = open(QStringLiteral("Form_Hpt"));
    open(QStringLiteral("Form_Top48"));
    // A screen whose closing code releases its side window, which is older than itself: the
    // side window's closing code runs once all the same.
    hpt->onClose = [this, side] { registry.release(side); };

    registry.releaseAllExcept(QStringLiteral("FORM_START"));
    // Newest first: Form_Top48, then Form_Hpt, whose closing code brings Form_Gruppen_Anzeige
    // forward, then Form_Ext_Speichern. When the registry comes to the side window itself, that
    // one must be skipped.
    EXPECT_EQ(closed, QStringList({"Form_Top48", "Form_Hpt", "Form_Gruppen_Anzeige",
                                   "Form_Ext_Speichern"}));
    EXPECT_EQ(names(registry.windows()), QStringList{"Form_Start"});
    // The kept window also keeps its public name, while the name of a closed one is free again.
    EXPECT_EQ(registry.window(QStringLiteral("Morvane")), menu);
    EXPECT_FALSE(registry.holds(QStringLiteral("Ext_xy_Speichern")));
    deleteReleased();
    int alive = 0;
    for (const auto& w : owned) alive += w ? 1 : 0;
    // Of the five windows opened, just Form_Start is left.
    EXPECT_EQ(alive, 1);
}

}  // namespace
