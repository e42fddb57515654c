/*
 * Builds the group list for the combos and keeps the chosen codes in a table shared by all systems
 * and classes. A choice has no column for its combo: value i belongs to the i-th live row of the
 * key, so loadChoice and saveChoice both go through keyRows and depend on its order.
 */
#include "followup/top/source_choice.h"

#include "followup/top/group_code_gate.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace followup {
namespace {

// Rows come back ascending, which ties a row to its combo. The class is compared without outer
// blanks on both sides, but key.system is taken as it stands and must carry none.
std::vector<int> keyRows(const store::Table& t, const ChoiceKey& key) {
    std::vector<int> rows;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) continue;
        if (t.text(r, "turnierart").trimmed() != key.system) continue;
        if (t.text(r, "disziplin").trimmed() != key.klasse.trimmed()) continue;
        if (t.isTrue(r, "fem") != key.female) continue;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

AWahl buildAWahl(const store::Table& ttAusw) {
    AWahl list;
    for (int r = 0; r < ttAusw.recordCount(); ++r) {
        if (ttAusw.isDeleted(r)) continue;
        const QString seats =
            ttAusw.isBlank(r, "gr_sys") ? QStringLiteral("  ") : ttAusw.text(r, "gr_sys");
        list.rows.push_back({ttAusw.text(r, "gruppe"), seats, QStringLiteral(" ")});
    }
    return list;
}

QString comboValue(const QString& shown) {
    return shown.trimmed() == QLatin1String(kFalseShown) ? QString() : shown.trimmed();
}

QStringList loadChoice(const store::Table& spezialTt, const ChoiceKey& key, int combos) {
    QStringList values;
    for (int r : keyRows(spezialTt, key)) {
        if (values.size() == combos) break;
        const TopCode code = topCode(spezialTt.text(r, "vorrunde"));
        // A code that may not be used still takes its place as an empty value; skipping it would
        // shift the later codes to the wrong combos.
        values << (code.named() ? code.trimmed() : QString());
    }
    while (values.size() < combos) values << QString();
    return values;
}

platform::Outcome saveChoice(const store::WorkFolder& work, const ChoiceKey& key,
                             const QStringList& values) {
    if (key.klasse.trimmed().isEmpty()) {
        return platform::refused(platform::toTell(
            QStringLiteral("Abbruch:  Keine Disziplin ausgewählt !"), {}, platform::Icon::Stop));
    }
    try {
        const QString name = QLatin1String(tables::kSpezialTt);
        const QString path = work.find(name);
        store::Table t = path.isEmpty() ? store::Table(work.path(name), tables::spezialTt())
                                        : store::Table::load(path);
        // Looked up once, before anything is appended. With two rows found and four values, values
        // 0 and 1 overwrite those rows and values 2 and 3 get new ones.
        std::vector<int> rows = keyRows(t, key);
        for (int i = 0; i < values.size(); ++i) {
            int r;
            if (i < static_cast<int>(rows.size())) {
                r = rows[i];
            } else {
                r = t.appendBlank();
            }
            t.setLogical(r, "fem", key.female);
            t.setText(r, "disziplin", key.klasse.trimmed());
            // Empty values are written too, so clearing a combo also clears its saved code and the
            // positions stay intact.
            t.setText(r, "vorrunde", values[i]);
            t.setText(r, "turnierart", key.system);
        }
        t.save();
    } catch (const store::StoreError& e) {
        return platform::refused(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    return {true,
            {platform::toTell(
                key.klasse.trimmed() + QStringLiteral(" - Vorrunden Gruppennamen gespeichert !"),
                {}, platform::Icon::Exclamation)}};
}

}  // namespace followup
