/*
 * Creates the button row of a schedule panel and offers helpers that colour a box and name its
 * controls. The buttons come back unconnected, so the caller attaches the actions.
 */
#include "knockout/common/schedule_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "platform/named_button.h"

namespace knockout {

ScheduleButtons buildScheduleButtons(QWidget* parent, int rounds) {
    ScheduleButtons b;
    b.group = new QWidget(parent);
    b.group->setObjectName(QStringLiteral("Cmd_Group"));
    auto* row = new QHBoxLayout(b.group);
    row->setContentsMargins(4, 4, 4, 4);
    const QString roundTip = QStringLiteral("Änderungen Zeitplan für noch ausstehende Spiele.");
    for (int r = 1; r <= rounds; ++r) {
        // The array has to outlive the call below, which gets only a pointer into its bytes.
        const QByteArray name = QStringLiteral("Cmd_Runde%1").arg(r).toLatin1();
        QPushButton* button =
            platform::namedButton(b.group, name.constData(), QStringLiteral("Runde %1").arg(r),
                                  roundTip, platform::AutoDefault::Off);
        // Pushed in round order, so the button of round r is rounds[r - 1].
        b.rounds.push_back(button);
        row->addWidget(button);
    }
    b.back = platform::namedButton(b.group, "Cmd_Beenden", QStringLiteral("Zurück zum Hauptmenü"),
                                   {}, platform::AutoDefault::Off);
    b.save = platform::namedButton(
        b.group, "Cmd_Save", QStringLiteral("Speichern"),
        QStringLiteral("Speichern der Zeitplan-Änderungen.  (Anzeige Zeitplan im Ausdruck "
                       "KO-Felder)."),
        platform::AutoDefault::Off);
    b.automatic = platform::namedButton(
        b.group, "Cmd_Automatik", QStringLiteral("Zeitplan-Automatik"),
        QStringLiteral("Automatisches eintragen des Zeitplans."), platform::AutoDefault::Off);
    for (QPushButton* button : {b.back, b.save, b.automatic}) row->addWidget(button);
    return b;
}

// Entry fields draw their background with Base, labels and plain widgets with Window, so both are
// set and one function serves either kind. Without the auto-fill a child label would not paint its
// Window colour.
void paintScheduleBox(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The numbers are not padded: 'Z', 1 and 12 give "Z1x12".
QString scheduleMember(char kind, int round, int k) {
    return QStringLiteral("%1%2x%3").arg(QLatin1Char(kind)).arg(round).arg(k);
}

}  // namespace knockout
