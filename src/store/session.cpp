/*
 * Keeps a folder's open tables under lower-case aliases, owns them, and saves a modified one when
 * it is closed. A table handed out by open(), create(), find() or get() lives only until its alias
 * is closed, which opening or creating another under the same alias also does.
 */
#include "store/session.h"

#include <QFileInfo>
#include <optional>

#include "store/store_error.h"

namespace store {

Session::~Session() {
    try {
        closeAll();
    } catch (...) {
        // A destructor must not throw; the caller that wanted to know has closed explicitly.
    }
}

QString Session::aliasOf(const QString& tableName) {
    // The folder and the last extension go, so "Kunden.alt.DBF" becomes "kunden.alt".
    return QFileInfo(tableName).completeBaseName().toLower();
}

Table& Session::open(const QString& tableName, const QString& alias) {
    const QString key = (alias.isEmpty() ? aliasOf(tableName) : alias).toLower();
    // Closing comes before loading, so changes still held under this alias are written before the
    // file is read again. If the load then fails, the alias stays closed.
    close(key);
    const QString path = folder_.find(WorkFolder::tableFileName(tableName));
    if (path.isEmpty()) {
        throw StoreError(QStringLiteral("Die Tabelle „%1“ gibt es nicht.")
                             .arg(WorkFolder::tableFileName(tableName)));
    }
    auto t = std::make_unique<Table>(Table::load(path));
    // Refers to the table itself, not to the pointer, so it stays valid when ownership moves into
    // the map.
    Table& ref = *t;
    open_[key] = std::move(t);
    return ref;
}

Table& Session::create(const QString& tableName, const Layout& layout, const QString& alias) {
    const QString key = (alias.isEmpty() ? aliasOf(tableName) : alias).toLower();
    close(key);
    auto t = std::make_unique<Table>(Table::create(folder_.tablePath(tableName), layout));
    Table& ref = *t;
    open_[key] = std::move(t);
    return ref;
}

Table* Session::find(const QString& alias) {
    auto it = open_.find(alias.toLower());
    return it == open_.end() ? nullptr : it->second.get();
}

bool Session::isOpen(const QString& alias) const {
    return open_.count(alias.toLower()) > 0;
}

Table& Session::get(const QString& alias) {
    Table* t = find(alias);
    if (!t) throw StoreError(QStringLiteral("Die Tabelle „%1“ ist nicht geöffnet.").arg(alias));
    return *t;
}

void Session::close(const QString& alias) {
    auto it = open_.find(alias.toLower());
    if (it == open_.end()) return;
    std::unique_ptr<Table> t = std::move(it->second);
    // The entry goes before the save: if save() throws, the alias is already free and the table is
    // destroyed along with its unsaved changes.
    open_.erase(it);
    if (t->isModified()) t->save();
}

void Session::closeAll() {
    // Moved out first, so the session is empty afterwards even when a failure is thrown at the
    // end.
    auto tables = std::move(open_);
    open_.clear();
    // Every changed table gets its chance to be written, even when an earlier one fails.
    std::optional<StoreError> failure;
    for (auto& [alias, t] : tables) {
        try {
            if (t->isModified()) t->save();
        } catch (const StoreError& e) {
            if (!failure) failure = e;
        }
    }
    if (failure) throw *failure;
}

}  // namespace store
