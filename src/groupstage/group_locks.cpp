/*
 * Reads the lock flag of each group from tt_ausw, lets the user move groups between a free and a
 * locked list, and writes the flags back. open() fills locks_; buttons, double clicks and drops
 * change only locks_, and fill() then rebuilds both lists from it. confirm() writes locks_ to the
 * table, closes the panel and emits confirmed(). Collective groups stay in locks_ but are left out
 * of the lists.
 */
#include "groupstage/group_locks.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "groupstage/score_entry.h"
#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/text_rows.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace groupstage {

// Only the first three characters count: "___" alone qualifies, "__1" does not.
bool isCollectiveGroup(const QString& gruppe) {
    return gruppe.startsWith(QLatin1String("___"));
}

// Skips deleted rows and keeps the table order. Without a tt_ausw file the result is empty.
std::vector<LockEntry> readLocks(const store::WorkFolder& work) {
    std::vector<LockEntry> out;
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return out;
    const store::Table t = store::Table::load(path);
    for (int row = 0; row < t.recordCount(); ++row) {
        if (!t.isDeleted(row))
            out.push_back({t.trimmed(row, "gruppe").trimmed(), t.isTrue(row, "gr_sp")});
    }
    return out;
}

// Matches rows by group code, not by position, because readLocks() leaves out deleted rows. A row
// whose code has no entry keeps the flag it has.
bool writeLocks(const store::WorkFolder& work, const std::vector<LockEntry>& locks) {
    store::Table t = store::Table::load(work.find(QLatin1String(tables::kTtAusw)));
    bool anyLocked = false;
    for (int row = 0; row < t.recordCount(); ++row) {
        const QString code = t.trimmed(row, "gruppe").trimmed();
        // The flag is forced on whatever the caller passed, and the continue keeps these rows out
        // of anyLocked.
        if (isCollectiveGroup(code)) {
            t.setLogical(row, "gr_sp", true);
            continue;
        }
        for (const LockEntry& e : locks) {
            if (e.gruppe == code) {
                t.setLogical(row, "gr_sp", e.gr_sp);
                break;
            }
        }
        // Tests the table value after the update, so a locked row without an entry counts too.
        if (!t.isDeleted(row) && t.isTrue(row, "gr_sp")) anyLocked = true;
    }
    t.save();
    return anyLocked;
}

// A store error while loading also gives "?", so one unreadable table does not stop fill() from
// listing the other groups.
QString groupMark(const store::WorkFolder& work, const QString& gruppe) {
    const QString path = work.find(store::WorkFolder::tableFileName(gruppe));
    if (path.isEmpty()) return QStringLiteral("?");
    try {
        return allResultsIn(store::Table::load(path)) ? QStringLiteral("^") : QStringLiteral(" ");
    } catch (const store::StoreError&) {
        return QStringLiteral("?");
    }
}

QLabel* lockPicture(QWidget* parent) {
    auto* picture = new QLabel(QStringLiteral("⚠"), parent);
    picture->setObjectName(QStringLiteral("Image_Sperren"));
    picture->setToolTip(QStringLiteral("Achtung gesperrte Gruppen !!"));
    picture->hide();
    return picture;
}

