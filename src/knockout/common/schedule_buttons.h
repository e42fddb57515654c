#pragma once

#include <vector>

class QPushButton;
class QWidget;

namespace knockout {

// The button group "Cmd_Group" of a schedule panel: "Runde 1" to "Runde n" ("Cmd_Runde1" ..),
// "Zurück zum Hauptmenü" ("Cmd_Beenden"), "Speichern" ("Cmd_Save") and "Zeitplan-Automatik"
// ("Cmd_Automatik"), left to right with their hints.
struct ScheduleButtons {
    QWidget* group = nullptr;
    std::vector<QPushButton*> rounds;
    QPushButton* back = nullptr;
    QPushButton* save = nullptr;
    QPushButton* automatic = nullptr;
};

ScheduleButtons buildScheduleButtons(QWidget* parent, int rounds);

}  // namespace knockout
