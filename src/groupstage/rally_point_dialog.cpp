/*
 * Lets the operator enter exact game scores for the matches among totally equal players. The
 * constructor picks the matching rows of the game table, and the list, the entry field and the
 * keypad all work on the row that is current in the list. An entry from the field passes through
 * takeOver and an edited cell through cellEdited; both compare it with the stored match score and
 * then save through write. The table stays the source of what is shown, so rows are refilled from
 * it after a change or a refusal. The flag filling_ keeps such refills from being taken for edits.
 */
#include "groupstage/rally_point_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "groupstage/game_number_field.h"
#include "groupstage/game_row.h"
#include "platform/entry_field.h"
#include "platform/keypad.h"
#include "platform/named_button.h"
#include "platform/score_entry_buttons.h"
#include "platform/storable_text.h"
#include "platform/text_rows.h"
#include "store/store_error.h"

namespace groupstage {
namespace {

// kFirstGame is where the game columns begin, so game k stands in column kFirstGame + k - 1. The
// columns before it are read-only.
enum Column { kRunde, kNrA, kSpielerA, kNrB, kSpielerB, kSaetze, kSpiel, kFirstGame };

const QColor kMarked(225, 255, 255);

bool isMember(const BallComparison& tie, long long nr) {
    return std::find(tie.ArBall.begin(), tie.ArBall.end(), nr) != tie.ArBall.end();
}

}  // namespace

// Below five winning games a match has at most 2 * 4 - 1 = 7 games, so seven game columns are
// enough; from five on there is a column for each of the kGameFields stored games. The table is
// held by reference and must outlive the dialog.
InputBall::InputBall(store::Table& games, const QString& group, int winningGames, bool clickBall,
                     const BallComparison& tie, QWidget* parent)
    : QDialog(parent),
      games_(games),
      n_(winningGames),
      system_(pointSystem(clickBall)),
      gameColumns_(winningGames >= 5 ? kGameFields : 7) {
    setObjectName(QStringLiteral("input_ball"));
    setWindowTitle(QStringLiteral("Satzeingabe:  (z.B.:   8,-6,-9,11,8)"));
    setModal(true);
    buildControls(group);
    // With another number of tied players the dialog is still built, but rows_ stays empty.
    // currentGame then gives -1 and takeOver does nothing.
    if (tie.mBall_Anz != 3 && tie.mBall_Anz != 5) {
        platform::messages().timed(
            QStringLiteral("Eingabe Beenden !!   Nur für 3 oder 5 total Gleiche !"), 800);
        return;
    }
    for (int row = 0; row < games_.recordCount(); ++row) {
        if (games_.isDeleted(row) || games_.isTrue(row, "sperr")) continue;
        // Both players must belong to the tie; a game against a player outside it does not enter
        // the comparison.
        if (isMember(tie, games_.intOr0(row, "nr_a")) &&
            isMember(tie, games_.intOr0(row, "nr_b"))) {
            rows_.push_back(row);
        }
    }
    // The order matters: markColumns colours items that fillList creates, and goToGame needs a
    // filled row to stand on.
    fillList();
    markColumns();
    if (!rows_.empty()) goToGame(0);
    platform::fitRowsToFontBelow(this);
}

void InputBall::buildControls(const QString& group) {
    auto* root = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Genaue Satzeingabe für Ballauswertung:"), this));
    auto* groupLabel = new QLabel(group, this);
    groupLabel->setObjectName(QStringLiteral("Label_gruppe"));
    heading->addWidget(groupLabel);
    heading->addStretch();
    root->addLayout(heading);
    root->addWidget(new QLabel(
        QStringLiteral("Nur die Spiele, der betroffenen  Spieler untereinander !!"), this));

    list_ = new QTableWidget(0, kFirstGame + gameColumns_, this);
    list_->setObjectName(QStringLiteral("Grid1"));
    QStringList headers{QStringLiteral("Runde"),      QStringLiteral("Nr.A"),
                        QStringLiteral(" Spieler A"), QStringLiteral("Nr.B"),
                        QStringLiteral(" Spieler B"), QStringLiteral("Sätze"),
                        QStringLiteral("Spiel")};
    for (int k = 1; k <= gameColumns_; ++k) headers << QString::number(k) + QStringLiteral(".Satz");
    list_->setHorizontalHeaderLabels(headers);
    list_->verticalHeader()->hide();
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    root->addWidget(list_, 1);
    connect(list_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int oldRow, int oldColumn) {
                // A move within the program's own refill, or to no row, must not overwrite what
                // stands in the entry field.
                if (filling_ || row < 0 || (row == oldRow && column == oldColumn)) return;
                refillEntry();
            });
    connect(list_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Decided once the editor has closed; our own refills are no edits.
        if (filling_ || item->column() < kFirstGame) return;
        // The numbers are captured instead of the item, so the delayed call does not depend on the
        // item still existing. cellEdited checks the row again.
        const int row = item->row();
        const int column = item->column();
        QTimer::singleShot(0, this, [this, row, column] { cellEdited(row, column); });
    });

    auto* gameLine = new QHBoxLayout;
    spiel_ = addGameNumberField(gameLine, this);
    auto* entryLabel = new QLabel(QStringLiteral("Eingabe der Sätze"), this);
    entryLabel->setToolTip(QStringLiteral("zB:  8,-7,12,-5,9"));
    gameLine->addWidget(entryLabel);
    ergebnis_ = platform::makeEntryField(this);
    gameLine->addWidget(ergebnis_, 1);
    root->addLayout(gameLine);
    connect(ergebnis_, &QLineEdit::returnPressed, this, &InputBall::takeOver);

    auto* lower = new QHBoxLayout;
    auto* keypad = new platform::Keypad(this);
    lower->addWidget(keypad);
    connect(keypad, &platform::Keypad::digit, this, [this](int value, bool negative) {
        // The keypad changes just the text of the entry field; the table is not touched until
        // takeOver runs.
        ergebnis_->setText(entry::appendDigit(ergebnis_->text(), value, negative));
    });
    connect(keypad, &platform::Keypad::minusKey, this,
            [this] { ergebnis_->setText(entry::appendMinus(ergebnis_->text())); });
    connect(keypad, &platform::Keypad::commaKey, this,
            [this] { ergebnis_->setText(entry::appendComma(ergebnis_->text())); });
    connect(keypad, &platform::Keypad::enterKey, this, &InputBall::takeOver);

    auto* buttons = new QVBoxLayout;
    const platform::ScoreEntryButtons entry =
        platform::scoreEntryButtons(this, QStringLiteral("Eingabe in obige Tabelle eintragen."));
    auto* beenden = platform::namedButton(this, "Cmd_Beenden",
                                          QStringLiteral("Eingabe beendet. Formular schließen."),
                                          {}, platform::AutoDefault::Off);
    buttons->addWidget(entry.input);
    buttons->addWidget(entry.clear);
    buttons->addWidget(beenden);
    buttons->addWidget(entry.help);
    buttons->addStretch();
    lower->addLayout(buttons);
    lower->addStretch();
    root->addLayout(lower);
    connect(entry.input, &QPushButton::clicked, this, &InputBall::takeOver);
    connect(entry.clear, &QPushButton::clicked, ergebnis_, &QLineEdit::clear);
    // Closing with reject loses no score that was taken over, as write has saved it by then. The
    // caller learns of changes from changed(), not from the dialog result.
    connect(beenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(entry.help, &QToolButton::clicked, this, [this] {
        message(QStringLiteral("Linke  Mousetaste   ergibt  'positiven Satz' (ohne Vorzeichen)\n"
                               "Rechte Mousetaste ergibt 'negativen Satz' (minus Vorzeichen)\n"
                               "(z.B.:  8,-6,-9,10,7  Kommas werden autom. gesetzt.) "),
                QStringLiteral("Kurz-Info:"), platform::Icon::None);
    });
}

