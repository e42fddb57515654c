/*
 * Lets the operator choose the winning games, the match calls and two extras in a panel that
 * starts hidden. showWith presets the extras and brings the panel up, OK hides it and emits
 * accepted, and the owner then reads the choices through the getters. The controls themselves are
 * the only storage, so a getter gives the current state even before OK is pressed.
 */
#include "knockout/common/settings_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace knockout {

namespace {

// Radio buttons with the same parent exclude each other, so box decides which options form a
// group. The names repeat from box to box and are unique only within one.
QRadioButton* option(QWidget* box, QVBoxLayout* col, const char* name, const QString& text,
                     const QString& tip = {}) {
    auto* b = new QRadioButton(text, box);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    col->addWidget(b);
    return b;
}

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Cont_Config"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->addWidget(new QLabel(QStringLiteral("EINSTELLUNGEN:"), this));
    col->addWidget(new QLabel(
        QStringLiteral("ACHTUNG:  geänderte Einstellung wird nicht auf Festplatte gespeichert !"),
        this));

    auto* games = new QGroupBox(this);
    games->setObjectName(QStringLiteral("Option_Saetze"));
    auto* gamesCol = new QVBoxLayout(games);
    // The order is 3, 4, 2, so the number in the object name is not the number of games.
    three_ = option(games, gamesCol, "Option1", QStringLiteral("  3  Gewinnsätze"));
    four_ = option(games, gamesCol, "Option2", QStringLiteral("  4  Gewinnsätze"));
    two_ = option(games, gamesCol, "Option3", QStringLiteral("  2  Gewinnsätze"),
                  QStringLiteral("ACHTUNG:  2-Satz  nicht für Click-tt Turniere verwenden !"));
    three_->setChecked(true);
    col->addWidget(games);

    auto* calls = new QGroupBox(this);
    calls->setObjectName(QStringLiteral("Option_Aufruf"));
    auto* callsCol = new QVBoxLayout(calls);
    withCalls_ = option(calls, callsCol, "Option1", QStringLiteral("   mit  Spielaufruf"));
    withoutCalls_ = option(calls, callsCol, "Option2", QStringLiteral(" ohne Spielaufruf"),
                           QStringLiteral("Gewinner kann direkt eingetragen werden !"));
    withCalls_->setChecked(true);
    col->addWidget(calls);

    tableWindow_ = new QCheckBox(QStringLiteral("zus. Tischanzeige"), this);
    tableWindow_->setObjectName(QStringLiteral("Check_Tisch"));
    col->addWidget(tableWindow_);
    scanner_ = new QCheckBox(QStringLiteral("BarCode aktiv"), this);
    scanner_->setObjectName(QStringLiteral("Check_BarCode"));
    scanner_->setToolTip(QStringLiteral(
        "Ist ein BarCode-Scanner angeschlossen ?  (Schiri-Zettel werden dann mit einem BarCode "
        "versehen, für schnellere Ergebniseingabe und für Spielaufruf.)"));
    col->addWidget(scanner_);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Cmd_OK"));
    // Keeps Return from pressing OK when the panel lies in a dialog.
    ok->setAutoDefault(false);
    col->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Hidden first, so that directly connected receivers of accepted already find the panel
        // gone.
        hide();
        emit accepted();
    });
    adjustSize();
    // An explicitly hidden child stays hidden when its parent is shown; only showWith brings it
    // up.
    hide();
}

// The winning games and the call option are not touched and keep the last choice. raise puts the
// panel above its sibling widgets.
void SettingsPanel::showWith(bool tableWindow, bool scanner) {
    tableWindow_->setChecked(tableWindow);
    scanner_->setChecked(scanner);
    show();
    raise();
}

// Three is what remains when neither of the other two is checked, so three_ need not be asked.
int SettingsPanel::winningGames() const {
    if (four_->isChecked()) return 4;
    if (two_->isChecked()) return 2;
    return 3;
}

bool SettingsPanel::withCalls() const {
    return withCalls_->isChecked();
}

bool SettingsPanel::tableWindow() const {
    return tableWindow_->isChecked();
}

bool SettingsPanel::scanner() const {
    return scanner_->isChecked();
}

}  // namespace knockout
