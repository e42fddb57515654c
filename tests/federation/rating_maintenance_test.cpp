#include "federation/rating_maintenance.h"

#include <gtest/gtest.h>

#include "federation/download_import.h"
#include "platform/recording_messages.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

using namespace federation;

namespace {

store::Table ratings(const TempFolder& tmp,
                     std::initializer_list<std::pair<const char*, const char*>> rows) {
    store::Table t(tmp.folder().tablePath(QLatin1String(kTtrTabelle)),
                   store::parseLayout(QStringLiteral("Nachname C 30\nVerein C 30\nBezirk C 15")));
    for (auto [verein, bezirk] : rows) {
        const int r = t.appendBlank();
        t.setText(r, "Verein", QString::fromUtf8(verein));
        t.setText(r, "Bezirk", QString::fromUtf8(bezirk));
    }
    t.save();
    return t;
}

}  // namespace

TEST(RatingMaintenance, MissingDistrictsAreFilledByClubPrefix) {
    TempFolder tmp;
    const std::vector<ClubDistrict> pairs = {
        {QStringLiteral("TSV Zell"), QStringLiteral("Oberland")},
        {QStringLiteral("SC Au"), QStringLiteral("Unterland")}};
    store::Table t = ratings(tmp, {{"TSV Zell", "-"},
                                   {"TSV Zell 1888 e.V.", "-"},
                                   {"SC Au", "Mitte"},
                                   {"SC Au", ""},
                                   {"FC Anders", "-"}});
    EXPECT_EQ(fillMissingDistricts(t, pairs), 2);
    QStringList got;
    for (int r = 0; r < t.recordCount(); ++r) got << t.trimmed(r, "Bezirk");
    EXPECT_EQ(got, (QStringList{"Oberland", "Oberland", "Mitte", "", "-"}));
    EXPECT_EQ(fillMissingDistricts(t, pairs), 0);
}

TEST(RatingMaintenance, RegionCopyTakesExactDistrictsOnly) {
    TempFolder tmp;
    const store::Table t = ratings(tmp, {{"A", "Oberland"}, {"B", "Oberland-Süd"}, {"C", "Mitte"}});
    const store::Table copy = copyDistricts(t, tmp.folder().tablePath(QLatin1String(kTtr2Tabelle)),
                                            {QStringLiteral("Oberland"), QStringLiteral("Mitte")});
    const store::Table disk =
        store::Table::load(tmp.folder().tablePath(QLatin1String(kTtr2Tabelle)));
    ASSERT_EQ(disk.recordCount(), 2);
    EXPECT_EQ(disk.trimmed(0, "Verein"), u"A");
    EXPECT_EQ(disk.trimmed(1, "Verein"), u"C");
    EXPECT_EQ(disk.layout().size(), t.layout().size());
}

TEST(RatingMaintenance, ProgramsReportBadTablesAndWriteNothing) {
    struct Case {
        const char* name;
        QByteArray file;  // empty: no table
        QString message;
    } cases[] = {
        {"missing", {}, QStringLiteral("Die Tabelle \"ttr_tabelle.dbf\" fehlt !")},
        {"no fields", "x",
         QStringLiteral("Der Tabelle \"ttr_tabelle.dbf\" fehlen die Felder Bezirk und Verein !")},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        if (!c.file.isEmpty()) {
            store::Table::create(tmp.folder().tablePath(QLatin1String(kTtrTabelle)),
                                 store::parseLayout(QStringLiteral("Verein C 30")));
        }
        platform::ScopedMessages messages;
        EXPECT_FALSE(fehl_bezirke_nachtragen(tmp.folder())) << c.name;
        EXPECT_FALSE(ttr_nur_region5(tmp.folder())) << c.name;
        EXPECT_EQ(messages->texts(), (QStringList{c.message, c.message})) << c.name;
        EXPECT_FALSE(tmp.folder().tableExists(QLatin1String(kTtr2Tabelle))) << c.name;
    }
    TempFolder tmp;
    ratings(tmp, {{"A", "-"}});
    platform::ScopedMessages messages;
    EXPECT_TRUE(fehl_bezirke_nachtragen(tmp.folder()));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, u"Erledigt !");
    EXPECT_EQ(messages->last().title, u"");
    EXPECT_EQ(messages->last().icon, platform::Icon::None);
    EXPECT_TRUE(ttr_nur_region5(tmp.folder()));
    EXPECT_EQ(messages->count(), 1);
    EXPECT_TRUE(tmp.folder().tableExists(QLatin1String(kTtr2Tabelle)));
}
