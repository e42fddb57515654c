/*
 * Checks how the participant list moves, searches, sorts and filters, on a five-person table that
 * each fixture test builds afresh. The fixture writes the people to a folder, opens tt_alle
 * through a session and lets the list work on that session's table. A test then sets an order or a
 * filter on the list, acts on it and compares names, since names show both which rows are visible
 * and in what order. The plain tests cover the page size and the search texts, which need no
 * table.
 */
#include <gtest/gtest.h>

#include "participants/entry_folder.h"
#include "participants/participant_list.h"
#include "participants/participant_search.h"
#include "store/session.h"
#include "support/club.h"
#include "support/qt_print.h"

using namespace participants;

namespace {

// The club, with a second start number in A_12 and a second spelling of one age class.
std::vector<ParticipantRow> people() {
    std::vector<ParticipantRow> p = club();
    p[1].lfdnr = QStringLiteral("02");
    p[2].ak = QStringLiteral("herren");
    return p;
}

// The members are built in the order they stand: the session needs the folder and the list needs
// the session, so they must not be reordered. The list exists before SetUp opens tt_alle, which is
// why the table is read through list.table() at the time of use.
struct ListFixture : ::testing::Test {
    EntryFolder f{people()};
    store::Session session{f.folder()};
    ParticipantList list{session};
    void SetUp() override { addParticipantTags(session.open(QStringLiteral("tt_alle"))); }
    QString nameOf(std::optional<int> row) const {
        return row ? list.table().text(*row, "name").trimmed() : QStringLiteral("<none>");
    }
    // Follows list.rows(), so the result shows the filter and the sort order in force at the time
    // of the call.
    QStringList names() const {
        QStringList out;
        for (int r : list.rows()) out << list.table().text(r, "name").trimmed();
        return out;
    }
};

}  // namespace

TEST(PageSize, IsTheWholePartOfTheListHeightLess35Over18) {
    // 178 gives 143 / 18 = 7.9 and so 7, while 179 gives exactly 144 / 18 = 8. A height of 20
    // would give a negative number, but the result does not go below 1.
    const std::pair<int, int> cases[] = {{161, 7}, {449, 23}, {178, 7}, {179, 8}, {53, 1}, {20, 1}};
    for (auto [height, n] : cases) EXPECT_EQ(pageSize(height), n) << height;
}

TEST_F(ListFixture, MovesStopAtTheEndsOfTheShownRows) {
    // By group the rows stand as 112 Becker, Ärger, 7-Meier, 12-Übung,Test, Zander, with the two
    // that have no group first. So skip(3) from the first lands on the fourth, and skip(7) from
    // there would pass the end.
    list.setOrder(QStringLiteral("gruppe"));
    list.first();
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("112 Becker"));
    list.previous();
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("112 Becker")) << "< on the first stays";
    list.skip(3);
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("12-Übung,Test"));
    list.skip(7);
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("Zander")) << "+n stops at the last";
    list.next();
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("Zander"));
    list.skip(-7);
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("112 Becker")) << "-n stops at the first";

    // From the end of the list (a search that found nothing) back one is the last row.
    list.setCurrent(std::nullopt);
    list.previous();
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("Zander"));

    // A current row the filter hides moves to its shown neighbours.
    list.setFilter([](const store::Table& t, int r) { return !t.trimmed(r, "gruppe").isEmpty(); });
    list.setCurrent(4);  // "Ärger", no group: stands before the grouped rows
    // The hidden row keeps its place in the order, so the move starts from there and takes the
    // next row the filter lets through.
    list.next();
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("7-Meier"));
}

