#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

#include "participants/participant_view.h"
#include "store/dbf_table.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class DropList;
}

namespace participants {

// The participant print dialog: the operator picks groups, puts them into the order of output
// and prints their participants, by start number inside each group, with one of two lists or
// hands them to the spreadsheet export. Modal; works on the calling screen's session, reading
// tt_alle from it when it is open there, else from the working folder.
class gr_e_druck : public QDialog {
    Q_OBJECT

  public:
    // headline: the main heading, or kTournamentNameMissing to read the tournament name.
    gr_e_druck(const ParticipantView& view, const QString& headline, QWidget* parent = nullptr);
    ~gr_e_druck() override;

    const QString& ueberschrift() const { return ueberschrift_; }
    QStringList chosen() const;

    // The buttons' actions, also reached by double click and drag and drop.
    void add();            // ">"
    void addAll();         // ">>"
    void remove();         // "<"
    void removeAll();      // "<<"
    void print(int list);  // "DRUCKEN  1", "DRUCKEN  2"
    void exportExcel();    // "Excel"

  private:
    void buildControls();
    void loadChoices();
    void setChosen(const QStringList& codes);
    void updatePrintButtons();
    void updatePreviewToggle();
    void updatePrinterToggle();
    std::optional<store::Table> workTable();

    store::Session& session_;
    const store::Table* ttAlle_ = nullptr;
    std::optional<store::Table> ownTtAlle_;  // when the screen has none open
    QString ueberschrift_;

    platform::DropList* auswahl_ = nullptr;
    platform::DropList* gewaehlt_ = nullptr;
    QPushButton* drucken1_ = nullptr;
    QPushButton* drucken2_ = nullptr;
    QToolButton* vorschau_ = nullptr;
    QToolButton* druckerwahl_ = nullptr;
};

}  // namespace participants