// The two lists span grid rows 2 to 5, with one move button beside each of these rows. The panel
// stays hidden until open().
GroupLockPanel::GroupLockPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Cont_Sperre"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(
        new QLabel(QStringLiteral("Nicht benötigte  Gruppen sperren od. entsperren."), this), 0, 0,
        1, 3);
    grid->addWidget(new QLabel(QStringLiteral("freie Gruppen"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("gesperrte Gru."), this), 1, 2);
    // The pairs hold the addresses of the member pointers, so the loop assigns free_ and locked_
    // themselves. It must run before the connects below, which use both as senders.
    for (auto [list, name] : {std::pair{&free_, "List1"}, std::pair{&locked_, "List2"}}) {
        *list = new platform::DropList({QString()}, false, this);
        (*list)->setObjectName(QString::fromLatin1(name));
        (*list)->setHeaderHidden(true);
        (*list)->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    grid->addWidget(free_, 2, 0, 4, 1);
    grid->addWidget(locked_, 2, 2, 4, 1);
    // A double click moves the whole selection of the list, not just the clicked entry.
    connect(free_, &QTreeWidget::itemDoubleClicked, this, [this] { lockSelected(free_, true); });
    connect(locked_, &QTreeWidget::itemDoubleClicked, this,
            [this] { lockSelected(locked_, false); });
    // A drop only says the direction: the selection of the other list is what moves.
    connect(locked_, &platform::DropList::droppedFrom, this, [this](QWidget* source) {
        if (source == free_) lockSelected(free_, true);
    });
    connect(free_, &platform::DropList::droppedFrom, this, [this](QWidget* source) {
        if (source == locked_) lockSelected(locked_, false);
    });
    const auto button = [&](const char* name, const QString& caption, const QString& tip, int row,
                            int column) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        grid->addWidget(b, row, column);
        return b;
    };
    connect(
        button("cmdAdd", QStringLiteral(">"), QStringLiteral("markierte Gruppen sperren."), 2, 1),
        &QPushButton::clicked, this, [this] { lockSelected(free_, true); });
    connect(button("cmdAddall", QStringLiteral(">>"), QStringLiteral("alle Gruppen sperren"), 3, 1),
            &QPushButton::clicked, this, [this] { lockAll(true); });
    connect(button("cmdRemove", QStringLiteral("<"),
                   QStringLiteral("markierte Gruppen entsperren."), 4, 1),
            &QPushButton::clicked, this, [this] { lockSelected(locked_, false); });
    connect(button("cmdRemoveall", QStringLiteral("<<"), QStringLiteral("alle Gruppen entsperren."),
                   5, 1),
            &QPushButton::clicked, this, [this] { lockAll(false); });
    lblFrei_ = new QLabel(this);
    lblFrei_->setObjectName(QStringLiteral("Lbl_Frei"));
    lblFrei_->setToolTip(QStringLiteral("Anzahl der nicht gesperrten Gruppen."));
    lblSperre_ = new QLabel(this);
    lblSperre_->setObjectName(QStringLiteral("Lbl_Sperre"));
    lblSperre_->setToolTip(QStringLiteral("Anzahl der gesperrten Gruppen."));
    grid->addWidget(lblFrei_, 6, 0);
    grid->addWidget(lblSperre_, 6, 2);
    connect(button("Cmd_ok_sperre", QStringLiteral("OK"),
                   QStringLiteral("Neue Sperrliste speichern !"), 7, 0),
            &QPushButton::clicked, this, &GroupLockPanel::confirm);
    connect(button("Cmd_Abbr_sperre", QStringLiteral("Abbr."),
                   QStringLiteral("Abbruch, Eingaben ignorieren."), 7, 2),
            &QPushButton::clicked, this, &GroupLockPanel::cancel);
    hide();
    platform::fitRowsToFontBelow(this);
}

// work_ has to be set before fill(), which passes it to groupMark().
void GroupLockPanel::open(const store::WorkFolder& work) {
    work_ = work;
    locks_ = readLocks(work);
    fill();
    show();
    raise();
}

void GroupLockPanel::cancel() {
    hide();
    free_->clear();
    locked_->clear();
    locks_.clear();
}

// The code comes from the item's user data because the visible text is padded and carries the
// mark. fill() must wait until the loop is done: it clears the lists and so deletes the items
// being walked.
void GroupLockPanel::lockSelected(platform::DropList* from, bool lock) {
    for (QTreeWidgetItem* item : from->selectedItems()) {
        const QString code = item->data(0, Qt::UserRole).toString();
        for (LockEntry& e : locks_) {
            if (e.gruppe == code && !isCollectiveGroup(code)) e.gr_sp = lock;
        }
    }
    fill();
}

void GroupLockPanel::lockAll(bool lock) {
    // With lock false a collective group still gets true.
    for (LockEntry& e : locks_) e.gr_sp = lock || isCollectiveGroup(e.gruppe);
    fill();
}

// Rebuilding drops the selection, and groupMark() loads one game table per listed group on each
// call.
void GroupLockPanel::fill() {
    free_->clear();
    locked_->clear();
    for (const LockEntry& e : locks_) {
        if (isCollectiveGroup(e.gruppe)) continue;
        // "A1" with a complete table shows as "A1   ^"; a code longer than five characters is not
        // cut.
        auto* item =
            new QTreeWidgetItem({e.gruppe.leftJustified(5, u' ') + groupMark(work_, e.gruppe)});
        item->setData(0, Qt::UserRole, e.gruppe);
        (e.gr_sp ? locked_ : free_)->addTopLevelItem(item);
    }
    const auto counter = [](int n) {
        return n == 0 ? QStringLiteral("---") : QString::number(n).rightJustified(3, u' ');
    };
    lblFrei_->setText(counter(free_->topLevelItemCount()));
    lblSperre_->setText(counter(locked_->topLevelItemCount()));
}

// The count is taken first because cancel() empties the lists. After a store error the panel
// closes, the moves are lost and confirmed() is not emitted.
void GroupLockPanel::confirm() {
    const int freeGroups = free_->topLevelItemCount();
    bool anyLocked = false;
    try {
        anyLocked = writeLocks(work_, locks_);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
        cancel();
        return;
    }
    // Clears locks_, so it has to follow writeLocks(). Receivers of the signal find the panel
    // already hidden.
    cancel();
    emit confirmed(freeGroups, anyLocked);
}

}  // namespace groupstage
