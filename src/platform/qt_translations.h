#pragma once

class QTranslator;

namespace platform {

// Puts Qt's own German texts in place (the print and file dialogs, the standard buttons), from
// the translations that come with Qt. Returns the translator, owned by the application, or
// nullptr when Qt's German translations are not installed (the dialogs then stay English).
QTranslator* loadGermanQtTranslations();

}  // namespace platform
