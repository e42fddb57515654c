#pragma once

#include "followup/top/page_state.h"
#include "followup/top/top_system_def.h"
#include "prelim_fixture.h"

// A page whose boxes hold the codes, slot by slot from the first; every mark ticked.
inline followup::PageState pageWith(followup::TopSystem id, const QStringList& codes) {
    followup::PageState page = followup::PageState::of(followup::systemDef(id));
    for (int i = 0; i < codes.size() && i < static_cast<int>(page.boxes.size()); ++i)
        page.boxes[i] = codes[i];
    page.marks.assign(page.marks.size(), true);
    page.klasse = QStringLiteral("Jungen U15");
    return page;
}

// A group as a stage should have built it: its members in seat order and its game count.
struct ExpectedGroup {
    QString code;
    QStringList members;  // "name@position"
    int games = -1;       // -1: no game table
};

inline void expectGroups(const TopFolder& f, const std::vector<ExpectedGroup>& groups) {
    const store::Table ttAlle = f.ttAlle();
    const store::Table ausw = f.table(QStringLiteral("tt_ausw"));
    for (const ExpectedGroup& g : groups) {
        EXPECT_EQ(members(ttAlle, g.code), g.members) << g.code.toStdString();
        if (g.games < 0) {
            EXPECT_FALSE(f.exists(g.code)) << g.code.toStdString();
            continue;
        }
        ASSERT_TRUE(f.exists(g.code)) << g.code.toStdString();
        EXPECT_EQ(f.table(g.code).recordCount(), g.games) << g.code.toStdString();
        int listed = 0;
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (ausw.isDeleted(r) || ausw.text(r, "gruppe") != padded(g.code)) continue;
            ++listed;
            const int n = static_cast<int>(g.members.size());
            EXPECT_EQ(ausw.intOr0(r, "gr_sys"), n + n % 2) << g.code.toStdString();
        }
        EXPECT_EQ(listed, 1) << g.code.toStdString();
    }
}

// The offset rows of Platz_Top16_24 as "code=offset", in file order.
inline QStringList offsetRows(const TopFolder& f) {
    QStringList out;
    if (!f.exists(QStringLiteral("Platz_Top16_24"))) return out;
    const store::Table t = f.table(QStringLiteral("Platz_Top16_24"));
    for (int r = 0; r < t.recordCount(); ++r) {
        out << t.trimmed(r, "Gruppe") + u'=' + QString::number(t.intOr0(r, "Platz"));
        EXPECT_EQ(t.date(r, "Datum"), f.ctx.today);
        EXPECT_EQ(t.trimmed(r, "Klasse"), QStringLiteral("Jungen U15"));
    }
    return out;
}

inline QString built(const QString& code) {
    return QStringLiteral("Spielfolgeablauf Gruppe: '%1'   erstellt.").arg(code);
}
inline QString failed(const QString& code) {
    return code + QStringLiteral(
                      " - Spieleliste konnte nicht erstellt werden !!\n\n"
                      "(vermutlich fehlt noch eine Auswertung.)");
}
inline const QString kPrintSheets =
    QStringLiteral("Schiri-Zettel und Spiele-Liste können jetzt normal ausgedruckt werden !");
