#pragma once

#include <QString>

class QFrame;
class QPushButton;
class QRadioButton;

namespace knockout {

class MaskedBox;

// The controls of an automatic schedule box, as the knock-out windows share them: the start
// time "TStart", the minutes per match "Spieldauer", the sex that starts "Option_mw" and how the
// sexes share the tables "Option_getrennt", with "Zeitplan eintragen" and "Beenden".
struct AutoScheduleControls {
    MaskedBox* start = nullptr;
    MaskedBox* minutes = nullptr;
    QRadioButton* women = nullptr;         // "weibl" in Option_mw
    QRadioButton* simultaneous = nullptr;  // the second choice of Option_getrennt
    QPushButton* enter = nullptr;
    QPushButton* leave = nullptr;
};

// Lays the controls out in the box. separately and together: the captions of the two choices
// of Option_getrennt; togetherChosen: the second one is the default.
AutoScheduleControls buildAutoScheduleBox(QFrame* box, const QString& separately,
                                          const QString& together, bool togetherChosen);

}  // namespace knockout
