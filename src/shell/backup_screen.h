#pragma once

#include <QDialog>
#include <functional>

#include "platform/path_map.h"
#include "shell/backup_set.h"
#include "shell/display_feed.h"
#include "store/work_folder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace shell {

// The backup and restore screen: a list of a folder's tables, the backup of the tournament's
// tables into the folder shown (or the working folder's "RUV__COPY") and the restore from it.
// Modal; the working folder is where the tables are read and written, whatever the list shows.
class BackupRuv : public QDialog {
    Q_OBJECT

  public:
    using FolderChooser = std::function<QString(QWidget* parent, const QString& start)>;

    explicit BackupRuv(store::WorkFolder work, QString displayDir = platform::displayFolder(),
                       DisplayIo displayIo = {}, FileIo fileIo = {}, QWidget* parent = nullptr);

    // The folder the list shows.
    const QString& shownFolder() const { return shown_; }
    void showFolder(const QString& folder);
    // The system's folder dialog behind "LW"; tests put their own choice in.
    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }

  protected:
    bool event(QEvent* event) override;

  private:
    void buildControls();
    void fillList();
    void onEntrySelected(int row);
    void onEntryActivated(int row);
    void onChooseDrive();
    void onNewFolder();
    void finishNewFolder();
    void onBackup();
    void onRestore();
    void restoreInto(const QString& source);
    void error(const QString& text);

    store::WorkFolder work_;
    QString displayDir_;
    DisplayIo displayIo_;
    FileIo fileIo_;
    QString shown_;
    FolderChooser chooseFolder_;
    QListWidget* list_ = nullptr;
    QLabel* info_ = nullptr;
    QLineEdit* newName_ = nullptr;
    QLineEdit* newBase_ = nullptr;
    QPushButton* newOk_ = nullptr;
    bool newFolderOpen_ = false;
};

}  // namespace shell
