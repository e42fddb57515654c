#include "followup/knockout_launch.h"

#include <QAbstractButton>
#include <QWindow>

#include "followup/knockout_openers.h"
#include "platform/not_available.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace followup {
namespace {

// Per button the windows that stop it; `own` marks its own window, restored without a word.
struct RuleDef {
    const char* button;
    const char* window;
    bool own;
};
constexpr RuleDef kRules[] = {
    {"Cmd_Top24_a_KO", kWindowTop24a, true},
    {"Cmd_Top24_a_KO", kWindowTop24b, false},
    {"Cmd_Top24_a_KO", kWindowTop48, false},
    {"Cmd_Top24_b_KO", kWindowTop24a, false},
    {"Cmd_Top24_b_KO", kWindowTop24b, true},
    {"Cmd_Top24_b_KO", kWindowTop48, false},
    {"Cmd_Top48", kWindowTop24a, false},
    {"Cmd_Top48", kWindowTop24b, false},
    {"Cmd_Top48", kWindowTop48, true},
    {"Cmd_Hpt8_Tro8", kWindow8Haupt8Trost, true},
    {"Cmd_Haupt_Trost", kWindowHauptTrost, true},
};

const RuleDef* ruleFor(const SelectorButtonDef& button, const QString& windowName) {
    for (const RuleDef& r : kRules) {
        if (QLatin1String(r.button) == QLatin1String(button.name) &&
            windowName == QLatin1String(r.window))
            return &r;
    }
    return nullptr;
}

// The open window back in the operator's hands: restored when minimised, and in front, as the
// selector he clicked in lies over it otherwise.
void restore(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

void focusInto(const SelectorButtonDef& button, QWidget* window) {
    const bool top24b = QLatin1String(button.window) == QLatin1String(kWindowTop24b);
    QWidget* target = window->findChild<QWidget*>(top24b ? QStringLiteral("Cmd_Schiri_Zettel")
                                                         : QStringLiteral("Dummy"));
    if (target) target->setFocus();
}

// The scanner goes on in the new window when it is on for the 8- and 16-player windows.
void handOverScanner(const SelectorButtonDef& button, QWidget* window) {
    if (!platform::flags().BarCode8_16aktiv) return;
    const QLatin1String name(button.window);
    if (name == QLatin1String(kWindow8Haupt8Trost) || name == QLatin1String(kWindowHauptTrost)) {
        window->setProperty("Bar_Code8_Aktiv", true);
        QMetaObject::invokeMethod(window, "BarCode_aktivieren");
    } else if (name == QLatin1String(kWindowTop24a)) {
        // Its own toggle, switched towards on: it tells when there is no bracket file yet.
        auto* toggle = window->findChild<QAbstractButton*>(QStringLiteral("Cmd_BarCode"));
        if (toggle && toggle->text() != QLatin1String("Ein")) toggle->click();
    }
}

// The main menu is modal and stays open beneath every screen, so a window takes input only
// when it stands on the menu: the windows the opening brought up on their own are put on it.
void onMainMenu(const QList<QWidget*>& before) {
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    if (!menu || !menu->windowHandle()) return;
    for (QWidget* w : platform::screens().windows()) {
        if (!w || w == menu || before.contains(w) || w->parentWidget() || !w->isWindow()) continue;
        w->winId();  // the window's handle, also for one not shown yet
        if (QWindow* handle = w->windowHandle(); handle && !handle->transientParent())
            handle->setTransientParent(menu->windowHandle());
    }
}

}  // namespace

std::optional<OpenWindowFound> findOpenKnockout(const SelectorButtonDef& button,
                                                const QList<QWidget*>& windows) {
    for (QWidget* w : windows) {
        if (!w || w->isHidden()) continue;
        const RuleDef* rule = ruleFor(button, platform::ScreenRegistry::formName(w));
        if (!rule) continue;
        OpenWindowFound found{w, std::nullopt};
        if (!rule->own) found.message = closeFirstMessage(QString::fromLatin1(rule->window));
        return found;
    }
    return std::nullopt;
}

platform::Message closeFirstMessage(const QString& windowName) {
    QString first;
    if (windowName == QLatin1String(kWindowTop24a))
        first = QStringLiteral("Top24 Variante A   zuerst schließen !");
    else if (windowName == QLatin1String(kWindowTop24b))
        first = QStringLiteral("Top24 Variante B   zuerst schließen !");
    else
        first = QStringLiteral("Top48  zuerst schließen !");
    return {platform::Message::Kind::Timed,
            QString(10, u' ') + first +
                QStringLiteral("\n\nGleichzeitiges öffnen nur die 8/16er Haupt/Trost KO-Felder !"),
            {},
            platform::Icon::None,
            platform::Buttons::Ok,
            platform::Answer::None,
            5000};
}

void prepareEvaluation(const store::WorkFolder& work, EvaluationMarks& marks) {
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return;
    try {
        if (store::Table::load(path).recordCount() > 0) marks.resetAll();
    } catch (const store::StoreError&) {
        // A group list that cannot be read holds no group to keep a mark for.
        marks.resetAll();
    }
}

KnockoutLaunch launchKnockout(const SelectorButtonDef& button, const store::WorkFolder& work,
                              EvaluationMarks& marks) {
    if (const std::optional<OpenWindowFound> found =
            findOpenKnockout(button, platform::screens().windows())) {
        if (found->message) platform::messages().present(*found->message);
        restore(found->window);
        return KnockoutLaunch::Restored;
    }
    prepareEvaluation(work, marks);
    const KnockoutOpener opener = knockoutOpener(QString::fromLatin1(button.window));
    if (!opener) {
        platform::tellNotAvailable(QString::fromUtf8(button.caption));
        return KnockoutLaunch::NotAvailable;
    }
    const QList<QWidget*> before = platform::screens().windows();
    QWidget* window = opener();
    if (!window) return KnockoutLaunch::Failed;
    platform::screens().add(window);
    onMainMenu(before);
    window->raise();
    window->activateWindow();
    // The display copies of the knock-out tables go through the one display feed.
    shell::openDisplayFeed(work);
    focusInto(button, window);
    handOverScanner(button, window);
    return KnockoutLaunch::Opened;
}

}  // namespace followup
