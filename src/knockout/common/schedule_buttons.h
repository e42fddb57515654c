#pragma once

#include <QColor>
#include <QString>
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

// The background of a shown box pair: light yellow for the men, light orange for the women.
inline const QColor kMenScheduleColour{255, 255, 185};
inline const QColor kWomenScheduleColour{255, 222, 200};
void paintScheduleBox(QWidget* box, const QColor& colour);

// The name of a control of box pair k of round r: its letter, the round, "x" and k ("T2x5").
QString scheduleMember(char kind, int round, int k);

}  // namespace knockout
