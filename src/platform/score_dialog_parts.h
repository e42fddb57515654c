#pragma once

#include <QColor>
#include <QPalette>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

// Controls that the game-by-game score dialogs (group stage and knock-out) share, built under
// their member names; each dialog lays them out.
namespace platform {

inline const QColor kWinnerFrame{255, 0, 0};
inline const QColor kOtherFrame{0, 0, 0};
inline const QColor kEntryWhite{255, 255, 255};
// The entry while the signs stand flipped by a change of winner.
inline const QColor kEntryPink{255, 220, 255};

void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& c);

// A player's name, read-only, inside the frame that turns red for the winner.
QFrame* playerFrame(QWidget* dialog, const char* frameName, const char* fieldName,
                    QLineEdit*& field, int margin);
// The winner switch "Op_Group_Gewinner": two options without captions, one above the other.
QWidget* winnerOptions(QWidget* dialog, const char* nameA, const char* nameB, QRadioButton*& a,
                       QRadioButton*& b);
// The games of the two players in the match, "Spi1_Satz" : "Spi2_Satz", 0 to 9 and editable.
QHBoxLayout* gamesLine(QWidget* dialog, QSpinBox*& a, QSpinBox*& b);
// "Chk_Tauschen_EA": flip the signs of the games with the winner.
QCheckBox* mirrorBox(QWidget* dialog);
// The label above the entry.
QLabel* entryLabel(QWidget* dialog);
// "Info_Minus", hidden: the minus key is not needed; its button "Schiessen" hides it again.
QFrame* minusNotice(QWidget* dialog);

}  // namespace platform
