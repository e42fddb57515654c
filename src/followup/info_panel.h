#pragma once

#include <QString>

class QFrame;
class QWidget;

namespace followup {

// A framed panel over a page of the follow-up window, hidden until the page shows it.
QFrame* overlayFrame(QWidget* parent, const char* name);

// A framed help panel over a page of the follow-up window, hidden until its page shows it;
// "Info Schließen" hides it again. wrapWidth > 0 wraps the text at about that width.
QFrame* infoPanel(QWidget* parent, const char* name, const QString& text, int wrapWidth = 0);

}  // namespace followup
