#pragma once

#include <QFrame>
#include <QString>
#include <vector>

#include "store/work_folder.h"

class QLabel;

namespace platform {
class DropList;
}

namespace groupstage {

// One group of the lock panel.
struct LockEntry {
    QString gruppe;  // trimmed
    bool gr_sp = false;
};

// Collective umpire-sheet groups are always locked and never offered for unlocking.
bool isCollectiveGroup(const QString& gruppe);

// The groups of tt_ausw; writes the locks back, keeping collective groups locked. True when a
// group other than a collective one is locked afterwards.
std::vector<LockEntry> readLocks(const store::WorkFolder& work);
bool writeLocks(const store::WorkFolder& work, const std::vector<LockEntry>& locks);

// "^" when the game table has no unlocked game without result, "?" when it is missing.
QString groupMark(const store::WorkFolder& work, const QString& gruppe);

// The warning picture beside a page's "Sperre E/A" button, shown while any group is locked.
QLabel* lockPicture(QWidget* parent);

// The panel over the pages that locks and unlocks groups (Cont_Sperre). Moves change only its
// own copy of the locks; OK writes them into tt_ausw, cancel forgets them.
class GroupLockPanel : public QFrame {
    Q_OBJECT
  public:
    explicit GroupLockPanel(QWidget* parent = nullptr);

    void open(const store::WorkFolder& work);
    void cancel();

  signals:
    // tt_ausw was written; anyLocked: a group other than a collective one is locked.
    void confirmed(int freeGroups, bool anyLocked);

  private:
    void lockSelected(platform::DropList* from, bool lock);
    void lockAll(bool lock);
    void fill();
    void confirm();

    store::WorkFolder work_{QString()};
    std::vector<LockEntry> locks_;
    platform::DropList* free_ = nullptr;
    platform::DropList* locked_ = nullptr;
    QLabel* lblFrei_ = nullptr;
    QLabel* lblSperre_ = nullptr;
};

}  // namespace groupstage
