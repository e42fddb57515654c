/*
 * Writes small tables into a test's work folder and reads them back from there. write fills a
 * table row by row and saves it, so the code under test finds it on disk, and load shows what that
 * code saved afterwards. The remaining functions supply layouts, of which spielerTtr passes its
 * own straight to write.
 */
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "federation/download_import_command.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/work_folder.h"

// Small tables for the update tests: rows given as field/value pairs.
namespace update_tables {

using Row = std::vector<std::pair<QString, QString>>;

// A row names only the fields it needs; the others stay as appendBlank left them.
inline store::Table write(const store::WorkFolder& work, const QString& name,
                          const store::Layout& layout, const std::vector<Row>& rows) {
    store::Table t = store::Table::create(work.tablePath(name), layout);
    for (const Row& row : rows) {
        const int r = t.appendBlank();
        for (const auto& [field, value] : row) t.setText(r, field, value);
    }
    t.save();
    return t;
}

inline store::Table load(const store::WorkFolder& work, const QString& name) {
    return store::Table::load(work.tablePath(name));
}

inline store::Table spielerTtr(const store::WorkFolder& work, const std::vector<Row>& rows) {
    return write(work, QStringLiteral("spieler_ttr"), federation::spielerTtrLayout(4, 5, 30), rows);
}

// Each line is field name, type and width, so gruppe holds four characters.
inline store::Layout mainConsolation() {
    return store::parseLayout(QStringLiteral(R"(
        gruppe     C 4
        name       C 20
        verein     C 14
        internalnr C 13
        age_group  C 20
        player     C 10
        Disziplin  C 20
    )"));
}

inline store::Layout seededPlayers() {
    return store::parseLayout(QStringLiteral(R"(
        Gruppe     C 4
        Name_a     C 22
        Verein_a   C 14
        InterNr_a  C 13
        Ak_Group_a C 20
        Player_a   C 10
    )"));
}

}  // namespace update_tables