TEST(SearchTexts, AreMadeFromTheTypedTextAsEachBoxSays) {
    // With the flag set each blank becomes one underscore, so two blanks give two. Without it the
    // blanks stay and one is added at the end, which makes a short code match as a whole.
    EXPECT_EQ(groupSearchText(QStringLiteral("A 12"), true), QStringLiteral("A_12"));
    EXPECT_EQ(groupSearchText(QStringLiteral("A  1"), true), QStringLiteral("A__1"));
    EXPECT_EQ(groupSearchText(QStringLiteral("A 1"), false), QStringLiteral("A 1 "));
    // With the flag set the number is right-aligned to three places, as it stands at the front of
    // a name key.
    EXPECT_EQ(numberSearchText(QStringLiteral("7"), true), QStringLiteral("  7"));
    EXPECT_EQ(numberSearchText(QStringLiteral("12"), true), QStringLiteral(" 12"));
    EXPECT_EQ(numberSearchText(QStringLiteral("112"), false), QStringLiteral("112"));
    // The text is trimmed and put in capitals, but ß stays one letter and does not turn into SS.
    EXPECT_EQ(textSearchText(QStringLiteral(" straße ")), QStringLiteral("STRAßE"));
    // A box starts the search once its text is full: four characters for the group, three for the
    // number. A blank at the end of the group or at the front of the number does not count as
    // full, and the name box does not start even with twenty letters.
    EXPECT_TRUE(searchesByItself(SearchBox::Gruppe, QStringLiteral("A 12")));
    EXPECT_FALSE(searchesByItself(SearchBox::Gruppe, QStringLiteral("A 1 ")));
    EXPECT_TRUE(searchesByItself(SearchBox::Nr, QStringLiteral("112")));
    EXPECT_FALSE(searchesByItself(SearchBox::Nr, QStringLiteral(" 12")));
    EXPECT_FALSE(searchesByItself(SearchBox::Name, QStringLiteral("ABCDEFGHIJKLMNOPQRST")));
}

TEST_F(ListFixture, FindFirstLooksForTheBeginningOfTheKeyCaseIgnored) {
    struct Case {
        const char* order;
        QString probe;
        const char* found;  // nullptr: nothing
    };
    const Case cases[] = {
        {"gruppe", groupSearchText(QStringLiteral("A 12"), true), "12-Übung,Test"},
        {"gruppe", groupSearchText(QStringLiteral("A 1"), false), nullptr},
        {"gruppe", groupSearchText(QStringLiteral("A_1"), false), "7-Meier"},
        {"name", numberSearchText(QStringLiteral("7"), true), "7-Meier"},
        {"name", numberSearchText(QStringLiteral("12"), true), "12-Übung,Test"},
        {"name", QStringLiteral("112"), "112 Becker"},
        {"name", QStringLiteral("ÄR"), "Ärger"},
        {"name", QStringLiteral("ÜBU"), nullptr},
        {"Teil_name", QStringLiteral("ÜBU"), "12-Übung,Test"},
        {"Teil_name", QStringLiteral("MEI"), "7-Meier"},
        {"verein", QStringLiteral("TSV"), "Ärger"},  // club, then group: no group first
        {"verein", QStringLiteral("ösv"), "112 Becker"},
        {"bezirk", QStringLiteral("WEST"), "7-Meier"},
        {"ak", QStringLiteral("HERREN"), "Ärger"},
    };
    for (const Case& c : cases) {
        // The probe is compared with the keys of the order in force, so the order has to be set
        // before each search. "ÜBU" finds nothing by name, where the key begins with the number,
        // but is found by Teil_name.
        list.setOrder(QString::fromLatin1(c.order));
        const auto row = findFirst(list, c.probe);
        EXPECT_EQ(nameOf(row), c.found ? QString::fromUtf8(c.found) : QStringLiteral("<none>"))
            << c.order << " " << c.probe.toStdString();
    }
}

