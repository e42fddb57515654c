#pragma once

#include <QColor>
#include <QString>
#include <vector>

class QPushButton;
class QWidget;

// The buttons the schedule panels of the knock-out windows share: the round buttons with
// "Zurück zum Hauptmenü", "Speichern" and "Zeitplan-Automatik" in the group `Cmd_Group`, and
// "Zeitplan eintragen" with "Beenden" in the automatic panel's `Commandgroup1`.
namespace knockout {

struct ScheduleButtons {
    QWidget* group = nullptr;
    std::vector<QPushButton*> rounds;  // "Runde 1" ... as `Cmd_Runde1` ...
    QPushButton* back = nullptr;       // `Cmd_Beenden`
    QPushButton* save = nullptr;       // `Cmd_Save`
    QPushButton* automatic = nullptr;  // `Cmd_Automatik`
};
ScheduleButtons scheduleButtons(QWidget* parent, int rounds);

struct AutoScheduleButtons {
    QWidget* group = nullptr;
    QPushButton* enter = nullptr;  // `Cmd_Zeitplan`
    QPushButton* leave = nullptr;  // `Cmd_beenden`
};
AutoScheduleButtons autoScheduleButtons(QWidget* parent);

// The boxes of the schedule panels in the colour of the draw they plan.
void paintScheduleBox(QWidget* box, const QColor& colour);
// The name of a box: its kind ("T", "Z", "L", ...), the round, "x" and the match ("T1x3").
QString scheduleBoxName(char kind, int round, int k);

}  // namespace knockout
