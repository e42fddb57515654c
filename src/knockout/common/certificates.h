#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

#include "knockout/common/places_table.h"
#include "platform/messages.h"
#include "store/work_folder.h"

// The certificate data of the draw on show for a word processor's mail merge: one line per
// decided place, in place order, with the player's long name from the results service's data
// where it has one.
namespace knockout {

struct CertificateRun {
    enum class Status { Written, NoPlace, CannotWrite };
    Status status = Status::Written;
    bool missingLongName = false;
    QString path;
};

// The file's text: "Platz;Name;Verein", CR, then CR LF before every line, nothing after the
// last one. A place whose player is not in the participant list gets no line.
QString certificateText(const store::WorkFolder& work, const std::vector<Placed>& places,
                        bool* missingLongName = nullptr);

// Whether a place of the draw is decided: without one no file is written.
bool anyPlaceDecided(const std::vector<Placed>& places);

// Writes "__Urkunden_Daten.csv" into the display folder anew; the old file stays when the new
// one cannot be written. Once the file is open, echo gets its header and each line in turn.
CertificateRun writeCertificates(const store::WorkFolder& work, const std::vector<Placed>& places,
                                 const QString& displayDir,
                                 const std::function<void(const QString&)>& echo = {});

// The same while the small window "Serienbrief-Daten" over owner shows the lines as they are
// written; it is gone again before the run's outcome is told.
CertificateRun writeCertificatesShown(const store::WorkFolder& work,
                                      const std::vector<Placed>& places, const QString& displayDir,
                                      QWidget* owner);

// What the operator is told of the run.
platform::Message certificateMessage(const CertificateRun& run);

}  // namespace knockout
