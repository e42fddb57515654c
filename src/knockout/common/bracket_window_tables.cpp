// The tables and the engine of a knock-out window, as the Top windows open them.
#include <QDateTime>

#include "knockout/common/bracket_window_base.h"
#include "platform/messages.h"
#include "store/store_error.h"

namespace knockout {

// The check goes by the alias the session derives from the name, so calling this before every use
// costs no second opening; a StoreError from the opening ends here as a message.
bool BracketWindowBase::openTable(const char* name) {
    if (session_.isOpen(store::Session::aliasOf(QLatin1String(name)))) return true;
    try {
        session_.open(QLatin1String(name));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return false;
    }
    return true;
}

std::optional<engine::PartitionRef> BracketWindowBase::partitionOf(
    const engine::SystemLayout& layout, std::string_view key) {
    // Looked up anew at each call, so the reference found reflects the bracket's present rows.
    store::Table* t = bracket();
    if (!t) return std::nullopt;
    return engine::findPartition(*t, layout, key).ref;
}

std::unique_ptr<engine::Engine> BracketWindowBase::layoutEngine(
    const engine::SystemLayout& layout, int maxTables, store::Table* players,
    const engine::PlayerRegistry* registry) {
    store::Table* b = bracket();
    store::Table* o = openOccupancy();
    // Only bracket and occupancy are required; players and registry are handed on unchecked, null
    // included.
    if (!b || !o) return nullptr;
    // The clock goes in as a function, so the time is read when the engine asks, not when it is
    // built.
    return std::make_unique<engine::Engine>(
        layout, engine::EngineTables{b, o, players, maxTables, {}}, registry, *prompts_,
        [] { return QDateTime::currentDateTime(); });
}

}  // namespace knockout
