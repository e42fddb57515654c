#pragma once

#include <QApplication>

namespace platform {

// The program's application object. A failure of the table store that no screen caught on its
// way up to the event loop would end the program, lose the session and leave the folder's lock
// behind; here the operator is told instead, and the program goes on. Every screen still checks
// and answers its own failures: this is only the last net.
class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
