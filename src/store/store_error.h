#pragma once

#include <QString>
#include <stdexcept>

namespace store {

// Raised for every failure of the table store: a damaged or truncated file, a missing field,
// a value that does not fit. The message is German and names the file where there is one,
// so that it can go to the operator unchanged.
class StoreError : public std::runtime_error {
  public:
    explicit StoreError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

}  // namespace store
