#pragma once

#include "upload/knockout_collector.h"

// The rows of the sixteen- and eight-player main and consolation systems: discipline by
// discipline, the main draw, then the consolation draw, each field by field. Each discipline
// numbers its rows from 1.
namespace upload {

class MainConsolationCollector : public KnockOutCollector {
  public:
    enum class System { Sixteen, Eight };
    explicit MainConsolationCollector(System system) : system_(system) {}
    QString entry() const override;
    CollectorRun collect(const store::WorkFolder& work) const override;

  private:
    System system_;
};

}  // namespace upload
