/*
 * Runs the entry of a match's games, from the first key to the accepted result. Text from the
 * field or the keypad goes through detectWinner, which sets the winner option and the two game
 * counts; a click on an option goes through selectWinner, which swaps the counts and may flip the
 * signs. The field always reads from A's side until takeOver has checked it against the counts and
 * turned it to the winner's side. Only then is accepted_ filled and the dialog closed.
 */
#include "knockout/common/score_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "knockout/common/score_help.h"
#include "knockout/engine/score.h"
#include "platform/entry_field.h"
#include "platform/keypad.h"
#include "platform/named_button.h"
#include "platform/program_flags.h"
#include "platform/score_dialog_parts.h"
#include "platform/score_entry_buttons.h"
#include "platform/screen_registry.h"
#include "platform/storable_text.h"

namespace knockout {
namespace {

using engine::Winner;
namespace score = engine::score;

// The size the dialog has always had; it grows only where our fonts need more room.
constexpr QSize kFixedSize{222, 284};

}  // namespace

Top48_10er_inp::Top48_10er_inp(const engine::ScoreRequest& request, QWidget* parent)
    : QDialog(parent),
      nameA_(request.nameA),
      nameB_(request.nameB),
      w_(request.winningGames),
      left_(request.left),
      focus_(new platform::FocusLossCancel(this)) {
    setObjectName(QStringLiteral("Form_Ergebniseingabe"));
    setWindowTitle(QStringLiteral("genaue Satz Eingabe"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    platform::screens().add(this);
    platform::flags().Ergebnis_Eingabe_aktiv = true;
    // The controls must exist before open, which fills them at once.
    buildControls();
    open(request);
    // The games are typed first; the winner follows from them.
    ergebnis_->setFocus();
}

void Top48_10er_inp::buildControls() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);

    // Narrow margins in the frames keep the dialog at its size.
    shapeA_ = platform::playerFrame(this, "Shape1_Spieler", "Spieler_a", spielerA_, 1);
    shapeB_ = platform::playerFrame(this, "Shape2_Spieler", "Spieler_b", spielerB_, 1);
    spielerA_->setText(nameA_);
    spielerB_->setText(nameB_);
    auto* options = platform::winnerOptions(this, "Gewinner_a", "Gewinner_b", optionA_, optionB_);
    // Without captions the options are no larger than their marks, which take the click.
    optionA_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    optionB_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(shapeA_, 0, 0, 1, 2);
    grid->addWidget(shapeB_, 1, 0, 1, 2);
    grid->addWidget(options, 0, 2, 2, 1);
    // clicked comes only from the operator, not from setChecked, so selectWinner can set the
    // options without calling itself again.
    connect(optionA_, &QRadioButton::clicked, this,
            [this] { selectWinner(Winner::A, tauschen_->isChecked()); });
    connect(optionB_, &QRadioButton::clicked, this,
            [this] { selectWinner(Winner::B, tauschen_->isChecked()); });

    auto* scoreLine = platform::gamesLine(this, spi1_, spi2_);
    scoreLine->addStretch();
    tauschen_ = platform::mirrorBox(this);
    scoreLine->addWidget(tauschen_);
    grid->addLayout(scoreLine, 2, 0, 1, 3);

    grid->addWidget(platform::entryLabel(this), 3, 0, 1, 3);
    ergebnis_ = platform::makeEntryField(this);
    grid->addWidget(ergebnis_, 4, 0, 1, 3);
    connect(ergebnis_, &QLineEdit::returnPressed, this, &Top48_10er_inp::enterPressed);

    auto* keypad = new platform::Keypad(this);
    // Keys as small as their captions allow, so that the dialog keeps its size.
    for (QPushButton* k : keypad->findChildren<QPushButton*>()) {
        k->setMinimumSize(30, 22);
        k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    grid->addWidget(keypad, 5, 0, 2, 1);
    connect(keypad, &platform::Keypad::digit, this, &Top48_10er_inp::keyDigit);
    // A comma completes no points, so unlike a digit it does not start the winner detection.
    connect(keypad, &platform::Keypad::commaKey, this,
            [this] { setEntry(score::appendComma(entryText())); });
    connect(keypad, &platform::Keypad::enterKey, this, &Top48_10er_inp::enterPressed);

    const platform::ScoreEntryButtons entry =
        platform::scoreEntryButtons(this, QStringLiteral("Eingabe in Tabelle eintragen."));
    // In a dialog, Return can press an auto-default button; with that off, Return in the entry
    // field cannot cancel the dialog.
    auto* abbruch = platform::namedButton(this, "Cmd_Abbruch", QStringLiteral("Abbr."), {},
                                          platform::AutoDefault::Off);
    auto* side = new QVBoxLayout;
    side->addWidget(entry.clear);
    side->addWidget(abbruch);
    side->addStretch();
    side->addWidget(entry.help, 0, Qt::AlignRight);
    grid->addLayout(side, 5, 1, 1, 2);
    grid->addWidget(entry.input, 7, 0, 1, 3);
    connect(entry.input, &QPushButton::clicked, this, &Top48_10er_inp::takeOver);
    // Only the text and its colour go back; the game counts and the chosen winner stay as they
    // are.
    connect(entry.clear, &QPushButton::clicked, this, [this] {
        ergebnis_->clear();
        setPink(false);
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(entry.help, &QToolButton::clicked, this, &Top48_10er_inp::openHelp);

    // The notice on the minus key lies over the keypad until "Schiessen" hides it again.
    infoMinus_ = platform::minusNotice(this);
    infoMinus_->setAutoFillBackground(true);
    // The place is taken at each key press, because the layout has not yet positioned the keypad
    // while the controls are built.
    connect(keypad, &platform::Keypad::minusKey, this, [this, keypad] {
        infoMinus_->setGeometry(keypad->geometry());
        infoMinus_->raise();
        infoMinus_->show();
    });

    // Takes the larger value for width and height separately: a minimum of 240 x 270 gives 240 x
    // 284.
    setFixedSize(kFixedSize.expandedTo(grid->totalMinimumSize()));
}

void Top48_10er_inp::open(const engine::ScoreRequest& request) {
    // Must be set before selectWinner is called below, which flips the signs only if this box is
    // checked.
    tauschen_->setChecked(true);
    setPink(false);
    drawFramesFor(std::nullopt);
    if (!request.oldResult) return;
    // A change of winner: the stored text is from the winner's side, so B's win is turned to
    // A's side by the switch.
    setEntry(request.oldResult->trimmed());
    detectWinner();
    // Example with three winning games: a stored win by 3:1 is first detected as A's. If B had
    // won, selectWinner turns the counts to 1:3, flips the signs and makes the field pink. The
    // test for > 0 keeps two missing numbers from passing as a match.
    if (request.oldWinnerNumber > 0 && request.oldWinnerNumber == request.numberB) {
        selectWinner(Winner::B, tauschen_->isChecked());
    }
}

void Top48_10er_inp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!left_) return;
    // The frame geometry includes the window border, and move places that outer frame, so the two
    // fit together. Only the left edge is changed.
    QRect g = frameGeometry();
    g.moveLeft(*left_);
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // On an area from 0 to 1919 a dialog 230 wide gets at most 1689 as its left edge. The
        // inner max covers a dialog wider than the screen: clamp must not get an upper limit below
        // the lower one.
        g.moveLeft(
            std::clamp(g.left(), area.left(), std::max(area.left(), area.right() - g.width())));
    }
    move(g.topLeft());
}

QString Top48_10er_inp::entryText() const {
    return ergebnis_->text();
}

void Top48_10er_inp::setEntry(const QString& text) {
    ergebnis_->setText(text);
}

void Top48_10er_inp::keyDigit(int value, bool negative) {
    setEntry(score::appendDigit(entryText(), value, negative));
    detectWinner();
}

bool Top48_10er_inp::shows(Winner side) const {
    return (side == Winner::A ? optionA_ : optionB_)->isChecked();
}

// An empty winner equals neither side, so both frames get the colour for the others.
void Top48_10er_inp::drawFramesFor(std::optional<Winner> winner) {
    platform::setPaletteColor(shapeA_, QPalette::WindowText,
                              winner == Winner::A ? platform::kWinnerFrame : platform::kOtherFrame);
    platform::setPaletteColor(shapeB_, QPalette::WindowText,
                              winner == Winner::B ? platform::kWinnerFrame : platform::kOtherFrame);
}

// Makes side the winner and gives it the full number of games. With w_ = 3 and counts of 3:1,
// choosing B gives 1:3. If the side already has w_ games the method ends early, so a second click
// on the same option neither swaps nor flips again.
void Top48_10er_inp::selectWinner(Winner side, bool mayFlip) {
    (side == Winner::A ? optionA_ : optionB_)->setChecked(true);
    drawFramesFor(side);
    QSpinBox* own = side == Winner::A ? spi1_ : spi2_;
    QSpinBox* other = side == Winner::A ? spi2_ : spi1_;
    if (own->value() == w_) return;
    // The loser's box takes the old count before the next line overwrites it.
    other->setValue(own->value());
    own->setValue(w_);
    // detectWinner passes false for mayFlip: there the text itself decided the winner, and
    // flipping it would turn the result round.
    if (mayFlip && !entryText().isEmpty()) {
        setEntry(score::flipSigns(entryText()));
        // Pink tells that the signs stand flipped.
        setPink(!pink_);
    }
}

void Top48_10er_inp::setPink(bool pink) {
    pink_ = pink;
    platform::setPaletteColor(ergebnis_, QPalette::Base,
                              pink ? platform::kEntryPink : platform::kEntryWhite);
}

// Does nothing while the text decides no winner, so the counts and options keep their last state.
// Otherwise the counted games replace whatever selectWinner put into the boxes.
void Top48_10er_inp::detectWinner() {
    const auto d = score::detectWinner(entryText(), w_);
    if (!d) return;
    if (!shows(d->winner)) selectWinner(d->winner, false);
    spi1_->setValue(d->count.first);
    spi2_->setValue(d->count.second);
    QApplication::beep();
}

void Top48_10er_inp::enterPressed() {
    setEntry(entryText().trimmed());
    detectWinner();
    takeOver();
}

// Cleans the text, checks it against the shown counts and stores it. Each check that fails returns
// with the dialog still open and accepted_ unchanged.
void Top48_10er_inp::takeOver() {
    if (!platform::storableText({entryText()})) return;
    const int n = score::expectedGames({spi1_->value(), spi2_->value()}, w_);
    // Each step of the cleaning is put into the field and evaluated, which can change the counts.
    // They are therefore read again for the validation, while n keeps the value from before.
    const QString cleaned = score::normalise(entryText(), n, [this](const QString& step) {
        setEntry(step);
        detectWinner();
    });
    setEntry(cleaned);
    const score::Games games = score::parse(cleaned, n);
    const score::Validation v =
        score::validateShown(games, {spi1_->value(), spi2_->value()}, n, w_);
    if (!v.ok()) {
        focus_->ask(score::refusalText(nameA_, nameB_, v),
                    QString::fromLatin1(score::kRefusalTitle), platform::Icon::None);
        return;
    }
    // The counted games decide the winner here, not the option button.
    const bool aWon = v.count.first > v.count.second;
    // Stored without blanks, which carry nothing: cut to the field's length, they could
    // otherwise cut off the last game's points.
    setEntry(aWon ? QString(cleaned).remove(u' ') : score::flipSigns(cleaned));
    // Has to be filled before accept, since askKnockoutScore reads it as soon as exec returns.
    accepted_ =
        engine::ScoreResult{entryText().left(score::kStoredLength), aWon ? Winner::A : Winner::B};
    accept();
}

void Top48_10er_inp::openHelp() {
    focus_->help([this] { emit helpRequested(); });
}

// The result is copied out before the dialog is destroyed. The return code of exec is not needed:
// accepted_ stays empty unless takeOver succeeded.
std::optional<engine::ScoreResult> askKnockoutScore(QWidget* parent,
                                                    const engine::ScoreRequest& request) {
    Top48_10er_inp dialog(request, parent);
    QObject::connect(&dialog, &Top48_10er_inp::helpRequested, &dialog,
                     [&dialog] { showScoreHelp(&dialog); });
    dialog.exec();
    return dialog.accepted();
}

}  // namespace knockout
