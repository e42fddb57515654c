#pragma once

#include "upload/knockout_collector.h"

// The rows of the two Top24 variants: the men's half, then the women's, each field by field.
namespace upload {

class Top24Collector : public KnockOutCollector {
  public:
    enum class Variant { A, B };
    explicit Top24Collector(Variant variant) : variant_(variant) {}
    QString entry() const override;
    CollectorRun collect(const store::WorkFolder& work) const override;

  private:
    Variant variant_;
};

}  // namespace upload
