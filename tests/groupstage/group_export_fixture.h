#pragma once

#include <QFile>
#include <QString>
#include <vector>

#include "game_table_fixture.h"
#include "groupstage/html_pages.h"
#include "groupstage/standings.h"
#include "shell/table_defs.h"
#include "support/temp_folder.h"

// A small evaluated tournament for the pages and files of the group stage: group A1 of three
// players in a cross table of four (one game open, one won by player B, names with umlauts,
// games in two rounds, the games of a locked fourth player) and group B1 of two players.
class ExportTournament {
  public:
    ExportTournament() {
        store::Table ausw =
            store::Table::create(tmp.folder().path(tables::kTtAusw), tables::ttAusw());
        addGroup(ausw, "A1", 4);
        addGroup(ausw, "B1", 2);
        ausw.save();

        store::Table settings =
            store::Table::create(tmp.folder().path(tables::kSettings), tables::settings());
        const int r = settings.appendBlank();
        settings.setText(r, "ko_ruv", QStringLiteral("RUV"));
        settings.setText(r, "zweck", QStringLiteral("TURNIERNAME"));
        settings.setText(r, "daten", QStringLiteral("  Bezirksrangliste Süd  "));
        settings.save();

        FixtureGroup a(tmp, QStringLiteral("A1"));
        a.game(1, 2, QStringLiteral("5,6,-7,8"));
        a.open(1, 3);
        const int b23 = a.game(2, 3, QStringLiteral("-5,-6,-7"));
        a.table().setInteger(b23, "runde", 2);
        a.game(1, 4, QStringLiteral("1,1,1"));
        a.lockPlayer(4);
        rename(a.table(), 1, QStringLiteral("Müller, Jörg"));
        rename(a.table(), 3, QStringLiteral("Weiß, Käthe"));
        a.save();

        FixtureGroup b(tmp, QStringLiteral("B1"));
        b.game(1, 2, QStringLiteral("9,9,9"));
        b.save();

        groupstage::evaluateHtmlGroups(tmp.folder(), groups());
    }

    std::vector<groupstage::HtmlGroup> groups() const {
        return {{QStringLiteral("A1"), 4}, {QStringLiteral("B1"), 2}};
    }

    // Gives player nr another name in every game of the table.
    static void rename(store::Table& t, int nr, const QString& name) {
        for (int row = 0; row < t.recordCount(); ++row) {
            if (t.intOr0(row, "nr_a") == nr) t.setText(row, "name_a", name);
            if (t.intOr0(row, "nr_b") == nr) t.setText(row, "name_b", name);
        }
    }

    TempFolder tmp;

  private:
    static void addGroup(store::Table& ausw, const char* code, int seats) {
        const int r = ausw.appendBlank();
        ausw.setText(r, "gruppe", QString::fromLatin1(code));
        ausw.setLogical(r, "gr_sp", false);
        ausw.setInteger(r, "gr_sys", seats);
        ausw.setInteger(r, "t2_5satz", 3);
    }
};

// Compares bytes with a golden file under fixtures/groupstage; RUV_WRITE_GOLDEN=1 writes the
// file instead, for a deliberate change of the format.
inline void expectGolden(const QByteArray& actual, const QString& name) {
    const QString path = QStringLiteral(RUV_FIXTURES "/groupstage/") + name;
    if (qEnvironmentVariableIsSet("RUV_WRITE_GOLDEN")) writeFile(path, actual);
    EXPECT_EQ(actual, readFile(path)) << "golden file " << name.toStdString();
}
