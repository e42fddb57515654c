/*
 * Lets the user correct a match result as text, by keyboard or by an on-screen keypad, and hands
 * it back only once it passes the check. Keypad digits go through keyDigit to liveCheck, which
 * colours a round marker as soon as a side has enough games. That is only a hint: the decision
 * falls in enterPressed, which both the Enter key and the keypad's ENTER reach, and which cleans
 * the text, checks it and either closes the dialog or reports the problem and leaves it open.
 */
#include "knockout/common/result_correction_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QToolButton>
#include <QVBoxLayout>

#include "knockout/engine/score.h"
#include "platform/keypad.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/score_entry_buttons.h"
#include "platform/storable_text.h"

namespace knockout {
namespace {

namespace score = engine::score;

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// How long the help beside the pointer stays.
constexpr int kHelpMs = 8000;

QString helpText() {
    return QStringLiteral(
        "Linke  Mousetaste   ergibt  'positiven Satz' (ohne Vorzeichen)\n"
        "Rechte Mousetaste ergibt 'negativen Satz' (minus Vorzeichen)\n"
        "(z.B.:  8,-6,-9,10,7) Kommas werden autom. gesetzt, außer bei 1) \n"
        "\n"
        "Spätere Ergebniskorrektur = DblClick auf Ergebnis im KO_Feld.");
}

}  // namespace

// The current result can be filled in only after buildControls has created the field. Setting it
// runs no liveCheck, so the marker stays hidden even when the dialog opens on a complete result.
ErgebnisDialog::ErgebnisDialog(const QString& current, int winningGames, QWidget* parent,
                               const QString& heading)
    : QDialog(parent), w_(winningGames) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Eingabe Ergebnis für:"));
    // No close box: the dialog ends by "ENTER", Esc or "Abbr." only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    buildControls(heading);
    ergebnis_->setText(current.trimmed());
}

void ErgebnisDialog::buildControls(const QString& heading) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);

    auto* label = new QLabel(heading, this);
    label->setObjectName(QStringLiteral("Lbl_Gewinner"));
    grid->addWidget(label, 0, 0, 1, 2);
    ergebnis_ = new QLineEdit(this);
    ergebnis_->setObjectName(QStringLiteral("Ergebnis"));
    // The limit holds for setText as well as for typing, so text put together by the keypad is
    // also cut at the stored length.
    ergebnis_->setMaxLength(score::kStoredLength);
    ergebnis_->installEventFilter(this);
    grid->addWidget(ergebnis_, 1, 0, 1, 2);
    connect(ergebnis_, &QLineEdit::returnPressed, this, &ErgebnisDialog::enterPressed);

    auto* keypad = new platform::Keypad(this, QStringLiteral("ENTER"));
    grid->addWidget(keypad, 2, 0);
    connect(keypad, &platform::Keypad::digit, this, &ErgebnisDialog::keyDigit);
    // Minus and comma complete no game by themselves, so they change the text without a liveCheck;
    // only digits trigger one.
    connect(keypad, &platform::Keypad::minusKey, this,
            [this] { ergebnis_->setText(score::appendMinus(ergebnis_->text())); });
    connect(keypad, &platform::Keypad::commaKey, this,
            [this] { ergebnis_->setText(score::appendComma(ergebnis_->text())); });
    connect(keypad, &platform::Keypad::enterKey, this, &ErgebnisDialog::enterPressed);

    marker_ = new QFrame(this);
    marker_->setObjectName(QStringLiteral("Shape_gelb"));
    marker_->setToolTip(
        QStringLiteral("gelbe Anzeige, daß  die benötigte Anzahl der Sätze eingegeben wurden."));
    marker_->setFixedSize(18, 18);
    // The mask is taken from rect(), so the fixed size has to be set first; it cuts the square
    // frame to a circle.
    marker_->setMask(QRegion(marker_->rect(), QRegion::Ellipse));
    // Without this the frame would not paint the palette's Window colour that showMarker sets.
    marker_->setAutoFillBackground(true);
    marker_->hide();
    auto* clear = platform::scoreClearButton(this);
    // Auto-default is off so that Enter in the result field does not also press this button and
    // cancel the dialog.
    auto* abbruch = platform::namedButton(this, "Cmd_Abbruch", QStringLiteral("Abbr."), {},
                                          platform::AutoDefault::Off);
    auto* help = platform::scoreHelpButton(this);
    auto* side = new QVBoxLayout;
    side->addWidget(marker_, 0, Qt::AlignHCenter);
    side->addWidget(clear);
    side->addWidget(abbruch);
    side->addStretch();
    side->addWidget(help, 0, Qt::AlignRight);
    grid->addLayout(side, 2, 1);
    // Clearing the field runs no liveCheck, so the marker has to be hidden here, or it would go on
    // showing the state of the deleted entry.
    connect(clear, &QPushButton::clicked, this, [this] {
        ergebnis_->clear();
        marker_->hide();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QToolButton::clicked, this, &ErgebnisDialog::showHelp);

    setFixedSize(grid->totalMinimumSize());
}

