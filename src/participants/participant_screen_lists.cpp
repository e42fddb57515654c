// The entry screen's list buttons: printouts, Excel lists, the print dialog and the tools.

#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>

#include "participants/entry_widgets.h"
#include "participants/participant_grid.h"
#include "participants/participant_screen.h"
#include "platform/messages.h"

namespace participants {

// The grid pairs each printout in column 0 with its Excel list in column 1: row 1 holds the lists
// with group, row 3 those without, and row 2 has no Excel partner. The lambdas pass the kind of
// list and a routine name to listOperation. This method must run before listOperation, printDialog
// or printerChoiceToggled, because it creates printerChoice_, which they use without a null check.
QWidget* ParticipantScreen::buildPrintGroup() {
    auto* group = new QFrame(this);
    group->setObjectName(QStringLiteral("CmdGroupDruck"));
    group->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(group);

    // A disabled button serves as the heading, so it looks like the others but cannot be clicked.
    auto* heading = new QPushButton(QStringLiteral("AUSDRUCKE"), group);
    heading->setObjectName(QStringLiteral("Command1"));
    heading->setEnabled(false);
    g->addWidget(heading, 0, 0);

    auto* with = new QPushButton(QStringLiteral("Teilnehmer mit Gruppenzuteilung"), group);
    with->setObjectName(QStringLiteral("Command2"));
    with->setToolTip(QStringLiteral(
        "Die Gruppenzuteilung erfolgt  normalerweise nicht hier bei der Dateneingabe !"));
    connect(with, &QPushButton::clicked, this,
            [this] { listOperation(ListKind::PrintWithGroup, QStringLiteral("Command2.Click")); });
    g->addWidget(with, 1, 0);

    auto* chosen = new QPushButton(QStringLiteral("Auswahl einzelner Gruppen"), group);
    chosen->setObjectName(QStringLiteral("Command3"));
    chosen->setToolTip(
        QStringLiteral("nur ausgesuchte Gruppen drucken. (sortiert nach Start-Nr.)"));
    connect(chosen, &QPushButton::clicked, this, [this] { printDialog(); });
    g->addWidget(chosen, 2, 0);

    // The blanks place a ditto mark under the caption of the first button, standing for its word
    // "Teilnehmer".
    auto* without = new QPushButton(
        QString(9, u' ') + u'"' + QString(6, u' ') + QStringLiteral("ohne Gruppenzuteilung"),
        group);
    without->setObjectName(QStringLiteral("Command4"));
    connect(without, &QPushButton::clicked, this, [this] {
        listOperation(ListKind::PrintWithoutGroup, QStringLiteral("Command4.Click"));
    });
    g->addWidget(without, 3, 0);

    // A GestureButton, because this button has two functions: a plain click exports, the
    // Ctrl+Alt+right click opens longNames.
    auto* excelWith = new GestureButton(QStringLiteral("EXCEL"), group);
    excelWith->setObjectName(QStringLiteral("Command5"));
    excelWith->setToolTip(QStringLiteral("CArM"));
    connect(excelWith, &QPushButton::clicked, this,
            [this] { listOperation(ListKind::ExcelWithGroup, QStringLiteral("Command5.Click")); });
    connect(excelWith, &GestureButton::ctrlAltRightClicked, this, [this] { longNames(); });
    g->addWidget(excelWith, 1, 1);

    auto* excelWithout = new QPushButton(QStringLiteral("EXCEL"), group);
    excelWithout->setObjectName(QStringLiteral("Command6"));
    connect(excelWithout, &QPushButton::clicked, this, [this] {
        listOperation(ListKind::ExcelWithoutGroup, QStringLiteral("Command6.Click"));
    });
    g->addWidget(excelWithout, 3, 1);

    printerChoice_ = new QPushButton(QStringLiteral("E"), group);
    printerChoice_->setObjectName(QStringLiteral("Check_E1"));
    printerChoice_->setCheckable(true);
    printerChoice_->setToolTip(QStringLiteral("Drucker  Auswahl einschalten."));
    printerChoice_->setFixedWidth(28);
    // toggled also fires when code changes the state, so caption and tooltip follow in that case
    // too.
    connect(printerChoice_, &QPushButton::toggled, this,
            [this](bool on) { printerChoiceToggled(on); });
    g->addWidget(printerChoice_, 0, 1, Qt::AlignLeft);
    return group;
}

void ParticipantScreen::printerChoiceToggled(bool on) {
    // The letter names what the next click does, not the present state: "A" (Ausschalten) while
    // the choice is on, "E" (Einschalten) while it is off.
    printerChoice_->setText(on ? QStringLiteral("A") : QStringLiteral("E"));
    printerChoice_->setToolTip(on ? QStringLiteral("Ausschalten Drucker-Auswahl")
                                  : QStringLiteral("Einschalten Drucker-Auswahl"));
}

// Shared path of the four print and Excel buttons. The context carries the state as it is at the
// click, and the callbacks let runListOperation end the new mode, open the menu and show messages
// without knowing this class.
void ParticipantScreen::listOperation(ListKind kind, const QString& routine) {
    ListOperationContext ctx;
    ctx.actions = &actions_;
    ctx.work = work_;
    ctx.turnierName = turnierName_;
    ctx.printerDialog = printerChoice_->isChecked();
    ctx.routine = routine;
    ctx.endNewMode = [this] { endNewMode(); };
    ctx.chooseFromMenu = [this](const QString& heading, const std::vector<ListChoice>& choices) {
        return chooseFromMenu(heading, choices);
    };
    ctx.tell = [](const platform::Message& m) { platform::messages().present(m); };
    runListOperation(kind, list_, ctx);
    // The operation works on list_ itself, so the display and the filter count are brought up to
    // date afterwards, and the focus returns to the list.
    refreshList();
    showFilterCount();
    focusList();
}

int ParticipantScreen::chooseFromMenu(const QString& heading,
                                      const std::vector<ListChoice>& choices) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Menu_Liste"));
    // A fixed-width font, so that the ditto marks stand under "nach".
    menu.setFont(QFont(QStringLiteral("Courier New"), 10));
    QAction* head = menu.addAction(heading);
    QFont hf(QStringLiteral("Courier New"), 11, QFont::Bold);
    hf.setUnderline(true);
    head->setFont(hf);
    // The heading is disabled and not kept in actions, so it can never be returned as a choice.
    head->setEnabled(false);
    // Separators are stored as well, so that an index here equals the index in choices. With the
    // choices text, separator, text, picking the last one returns 2.
    std::vector<QAction*> actions;
    for (const ListChoice& c : choices)
        actions.push_back(c.separator ? menu.addSeparator() : menu.addAction(c.text));
    // exec blocks until the menu closes and gives null when it is dismissed, which ends in -1.
    QAction* picked = menu.exec(QCursor::pos());
    for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
        if (picked && actions[i] == picked) return i;
    }
    return -1;
}

void ParticipantScreen::printDialog() {
    // The new mode ends first, so that view() describes the list as it stands after that.
    endNewMode();
    actions_.printDialog(this, view(), turnierName_, printerChoice_->isChecked());
}

void ParticipantScreen::chosenFieldsExport() {
    actions_.chosenFieldsExport(this, view());
    focusList();
}

void ParticipantScreen::ageClassRename() {
    actions_.ageClassRename(this, view());
    // A repaint has to go to the viewport, as an update of the scroll area itself does not redraw
    // its contents.
    grid_->viewport()->update();
}

void ParticipantScreen::longNames() {
    actions_.longNames(this, view());
}

}  // namespace participants
