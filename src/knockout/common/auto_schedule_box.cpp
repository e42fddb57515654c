/*
 * Fills a given frame with the fields, option pairs and buttons of an automatic schedule and
 * returns pointers to those a window needs later. Two helpers build the repeated pieces, and a
 * grid of six rows places them. Nothing is connected here: the caller wires up the buttons and
 * reads the fields. The widgets belong to the frame through their Qt parents, so the returned
 * pointers last no longer than the frame does.
 */
#include "knockout/common/auto_schedule_box.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "knockout/common/masked_box.h"
#include "platform/named_button.h"

namespace knockout {
namespace {

// The member name becomes the object name, by which findChild reaches the label, since the
// returned struct holds no pointer to it.
QLabel* label(QWidget* parent, const char* member, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(member));
    return l;
}

// An option group of two buttons "Option1" and "Option2"; returns the second.
QRadioButton* options(QGridLayout* grid, QWidget* parent, const char* member, const QString& first,
                      const QString& second, Qt::Orientation orientation, bool secondChosen,
                      int row, int column, int columns) {
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(member));
    // The casts give both branches of the conditional one type; the two layout classes do not
    // convert to each other.
    QBoxLayout* layout = orientation == Qt::Horizontal
                             ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                             : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    layout->setContentsMargins(0, 0, 0, 0);
    // The group keeps one button checked at a time, so the second button alone tells the whole
    // choice: when it is unchecked, Option1 holds.
    auto* group = new QButtonGroup(box);
    auto* a = new QRadioButton(first, box);
    a->setObjectName(QStringLiteral("Option1"));
    auto* b = new QRadioButton(second, box);
    b->setObjectName(QStringLiteral("Option2"));
    group->addButton(a, 1);
    group->addButton(b, 2);
    (secondChosen ? b : a)->setChecked(true);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addStretch(1);
    grid->addWidget(box, row, column, 1, columns);
    return b;
}

}  // namespace

// The box must not have a layout yet, as Qt refuses a second one on the same widget.
AutoScheduleControls buildAutoScheduleBox(QFrame* box, const QString& separately,
                                          const QString& together, bool togetherChosen) {
    AutoScheduleControls c;
    auto* grid = new QGridLayout(box);
    QLabel* title = label(box, "Label1", QStringLiteral("Zeitplan Automatik"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);

    grid->addWidget(label(box, "Label2", QStringLiteral("Turnierstart:")), 1, 0);
    c.start = new MaskedBox(QStringLiteral("99:99"), box);
    c.start->setObjectName(QStringLiteral("TStart"));
    grid->addWidget(c.start, 1, 1, Qt::AlignLeft);

    grid->addWidget(label(box, "Label3", QStringLiteral("Zeit pro Spiel:")), 2, 0);
    c.minutes = new MaskedBox(QStringLiteral("00:99"), box);
    c.minutes->setObjectName(QStringLiteral("Spieldauer"));
    grid->addWidget(c.minutes, 2, 1, Qt::AlignLeft);
    // Room for five digits, as in 99:99, plus 24 pixels.
    for (MaskedBox* b : {c.start, c.minutes})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(u'0') * 5 + 24);

    grid->addWidget(label(box, "Label4", QStringLiteral("Turnierbeginn mit Tisch 1- .. ")), 3, 0);
    // The false checks the first button, so "mänl" is chosen at first and c.women starts
    // unchecked.
    c.women = options(grid, box, "Option_mw", QStringLiteral("mänl"), QStringLiteral("weibl"),
                      Qt::Horizontal, false, 3, 1, 1);
    c.simultaneous = options(grid, box, "Option_getrennt", separately, together, Qt::Vertical,
                             togetherChosen, 4, 0, 2);

    auto* commands = new QWidget(box);
    commands->setObjectName(QStringLiteral("Commandgroup1"));
    auto* row = new QHBoxLayout(commands);
    row->setContentsMargins(0, 0, 0, 0);
    // Auto-default is off so that Enter in one of the fields does not fire a command that
    // overwrites manual entries.
    c.enter = platform::namedButton(
        commands, "Cmd_Zeitplan", QStringLiteral("Zeitplan eintragen"),
        QStringLiteral("ACHTUNG:   Alle Handeingaben werden überschrieben !!"),
        platform::AutoDefault::Off);
    c.leave = platform::namedButton(commands, "Cmd_beenden", QStringLiteral("Beenden"), {},
                                    platform::AutoDefault::Off);
    row->addWidget(c.enter);
    row->addWidget(c.leave);
    row->addStretch(1);
    grid->addWidget(commands, 5, 0, 1, 2);
    return c;
}

}  // namespace knockout
