#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

#include "participants/participant_view.h"
#include "platform/excel_workbook.h"
#include "store/field.h"

class QWidget;

// The participants the entry screen shows, with fields of the operator's choosing, as a
// spreadsheet: one column per chosen field, in the chosen order.
namespace participants {

// The modal dialog "Fld_List_1Excel" on the screen's open tables; only the participants that
// the list's filter lets through are written.
void openChosenFieldsExport(QWidget* parent, const ParticipantView& view);

// The file the export writes into the working folder's export folder.
inline constexpr const char* kChosenFieldsFile = "Teilnehmer_Auswahl_Felder.xlsx";

// A field the dialog offers: its name in upper case, its type letter and width.
struct OfferedField {
    QString name;
    QChar type;
    int width;
};
// Every field of the table but the re-synchronisation mark "j", in table order.
std::vector<OfferedField> offeredFields(const store::Layout& layout);

// The sort choices, in the order the box lists them.
QStringList sortChoices();

// The rows to write: those the view shows (its filter, its order; none marked for deletion),
// then ordered by the sort text. The text decides by the first sort key it begins with (upper
// case, trimmed); an empty text, "unsortiert" or one that begins with no key keeps the view's
// order.
std::vector<int> chosenFieldsRows(const ParticipantView& view, const QString& sortText);

// "GEB_JAHR" is headed "Geb_jahr".
QString fieldHeading(const QString& fieldName);

struct ChosenFieldsPrint {
    bool centred = false;
    bool gridlines = false;
};

platform::Workbook chosenFieldsWorkbook(const store::Table& table, const std::vector<int>& rows,
                                        const QStringList& fields, ChosenFieldsPrint print);

// The "Excel" button: with no field chosen nothing happens; otherwise the workbook is written
// and opened.
void transferChosenFields(const ParticipantView& view, const QStringList& fields,
                          const QString& sortText, ChosenFieldsPrint print);

}  // namespace participants
