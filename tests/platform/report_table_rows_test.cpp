/*
 * Reads a store table through TableRows, the row source for reports, and checks the type and the
 * printed form of its values. sample builds one filled and one blank record; the tests read them
 * in table order and then in an order given as a list of row numbers.
 */
#include <gtest/gtest.h>

#include "platform/report_table_rows.h"
#include "store/layout_text.h"
#include "support/qt_print.h"

using namespace platform::report;

namespace {

store::Table sample() {
    store::Table t(QString(), store::parseLayout(QStringLiteral(R"(
        name   C 10
        spiel  N 3
        quote  N 5 2
        datum  D
        sperr  L
    )")));
    const int a = t.appendBlank();
    t.setText(a, "name", "Adler");
    t.setInteger(a, "spiel", 7);
    t.setNumber(a, "quote", 1.5);
    t.setDate(a, "datum", QDate(2024, 2, 29));
    t.setLogical(a, "sperr", true);
    t.appendBlank();  // every field blank
    return t;
}

TEST(TableRows, ValuesComeTypedAndBlanksAsNull) {
    const store::Table t = sample();
    const TableRows rows(t);
    ASSERT_EQ(rows.rowCount(), 2);
    // Field names are found regardless of case. The text keeps the padding of its C 10 field, five
    // letters and five blanks; printable removes it.
    EXPECT_EQ(rows.value(0, "NAME"), QVariant(QStringLiteral("Adler     ")));
    EXPECT_EQ(rows.value(0, "spiel"), QVariant(qlonglong(7)));
    EXPECT_EQ(rows.value(0, "quote"), QVariant(1.5));
    EXPECT_EQ(rows.value(0, "datum"), QVariant(QDate(2024, 2, 29)));
    EXPECT_EQ(rows.value(0, "sperr"), QVariant(true));
    const QStringList printed = {
        printable(rows.value(0, "name")), printable(rows.value(0, "spiel")),
        printable(rows.value(0, "quote")), printable(rows.value(0, "datum"))};
    EXPECT_EQ(printed, QStringList({"Adler", "7", "1.5", "29.02.2024"}));
    for (const char* f : {"spiel", "quote", "datum", "sperr"}) {
        EXPECT_TRUE(rows.value(1, f).isNull()) << f;
    }
    // The text field is left out of the null check above; only its printed form has to be empty.
    EXPECT_EQ(printable(rows.value(1, "name")), QString());
    // An unknown field and row numbers outside 0..1 give null as well.
    EXPECT_TRUE(rows.value(0, "fehlt").isNull());
    EXPECT_TRUE(rows.value(2, "name").isNull());
    EXPECT_TRUE(rows.value(-1, "name").isNull());
}

TEST(TableRows, FollowTheOrderGiven) {
    const store::Table t = sample();
    // The list may repeat a row: position 0 and 2 read the blank record, position 1 the filled
    // one, so rowCount is 3 for a table of two.
    const TableRows rows(t, {1, 0, 1});
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.tableRow(1), 0);
    EXPECT_TRUE(rows.value(0, "spiel").isNull());
    EXPECT_EQ(rows.value(1, "spiel"), QVariant(qlonglong(7)));
}

}  // namespace
