#pragma once

#include "upload/knockout_collector.h"

// The Top48 system's rows: men 1-24, men 25-48, women 1-24, women 25-48; in each part the
// fields from the 8-player draw down to places 23/24, round by round.
namespace upload {

class Top48Collector : public KnockOutCollector {
  public:
    QString entry() const override { return QStringLiteral("Top48 KO spezial"); }
    CollectorRun collect(const store::WorkFolder& work) const override;
};

}  // namespace upload
