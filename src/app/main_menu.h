#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "store/session.h"
#include "store/work_folder.h"

class QCheckBox;

namespace shell {

// Settings key of f_vari_g for the web address in the version label's tooltip.
inline constexpr const char* kWebAddressKey = "WEBADRESSE";

// A picture of the menu that hides a gesture: a right click with exactly Ctrl and Alt held.
class GesturePicture : public QLabel {
    Q_OBJECT
  public:
    GesturePicture(const char* file, QWidget* parent);

  signals:
    void gesture();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The main menu: the program's start window, from which every screen is reached. It is modal,
// has no close box and ends only through "Programm beenden." (or Escape), which closes every
// other window of the program. It keeps its own set of open tables, which the participant
// entry, group formation and group-stage screens share.
class MainMenu : public QDialog {
    Q_OBJECT
  public:
    // programFolder: the folder of the running program, shown by "Check1" and checked for
    // blanks when the menu opens.
    MainMenu(const store::WorkFolder& work, QString programFolder, QWidget* parent = nullptr);
    ~MainMenu() override;

    store::Session& session() { return session_; }
    const QString& programFolder() const { return programFolder_; }

    // The position recorded before the group formation screen moves the menu under itself.
    int ruv_top = 0;
    int ruv_left = 0;

    // Runs the checks of the menu's opening; the constructor leaves them to the first show.
    void checkProgramFolder();

    // A start that stopped at a damaged table: before any screen but "Backup / Restore" opens,
    // the check runs; its text refuses the screen, an empty answer ends the checks.
    void setStartCheck(std::function<QString()> check) { startCheck_ = std::move(check); }

  public slots:
    void programmBeenden();
    void reject() override;  // Escape: the same as "Programm beenden."

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QPushButton* addButton(const char* member, const QString& caption, const QString& tooltip);
    void buildTitleBlock();
    void onTeilnehmer();
    void onGruppenErstellen();
    void onHauptprogramm();
    void onZwischenprogramm();
    void onBackup();
    void onFolgegruppen();
    void onNeuesTurnier();
    void onSpezial();
    void onHauptprogrammBarCode();
    void openGroupStage(const QString& mode);
    void openFollowUp(const QString& argument);
    void openRawEditor(const QString& table);
    bool startIsComplete();

    store::WorkFolder work_;
    store::Session session_;
    QString programFolder_;
    QPixmap background_;
    QCheckBox* check1_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    std::function<QString()> startCheck_;
    bool opened_ = false;
    bool ending_ = false;
};

// The text of the warning about blanks in the program folder, or empty when there is none.
// The folder comes with its trailing separator; its last character is not looked at.
QString blankInPathWarning(const QString& folderWithSeparator);

}  // namespace shell
