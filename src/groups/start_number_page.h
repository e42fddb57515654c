#pragma once

#include <QWidget>
#include <vector>

#include "groups/renumbering.h"
#include "store/work_folder.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace store {
class Table;
}

namespace platform {
class DropList;
}

namespace groups {

// The page on which the operator reorders the members of one group before its game table is
// built, helped by the schedule of the group's size and the pairing-check buttons.
class StartNumberPage : public QWidget {
    Q_OBJECT
  public:
    StartNumberPage(const store::WorkFolder& work, QWidget* parent = nullptr);

    // Shows the group (its code and its members in start-number order).
    void open(const QString& code, const std::vector<MemberRow>& members);
    // The rows in the order shown.
    std::vector<MemberRow> rows() const;
    int lfdnr_anzahl_tln() const { return count_; }
    const QString& groupCode() const { return code_; }

    void proposal();  // "Setz-Nr. Automatik"

  signals:
    // OK: the shown order is to become the start numbers.
    void accepted(const std::vector<MemberRow>& rows);
    void cancelled();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void fillRows(const std::vector<MemberRow>& rows);
    void showSchedule(const QString& file);
    void chooseNormal();
    void chooseExtra();
    void highlight();
    void clearChecks();
    QString supportMail() const;

    store::WorkFolder work_;
    QString code_;
    int count_ = 0;
    QLabel* heading_ = nullptr;
    platform::DropList* list_ = nullptr;
    QListWidget* sysList_ = nullptr;
    QLabel* sysCaption_ = nullptr;
    QLabel* explanation_ = nullptr;
    QLabel* warning_ = nullptr;
    QRadioButton* optNormal_ = nullptr;
    QRadioButton* optExtra_ = nullptr;
    QPushButton* proposalButton_ = nullptr;
    QWidget* panel_ = nullptr;
    std::vector<QToolButton*> checks_;
};

}  // namespace groups
