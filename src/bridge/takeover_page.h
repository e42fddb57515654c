#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "bridge/takeover.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QShortcut;
class QTreeWidget;

namespace bridge {

class z_ruv_ko;

// Page 3: the knock-out program's players taken into the participant table. The lists show
// the participants already here, the knock-out players not yet here and the players chosen for
// storing; Takeover keeps them.
class TakeoverPage : public QWidget {
    Q_OBJECT
  public:
    explicit TakeoverPage(z_ruv_ko& window);

    // `Cmd_uebern_Tln`: the path tested and stored, the work lists built, the page shown.
    void enter();
    // "BEENDEN" (also Esc): back to page 1.
    void cancel();

    const std::optional<Takeover>& state() const { return state_; }

    // The buttons' work.
    void addSelected();
    void addAll();
    void removeSelected();
    void clearAll();
    void storeChosen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // keepSelection: a new order only; the marked rows stay marked.
    void fill(bool keepSelection = false);
    void fillRuv(QTreeWidget* list, const std::vector<RuvEntry>& rows,
                 const std::vector<int>& order);
    std::vector<int> selectedIndices(QTreeWidget* list) const;
    void selectIndex(QTreeWidget* list, int index);
    void setHotKeys(bool on);
    QLineEdit* searchField(const char* name, const QString& tip, int maxLength);
    void search(QLineEdit* field, bool enter);

    z_ruv_ko& window_;
    std::optional<Takeover> state_;
    QTreeWidget* lstTln_ = nullptr;
    QTreeWidget* lstKo_ = nullptr;
    QTreeWidget* lstNeu_ = nullptr;
    QLabel* koCount_ = nullptr;
    QLabel* ruvCount_ = nullptr;
    QLabel* chosenCount_ = nullptr;
    QWidget* info1_ = nullptr;
    QWidget* info2_ = nullptr;
    QLineEdit* suNr0_ = nullptr;
    QLineEdit* suName0_ = nullptr;
    QLineEdit* suNr_ = nullptr;
    QLineEdit* suName_ = nullptr;
    QCheckBox* checkKo_ = nullptr;
    std::vector<QShortcut*> hotKeys_;
};

}  // namespace bridge
