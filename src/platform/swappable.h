#pragma once

#include <utility>

namespace platform {

// A service that tests and the program put in place for a while: a pointer to an installed
// object or a function, empty while the built-in one serves. install() returns the one before,
// so the caller can put it back.
template <typename Service>
class Swappable {
  public:
    Service install(Service next) { return std::exchange(current_, std::move(next)); }
    const Service& installed() const { return current_; }

  private:
    Service current_{};
};

}  // namespace platform
