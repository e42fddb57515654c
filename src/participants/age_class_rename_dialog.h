#pragma once

#include <QDialog>
#include <vector>

#include "participants/age_class_rename.h"
#include "participants/participant_view.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace participants {

// The dialog "Altersklassen  umbenennen. ( max = 9 Zeichen )": a grid of the classes of tt_alle
// in which the new names are typed or taken from the age-class table, and a save that asks
// for each changed class before it renames it in tt_alle.
class AkRename : public QDialog {
    Q_OBJECT
  public:
    AkRename(const ParticipantView& view, QWidget* parent = nullptr);

    void enterCode();  // "In Tabelle eintragen"
    void save();       // "Änderungen speichern"

  private:
    void rebuild();
    void markChanged();

    ParticipantView view_;
    std::vector<AgeCode> codes_;
    std::vector<AgeClassEntry> classes_;
    QTableWidget* grid_;
    QComboBox* codeBox_;
    QPushButton* saveButton_;
    bool filling_ = false;
};

}  // namespace participants