// Gives every cell an item first, since fillRow and markColumns use the items without a null
// check. The texts follow in a second loop after the flag is down, because fillRow sets and clears
// filling_ itself.
void InputBall::fillList() {
    filling_ = true;
    list_->setRowCount(static_cast<int>(rows_.size()));
    for (int lr = 0; lr < list_->rowCount(); ++lr) {
        for (int c = 0; c < list_->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            if (c < kFirstGame) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            list_->setItem(lr, c, item);
        }
    }
    filling_ = false;
    for (int lr = 0; lr < list_->rowCount(); ++lr) fillRow(lr);
}

// Shows the row as the table holds it. This also serves to throw away a refused cell edit, whose
// text exists in the list alone.
void InputBall::fillRow(int lr) {
    filling_ = true;
    const int row = rows_[static_cast<std::size_t>(lr)];
    const auto number = [&](const char* field) {
        return QString::number(games_.intOr0(row, field));
    };
    list_->item(lr, kRunde)->setText(number("runde"));
    list_->item(lr, kNrA)->setText(number("nr_a"));
    list_->item(lr, kSpielerA)->setText(games_.trimmed(row, "name_a"));
    list_->item(lr, kNrB)->setText(number("nr_b"));
    list_->item(lr, kSpielerB)->setText(games_.trimmed(row, "name_b"));
    list_->item(lr, kSaetze)->setText(storedScore(games_, row).text());
    list_->item(lr, kSpiel)->setText(number("spiel"));
    for (int k = 1; k <= gameColumns_; ++k) {
        // A game field that cannot be read as a score leaves its cell empty.
        const auto g = GameScore::fromStored(games_.text(row, gameFieldName(k)));
        list_->item(lr, kFirstGame + k - 1)->setText(g ? g->cell() : QString());
    }
    filling_ = false;
}