// Returning true swallows the key before the field sees it; everything else goes on to the base
// class.
bool ErgebnisDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ergebnis_ && event->type() == QEvent::KeyPress) {
        // Points, semicolons and colons are no part of a result text.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed == u'.' || typed == u';' || typed == u':') return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ErgebnisDialog::keyDigit(int value, bool negative) {
    ergebnis_->setText(score::appendDigit(ergebnis_->text(), value, negative, true));
    liveCheck();
}

// While no side has reached w_ games there is no winner and the marker stays as it is. With w_ =
// 3, the entry 8,-6,-9,10,7 has three games without a sign against two with a minus, so the marker
// turns yellow and a beep sounds.
void ErgebnisDialog::liveCheck() {
    const auto d = score::detectWinner(ergebnis_->text(), w_);
    if (!d) return;
    if (d->winner == engine::Winner::B) {
        // The loser's side holds the winning games: a warning, the entry stays.
        showMarker(kRed);
        platform::messages().tell(QStringLiteral("Letzter Satz muß immer Positiv sein !"),
                                  QStringLiteral("Eingabe-Fehler:"), platform::Icon::Stop);
        return;
    }
    QApplication::beep();
    showMarker(kYellow);
}

void ErgebnisDialog::showMarker(const QColor& color) {
    // The palette is changed on a copy, so it takes effect only through setPalette.
    QPalette p = marker_->palette();
    p.setColor(QPalette::Window, color);
    marker_->setPalette(p);
    marker_->show();
}

// The cleaned text is what gets checked and kept, while the field still shows what was typed.
// After a fault the dialog stays open with that entry, ready to be edited. Text that cannot be
// stored ends the attempt before any cleaning.
void ErgebnisDialog::enterPressed() {
    if (!platform::storableText({ergebnis_->text()})) return;
    const QString cleaned = score::cleanCorrection(ergebnis_->text());
    const score::CorrectionFault fault = score::checkCorrection(cleaned, w_);
    const QString text = score::correctionFaultText(fault, w_);
    switch (fault) {
        case score::CorrectionFault::None:
            // Set before accept(), so the result is in place when exec() returns to the caller.
            ok_ = cleaned;
            accept();
            return;
        case score::CorrectionFault::LastGameMustBeWon:
            platform::messages().tell(text, QStringLiteral("Eingabe-Fehler:"),
                                      platform::Icon::Stop);
            return;
        case score::CorrectionFault::TooManyGames:
        case score::CorrectionFault::TooFewGames:
            platform::messages().timed(text, 1500, QStringLiteral("INFO:"), platform::Icon::Stop);
            return;
    }
}

void ErgebnisDialog::showHelp() {
    platform::messages().notice(helpText(), kHelpMs);
}

// The return value of exec() is not needed: ok_ is assigned only on the accepting path, so
// cancelling leaves it unassigned.
std::optional<QString> askResultCorrection(QWidget* parent, const QString& current,
                                           int winningGames) {
    ErgebnisDialog dialog(current, winningGames, parent);
    dialog.exec();
    return dialog.ok();
}

}  // namespace knockout
