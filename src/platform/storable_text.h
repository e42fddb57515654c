#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/messages.h"

// Typed text on its way into a table. The tables are Windows-1252, which has no place for
// letters such as "ě" or "Ł"; a box checks its texts here before it changes any table, so that
// such a letter is refused as a whole instead of failing half-way through the write.
namespace platform {

// The refusal for the first character of the texts that cannot be stored, or nothing.
std::optional<Message> unstorableText(const QStringList& texts);

// Shows that refusal and answers false; true when every text can be stored.
bool storableText(const QStringList& texts);

}  // namespace platform
