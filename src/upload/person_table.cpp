/*
 * Loads the person table with type0 as its 23rd field. A table where that field is missing or
 * stands elsewhere is rebuilt and saved under the same path, so loading can change the file.
 */
#include "upload/person_table.h"

#include "store/layout_text.h"

namespace upload {

store::Table loadPersonTable(const QString& path) {
    store::Table persons = store::Table::load(path);
    const store::Layout& layout = persons.layout();
    if (layout.size() >= 23 && layout[22].name.compare(u"TYPE0", Qt::CaseInsensitive) == 0)
        return persons;
    store::Layout rebuilt;
    for (const store::FieldDef& f : layout) {
        if (f.name.compare(u"TYPE0", Qt::CaseInsensitive) != 0) rebuilt.push_back(f);
    }
    const store::Layout type0 = store::parseLayout(QStringLiteral("type0 C 20\n"));
    // Index 22 is the 23rd place; a layout with fewer fields gets type0 at its end.
    rebuilt.insert(rebuilt.begin() + std::min<std::ptrdiff_t>(22, std::ssize(rebuilt)),
                   type0.front());
    store::Table out(path, rebuilt);
    out.appendFrom(persons);
    for (int r = 0; r < out.recordCount(); ++r) out.setText(r, "type0", QStringLiteral("Einzel"));
    out.save();
    return out;
}

}  // namespace upload
