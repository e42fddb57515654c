#pragma once

#include <memory>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/part_captions.h"
#include "knockout/common/top_window.h"

class QFrame;
class QRadioButton;

namespace knockout::top24a {

// The Top24 variant A knock-out window "Spezielles TOP 24 KO-System (Ausf.1)" (form name
// FORM_TOP24A): the draws of one sex on show, the group panel that seeds them from four groups,
// the slot menu that plays them, the command bar and the scanner box. Every operation on the draw
// goes through the bracket engine; the window repaints from the table afterwards and hands the
// changed tables to the display copy.
class Form_Top24a : public TopWindow {
    Q_OBJECT
  public:
    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    explicit Form_Top24a(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                         QWidget* parent = nullptr);
    ~Form_Top24a() override;

    // Opens the window as the selector does, the table window beside it, and returns it; both
    // belong to the main menu while it is open.
    static Form_Top24a* open(const store::WorkFolder& work);

    Sex sex() const { return sex_; }
    int ko_80_teil() const { return sex_ == Sex::Men ? 0 : 64; }
    bool BarCode24_aktiv() const { return scannerOn_; }
    GroupPanel* groupPanel() const { return groups_; }

    // The sex switch as the operator uses it.
    void chooseSex(Sex sex);

    // KnockoutWindow: the table window's hand-over.
    void selectPartition(const TablePartition& partition) override;

    // PlayerPickerHost.
    PickerCaller pickerCaller() const override { return PickerCaller::Top24A; }
    PickerView view() const override;

  protected:
    // TopWindow.
    bool prepareTables() override;
    void openDrawAtOpening() override;
    QWidget* buildTopBar() override;
    std::string shownKey() const override { return sex_ == Sex::Men ? "H" : "D"; }
    void showScannedPart(const QString& partKey) override;
    // The draw table where it is needed: built when its file is missing; a file with another
    // row count is replaced only after the operator's yes. False when there is none.
    bool ensureDraw() override;
    void sexCleared() override { chooseSex(sex_); }
    void seedChosenGroup(int k, const QString& group) override;
    void groupChosen() override;

  private:
    void colourForSex();
    void seedGroupStandings(int k, const QString& group);

    followup::EvaluationMarks marks_;

    Sex sex_ = Sex::Men;

    QFrame* sexOptions_ = nullptr;
    QRadioButton* men_ = nullptr;
    QRadioButton* women_ = nullptr;
};

}  // namespace knockout::top24a
