/*
 * Looks through typed texts for a character the tables' encoding lacks and turns the first one
 * found into a refusal, which storableText shows at once and unstorableText leaves to its caller.
 */
#include "platform/storable_text.h"

#include "platform/outcome.h"
#include "store/cp1252.h"

namespace platform {

std::optional<Message> unstorableText(const QStringList& texts) {
    for (const QString& text : texts) {
        const qsizetype at = store::cp1252::firstUnencodable(text);
        // A negative position means the whole text can be encoded.
        if (at < 0) continue;
        return toTell(store::cp1252::unencodableText(text, at) +
                          QStringLiteral("\n\nDie Eingabe wurde nicht übernommen."),
                      QStringLiteral("FEHLER:"), Icon::Stop);
    }
    return std::nullopt;
}

bool storableText(const QStringList& texts) {
    const auto refusal = unstorableText(texts);
    if (refusal) messages().present(*refusal);
    return !refusal;
}

}  // namespace platform
