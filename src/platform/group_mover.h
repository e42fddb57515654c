#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

// Two lists of groups with the four mover buttons between them: the operator picks groups
// from the available list, in an order of his own, for an action that works through the chosen
// list from the top. The chosen list keeps its rows while the page is left and opened again.
namespace platform {

class DropList;

class GroupMover : public QWidget {
    Q_OBJECT
  public:
    struct Row {
        QString code;   // group code as listed
        QString seats;  // seat count, two characters
        QString mark;   // "^" when every result is in; only on lists with three columns
    };
    struct Chosen {
        QString code;  // blanks trimmed
        int seats = 0;
    };

    // availableColumns: 2 (code, seats) or 3 (code, seats, mark).
    GroupMover(int availableColumns, const QString& availableTip, QWidget* parent = nullptr);

    // Fills the available list anew; the chosen list stays as it is.
    void setAvailable(const std::vector<Row>& rows);
    void clearAvailable();
    // Selects one available row, as the group building window's Excel page does on opening.
    void selectAvailable(int row);

    std::vector<Chosen> chosen() const;
    QStringList chosenCodes() const;
    bool nothingChosen() const;

    // The buttons' work, also reached by double clicks and drops.
    void add(bool all);
    void removeSelected();
    void removeAll();

    DropList* availableList() const { return list1_; }
    DropList* chosenList() const { return list2_; }

  private:
    int columns_;
    DropList* list1_ = nullptr;
    DropList* list2_ = nullptr;
};

}  // namespace platform