TEST_F(ListFixture, SortOrdersAndTheRowTheyLeaveCurrent) {
    // Argument 6 sorts by rating in descending order, and a person without a rating comes after
    // those who have one.
    chooseSort(list, 6);  // TTR-Wert, from the first row of entry order
    EXPECT_EQ(names(), (QStringList{"112 Becker", "12-Übung,Test", "Zander", "Ärger", "7-Meier"}))
        << "highest rating first, none last";
    // The current row stays; at the end of the list the last becomes current ...
    list.setCurrent(0);
    chooseSort(list, 1);
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("Zander"));
    list.setCurrent(std::nullopt);
    chooseSort(list, 2);
    EXPECT_EQ(nameOf(list.current()), nameOf(list.rows().back()));
    // ... but for the rating and the birth year the first, also instead of the last row.
    list.setCurrent(std::nullopt);
    chooseSort(list, kSortGebJahr);
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("7-Meier"));
    list.setCurrent(1);  // born 2005: the last by birth year
    chooseSort(list, kSortGebJahr);
    EXPECT_EQ(nameOf(list.current()), QStringLiteral("7-Meier"));
    chooseSort(list, kSortUnsortiert);
    // The unsorted choice leaves the order tag empty, so the rows stand in record order again.
    EXPECT_EQ(list.orderTag(), QString());
    EXPECT_EQ(names().front(), QStringLiteral("Zander"));
}

TEST_F(ListFixture, FilterValuesCountEachValueCaseIgnoredAndNameTheEmptyOne) {
    const std::vector<FilterValue> clubs = filterValues(list.table(), FilterField::Verein);
    ASSERT_EQ(clubs.size(), 3u);
    // The name for the empty value is padded to the club's 14 characters, so it can be handled
    // like a stored value.
    EXPECT_EQ(clubs[0].value, QStringLiteral("-ohne-        "));
    EXPECT_EQ(clubs[0].count, 2);
    EXPECT_EQ(clubs[1].value.trimmed(), QStringLiteral("ÖSV"));
    EXPECT_EQ(clubs[2].value.trimmed(), QStringLiteral("TSV Nord"));
    EXPECT_EQ(clubs[2].count, 2);

    // The counts ignore case but the values do not, so the sum of the counts may exceed the number
    // of people.
    const std::vector<FilterValue> classes = filterValues(list.table(), FilterField::Ak);
    int herren = 0;
    for (const auto& v : classes) {
        if (v.value.trimmed().compare(QStringLiteral("herren"), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(v.count, 3) << "each spelling counts all three";
            ++herren;
        }
    }
    EXPECT_EQ(herren, 2) << "two spellings are two values";

    // The district is five wide: the empty value's name is cut to it.
    const std::vector<FilterValue> districts = filterValues(list.table(), FilterField::Bezirk);
    EXPECT_EQ(districts[0].value, QStringLiteral("-ohne"));

    // The values go to a table in the working folder, one record per value, with the count
    // right-aligned in three places.
    writeFilterValueFile(f.folder(), FilterField::Verein, clubs);
    const store::Table file = store::Table::load(f.tmp.file(QStringLiteral("tmp_Filter1.dbf")));
    ASSERT_EQ(file.recordCount(), 3);
    EXPECT_EQ(file.text(0, "verein"), QStringLiteral("-ohne-        "));
    EXPECT_EQ(file.text(0, "Anz"), QStringLiteral("  2"));
}

TEST_F(ListFixture, FilterLetsThroughTheValueOverTheWholeWidthOrTheEmptyOnes) {
    struct Case {
        FilterField field;
        const char* box;
        QStringList shown;
    };
    const Case cases[] = {
        {FilterField::Verein, "-ohne-", {"12-Übung,Test", "7-Meier"}},
        {FilterField::Bezirk, "-ohne", {"12-Übung,Test", "Ärger"}},
        {FilterField::Ak, "HERREN", {"Zander", "7-Meier", "Ärger"}},
        {FilterField::Verein, "TSV", {}},
        {FilterField::Verein, "tsv nord", {"Zander", "Ärger"}},
    };
    // Without an order tag the rows come in record order, which is the order of the names expected
    // below.
    list.setOrder({});
    for (const Case& c : cases) {
        // Padding makes the comparison cover the whole field: "TSV" filled up to the field width
        // does not match "TSV Nord", while "tsv nord" does because case is ignored.
        const QString padded = paddedFilterValue(QString::fromUtf8(c.box), c.field);
        EXPECT_EQ(padded.size(), filterWidth(c.field));
        list.setFilter(filterFor(c.field, padded));
        EXPECT_EQ(names(), c.shown) << c.box;
    }
}
