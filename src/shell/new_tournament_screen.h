#pragma once

#include <QWidget>

#include "platform/path_map.h"
#include "shell/display_feed.h"
#include "store/work_folder.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DropList;
}

namespace shell {

// The new-tournament screen: the tournament name, the deletion of chosen built groups, of the
// participants' group assignment, and the full reset for a new tournament. Modeless, without
// title bar; "Zurück" stores the name and is the only way out.
class ClearDaten : public QWidget {
    Q_OBJECT

  public:
    explicit ClearDaten(store::WorkFolder work, QString displayDir = platform::displayFolder(),
                        DisplayIo io = {}, QWidget* parent = nullptr);

    // Closes the open knock-out screens, the newest first.
    void form_hpt_tro_close();

  protected:
    bool event(QEvent* event) override;

  private:
    void buildControls();
    QPushButton* addButton(const char* member, const QString& caption, const QString& tooltip = {});
    void fillGroupList();
    void addChosen(bool onlySelected);
    void removeChosen(bool onlySelected);
    void updateDeleteButton();
    void onClearGroups();
    void onClearAssignment();
    void onClearAll();
    void onClickTt();
    void Cmd_Click_aktualisieren_Click();
    void onConvertCsv();
    // The full reset: knock-out screens closed, both lists emptied, every table of the last
    // tournament emptied or deleted, the name box emptied. False when a table could not be
    // emptied.
    bool reset();
    void onBack();
    bool confirm(const QString& question);
    void done(const QString& text);
    void storeFailed(const QString& message);

    store::WorkFolder work_;
    QString displayDir_;
    DisplayIo io_;
    QLineEdit* name_ = nullptr;
    platform::DropList* list1_ = nullptr;
    platform::DropList* list2_ = nullptr;
    QPushButton* clearGroups_ = nullptr;
};

}  // namespace shell
