#pragma once

#include <QFileInfo>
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

// The refusal of a damaged table or memo file, naming the file and what is wrong with it.
[[noreturn]] inline void throwDamaged(const QString& path, const QString& what) {
    throw StoreError(QStringLiteral("Die Tabelle „%1“ ist beschädigt: %2.")
                         .arg(QFileInfo(path).fileName(), what));
}

}  // namespace store
