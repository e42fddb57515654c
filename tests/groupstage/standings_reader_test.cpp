// The standings tables as every later stage reads them, and the quota rule by which the stages
// take their players.
#include <gtest/gtest.h>

#include <QStringList>

#include "groupstage/standings.h"
#include "groupstage/standings_fields.h"
#include "groupstage/standings_reader.h"
#include "store/dbf_table.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

namespace {

using groupstage::PlacedPlayer;
namespace fields = groupstage::standings_fields;

// Trimmed because names read from a table come padded to the field width.
QStringList names(const std::vector<PlacedPlayer>& places) {
    QStringList out;
    for (const PlacedPlayer& p : places) out << p.name.trimmed();
    return out;
}

// Only the names are set; the quota picks by position in the list.
std::vector<PlacedPlayer> fivePlaces() {
    std::vector<PlacedPlayer> out;
    for (const char* n : {"P1", "P2", "P3", "P4", "P5"}) {
        PlacedPlayer p;
        p.name = QString::fromLatin1(n);
        out.push_back(p);
    }
    return out;
}

struct QuotaCase {
    const char* what;
    int q;
    bool asManyAsQuota;
    QStringList taken;
};

// A positive q takes that many places from the top, a negative one starts at place |q|. With
// asManyAsQuota the start at |q| leaves |q| - 1 places above it, and as many are taken: -3 skips
// P1 and P2 and takes P3 and P4, while -4 would take three but only P4 and P5 are left.
TEST(StandingsQuota, TakesThePlacesItNames) {
    const QuotaCase cases[] = {
        {"the first three", 3, false, {"P1", "P2", "P3"}},
        {"more than the group has", 9, false, {"P1", "P2", "P3", "P4", "P5"}},
        {"nobody", 0, false, {}},
        {"every place from the second on", -2, false, {"P2", "P3", "P4", "P5"}},
        {"from the last place on", -5, false, {"P5"}},
        {"from a place the group lacks", -9, false, {}},
        {"from the third on, as many as the quota", -3, true, {"P3", "P4"}},
        {"as many as the quota, cut at the last place", -4, true, {"P4", "P5"}},
        {"as many as the quota, from a place the group lacks", -7, true, {}},
    };
    for (const QuotaCase& c : cases) {
        EXPECT_EQ(names(groupstage::takenByQuota(fivePlaces(),
                                                 groupstage::quotaOf(c.q, c.asManyAsQuota))),
                  c.taken)
            << c.what;
    }
}

// A table kept by another program or mended in the raw editor: rows out of place order, one of
// them deleted, and the player fields that older tables lack.
TEST(StandingsTable, ReadInPlaceOrderWithoutDeletedRows) {
    TempFolder tmp;
    store::Layout older;
    for (const store::FieldDef& f : groupstage::standingsLayout()) {
        if (f.name != QLatin1String(fields::kPlayerA) && f.name != QLatin1String(fields::kGebJahrA))
            older.push_back(f);
    }
    store::Table t(tmp.file(QStringLiteral("ENDE_A1.dbf")), older);
    // The deleted row shares place 1 with a valid one and stands before it, so a reader that
    // ignored the deletion mark would return an extra name. Places are right-aligned text: \" 2\"
    // sorts before \"10\", which a trimmed \"2\" would not.
    const struct {
        const char* platz;
        const char* name;
        bool deleted;
    } rows[] = {{"10", "Zehn", false},
                {" 2", "Zwei", false},
                {" 1", "Eins", true},
                {" 3", "Drei", false},
                {" 1", "Erster", false}};
    for (const auto& r : rows) {
        const int row = t.appendBlank();
        t.setText(row, fields::kPlatz, QString::fromLatin1(r.platz));
        t.setText(row, fields::kNameA, QString::fromLatin1(r.name));
        t.setInteger(row, fields::kSatzDiff, -12);
        t.setDeleted(row, r.deleted);
    }
    // The reader gets only the folder and the group name, so the table must be on disk under ENDE_
    // plus the group before it is called.
    t.save();

    const auto places = groupstage::readStandingsTable(tmp.folder(), QStringLiteral("A1"));
    // Stops the test here on failure, since the lines below dereference the result.
    ASSERT_TRUE(places);
    EXPECT_EQ(names(*places), (QStringList{"Erster", "Zwei", "Drei", "Zehn"}));
    EXPECT_EQ(places->front().name, QStringLiteral("Erster").leftJustified(20, u' '))
        << "texts as stored";
    // Written as an integer, handed out as text.
    EXPECT_EQ(places->front().sDif(), QStringLiteral("-12"));
    // The older layout has no such field; the reader answers with a blank text and still returns
    // the row.
    EXPECT_EQ(places->front().player, QString());
    EXPECT_FALSE(groupstage::readStandingsTable(tmp.folder(), QStringLiteral("A2")))
        << "a group without standings has none";
}

}  // namespace
