#include "knockout/top24b/cont_zp_autom24.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "knockout/common/masked_box.h"
#include "knockout/top48/schedule_text.h"
#include "platform/named_button.h"
#include "platform/scanner_hold.h"

namespace knockout::top24b {
namespace {

QLabel* label(QWidget* parent, const char* member, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(member));
    return l;
}

// An option group of the buttons "Option1" and "Option2"; `chosen` is checked.
QWidget* options(QWidget* parent, const char* member, const QString& first, const QString& second,
                 Qt::Orientation orientation, int chosen) {
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(member));
    QBoxLayout* layout = orientation == Qt::Horizontal
                             ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                             : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(box);
    auto* a = new QRadioButton(first, box);
    a->setObjectName(QStringLiteral("Option1"));
    auto* b = new QRadioButton(second, box);
    b->setObjectName(QStringLiteral("Option2"));
    group->addButton(a, 1);
    group->addButton(b, 2);
    (chosen == 1 ? a : b)->setChecked(true);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addStretch(1);
    return box;
}

QRadioButton* secondOption(const QWidget* box, const char* member) {
    auto* group = box->findChild<QWidget*>(QString::fromLatin1(member));
    return group->findChild<QRadioButton*>(QStringLiteral("Option2"));
}

}  // namespace

Cont_ZpAutom24::Cont_ZpAutom24(QWidget* window) : QFrame(window) {
    setObjectName(QStringLiteral("Cont_ZpAutom"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    QLabel* title = label(this, "Label1", QStringLiteral("Zeitplan Automatik"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);

    grid->addWidget(label(this, "Label2", QStringLiteral("Turnierstart:")), 1, 0);
    auto* start = new MaskedBox(QLatin1String(top48::kTimeMask), this);
    start->setObjectName(QStringLiteral("TStart"));
    grid->addWidget(start, 1, 1, Qt::AlignLeft);
    grid->addWidget(label(this, "Label3", QStringLiteral("Zeit pro Spiel:")), 2, 0);
    auto* minutes = new MaskedBox(QLatin1String(top48::kMinutesMask), this);
    minutes->setObjectName(QStringLiteral("Spieldauer"));
    grid->addWidget(minutes, 2, 1, Qt::AlignLeft);
    for (MaskedBox* b : {start, minutes})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(u'0') * 5 + 24);

    grid->addWidget(label(this, "Label4", QStringLiteral("Turnierbeginn mit Tisch 1- .. ")), 3, 0);
    grid->addWidget(options(this, "Option_mw", QStringLiteral("mänl"), QStringLiteral("weibl"),
                            Qt::Horizontal, 1),
                    3, 1);
    grid->addWidget(options(this, "Option_getrennt",
                            QStringLiteral("m/w  starten getrennt.  ( nur 8 Tische T1 -T8 )"),
                            QStringLiteral("m/w       \"   gleichzeitig.  (T1 -T8  und  T9 -T16)"),
                            Qt::Vertical, 2),
                    4, 0, 1, 2);

    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("Commandgroup1"));
    auto* row = new QHBoxLayout(commands);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton* enter = platform::namedButton(
        commands, "Cmd_Zeitplan", QStringLiteral("Zeitplan eintragen"),
        QStringLiteral("ACHTUNG:   Alle Handeingaben werden überschrieben !!"),
        platform::AutoDefault::Off);
    QPushButton* leave = platform::namedButton(commands, "Cmd_beenden", QStringLiteral("Beenden"),
                                               {}, platform::AutoDefault::Off);
    row->addWidget(enter);
    row->addWidget(leave);
    row->addStretch(1);
    grid->addWidget(commands, 5, 0, 1, 2);
    connect(enter, &QPushButton::clicked, this, &Cont_ZpAutom24::planRequested);
    connect(leave, &QPushButton::clicked, this, &Cont_ZpAutom24::leave);
    hide();
    platform::holdScannerWhileShown(this);
}

AutoRequest24 Cont_ZpAutom24::request() const {
    AutoRequest24 r;
    r.startBox = findChild<MaskedBox*>(QStringLiteral("TStart"))->text();
    r.minutesPerMatch =
        top48::minutesOf(findChild<MaskedBox*>(QStringLiteral("Spieldauer"))->text());
    r.menFirst = !secondOption(this, "Option_mw")->isChecked();
    r.simultaneous = secondOption(this, "Option_getrennt")->isChecked();
    return r;
}

void Cont_ZpAutom24::open() {
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

void Cont_ZpAutom24::leave() {
    hide();
}

}  // namespace knockout::top24b
