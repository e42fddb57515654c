#pragma once

#include <QWidget>
#include <array>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/group_seeding.h"
#include "knockout/common/part_captions.h"
#include "knockout/common/top_window.h"
#include "platform/path_map.h"

class QFrame;
class QLabel;
class QRadioButton;

namespace knockout::top48 {

// The Top48 knock-out window "Spezielles TOP 48  KO-System" (form name FORM_TOP48): one part of
// the bracket table on show (men or women, places 1-24 or 25-48), the group panel that seeds it,
// the slot menu that plays it, the command bar and the scanner box. Every operation on the draw
// goes through the bracket engine; the window repaints from the table afterwards and hands the
// changed tables to the display copy.
class Form_Top48 : public TopWindow {
    Q_OBJECT
  public:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    // displayDir: the folder of the display copies.
    explicit Form_Top48(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                        const QString& displayDir = platform::displayFolder(),
                        QWidget* parent = nullptr);
    ~Form_Top48() override;

    // Opens the window as the selector does, the table window beside it, and returns it. Both
    // belong to the main menu while it is open, so that its modality leaves them usable.
    static Form_Top48* open(const store::WorkFolder& work);
    // The window's size at which its scroll area shows the whole part on show, at least the
    // size it opens with.
    QSize sizeForWholeDraw();

    // The part on show.
    const Part& part() const { return part_; }
    int ko_80_teil() const { return part_.offset(); }
    const QString& Filter_HD_ob_un() const { return filter_; }
    bool BarCode48_aktiv() const { return scannerOn_; }
    const QString& override_(int k) const { return overrides_[k - 1].value; }

    // The half and sex switches as the operator uses them.
    void chooseSex(Sex sex);
    void chooseHalf(Half half);
    // wechsel_1_48: the captions and the filter of the part.
    void wechsel_1_48(Sex sex, Half half);

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;

    // `Bar_Code`: "Code_24" while a call started by the scanner runs; its table popup then opens
    // at a fixed place of the window. The call display names the pair meanwhile.
    void setBar_Code(const QString& value) { barCode_ = value; }

    // PlayerPickerHost.
    PickerCaller pickerCaller() const override { return PickerCaller::Top48; }
    PickerView view() const override;

  protected:
    // TopWindow.
    bool prepareTables() override;
    void openDrawAtOpening() override;
    QWidget* buildTopBar() override;
    std::string shownKey() const override { return part_.key(); }
    std::vector<std::string> sexKeys(bool women) const override;
    void showScannedPart(const QString& partKey) override;
    // ko_feld_neu where the draw is needed and its file is missing; false when there is none.
    bool ensureDraw() override;
    void sexCleared() override;
    void seedChosenGroup(int k, const QString& group) override;
    void groupChosen() override;

  private:
    void showPartOptions();
    void colourForSex();

    followup::EvaluationMarks marks_;

    Part part_;
    QString filter_;
    std::array<OverrideAnswer, 8> overrides_;

    QFrame* sexOptions_ = nullptr;
    QFrame* halfOptions_ = nullptr;
    QRadioButton* men_ = nullptr;
    QRadioButton* women_ = nullptr;
    QRadioButton* upper_ = nullptr;
    QRadioButton* lower_ = nullptr;
    QLabel* heading_ = nullptr;
};

}  // namespace knockout::top48
