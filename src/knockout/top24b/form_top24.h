#pragma once

#include "knockout/common/part_captions.h"
#include "knockout/common/top_window.h"
#include "knockout/top24b/top24b_tables.h"
#include "platform/path_map.h"
#include "store/session.h"

class QFrame;
class QLabel;
class QRadioButton;

namespace knockout::top24b {

class SeedPanel;

// The Top24 variant B window "Spezielles TOP 24  KO-System" (form name FORM_TOP24): the draws of
// one sex from the bracket table Top24_KO, the seeding panel, the slot menu and the command bar.
// Every operation on the draw goes through the bracket engine; the window repaints from the
// table afterwards and hands the changed tables to the display copy. It opens no table window
// and takes no scanner input.
class Form_Top24 : public TopWindow {
    Q_OBJECT
  public:
    using Sex = knockout::Sex;

    // prompts: how the engine's questions are answered; the window's dialogs when none is given.
    // displayDir: the folder of the display copies.
    explicit Form_Top24(const store::WorkFolder& work, engine::Prompts* prompts = nullptr,
                        const QString& displayDir = platform::displayFolder(),
                        QWidget* parent = nullptr);
    ~Form_Top24() override;

    // Opens the window as the selector does; it belongs to the main menu while that is open.
    static Form_Top24* open(const store::WorkFolder& work);

    int ko_48_teil() const { return sex_ == Sex::Men ? 0 : 48; }
    Sex sex() const { return sex_; }
    SeedPanel* seedPanel() const { return seeds_; }

    // The sex switch as the operator uses it (Option_M_W.InteractiveChange).
    void chooseSex(Sex sex);
    void feld_anzeigen() override;

    // KnockoutWindow: the sex of the partition (the window opens no table window itself).
    void selectPartition(const TablePartition& partition) override;

    // The seeding panel: the pick in box k (1 = A .. 4 = D).
    void chooseGroup(int k) override;
    // The saved pick of letter k for the sex (a__Gruppe1 .. d__Gruppe2).
    QString savedGroup(Sex sex, int k) const;

    // PlayerPickerHost, beyond the frame.
    PickerCaller pickerCaller() const override { return PickerCaller::Top24B; }
    PickerView view() const override;

  protected:
    // TopWindow.
    bool prepareTables() override;
    void openDrawAtOpening() override;
    QWidget* buildTopBar() override;
    DrawArea* makeDrawArea() override;
    QWidget* buildOwnGroupPanel() override;
    void groupPanelShown() override;
    // A table on disk is opened, never replaced; the window builds one only while it is missing.
    bool scheduleDraw() override;
    std::string shownKey() const override { return sex_ == Sex::Men ? "H" : "D"; }
    // The draw where it is needed: built when its file is missing or holds other than 96 rows.
    bool ensureDraw() override;
    bool readyToPlace() override;
    // One question for both sexes' draws, with the saved picks.
    void cmdClear() override;
    void closed() override { unload(); }

  private:
    void colourForSex();
    void showResultsReachable(bool reachable);
    void unload();

    // ko_feld_neu: a fresh bracket table for both sexes; the player list, sheet buffer and
    // occupancy emptied, the places list's names blanked.
    void ko_feld_neu();
    void seedGroup(int k, const QString& group);
    void saveGroup(int k, const QString& group);
    void showStandings(const QString& group, bool complete);
    // The groups for places 17-24.
    void cmdGruppe1u2();

    Sex sex_ = Sex::Men;
    bool unloaded_ = false;
    SavedPicks groups_;  // a__Gruppe1 .. d__Gruppe2

    SeedPanel* seeds_ = nullptr;
    QFrame* sexOptions_ = nullptr;
    QRadioButton* men_ = nullptr;
    QRadioButton* women_ = nullptr;
    QLabel* heading_ = nullptr;
};

}  // namespace knockout::top24b
