#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "groups/group_overview.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

using groups::GroupOverview;

namespace {

// tt_alle and Gru_Anzeige in memory; groups given as code and player count, players named
// after group and start number. The rows are stored in reverse start-number order so that
// the order has to come from the start numbers.
struct Overview {
    store::Table ttAlle{QString(), tables::ttAlle()};
    store::Table gru{QString(), tables::gruAnzeige()};
    GroupOverview view{gru};

    explicit Overview(std::initializer_list<std::pair<const char*, int>> groups) {
        for (const auto& [code, n] : groups) add(QString::fromUtf8(code), n);
        view.gru_anzeige_erstellen(ttAlle);
    }
    void add(const QString& code, int n) {
        for (int i = n; i >= 1; --i) {
            const int r = ttAlle.appendBlank();
            ttAlle.setText(r, "gruppe", code);
            ttAlle.setText(r, "lfdnr", QString::number(i).rightJustified(2, u'0'));
            ttAlle.setText(r, "name", QStringLiteral("%1-%2").arg(code).arg(i));
            ttAlle.setText(r, "verein", QStringLiteral("V%1").arg(i));
            ttAlle.setText(r, "ttr", QString::number(1000 + i));
        }
    }
    int row(const char* code) const { return view.rowOf(QString::fromUtf8(code)); }
    QStringList names(const char* code) const {
        QStringList out;
        const int r = row(code);
        for (int k = 1; k <= view.filled(r); ++k) out << view.name(r, k).trimmed();
        return out;
    }
    QStringList inView() const {
        QStringList out;
        for (int r : view.rowsInView()) out << view.code(r).trimmed();
        return out;
    }
};

}  // namespace

TEST(GroupOverview, BuildsOneRowPerGroupInCodeOrderWithItsPlayersByStartNumber) {
    Overview o({{"B1", 3}, {"A1", 25}, {"A2", 4}});
    EXPECT_EQ(o.inView(), QStringList({"A1", "A2", "B1"}));
    EXPECT_EQ(o.names("B1"), QStringList({"B1-1", "B1-2", "B1-3"}));
    const int a1 = o.row("A1");
    EXPECT_EQ(o.view.filled(a1), 20);
    EXPECT_EQ(o.view.name(a1, 20).trimmed(), QStringLiteral("A1-20"));
    EXPECT_EQ(o.view.club(a1, 2).trimmed(), QStringLiteral("V2"));
    EXPECT_EQ(o.view.rating(a1, 3), QStringLiteral("1003"));
    EXPECT_TRUE(o.view.overflow(a1));
    EXPECT_FALSE(o.view.overflow(o.row("A2")));
    EXPECT_EQ(o.view.highlightedRow(), -1);
}

TEST(GroupOverview, TheOverflowMarkFollowsTheLinesShown) {
    Overview o({{"A", 3}, {"B", 4}, {"C", 5}, {"D", 20}});
    auto marks = [&] {
        QString out;
        for (const char* c : {"A", "B", "C", "D"}) out += o.view.overflow(o.row(c)) ? u'q' : u'.';
        return out;
    };
    EXPECT_EQ(marks(), QStringLiteral("..qq"));
    o.view.setLinesPerGroup(6);
    EXPECT_EQ(marks(), QStringLiteral("...q"));
    o.view.setLinesPerGroup(3);
    EXPECT_EQ(marks(), QStringLiteral(".qqq"));
    o.view.setLinesPerGroup(20);
    EXPECT_EQ(marks(), QStringLiteral("...."));
    EXPECT_EQ(o.gru.text(o.row("D"), "overflow"), QStringLiteral(" "));
}

TEST(GroupOverview, RemovingAPlayerClosesTheGap) {
    Overview o({{"A", 6}, {"B", 5}});
    o.view.Spi_entf_Gruppe(QStringLiteral("A"), 6);  // the last of six: five remain, mark stays
    EXPECT_EQ(o.names("A"), QStringList({"A-1", "A-2", "A-3", "A-4", "A-5"}));
    EXPECT_TRUE(o.view.overflow(o.row("A")));
    o.view.Spi_entf_Gruppe(QStringLiteral("B"), 2);  // one of five: four remain, no mark
    EXPECT_EQ(o.names("B"), QStringList({"B-1", "B-3", "B-4", "B-5"}));
    EXPECT_TRUE(o.view.name(o.row("B"), 5).trimmed().isEmpty());
    EXPECT_FALSE(o.view.overflow(o.row("B")));
    // A group without a row gets none.
    o.view.Spi_entf_Gruppe(QStringLiteral("X"), 1);
    EXPECT_EQ(o.row("X"), -1);
}