void InputBall::markColumns() {
    // The games a match can reach beyond the third under the group's winning games.
    const int lastMarked = std::min(gameColumns_, 2 * n_ - 1);
    // Setting a background also raises itemChanged, which would otherwise be handled as an edit of
    // the game cell.
    filling_ = true;
    for (int k = 4; k <= lastMarked; ++k) {
        const int c = kFirstGame + k - 1;
        if (QTableWidgetItem* h = list_->horizontalHeaderItem(c)) {
            QFont f = h->font();
            f.setBold(true);
            h->setFont(f);
        }
        for (int lr = 0; lr < list_->rowCount(); ++lr) list_->item(lr, c)->setBackground(kMarked);
    }
    filling_ = false;
}

// The bounds check covers both an empty list and a list without a current cell; callers take -1 as
// nothing to do.
int InputBall::currentGame() const {
    const int lr = list_->currentRow();
    return lr >= 0 && lr < static_cast<int>(rows_.size()) ? lr : -1;
}

void InputBall::refillEntry() {
    const int lr = currentGame();
    if (lr < 0) return;
    const int row = rows_[static_cast<std::size_t>(lr)];
    spiel_->setText(QString::number(games_.intOr0(row, "spiel")));
    // Reads at most the number of games the match can have, for example 5 with 3 winning games.
    ergebnis_->setText(entry::fromGames(storedGames(games_, row, 2 * n_ - 1)));
}

// refillEntry is called directly because setting the cell that is already current raises no change
// signal. This happens after the last game, where takeOver stays on the same row.
void InputBall::goToGame(int lr) {
    list_->setCurrentCell(lr, kSpiel);
    refillEntry();
    list_->setFocus();
}

// Takes the typed entry onto the current game in stages: storable text, cleaning, reading,
// comparison with the stored match score, saving. Each failed stage returns before the table is
// changed, so the entry stays in the field for correction.
void InputBall::takeOver() {
    const int lr = currentGame();
    if (lr < 0) return;
    const int row = rows_[static_cast<std::size_t>(lr)];
    if (!platform::storableText({ergebnis_->text()})) return;
    const MatchScore stored = storedScore(games_, row);
    const QString cleaned = entry::clean(ergebnis_->text().trimmed(), stored.games(), false);
    // The cleaned text goes back into the field before it is read, so that a complaint refers to
    // what the operator sees.
    ergebnis_->setText(cleaned);
    const entry::Read read = entry::read(cleaned, stored.games(), system_);
    if (read.fault != GameFault::None) {
        message(gameFaultText(read.fault), QString::fromLatin1(kGameFaultTitle),
                platform::Icon::Question);
        return;
    }
    // The result of the check decides whether the entry is refused; the reason shown is the
    // WouldMean text in each case, built from the match score that the typed games add up to.
    if (checkAgainstResult(read.games, stored) != EntryFault::None) {
        refuse(row,
               entryFaultReason(EntryFault::WouldMean, MatchScore::of(read.games), stored, n_));
        return;
    }
    if (!write(row, read.games)) return;
    fillRow(lr);
    // Moves on to the next game and stays on the last one: with three rows, index 2 gives min(3,
    // 2) = 2.
    goToGame(std::min(lr + 1, static_cast<int>(rows_.size()) - 1));
}

