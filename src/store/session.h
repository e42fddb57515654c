#pragma once

#include <QString>
#include <map>
#include <memory>

#include "store/dbf_table.h"
#include "store/work_folder.h"

namespace store {

// A set of open tables, as each screen keeps its own. Tables are opened under an alias (the
// table name without extension unless given); closing writes back a changed table. Closing
// all closes only this set's tables.
class Session {
  public:
    explicit Session(WorkFolder folder) : folder_(std::move(folder)) {}
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const WorkFolder& folder() const { return folder_; }

    // Loads the table from the working folder; an alias already open is closed first.
    Table& open(const QString& tableName, const QString& alias = {});
    // Creates the table anew (replacing the file) and keeps it open.
    Table& create(const QString& tableName, const Layout& layout, const QString& alias = {});
    Table* find(const QString& alias);
    bool isOpen(const QString& alias) const;
    Table& get(const QString& alias);  // throws when not open

    void close(const QString& alias);
    void closeAll();

    static QString aliasOf(const QString& tableName);

  private:
    WorkFolder folder_;
    std::map<QString, std::unique_ptr<Table>> open_;  // by lower-case alias
};

}  // namespace store
