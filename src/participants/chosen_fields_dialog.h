#pragma once

#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

#include "participants/participant_view.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace participants {

// Field names dragged between the two lists travel under this type, with the list they come
// from on the first line.
inline constexpr const char* kFieldNamesMime = "application/x-ruv-feldnamen";

// The list of fields on offer: three columns, name, type and width. Chosen fields dropped on it
// are taken out of the choice.
class OfferedFieldList : public QTreeWidget {
  public:
    explicit OfferedFieldList(QWidget* parent);
    std::function<void(const QStringList&)> onDropFromChosen;

  protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The chosen fields in column order; rows are moved by dragging them up or down, and fields
// dropped from the offered list are added.
class ChosenFieldList : public QListWidget {
  public:
    explicit ChosenFieldList(QWidget* parent);
    std::function<void(const QStringList&)> onDropFromOffered;

  protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The dialog "Daten nach EXCEL übernehmen.": the operator picks fields and their order, a sort
// and two print options, and writes the participants the entry screen shows into a workbook.
class FldList1Excel : public QDialog {
    Q_OBJECT
  public:
    FldList1Excel(const ParticipantView& view, QWidget* parent = nullptr);

    QStringList chosenFields() const;

    void addSelected();     // ">"
    void addAll();          // ">>"
    void removeSelected();  // "<"
    void removeAll();       // "<<"
    void transfer();        // "Excel"

  private:
    void addFields(const QStringList& names);
    void removeFields(const QStringList& names);

    ParticipantView view_;
    OfferedFieldList* fields_;
    ChosenFieldList* chosen_;
    QComboBox* sort_;
    QCheckBox* centred_;
    QCheckBox* grid_;
};

}  // namespace participants
