#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bridge {

class InfoBox;
class z_ruv_ko;

// Page 1 of the bridge window: the path to the knock-out program's data (typed, chosen with the
// search help, tested, stored, copied to the display folder, cleared) and the buttons of the
// window's functions.
class StartPage : public QWidget {
    Q_OBJECT
  public:
    explicit StartPage(z_ruv_ko& window);

    // The opening: the stored path into the box when its folder exists, or the reminder.
    void init();
    // `pfadeingabe_pruefen`: the path chosen with the search help.
    void pfadeingabe_pruefen();
    // "Clear Pfad".
    void clearPath();
    // Ctrl+Alt+right click on the path's heading or the search help: the command shell.
    void openCommandShell();
    // Esc: "ENDE".
    void cancel();

    QLineEdit* pathBox() const { return inPath_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString updateAddress() const;

    z_ruv_ko& window_;
    QLineEdit* inPath_ = nullptr;
    QPushButton* search_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    InfoBox* info1_ = nullptr;
    InfoBox* info2_ = nullptr;
    InfoBox* info3_ = nullptr;
};

}  // namespace bridge
