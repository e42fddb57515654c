/*
 * Builds the print dialog's work table by copying the matching rows group by group, and gives it a
 * tag whose key reproduces the order of the choice. One list of field names drives both the layout
 * and the copying, so the copied columns keep the definitions they have in the source table.
 * Reading the order back relies on that tag, so it needs a table that carries it.
 */
#include "participants/print_work_table.h"

#include "shell/table_defs.h"
#include "store/compare.h"

namespace participants {

namespace {

constexpr int kLetters = 26;

const char* const kCopiedFields[] = {"gruppe", "name", "verein", "bezirk",
                                     "lfdnr",  "ak",   "pkte",   "geboren"};

// Each name in kCopiedFields must occur in the tt_alle definition, in whatever case: a name
// without a match runs into Q_UNREACHABLE, which is undefined behaviour and not a reported error.
store::FieldDef ttAlleField(const char* name) {
    for (const store::FieldDef& f : tables::ttAlle()) {
        if (f.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return f;
    }
    Q_UNREACHABLE();
}

}  // namespace

// Position 27 gives 27 / 26 = 1 and 27 % 26 = 1, hence "BB". From 676 on the first letter would
// lie beyond Z.
QString groupKey(int position) {
    const QChar first(u'A' + position / kLetters);
    const QChar second(u'A' + position % kLetters);
    return QString(first) + second;
}

const store::Layout& tmpReportLayout() {
    static const store::Layout layout = [] {
        store::Layout l;
        for (const char* name : kCopiedFields) l.push_back(ttAlleField(name));
        l.push_back(store::field(QStringLiteral("Exp_9"), store::FieldType::Character, 1));
        l.push_back(store::field(QStringLiteral("Exp_10"), store::FieldType::Character, 1));
        return l;
    }();
    return layout;
}

store::Table buildTmpReport(const store::WorkFolder& folder, const store::Table& ttAlle,
                            const QStringList& chosenCodes) {
    store::Table work(folder.tablePath(QString::fromLatin1(kTmpReport)), tmpReportLayout());
    for (int position = 0; position < chosenCodes.size(); ++position) {
        const QString& code = chosenCodes[position];
        const QString key = groupKey(position);
        for (int r = 0; r < ttAlle.recordCount(); ++r) {
            // A code that stands twice in the choice has its participants copied twice, under two
            // different keys.
            if (!store::exactEquals(ttAlle.text(r, "gruppe"), code)) continue;
            const int row = work.appendBlank();
            for (const char* name : kCopiedFields) work.setRaw(row, name, ttAlle.raw(r, name));
            work.setText(row, "Exp_9", key.left(1));
            work.setText(row, "Exp_10", key.mid(1, 1));
        }
    }
    store::TagDef tag;
    tag.name = QString::fromLatin1(kGruNrTag);
    // The two letters come before lfdnr, so start numbers decide only between rows of the same
    // position in the choice.
    tag.key = [](const store::Table& t, int r) {
        return t.text(r, "Exp_9") + t.text(r, "Exp_10") + t.text(r, "lfdnr");
    };
    work.addTag(std::move(tag));
    work.save();
    return work;
}

std::vector<int> reportOrder(const store::Table& tmpReport) {
    return tmpReport.order(QString::fromLatin1(kGruNrTag)).rows;
}

}  // namespace participants
