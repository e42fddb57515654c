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

// The codes the tests give the groups of a four-group system.
inline const QStringList kPrelims = {"J15A", "J15B", "J15C", "J15D"};
inline const QStringList kEtoH = {"J15E", "J15F", "J15G", "J15H"};
inline const QStringList kKL = {"J15K", "J15L"};
inline const QStringList kItoP = {"J15I", "J15J", "J15K", "J15L", "J15M", "J15N", "J15O", "J15P"};
inline const QStringList kPlaces16 = {"5J01", "5J03", "5J05", "5J07",
                                      "5J09", "5J11", "5J13", "5J15"};
inline const QStringList kPlaces24 = {"5J17", "5J19", "5J21", "5J23"};

// Preliminary groups A-D of the given sizes (0: none), made, played and evaluated.
inline void prelims(TopFolder& f, const std::vector<int>& sizes) {
    const QStringList letters = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        if (sizes[i] > 0) makePrelim(f.work(), f.display.path(), kPrelims[i], sizes[i], letters[i]);
    }
}

// The preliminary groups J15A and J15B of a two-group system, made, played and evaluated; a
// size of 0 leaves a group of eight whose games are all locked, so that its standings have no
// row.
inline void prelimsAB(TopFolder& f, int a, int b) {
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15A"), a > 0 ? a : 8,
               QStringLiteral("A"));
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15B"), b, QStringLiteral("B"));
    if (a > 0) return;
    store::Table games = f.table(QStringLiteral("J15A"));
    for (int r = 0; r < games.recordCount(); ++r) games.setLogical(r, "sperr", true);
    games.save();
}

inline QStringList builtAll(const QStringList& codes) {
    QStringList out;
    for (const QString& c : codes) out << built(c);
    return out;
}

// The fields of the group's row of tt_ausw, as stored.
inline QByteArray listRow(const TopFolder& f, const QString& code) {
    const store::Table ausw = f.table(QStringLiteral("tt_ausw"));
    QByteArray row;
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (ausw.text(r, "gruppe") != padded(code)) continue;
        for (int c = 0; c < ausw.fieldCount(); ++c) row += ausw.raw(r, c);
    }
    return row;
}
