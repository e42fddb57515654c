#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "participants/participant_entry.h"
#include "participants/participant_list.h"
#include "participants/participant_list_ops.h"
#include "participants/participant_screen_actions.h"
#include "participants/participant_search.h"
#include "participants/participant_view.h"
#include "store/session.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace participants {

class EntryPanel;
class GestureButton;
class ParticipantGrid;
class ParticipantGridModel;
class ClickLabel;
enum class ChoiceField;

// The participant entry screen inp_tln_ruv: the list of tt_alle beside the entry panel, with
// search boxes, sort orders, a filter, paging, the list printouts and the tools that work on
// the participants. It works in the set of open tables it is given (the main menu's) and
// closes all of that set's tables when it closes.
class ParticipantScreen : public QDialog {
    Q_OBJECT
  public:
    // Opens the screen's tables and prepares it; nullptr when the entry buffer is missing or
    // tt_alle cannot be opened (the operator has been told).
    static std::unique_ptr<ParticipantScreen> create(store::Session& session,
                                                     ParticipantScreenActions actions = {},
                                                     QWidget* parent = nullptr);
    // Opens the screen modally and returns when it is closed.
    static void run(store::Session& session, ParticipantScreenActions actions = {},
                    QWidget* parent = nullptr);

    ~ParticipantScreen() override;

    ParticipantList& list() { return list_; }
    ParticipantView view() const;
    const QString& turnierName() const { return turnierName_; }
    int mSkip() const { return mSkip_; }
    const QString& neuOderAendern() const { return neuOderAendern_; }
    const QString& filterCombo1() const { return filterCombo1_; }
    const QString& filterCombo2() const { return filterCombo2_; }
    ParticipantGridModel* gridModel() const { return model_; }

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ParticipantScreen(store::Session& session, ParticipantScreenActions actions, QWidget* parent);
    void openTables();

    // Building the controls.
    void buildControls();
    QWidget* buildSearchRow();
    QWidget* buildSortGroup();
    QWidget* buildFilterRow();
    QWidget* buildPagingRow();
    QWidget* buildPrintGroup();
    QWidget* buildTools();

    // The frame: list, counters, paging.
    void openSecondPart();
    void fitHeight();
    void updatePageSize();
    void refreshList();
    void focusList(int column = ColName);
    void griddatInInput();
    void setHeadingTooltip(std::optional<int> row);
    void page(int step);
    void refreshChoices();
    void showFilterCount();
    void ratingChoice();

    // Entry (new mode, storing, duplicating, marking, removing).
    void newModeClicked(bool pressed);
    void neuClearInp();
    void carryOver(ChoiceField field);
    void endNewMode();
    void store();
    void duplicate();
    void toggleMark();
    void removeMarked();
    bool guardedChange(const std::function<void()>& change);

    // Search, sort, filter.
    void searchBoxEntered(SearchBox box);
    void search(SearchBox box, bool onReturn);
    void searchKey(SearchBox box);
    void koDatenToggled(bool on);
    void sortChosen(int option);
    void highlightHeaders(int column, int lastGrey);
    void combo1Chosen(const QString& choice);
    QString filterCombo1Erz(const QString& choice);
    void combo2Chosen(int index);
    void filterToggleClicked();
    void filterSetzen1();
    void setFilterToggle(bool on);
    void resetFilterControls();
    void applyFilterAgain();

    // Lists and tools.
    void listOperation(ListKind kind, const QString& routine);
    int chooseFromMenu(const QString& heading, const std::vector<ListChoice>& choices);
    void printDialog();
    void chosenFieldsExport();
    void ageClassRename();
    void longNames();
    void printerChoiceToggled(bool on);

    store::Session& session_;
    store::WorkFolder work_;
    ParticipantScreenActions actions_;
    ParticipantList list_;
    std::unique_ptr<EntryBuffer> buffer_;

    QString turnierName_;
    int mSkip_ = 7;
    QString neuOderAendern_;
    QString filterCombo1_;
    QString filterCombo2_;
    QString mFilter1_;
    QString mFilter2_;
    QString combo2Value_;  // the value box's value; may be one the value list no longer holds
    bool ratingListPresent_ = false;
    bool closed_ = false;  // the tables are closed; late focus changes must not reach them
    bool inFocusList_ = false;
    bool syncingGrid_ = false;

    QLineEdit* heading_ = nullptr;
    ParticipantGrid* grid_ = nullptr;
    ParticipantGridModel* model_ = nullptr;
    EntryPanel* panel_ = nullptr;
    std::array<QLineEdit*, 6> searchBoxes_{};
    QCheckBox* koDaten_ = nullptr;
    QButtonGroup* sortGroup_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QPushButton* filterToggle_ = nullptr;
    QLabel* lamp_ = nullptr;
    QFrame* lampLine_ = nullptr;
    QLabel* filterCount_ = nullptr;
    QPushButton* pageBack_ = nullptr;
    QPushButton* pageOn_ = nullptr;
    QPushButton* printerChoice_ = nullptr;
    QFrame* excelFrame_ = nullptr;
};

}  // namespace participants