// Judges an edited cell together with the other games of its match, since one game alone cannot be
// compared with the match score. The row is checked first because the call arrives delayed from
// the event loop.
void InputBall::cellEdited(int lr, int column) {
    if (lr < 0 || lr >= static_cast<int>(rows_.size())) return;
    const int row = rows_[static_cast<std::size_t>(lr)];
    const int edited = column - kFirstGame + 1;
    const QString text = list_->item(lr, column)->text();
    // Starts from all the stored fields, not just the visible columns, so a game stored further
    // right also counts for the gap check and the match score.
    std::array<std::optional<GameScore>, kGameFields> cells;
    for (int k = 1; k <= kGameFields; ++k) {
        cells[static_cast<std::size_t>(k - 1)] =
            GameScore::fromStored(games_.text(row, gameFieldName(k)));
    }
    auto& cell = cells[static_cast<std::size_t>(edited - 1)];
    // An emptied cell or a lone colon takes the game out; anything else must be a finished game
    // under the group's point system.
    if (text.trimmed().isEmpty() || text.trimmed() == u':') {
        cell.reset();
    } else {
        cell = GameScore::fromCell(text);
        if (!cell || !cell->isFinished(system_)) {
            refuse(row, QStringLiteral(" %1.Satz  %2  ist kein gültiger Satz !")
                            .arg(edited)
                            .arg(text.trimmed()));
            fillRow(lr);
            return;
        }
    }
    std::vector<GameScore> played;
    // Empty cells are fine at the end but not before a played game. Clearing game 2 of a match
    // with three games is refused when the loop reaches game 3.
    bool gap = false;
    for (const auto& c : cells) {
        if (!c) {
            gap = true;
        } else if (gap) {
            refuse(row, QStringLiteral(" Die Sätze müssen lückenlos eingetragen sein !"));
            fillRow(lr);
            return;
        } else {
            played.push_back(*c);
        }
    }
    const MatchScore stored = storedScore(games_, row);
    if (checkAgainstResult(played, stored) != EntryFault::None) {
        refuse(row, entryFaultReason(EntryFault::WouldMean, MatchScore::of(played), stored, n_));
        fillRow(lr);
        return;
    }
    // The row is refilled either way: after a success it shows the stored form of the score, after
    // a failed save whatever the table holds.
    if (write(row, played)) refillEntry();
    fillRow(lr);
}

// Changes and saves in one step and reports a failure to the operator. changed_ is set after a
// successful save alone, so a failed one does not ask for a new evaluation.
bool InputBall::write(int row, const std::vector<GameScore>& played) {
    if (const auto failed = changeAndSave(games_, row, [&] { writeGames(games_, row, played); })) {
        message(*failed, QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return false;
    }
    changed_ = true;
    return true;
}

void InputBall::refuse(int row, const QString& reason) {
    message(refusalText(games_.intOr0(row, "spiel"), games_.text(row, "name_a"),
                        games_.text(row, "name_b"), reason),
            QString::fromLatin1(kRefusalTitle), platform::Icon::None);
    // Back to the game's number, keeping the refused entry in view for its correction.
    filling_ = true;
    list_->setCurrentCell(list_->currentRow(), kSpiel);
    filling_ = false;
}

platform::Answer InputBall::message(const QString& text, const QString& title,
                                    platform::Icon icon) {
    return platform::messages().ask(text, title, icon, platform::Buttons::Ok);
}

void InputBall::mousePressEvent(QMouseEvent* event) {
    // A middle click on the background takes back the last game of the entry.
    if (event->button() == Qt::MiddleButton) {
        ergebnis_->setText(entry::removeLastGame(ergebnis_->text()));
    }
    // The event is passed on after the middle-button case too, so the dialog's normal mouse
    // handling still takes place.
    QDialog::mousePressEvent(event);
}

}  // namespace groupstage
