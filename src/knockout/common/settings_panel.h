#pragma once

#include <QFrame>

class QCheckBox;
class QRadioButton;

namespace knockout {

// The settings panel `Cont_Config` of the main and consolation windows: winning games, match
// calls, the table window and the scanner. Nothing of it is written to disk; the window reads
// the choices when "OK" is pressed.
class SettingsPanel : public QFrame {
    Q_OBJECT
  public:
    explicit SettingsPanel(QWidget* parent = nullptr);

    // Shows the panel with the table-window and scanner switches as they stand; the option
    // groups keep what was last chosen.
    void showWith(bool tableWindow, bool scanner);

    // 3, 4 or 2.
    int winningGames() const;
    bool withCalls() const;
    bool tableWindow() const;
    bool scanner() const;

  signals:
    void accepted();

  private:
    QRadioButton* three_ = nullptr;
    QRadioButton* four_ = nullptr;
    QRadioButton* two_ = nullptr;
    QRadioButton* withCalls_ = nullptr;
    QRadioButton* withoutCalls_ = nullptr;
    QCheckBox* tableWindow_ = nullptr;
    QCheckBox* scanner_ = nullptr;
};

}  // namespace knockout
