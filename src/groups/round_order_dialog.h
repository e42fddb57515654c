#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "groups/schedule_block.h"
#include "store/work_folder.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace groups {

// The round-order editor: the operator picks a group size, drags its rounds into the order in
// which they are to be played and stores that order in the schedule file. Opened modally with
// the schedule file chosen by the caller; it returns nothing, its effect is the stored column.
class RundeNeu : public QDialog {
    Q_OBJECT

  public:
    RundeNeu(const store::WorkFolder& work, const QString& scheduleFile, QWidget* parent = nullptr);

    // The schedule file being edited, as the save question names it.
    QString sys_filename;
    // The chosen size as two characters right-aligned; empty while none is chosen and after a
    // store.
    QString sys_runde_neu;
    // The order list was touched since the size was chosen or since the last question.
    bool runde_geaendert = false;

    // As a double click on the size.
    void chooseSize(int seats);
    // The order list from the top: entry k is the round played k-th.
    std::vector<int> order() const;

  public slots:
    void Cmd_Speichern();
    void Cmd_Beenden();
    void reject() override;  // Escape and the close box: as "Beenden"

  private:
    void buildControls();
    void runde_neu_speichern();
    void store();
    void optionNormal();
    void optionExtra();
    void clearSize();
    void orderChanged(int entry);
    void redraw(int notedRound);
    void fillDisplay();

    store::WorkFolder work_;
    std::vector<ScheduleRound> block_;  // the chosen size's rows as read
    bool filling_ = false;
    bool closing_ = false;
    QRadioButton* optNormal_ = nullptr;
    QRadioButton* optExtra_ = nullptr;
    QListWidget* sizes_ = nullptr;
    QListWidget* rounds_ = nullptr;
    QListWidget* display_ = nullptr;
    QLabel* caption_ = nullptr;
};

}  // namespace groups
