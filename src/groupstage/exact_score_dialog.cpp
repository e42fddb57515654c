#include "groupstage/exact_score_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "groupstage/entry_field.h"
#include "groupstage/game_number_field.h"
#include "groupstage/game_row.h"
#include "groupstage/score_entry_buttons.h"
#include "platform/keypad.h"
#include "platform/named_button.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "store/store_error.h"

namespace groupstage {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kPink(255, 220, 255);

void setColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

}  // namespace

SaetzeInp10er::SaetzeInp10er(store::Table& games, int row, int winningGames, bool clickBall,
                             QWidget* parent)
    : QDialog(parent), games_(games), row_(row), n_(winningGames), system_(pointSystem(clickBall)) {
    setObjectName(QStringLiteral("Form_Ergebniseingabe"));
    setWindowTitle(QStringLiteral("genaue Satz Eingabe"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(true);
    platform::screens().add(this);
    platform::flags().Ergebnis_Eingabe_aktiv = true;
    buildControls();
    loadRow();
}

void SaetzeInp10er::buildControls() {
    auto* root = new QVBoxLayout(this);

    auto* gameLine = new QHBoxLayout;
    spiel_ = addGameNumberField(gameLine, this);
    gameLine->addStretch();
    root->addLayout(gameLine);

    // The two names in their frames, the winner switch beside them.
    auto* players = new QGridLayout;
    const auto nameFrame = [this](const char* frameName, const char* fieldName, QLineEdit*& field) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QString::fromLatin1(frameName));
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(2);
        auto* l = new QHBoxLayout(frame);
        l->setContentsMargins(3, 3, 3, 3);
        field = new QLineEdit(frame);
        field->setObjectName(QString::fromLatin1(fieldName));
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        l->addWidget(field);
        return frame;
    };
    shapeA_ = nameFrame("Shape1_Spieler", "Spieler_a", spielerA_);
    shapeB_ = nameFrame("Shape2_Spieler", "Spieler_b", spielerB_);
    auto* switchBox = new QWidget(this);
    switchBox->setObjectName(QStringLiteral("Op_Group_Gewinner"));
    auto* switchLayout = new QVBoxLayout(switchBox);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    optionA_ = new QRadioButton(switchBox);
    optionA_->setObjectName(QStringLiteral("Option1"));
    optionB_ = new QRadioButton(switchBox);
    optionB_->setObjectName(QStringLiteral("Option2"));
    auto* group = new QButtonGroup(switchBox);
    group->addButton(optionA_);
    group->addButton(optionB_);
    switchLayout->addWidget(optionA_);
    switchLayout->addWidget(optionB_);
    players->addWidget(shapeA_, 0, 0);
    players->addWidget(shapeB_, 1, 0);
    players->addWidget(switchBox, 0, 1, 2, 1);
    root->addLayout(players);
    connect(optionA_, &QRadioButton::clicked, this,
            [this] { selectWinner(Side::A, tauschen_->isChecked()); });
    connect(optionB_, &QRadioButton::clicked, this,
            [this] { selectWinner(Side::B, tauschen_->isChecked()); });

    auto* scoreLine = new QHBoxLayout;
    const auto scoreField = [this](const char* name) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, 9);
        return s;
    };
    spi1_ = scoreField("Spi1_Satz");
    spi2_ = scoreField("Spi2_Satz");
    scoreLine->addWidget(spi1_);
    scoreLine->addWidget(new QLabel(QStringLiteral(":"), this));
    scoreLine->addWidget(spi2_);
    tauschen_ = new QCheckBox(this);
    tauschen_->setObjectName(QStringLiteral("Chk_Tauschen_EA"));
    tauschen_->setToolTip(QStringLiteral(
        "Wenn der Sieger gewechselt wird, soll dann auch das Einzelergebnis wechseln. "
        "(Aus 8,7,9 wird -8,-7,-9)"));
    scoreLine->addWidget(tauschen_);
    scoreLine->addStretch();
    root->addLayout(scoreLine);

    auto* entryLabel = new QLabel(QStringLiteral("Eingabe der Sätze"), this);
    entryLabel->setToolTip(QStringLiteral("zB:  8,-7,12,-5,9"));
    root->addWidget(entryLabel);
    ergebnis_ = makeEntryField(this);
    root->addWidget(ergebnis_);
    connect(ergebnis_, &QLineEdit::returnPressed, this, &SaetzeInp10er::enterPressed);

    keypad_ = new platform::Keypad(this);
    root->addWidget(keypad_);
    connect(keypad_, &platform::Keypad::digit, this, &SaetzeInp10er::keyDigit);
    connect(keypad_, &platform::Keypad::commaKey, this,
            [this] { setEntry(entry::appendComma(entryText())); });
    connect(keypad_, &platform::Keypad::enterKey, this, &SaetzeInp10er::enterPressed);

    infoMinus_ = new QFrame(this);
    infoMinus_->setObjectName(QStringLiteral("Info_Minus"));
    infoMinus_->setFrameShape(QFrame::Box);
    auto* minusLayout = new QVBoxLayout(infoMinus_);
    auto* minusText = new QLabel(
        QStringLiteral(
            "Minus-Taste nicht benötigt ! Bitte statt dessen Rechte-Maus-Taste benutzen."),
        infoMinus_);
    minusText->setWordWrap(true);
    minusLayout->addWidget(minusText);
    auto* schiessen = platform::namedButton(
        infoMinus_, "Cmd_Schiessen", QStringLiteral("Schiessen"), {}, platform::AutoDefault::Off);
    minusLayout->addWidget(schiessen);
    infoMinus_->hide();
    root->addWidget(infoMinus_);
    connect(keypad_, &platform::Keypad::minusKey, infoMinus_, &QWidget::show);
    connect(schiessen, &QPushButton::clicked, infoMinus_, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    const ScoreEntryButtons entry =
        scoreEntryButtons(this, QStringLiteral("Eingabe in Tabelle eintragen."));
    auto* abbruch = platform::namedButton(this, "Cmd_Abbruch", QStringLiteral("Abbr."), {},
                                          platform::AutoDefault::Off);
    buttons->addWidget(entry.input);
    buttons->addWidget(entry.clear);
    buttons->addWidget(abbruch);
    buttons->addStretch();
    buttons->addWidget(entry.help);
    root->addLayout(buttons);
    connect(entry.input, &QPushButton::clicked, this, &SaetzeInp10er::takeOver);
    connect(entry.clear, &QPushButton::clicked, this, [this] {
        ergebnis_->clear();
        pink_ = false;
        setColor(ergebnis_, QPalette::Base, kWhite);
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(entry.help, &QToolButton::clicked, this, &SaetzeInp10er::openHelp);
}

void SaetzeInp10er::loadRow() {
    tauschen_->setChecked(true);
    setColor(ergebnis_, QPalette::Base, kWhite);
    const MatchScore stored = storedScore(games_, row_);
    spi1_->setValue(stored.a);
    spi2_->setValue(stored.b);
    const Side side = stored.a < stored.b ? Side::B : Side::A;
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
    setColor(shapeA_, QPalette::WindowText, winner == Side::A ? kRed : kBlack);
    setColor(shapeB_, QPalette::WindowText, winner == Side::B ? kRed : kBlack);
}

void SaetzeInp10er::selectWinner(Side side, bool mayMirror) {
    setSwitch(side);
    QSpinBox* own = side == Side::A ? spi1_ : spi2_;
    QSpinBox* other = side == Side::A ? spi2_ : spi1_;
    if (own->value() == n_) return;
    other->setValue(own->value());
    own->setValue(n_);
    drawFrames(side);
    if (mayMirror && !entryText().isEmpty()) {
        setEntry(entry::mirrored(entryText()));
        // Pink tells that the signs have been flipped an odd number of times.
        pink_ = !pink_;
        setColor(ergebnis_, QPalette::Base, pink_ ? kPink : kWhite);
    }
}

void SaetzeInp10er::detectWinner() {
    const auto w = entry::detectWinner(entryText(), n_);
    if (!w) return;
    if (w->winner != switchSide()) selectWinner(w->winner, false);
    spi1_->setValue(w->score.a);
    spi2_->setValue(w->score.b);
    QApplication::beep();
}

void SaetzeInp10er::enterPressed() {
    detectWinner();
    takeOver();
}

void SaetzeInp10er::takeOver() {
    const QString e = entryText().trimmed();
    if (system_ == PointSystem::To11 && e.isEmpty()) {
        takeOverEmpty();
        return;
    }
    int expectedGames = spi1_->value() + spi2_->value();
    if (expectedGames == 0) expectedGames = 2 * n_ - 1;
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
    const MatchScore expected{spi1_->value(), spi2_->value()};
    const EntryFault fault = checkExactEntry(read.games, expected, expectedGames, n_);
    if (fault != EntryFault::None) {
        const QString reason = entryFaultReason(fault, MatchScore::of(read.games), expected, n_);
        message(refusalText(games_.intOr0(row_, "spiel"), games_.text(row_, "name_a"),
                            games_.text(row_, "name_b"), reason),
                QString::fromLatin1(kRefusalTitle), platform::Icon::None);
        return;
    }
    if (write(read.games, MatchScore::of(read.games))) accept();
}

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

platform::Answer SaetzeInp10er::message(const QString& text, const QString& title,
                                        platform::Icon icon, platform::Buttons buttons) {
    // Our own message boxes take the focus without cancelling the entry.
    ownMessage_ = true;
    const platform::Answer a = platform::messages().ask(text, title, icon, buttons);
    ownMessage_ = false;
    return a;
}

void SaetzeInp10er::openHelp() {
    xRelease_ = QStringLiteral("NEIN");
    emit helpRequested();
    if (isActiveWindow()) xRelease_ = QStringLiteral("JA");
}

void SaetzeInp10er::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        xRelease_ = QStringLiteral("JA");
    } else if (!ownMessage_) {
        // Decided once the activation has settled: a box of our own may be taking it.
        QTimer::singleShot(0, this, &SaetzeInp10er::checkFocusLoss);
    }
}

void SaetzeInp10er::checkFocusLoss() {
    if (!isVisible() || isActiveWindow() || ownMessage_ || xRelease_ != QLatin1String("JA")) {
        return;
    }
    hide();
    message(QStringLiteral("EINGABE  ABGEBROCHEN !"), QStringLiteral("ACHTUNG:"),
            platform::Icon::Stop);
    platform::flags().Ergebnis_Eingabe_aktiv = false;
    reject();
}

}  // namespace groupstage