TEST(GroupOverview, RenewingRefillsTheGroupFromTheParticipants) {
    Overview o({{"A", 6}, {"T", 20}});
    // Two players moved out of A: tt_alle no longer holds them there.
    for (int r = 0; r < o.ttAlle.recordCount(); ++r) {
        if (o.ttAlle.trimmed(r, "name") == u"A-2" || o.ttAlle.trimmed(r, "name") == u"A-5")
            o.ttAlle.setText(r, "gruppe", QStringLiteral("B"));
    }
    o.view.Gruppe_erneuern(QStringLiteral("A"), o.ttAlle);
    EXPECT_EQ(o.names("A"), QStringList({"A-1", "A-3", "A-4", "A-6"}));
    EXPECT_FALSE(o.view.overflow(o.row("A")));
    EXPECT_EQ(o.view.highlightedRow(), o.row("A"));
    // New start numbers for a group of 20: reversed, all twenty still shown.
    for (int r = 0; r < o.ttAlle.recordCount(); ++r) {
        if (o.ttAlle.trimmed(r, "gruppe") == u"T") {
            const int nr = o.ttAlle.trimmed(r, "lfdnr").toInt();
            o.ttAlle.setText(r, "lfdnr", QString::number(21 - nr).rightJustified(2, u'0'));
        }
    }
    o.view.Gruppe_erneuern(QStringLiteral("T"), o.ttAlle);
    const QStringList t = o.names("T");
    ASSERT_EQ(t.size(), 20);
    EXPECT_EQ(t.front(), QStringLiteral("T-20"));
    EXPECT_EQ(t.back(), QStringLiteral("T-1"));
}

TEST(GroupOverview, PrefixesAreTheCodesWithoutTheirLastCharacter) {
    const struct {
        const char *code, *prefix;
    } cases[] = {{"J15A", "J15"}, {"M15", "M1"}, {"J1", "J"},
                 {"A", ""},       {"A   ", ""},  {"J1  ", "J"}};
    for (const auto& c : cases)
        EXPECT_EQ(groups::groupPrefix(QString::fromUtf8(c.code)), QString::fromUtf8(c.prefix))
            << c.code;
    Overview o({{"J15A", 1}, {"M15", 1}, {"J1", 1}, {"A", 1}, {"J15B", 1}});
    EXPECT_EQ(o.gru.trimmed(o.row("J15A"), "gru_filter"), QStringLiteral("J15"));
    EXPECT_EQ(o.view.prefixes(), QStringList({"", "J", "J15", "M1"}));
}

TEST(GroupOverview, AFilteredViewAndTheGroupsItHides) {
    Overview o({{"J15A", 2}, {"J15B", 2}, {"M15", 2}});
    o.view.setFilter(QStringLiteral("J15"));
    EXPECT_EQ(o.inView(), QStringList({"J15A", "J15B"}));
    EXPECT_EQ(o.view.currentRow(), o.row("J15A"));

    // A player put into a hidden group: the filter is lifted for the change and put back.
    o.view.Spi_nach_Gruppe(QStringLiteral("M15"), 3, QStringLiteral("Neu"), QStringLiteral("V"),
                           QStringLiteral("999"));
    EXPECT_EQ(o.names("M15"), QStringList({"M15-1", "M15-2", "Neu"}));
    EXPECT_EQ(o.inView(), QStringList({"J15A", "J15B"}));
    EXPECT_EQ(o.view.filter(), QStringLiteral("J15"));

    // Highlighting it without wanting the answer: filter back as well.
    EXPECT_TRUE(o.view.Gruppe_markieren(QStringLiteral("M15"), false));
    EXPECT_EQ(o.inView(), QStringList({"J15A", "J15B"}));
    EXPECT_EQ(o.view.highlightedRow(), o.row("M15"));

    // Opening it for editing lifts the filter for good, so that it stays in view.
    EXPECT_TRUE(o.view.Gruppe_markieren(QStringLiteral("M15"), true));
    EXPECT_EQ(o.inView(), QStringList({"J15A", "J15B", "M15"}));
    EXPECT_TRUE(o.view.filter().isEmpty());
    EXPECT_FALSE(o.view.Gruppe_markieren(QStringLiteral("J15B"), true));

    // "AUS" keeps the current row; an empty prefix switches the filter off.
    o.view.setFilter(QStringLiteral("M1"));
    EXPECT_EQ(o.inView(), QStringList({"M15"}));
    o.view.filterAus();
    EXPECT_EQ(o.inView().size(), 3);
    EXPECT_EQ(o.view.currentRow(), o.row("M15"));
    o.view.setFilter(QString());
    EXPECT_EQ(o.inView().size(), 3);
}

TEST(GroupOverview, ANewGroupGetsARowAtTheEnd) {
    Overview o({{"B1", 2}, {"C1", 1}});
    o.view.Spi_nach_Gruppe(QStringLiteral("A1"), 1, QStringLiteral("Erster"), QStringLiteral("V"),
                           QStringLiteral("1"));
    EXPECT_EQ(o.inView(), QStringList({"B1", "C1", "A1"}));
    EXPECT_EQ(o.gru.trimmed(o.row("A1"), "gru_filter"), QStringLiteral("A"));
    EXPECT_EQ(o.view.prefixes(), QStringList({"A", "B", "C"}));
    // A position beyond the lines shown sets the mark.
    for (int k = 2; k <= 5; ++k)
        o.view.Spi_nach_Gruppe(QStringLiteral("A1"), k, QStringLiteral("S%1").arg(k), {}, {});
    EXPECT_TRUE(o.view.overflow(o.row("A1")));
    EXPECT_FALSE(o.view.Gruppe_markieren(QStringLiteral("D1"), true));
    EXPECT_EQ(o.inView().last(), QStringLiteral("D1"));
}
