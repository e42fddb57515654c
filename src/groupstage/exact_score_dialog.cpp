/*
 * Takes the exact game scores of one match as a line of text and stores them, with the match
 * score, in one row of the games table. Keypad digits and Enter pass through detectWinner, which
 * sets the winner switch and the games won from the text. takeOver then cleans, reads and checks
 * the entry, and the dialog is accepted only after write succeeds. Switch, spin boxes, frames and
 * entry text describe the same result, so changes to the winner go through selectWinner, which
 * moves them together.
 */
#include "groupstage/exact_score_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "groupstage/game_number_field.h"
#include "groupstage/game_row.h"
#include "platform/entry_field.h"
#include "platform/keypad.h"
#include "platform/named_button.h"
#include "platform/program_flags.h"
#include "platform/score_dialog_parts.h"
#include "platform/score_entry_buttons.h"
#include "platform/screen_registry.h"
#include "platform/storable_text.h"
#include "store/store_error.h"

namespace groupstage {

SaetzeInp10er::SaetzeInp10er(store::Table& games, int row, int winningGames, bool clickBall,
                             QWidget* parent)
    : QDialog(parent),
      games_(games),
      row_(row),
      n_(winningGames),
      system_(pointSystem(clickBall)),
      focus_(new platform::FocusLossCancel(this)) {
    setObjectName(QStringLiteral("Form_Ergebniseingabe"));
    setWindowTitle(QStringLiteral("genaue Satz Eingabe"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(true);
    platform::screens().add(this);
    platform::flags().Ergebnis_Eingabe_aktiv = true;
    buildControls();
    // Has to follow buildControls, as it fills the widgets created there.
    loadRow();
    // The games are typed first; the winner follows from them.
    ergebnis_->setFocus();
}

void SaetzeInp10er::buildControls() {
    auto* root = new QVBoxLayout(this);

    auto* gameLine = new QHBoxLayout;
    spiel_ = addGameNumberField(gameLine, this);
    gameLine->addStretch();
    root->addLayout(gameLine);

    // The two names in their frames, the winner switch beside them.
    auto* players = new QGridLayout;
    shapeA_ = platform::playerFrame(this, "Shape1_Spieler", "Spieler_a", spielerA_, 3);
    shapeB_ = platform::playerFrame(this, "Shape2_Spieler", "Spieler_b", spielerB_, 3);
    auto* switchBox = platform::winnerOptions(this, "Option1", "Option2", optionA_, optionB_);
    players->addWidget(shapeA_, 0, 0);
    players->addWidget(shapeB_, 1, 0);
    players->addWidget(switchBox, 0, 1, 2, 1);
    root->addLayout(players);
    // clicked is sent for user clicks only, not for setChecked, so setSwitch can move the switch
    // without running selectWinner again. The mirror box is read at the moment of the click.
    connect(optionA_, &QRadioButton::clicked, this,
            [this] { selectWinner(Side::A, tauschen_->isChecked()); });
    connect(optionB_, &QRadioButton::clicked, this,
            [this] { selectWinner(Side::B, tauschen_->isChecked()); });

    auto* scoreLine = platform::gamesLine(this, spi1_, spi2_);
    tauschen_ = platform::mirrorBox(this);
    scoreLine->addWidget(tauschen_);
    scoreLine->addStretch();
    root->addLayout(scoreLine);

    root->addWidget(platform::entryLabel(this));
    ergebnis_ = platform::makeEntryField(this);
    root->addWidget(ergebnis_);
    // Text typed on the keyboard is not examined key by key; its winner is first looked for when
    // Enter is pressed.
    connect(ergebnis_, &QLineEdit::returnPressed, this, &SaetzeInp10er::enterPressed);

    keypad_ = new platform::Keypad(this);
    root->addWidget(keypad_);
    connect(keypad_, &platform::Keypad::digit, this, &SaetzeInp10er::keyDigit);
    connect(keypad_, &platform::Keypad::commaKey, this,
            [this] { setEntry(entry::appendComma(entryText())); });
    connect(keypad_, &platform::Keypad::enterKey, this, &SaetzeInp10er::enterPressed);

    infoMinus_ = platform::minusNotice(this);
    root->addWidget(infoMinus_);
    // The minus key adds nothing to the entry, it only brings up the notice. A negative score
    // arrives through the flag of keyDigit.
    connect(keypad_, &platform::Keypad::minusKey, infoMinus_, &QWidget::show);

    auto* buttons = new QHBoxLayout;
    const platform::ScoreEntryButtons entry =
        platform::scoreEntryButtons(this, QStringLiteral("Eingabe in Tabelle eintragen."));
    // Without auto-default, Enter in the entry field cannot set off this button and discard the
    // entry.
    auto* abbruch = platform::namedButton(this, "Cmd_Abbruch", QStringLiteral("Abbr."), {},
                                          platform::AutoDefault::Off);
    buttons->addWidget(entry.input);
    buttons->addWidget(entry.clear);
    buttons->addWidget(abbruch);
    buttons->addStretch();
    buttons->addWidget(entry.help);
    root->addLayout(buttons);
    connect(entry.input, &QPushButton::clicked, this, &SaetzeInp10er::takeOver);
    // The pink state goes with the text, since an empty entry has no flipped signs. Spin boxes and
    // winner switch keep their values.
    connect(entry.clear, &QPushButton::clicked, this, [this] {
        ergebnis_->clear();
        pink_ = false;
        platform::setPaletteColor(ergebnis_, QPalette::Base, platform::kEntryWhite);
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(entry.help, &QToolButton::clicked, this, &SaetzeInp10er::openHelp);
}

void SaetzeInp10er::loadRow() {
    tauschen_->setChecked(true);
    platform::setPaletteColor(ergebnis_, QPalette::Base, platform::kEntryWhite);
    const MatchScore stored = storedScore(games_, row_);
    spi1_->setValue(stored.a);
    spi2_->setValue(stored.b);
    // A tie, such as the 0:0 of a match without a result, counts for side A; 1:3 gives side B.
    const Side side = stored.a < stored.b ? Side::B : Side::A;
    // Switch and frames are set directly because selectWinner would overwrite the games just
    // loaded into the spin boxes.
    setSwitch(side);
    drawFrames(side);
    if (stored.saetze() != 0) setEntry(entry::fromGames(storedGames(games_, row_, stored.games())));
    spiel_->setText(QString::number(games_.intOr0(row_, "spiel")));
    spielerA_->setText(games_.text(row_, "name_a"));
    spielerB_->setText(games_.text(row_, "name_b"));
}

QString SaetzeInp10er::entryText() const {
    return ergebnis_->text();
}

void SaetzeInp10er::setEntry(const QString& text) {
    ergebnis_->setText(text);
}

void SaetzeInp10er::keyDigit(int value, bool negative) {
    setEntry(entry::appendDigit(entryText(), value, negative));
    detectWinner();
}

Side SaetzeInp10er::switchSide() const {
    return optionB_->isChecked() ? Side::B : Side::A;
}

void SaetzeInp10er::setSwitch(Side side) {
    (side == Side::A ? optionA_ : optionB_)->setChecked(true);
}

void SaetzeInp10er::drawFrames(Side winner) {
    platform::setPaletteColor(shapeA_, QPalette::WindowText,
                              winner == Side::A ? platform::kWinnerFrame : platform::kOtherFrame);
    platform::setPaletteColor(shapeB_, QPalette::WindowText,
                              winner == Side::B ? platform::kWinnerFrame : platform::kOtherFrame);
}

// Makes the given side the winner by swapping the games won. With n_ = 3 and 1:3 on show, choosing
// A gives 3:1. The entry's signs are flipped only if mayMirror is set; detectWinner passes false
// because its winner already comes from those signs.
void SaetzeInp10er::selectWinner(Side side, bool mayMirror) {
    setSwitch(side);
    QSpinBox* own = side == Side::A ? spi1_ : spi2_;
    QSpinBox* other = side == Side::A ? spi2_ : spi1_;
    // A side that already has its n_ games is the winner, so a second click on it neither swaps
    // the score nor flips the signs again.
    if (own->value() == n_) return;
    // The old value has to be handed over before the next line replaces it with n_.
    other->setValue(own->value());
    own->setValue(n_);
    drawFrames(side);
    if (mayMirror && !entryText().isEmpty()) {
        setEntry(entry::mirrored(entryText()));
        // Pink tells that the signs have been flipped an odd number of times.
        pink_ = !pink_;
        platform::setPaletteColor(ergebnis_, QPalette::Base,
                                  pink_ ? platform::kEntryPink : platform::kEntryWhite);
    }
}

// Leaves everything as it is while the entry does not yet decide the match.
void SaetzeInp10er::detectWinner() {
    const auto w = entry::detectWinner(entryText(), n_);
    if (!w) return;
    // Runs before the spin boxes are set because selectWinner puts its own values there. With n_ =
    // 3, 0:0 on show and an entry that decides 1:3, it first yields 0:3, and the next two lines
    // correct that to 1:3.
    if (w->winner != switchSide()) selectWinner(w->winner, false);
    spi1_->setValue(w->score.a);
    spi2_->setValue(w->score.b);
    QApplication::beep();
}

void SaetzeInp10er::enterPressed() {
    detectWinner();
    takeOver();
}

// Every refusal returns with the dialog still open, so the operator can correct the text.
void SaetzeInp10er::takeOver() {
    const QString e = entryText().trimmed();
    if (!platform::storableText({e})) return;
    // Only in this point system does an empty entry mean resetting the result; in the other case
    // it goes through the normal checks.
    if (system_ == PointSystem::To11 && e.isEmpty()) {
        takeOverEmpty();
        return;
    }
    int expectedGames = spi1_->value() + spi2_->value();
    // With no score set, the longest possible match is assumed: n_ = 3 gives 5 games. A score of
    // 3:1 gives 4.
    if (expectedGames == 0) expectedGames = 2 * n_ - 1;
    // Each intermediate step is put into the field and searched for a winner, so the switch and
    // the spin boxes can change while the cleaning runs.
    const QString cleaned = entry::clean(e, expectedGames, true, [this](const QString& step) {
        setEntry(step);
        detectWinner();
    });
    setEntry(cleaned);
    const entry::Read read = entry::read(cleaned, expectedGames, system_);
    if (read.fault != GameFault::None) {
        message(gameFaultText(read.fault), QString::fromLatin1(kGameFaultTitle),
                platform::Icon::Question);
        return;
    }
    // Read only after the cleaning, because its steps may have changed the spin boxes.
    const MatchScore expected{spi1_->value(), spi2_->value()};
    const EntryFault fault = checkExactEntry(read.games, expected, expectedGames, n_);
    if (fault != EntryFault::None) {
        const QString reason = entryFaultReason(fault, MatchScore::of(read.games), expected, n_);
        message(refusalText(games_.intOr0(row_, "spiel"), games_.text(row_, "name_a"),
                            games_.text(row_, "name_b"), reason),
                QString::fromLatin1(kRefusalTitle), platform::Icon::None);
        return;
    }
    // The stored match score is counted from the games read, not taken from the spin boxes, so
    // both parts of the row agree.
    if (write(read.games, MatchScore::of(read.games))) accept();
}

// Without a stored score, or with a blank first game, there is nothing to reset and the dialog
// closes as cancelled. Otherwise the result is wiped only after a Yes; any other answer leaves the
// dialog open.
void SaetzeInp10er::takeOverEmpty() {
    const MatchScore stored = storedScore(games_, row_);
    if (stored.saetze() == 0 || games_.isBlank(row_, "satz_1")) {
        reject();
        return;
    }
    const QString question = QStringLiteral("Ergebniseintrag von:  ") + stored.text() +
                             QStringLiteral("\n\n   auf  0:0  zurücksetzen ?");
    if (message(question, {}, platform::Icon::Question, platform::Buttons::YesNo) !=
        platform::Answer::Yes) {
        return;
    }
    if (write({}, MatchScore{})) accept();
}

// Games and match score are written within one changeAndSave call, so they are saved together. A
// returned text means failure: it is shown, written_ stays untouched and the caller does not
// accept the dialog.
bool SaetzeInp10er::write(const std::vector<GameScore>& played, MatchScore score) {
    if (const auto failed = changeAndSave(games_, row_, [&] {
            writeGames(games_, row_, played);
            writeMatchScore(games_, row_, score);
        })) {
        message(*failed, QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return false;
    }
    written_ = true;
    return true;
}

// Message boxes go through focus_, as the help does, and not straight to platform::messages(); a
// new box in this dialog has to take the same way.
platform::Answer SaetzeInp10er::message(const QString& text, const QString& title,
                                        platform::Icon icon, platform::Buttons buttons) {
    return focus_->ask(text, title, icon, buttons);
}

void SaetzeInp10er::openHelp() {
    focus_->help([this] { emit helpRequested(); });
}

}  // namespace groupstage
