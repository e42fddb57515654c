#pragma once

#include <QDialog>
#include <vector>

#include "federation/rating_choice.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "store/work_folder.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QTableWidget;

namespace federation {

class ChoiceGridModel;

// The choice of participants from the rating list, one age class at a time. It works on its own
// copies (ctt_Wahl, tmp_Tln); tt_alle and spieler_ttr change only on saving. Throws
// store::StoreError when the rating table cannot be read.
class ctt_Tln_Wahl : public QDialog {
    Q_OBJECT
  public:
    ctt_Tln_Wahl(const store::WorkFolder& work, QWidget* parent = nullptr, QDate today = {});
    ~ctt_Tln_Wahl() override;

  private:
    void buildControls();
    QWidget* buildFilterPanel();
    QWidget* buildAgePanel();
    void fillDistrictBox();
    void fillClubBox();
    void districtChosen();
    void clubChosen();
    void applyFilters();
    void showChosen();
    void chooseAgeClass(int row);
    void takeRow(int gridRow);
    void removeRow(int gridRow);
    void sortGrid(QTableView* grid, int section);
    void nameHeaderClicked(int section);
    void showCounts();
    void save();
    void cancel();
    void closeWorkTables();
    std::vector<int> orderedRows(const store::Table& t, const QString& tag) const;

    store::WorkFolder work_;
    store::Table ttr_;
    store::Table ctt_;
    store::Table tmp_;
    std::vector<AkChoice> akChoices_;
    RatingFilter filter_;
    QString ak_;
    QString ageGroup_;
    QString order1_ = QStringLiteral("Name");
    QString order2_;
    int nameClicks_ = 0;

    ChoiceGridModel* model1_ = nullptr;
    ChoiceGridModel* model2_ = nullptr;
    QTableView* grid1_ = nullptr;
    QTableView* grid2_ = nullptr;
    QComboBox* district_ = nullptr;
    QComboBox* club_ = nullptr;
    QSpinBox* jahr_ = nullptr;
    QCheckBox* einAus_ = nullptr;
    QButtonGroup* opJahr_ = nullptr;
    QTableWidget* akWahl_ = nullptr;
    QLabel* disziplin_ = nullptr;
    QFrame* disziplinFrame_ = nullptr;
    QPushButton* info_ = nullptr;
    QFrame* infoPanel_ = nullptr;
};

// Opens the choice modally over the caller's working folder; a rating table that cannot be read
// is reported instead. The caller's unsaved participants are written first, so that reopening
// its tt_alle afterwards neither loses them nor overwrites the chosen ones.
void openCttTlnWahl(store::Session& caller, QWidget* parent);

}  // namespace federation
