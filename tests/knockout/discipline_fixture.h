#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "knockout/common/discipline_host.h"
#include "knockout/common/discipline_kind.h"
#include "knockout/common/disciplines.h"
#include "knockout/engine/bracket_record.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/session.h"
#include "support/temp_folder.h"

// A stand-in for the eight- and sixteen-player main and consolation windows: it keeps what the
// dialogs hand it and counts the repaints and table-window refreshes that the dialogs ask for.
class StandInWindow : public knockout::DisciplineHost {
  public:
    explicit StandInWindow(const store::WorkFolder& folder) : session_(folder) {}

    // As the window loads: its bracket table open, the list built from it.
    void load(knockout::DrawKind kind) {
        const QString table = knockout::bracketTableName(kind);
        if (!session_.folder().tableExists(table)) return;
        arr = knockout::array_neu_erstellen(session_.open(table), kind);
    }

    store::Session& session() override { return session_; }
    int Aktiv_D_0() const override { return aktiv; }
    QString Ueberschrift() const override { return heading; }
    std::vector<knockout::Discipline> arr_Diszipline() const override { return arr; }
    void hideCont_Info1() override { infoShown = false; }
    void hideCont1_m() override { menuShown = false; }
    void applyDisciplineResult(const knockout::DisciplineResult& r) override {
        if (r.list) arr = *r.list;
        if (r.shown) {
            heading = r.shown->name;
            aktiv = r.shown->number;
        }
        bracketChanged |= r.bracketChanged;
        ++repaints;
        if (r.occupancyChanged) ++tableRefreshes;
    }
    // Takes a creation's or deletion's result as the picker does and hands back what the
    // operator is told.
    platform::Outcome take(const knockout::DisciplineEdit& edit) {
        if (edit.result) applyDisciplineResult(*edit.result);
        return edit.outcome;
    }

    int aktiv = 0;
    QString heading = knockout::kLeer;
    std::vector<knockout::Discipline> arr = knockout::emptyDisciplineList();
    bool infoShown = true, menuShown = true;
    bool bracketChanged = false;
    int repaints = 0, tableRefreshes = 0;

  private:
    store::Session session_;
};

struct FixtureDiscipline {
    int number;
    const char* name;
    const char* ak;
};

// A bracket table with one block per discipline, in the order given; each row's `Spi` names
// its discipline and row ("d3r7"), so that moved rows can be recognised.
inline void writeBracket(const TempFolder& tmp, knockout::DrawKind kind,
                         std::initializer_list<FixtureDiscipline> disciplines, int extraRows = 0) {
    store::Table t(tmp.file(knockout::bracketTableName(kind) + QStringLiteral(".dbf")),
                   knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation));
    const int block = knockout::blockRows(kind);
    for (const FixtureDiscipline& d : disciplines) {
        for (int i = 1; i <= block; ++i) {
            const int r = t.appendBlank();
            t.setInteger(r, "RNO", i);
            t.setInteger(r, "D_0", d.number);
            t.setText(r, "D_1", i <= block / 2 ? QStringLiteral("H") : QStringLiteral("D"));
            t.setText(r, "Bemerkung", QString::fromUtf8(d.name));
            t.setText(r, "Ak", QString::fromUtf8(d.ak));
            t.setText(r, "Spi", QStringLiteral("d%1r%2").arg(d.number).arg(i));
        }
    }
    for (int i = 0; i < extraRows; ++i) t.setInteger(t.appendBlank(), "D_0", 99);
    t.save();
}

// The `D_0` of each block's first row and the `Spi` of its first and last row, block by block.
inline QStringList blocksOf(const store::Table& t, knockout::DrawKind kind) {
    QStringList out;
    const int block = knockout::blockRows(kind);
    for (int first = 0; first < t.recordCount(); first += block) {
        const int last = std::min(first + block, t.recordCount()) - 1;
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(t.intOr0(first, "D_0"))
                   .arg(t.trimmed(first, "Bemerkung"), t.trimmed(first, "Spi"),
                        t.trimmed(last, "Spi"));
    }
    return out;
}

inline store::Table loadTable(const TempFolder& tmp, const QString& name) {
    return store::Table::load(tmp.folder().find(store::WorkFolder::tableFileName(name)));
}

// A player table of the main and consolation draws with one row per (discipline, name).
inline void writePlayers(const TempFolder& tmp, const QString& name,
                         std::initializer_list<std::pair<const char*, const char*>> rows) {
    store::Layout layout = tables::tqGnd();
    if (name.compare(QStringLiteral("Tln_Hpt8_Tro8"), Qt::CaseInsensitive) == 0)
        layout.push_back(store::field(QStringLiteral("Hpt_Tro"), store::FieldType::Character, 5));
    layout.push_back(store::field(QStringLiteral("Disziplin"), store::FieldType::Character, 20));
    layout.push_back(store::field(QStringLiteral("Geb_Jahr"), store::FieldType::Character, 4));
    store::Table t(tmp.file(name + QStringLiteral(".dbf")), layout);
    for (const auto& [disz, player] : rows) {
        const int r = t.appendBlank();
        t.setText(r, "disz", QString::fromLatin1(disz));
        t.setText(r, "name", QString::fromUtf8(player));
    }
    t.save();
}

inline QStringList playerRows(const TempFolder& tmp, const QString& name) {
    const store::Table t = loadTable(tmp, name);
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r)
        out << t.trimmed(r, "disz") + u' ' + t.trimmed(r, "name");
    return out;
}

struct RuvDefRow {
    const char* disz;
    const char* gruppe;
    int qanz;
    const char* qTrost = "";
    const char* kind = "";
};

inline void writeRuvDef(const TempFolder& tmp, std::initializer_list<RuvDefRow> rows) {
    store::Table t(tmp.file(QStringLiteral("ruv_def.dbf")), tables::ruvDef());
    for (const RuvDefRow& x : rows) {
        const int r = t.appendBlank();
        t.setText(r, "disz", QString::fromLatin1(x.disz));
        t.setText(r, "gruppe", QString::fromUtf8(x.gruppe));
        t.setInteger(r, "qanz", x.qanz);
        t.setText(r, "q_trost", QString::fromLatin1(x.qTrost));
        t.setText(r, "x8_16er", QString::fromLatin1(x.kind));
    }
    t.save();
}

// The rows of ruv_def as "disz gruppe qanz q_trost x8_16er", blanks trimmed.
inline QStringList ruvDefRows(const TempFolder& tmp) {
    const store::Table t = loadTable(tmp, QStringLiteral("ruv_def"));
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r) {
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(t.trimmed(r, "disz"), t.trimmed(r, "gruppe"))
                   .arg(t.intOr0(r, "qanz"))
                   .arg(t.trimmed(r, "q_trost"), t.trimmed(r, "x8_16er"))
                   .trimmed();
    }
    return out;
}
