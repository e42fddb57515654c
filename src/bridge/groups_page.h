#pragma once

#include <QWidget>
#include <optional>

#include "bridge/group_entry.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace platform {
class DropList;
}

namespace bridge {

class z_ruv_ko;

// Page 5: the groups of the chosen discipline, strongest first, with their quotas; kept in a
// list until "Speichern und  Beenden" writes them into ruv_def.
class GroupsPage : public QWidget {
    Q_OBJECT
  public:
    explicit GroupsPage(z_ruv_ko& window);

    // Step 1 of page 4.
    void enter();
    // "Abbrechen" (also Esc): back to page 4, ruv_def unchanged.
    void cancel();
    void save();

    const std::optional<GroupEntry>& entry() const { return entry_; }

  private:
    void fillEntries();
    void fillChoices();
    void addMarked();
    void addTyped();
    void removeMarked();
    void takeOrder();

    z_ruv_ko& window_;
    std::optional<GroupEntry> entry_;
    QLabel* head_ = nullptr;
    QLineEdit* input_ = nullptr;
    QSpinBox* quota_ = nullptr;
    platform::DropList* groups_ = nullptr;
    platform::DropList* choices_ = nullptr;
    QLabel* count_ = nullptr;
    QCheckBox* all_ = nullptr;
};

}  // namespace bridge
