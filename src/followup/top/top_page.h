#pragma once

#include <QWidget>
#include <vector>

#include "followup/top/page_state.h"
#include "followup/top/top_context.h"
#include "followup/top/top_page_def.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace followup {

// The page of one TOP system on the special page of the follow-up window, built from the
// system's tables and its page table: sex and age class, the preliminary groups A-D, the name
// boxes of every later stage with their completion marks, and the build, information,
// collective and certificate buttons. The page reads its boxes into a PageState and hands that
// to the stage engine and the readiness rules; it builds nothing itself. Every build button's
// state is worked out afresh after every handler.
class TopPage : public QWidget {
    Q_OBJECT
  public:
    TopPage(const SystemDef& system, TopContext& ctx, QWidget* parent = nullptr);

    // What the selector does when it brings the page to the front: the click of the male
    // option of Option_M_W.
    void selectorOpened();

    const SystemDef& system() const { return system_; }
    // The boxes, marks and options as they stand.
    PageState state() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls of one group slot.
    struct SlotControls {
        const RowDef* row = nullptr;
        const ColumnDef* column = nullptr;
        QComboBox* combo = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* label = nullptr;
        QPushButton* button = nullptr;
        QCheckBox* mark = nullptr;
    };

    QWidget* buildChoice();
    QWidget* buildColumn(const ColumnDef& column);
    void buildLabelCell(SlotControls& s, QWidget* box, QGridLayout* grid, int row);
    void buildComboRow(SlotControls& s, QWidget* box, QGridLayout* grid, int row);
    void buildNameRow(SlotControls& s, QWidget* box, QGridLayout* grid, int row);
    QWidget* buildButtons();
    QPushButton* infoButton(QWidget* parent, const InfoDef& info, const QString& caption,
                            const QString& tip);

    // Handlers.
    void sexChosen(bool female);
    void sexClicked(bool female);
    void sexChanged(bool female);
    void classChosen(int option);
    void comboChanged(int slot);
    void nameChanged(int slot);
    void build(int stage);
    void showInfo(const InfoDef& info);
    void saveChoice();
    void collect(const CollectiveDef& def);
    void carryOver();
    void certificateClicked();
    void certificateGesture();

    // Helpers of the handlers.
    void setBox(int slot, const QString& text);
    void emptyMark(SlotControls& s);
    void evaluate(const QString& code);
    void decideCollective(const CollectiveDef& def);
    void decideCarryOver();
    void addSexAreas(QLabel* picture);
    QString buttonTip(const SlotControls& s) const;
    void colourBoxes();
    void classCaptions();
    void updateReadiness();
    QString comboValue(const SlotControls& s) const;
    void updateCover();

    const SystemDef& system_;
    const TopPageDef& def_;
    TopContext& ctx_;
    std::vector<SlotControls> slots_;
    bool female_ = false;
    bool building_ = false;

    QFrame* container_ = nullptr;
    QButtonGroup* sex_ = nullptr;
    QButtonGroup* ageClass_ = nullptr;
    QWidget* ageClassBox_ = nullptr;
    QButtonGroup* winningGames_ = nullptr;
    QLineEdit* disziplin_ = nullptr;
    QFrame* hint_ = nullptr;
    QFrame* cover_ = nullptr;
    std::vector<QPushButton*> buildButtons_;       // per stage
    std::vector<QPushButton*> collectiveButtons_;  // per collective def
    QWidget* certificateGroup_ = nullptr;
    QPushButton* certificate_ = nullptr;
    QPushButton* carryOver_ = nullptr;  // the two-group pages' carry-over
    QWidget* sexAreas_[2] = {nullptr, nullptr};
};

}  // namespace followup
