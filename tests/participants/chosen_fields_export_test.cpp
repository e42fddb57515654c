// The export of chosen fields: the dialog's lists and options, the order of the rows, and the
// workbook read back cell by cell.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "participant_tables.h"
#include "participants/chosen_fields_dialog.h"
#include "participants/chosen_fields_export.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/spreadsheet_export.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/xlsx_read_back.h"

using namespace participants;

namespace {

// The stored order (Zorn, Abel, Meier, Berg, Kurz) matches none of the sorted orders the tests
// expect, so a sort that does nothing is noticed. Abel has no birth date and Meier no rating,
// which gives each of those sorts one empty value. Berg and Abel share group A1, where start
// numbers 01 and 02 decide between them.
void fiveParticipants(ParticipantFolder& f) {
    f.participants({
        {.gruppe = "B2",
         .name = "Zorn, Max",
         .club = "TTC Xanten",
         .district = "Nord",
         .ak = "Jungen 15",
         .ttr = "987",
         .geboren = QDate(2009, 5, 1),
         .lfdnr = "01"},
        {.gruppe = "A1",
         .name = "Abel, Udo",
         .club = "TTC Xanten",
         .district = "Süd",
         .ak = "Jungen 15",
         .ttr = "1234",
         .lfdnr = "02"},
        {.gruppe = "12",
         .name = "Meier, Eva",
         .club = "SV Ypsilon",
         .district = "Nord",
         .ak = "Mäd. 13",
         .geboren = QDate(2011, 1, 9),
         .lfdnr = "01"},
        {.gruppe = "A1",
         .name = "Berg, Ute",
         .club = "SV Ypsilon",
         .district = "Ost",
         .ak = "Mäd. 13",
         .ttr = "1500",
         .geboren = QDate(2010, 7, 3),
         .lfdnr = "01"},
        {.gruppe = "01",
         .name = "Kurz, Kai",
         .club = "TuS Ärzen",
         .district = "Ost",
         .ak = "Jungen 13",
         .ttr = "80",
         .geboren = QDate(2012, 2, 2),
         .lfdnr = "01"},
    });
}

// Row numbers mean something only in the table they were taken from, so t must be the table behind
// the rows. Trimming removes the blanks that fill up the field, so the result compares with plain
// names.
QStringList namesOf(const store::Table& t, const std::vector<int>& rows) {
    QStringList names;
    for (int r : rows) names << t.trimmed(r, "name");
    return names;
}

// This is the path of the first export in a folder. It can be worked out before or after that
// export, but a second export into the same folder goes to a different name.
QString exportFile(ParticipantFolder& f) {
    return platform::exportPath(f.tmp().path(), QLatin1String(kChosenFieldsFile));
}

TEST(ChosenFields, OfferedFieldsAreThoseOfTheTableButJ) {
    const std::vector<OfferedField> fields = offeredFields(tables::ttAlle());
    const struct {
        const char* name;
        char type;
        int width;
    } expected[] = {{"GRUPPE", 'C', 4},     {"NAME", 'C', 20},   {"VEREIN", 'C', 14},
                    {"BEZIRK", 'C', 5},     {"AK", 'C', 9},      {"GEBOREN", 'D', 8},
                    {"PKTE", 'C', 4},       {"LFDNR", 'C', 2},   {"TTR", 'C', 4},
                    {"GEB_JAHR", 'C', 4},   {"PLAYER", 'C', 10}, {"AGE_GROUP", 'C', 20},
                    {"INTERNALNR", 'C', 13}};
    // This has to stop the test on a mismatch, because the loop runs to the size of the offered
    // list and a longer one would read past the end of expected.
    ASSERT_EQ(fields.size(), std::size(expected));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].name, QLatin1String(expected[i].name));
        EXPECT_EQ(fields[i].type, QLatin1Char(expected[i].type));
        EXPECT_EQ(fields[i].width, expected[i].width);
    }
}

TEST(ChosenFields, HeadingsAreTheFieldNamesCapitalised) {
    // Only the first letter of the whole name stays a capital. The underscore does not begin a new
    // word, so the J of JAHR becomes small.
    EXPECT_EQ(fieldHeading(QStringLiteral("GEB_JAHR")), QStringLiteral("Geb_jahr"));
    EXPECT_EQ(fieldHeading(QStringLiteral("AGE_GROUP")), QStringLiteral("Age_group"));
    EXPECT_EQ(fieldHeading(QStringLiteral("AK")), QStringLiteral("Ak"));
}

TEST(ChosenFields, SortTextsAndTheRowOrderTheyGive) {
    ParticipantFolder f;
    fiveParticipants(f);
    // The screen shows the participants by name.
    const ParticipantView view = f.view({}, QStringLiteral("name"));
    // The view above is already in this order, so the sort by name and the texts that fall back to
    // the screen's order share this list.
    const QStringList byName = {"Abel, Udo", "Berg, Ute", "Kurz, Kai", "Meier, Eva", "Zorn, Max"};
    // Each text stands for what may be in the editable sort box. "vErEiN und mehr" sorts like
    // "Verein", so case and anything after the known word do not matter. "Club" names no sort and
    // leaves the screen's order. In district Ost, Berg (group A1) comes before Kurz (group 01), so
    // the group does not settle ties there.
    const struct {
        const char* sort;
        QStringList names;
    } cases[] = {
        {"Gruppe", {"Kurz, Kai", "Meier, Eva", "Berg, Ute", "Abel, Udo", "Zorn, Max"}},
        {"Name", byName},
        {"Verein", {"Berg, Ute", "Meier, Eva", "Abel, Udo", "Zorn, Max", "Kurz, Kai"}},
        {"vErEiN und mehr", {"Berg, Ute", "Meier, Eva", "Abel, Udo", "Zorn, Max", "Kurz, Kai"}},
        {"Altersklasse", {"Kurz, Kai", "Abel, Udo", "Zorn, Max", "Berg, Ute", "Meier, Eva"}},
        {"Bezirk", {"Meier, Eva", "Zorn, Max", "Berg, Ute", "Kurz, Kai", "Abel, Udo"}},
        // By the stored text, ascending: no rating first, and "987 " after "1500".
        {"TTR", {"Meier, Eva", "Abel, Udo", "Berg, Ute", "Kurz, Kai", "Zorn, Max"}},
        // No date first.
        {"Geboren", {"Abel, Udo", "Zorn, Max", "Berg, Ute", "Meier, Eva", "Kurz, Kai"}},
        {"  unsortiert ", byName},
        {"", byName},
        {"Club", byName},
    };
    // One view serves every case, so no sort may change what the next one starts from. The sort
    // text is printed on a failure to tell the cases apart.
    for (const auto& c : cases) {
        EXPECT_EQ(namesOf(view.ttAlle(), chosenFieldsRows(view, QString::fromUtf8(c.sort))),
                  c.names)
            << c.sort;
    }
}

TEST(ChosenFields, EqualRatingsFollowClubThenName) {
    ParticipantFolder f;
    // Berg comes first with 1499. Among the three at 1500 the club decides before the name: Kurz
    // of SV Ypsilon precedes Abel of TTC Xanten although Abel is first by name, and within TTC
    // Xanten Abel precedes Zorn.
    f.participants({{.name = "Zorn, Max", .club = "TTC Xanten", .ttr = "1500"},
                    {.name = "Abel, Udo", .club = "TTC Xanten", .ttr = "1500"},
                    {.name = "Kurz, Kai", .club = "SV Ypsilon", .ttr = "1500"},
                    {.name = "Berg, Ute", .club = "SV Ypsilon", .ttr = "1499"}});
    const ParticipantView view = f.view({}, QStringLiteral("name"));
    EXPECT_EQ(namesOf(view.ttAlle(), chosenFieldsRows(view, QStringLiteral("TTR"))),
              (QStringList{"Berg, Ute", "Kurz, Kai", "Abel, Udo", "Zorn, Max"}));
}

TEST(ChosenFields, OnlyWhatTheScreensFilterShowsInItsOrder) {
    ParticipantFolder f;
    fiveParticipants(f);
    // Row 4 is Kurz of TuS Ärzen, who passes the club filter below and would lead the order with
    // group 01. Only the deletion mark keeps him out of the result.
    f.session().get(QStringLiteral("tt_alle")).setDeleted(4, true);
    const ParticipantView view =
        f.view([](const store::Table& t, int r) { return t.trimmed(r, "verein") != u"TTC Xanten"; },
               QStringLiteral("gruppe"));
    EXPECT_EQ(namesOf(view.ttAlle(), chosenFieldsRows(view, QStringLiteral("unsortiert"))),
              (QStringList{"Meier, Eva", "Berg, Ute"}));
    // A screen order whose tags the table does not carry yet is still followed (reopening wrote
    // the deletion mark back).
    store::Table& bare = f.session().open(QStringLiteral("tt_alle"));
    // If the table already carried the tag, the check below would prove nothing, so the test stops
    // here in that case.
    ASSERT_FALSE(bare.hasTag(u"ttr"));
    const ParticipantView byRating = f.view({}, QStringLiteral("ttr"));
    // The screen's rating order runs from high to low by number: 1500, 1234, 987, then Meier
    // without a rating. That differs from the export's own "TTR" sort, which goes upwards by text.
    // Kurz stays out because his row is still marked deleted.
    EXPECT_EQ(namesOf(bare, chosenFieldsRows(byRating, QStringLiteral("unsortiert"))),
              (QStringList{"Berg, Ute", "Abel, Udo", "Zorn, Max", "Meier, Eva"}));
}

// Opens the dialog on the five participants in name order before each test and finds its two lists
// by object name. The helpers act through the widgets, as a user would, and the tests then compare
// chosenFields() or the written workbook.
class ChosenFieldsDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        fiveParticipants(folder);
        dialog = std::make_unique<FldList1Excel>(folder.view({}, QStringLiteral("name")));
        // show() returns at once, where exec() would wait for the dialog to close and the test
        // could never press a button.
        dialog->show();
        fields = dialog->findChild<QTreeWidget*>(QStringLiteral("List1"));
        chosen = dialog->findChild<QListWidget*>(QStringLiteral("List2"));
        // A fatal failure in SetUp keeps the test body from running, so no test works with a null
        // list.
        ASSERT_TRUE(fields && chosen);
    }

    // Gives null when no field has exactly this name, because value(0) on an empty result is a
    // default pointer. FrameAndControls relies on this to show that J is not offered.
    QTreeWidgetItem* field(const char* name) {
        return fields->findItems(QLatin1String(name), Qt::MatchExactly, 0).value(0);
    }
    // Replaces the earlier selection rather than adding to it. Each name must be an offered one,
    // since field() gives null for others and the result is used directly.
    void select(std::initializer_list<const char*> names) {
        fields->clearSelection();
        for (const char* n : names) field(n)->setSelected(true);
    }
    // The slots run before this returns, so the effect can be checked on the next line. The ASSERT
    // leaves only this helper when the button is missing; the calling test carries on with the
    // failure recorded.
    void click(const char* button) {
        auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }
    // Drags field names onto a list as the other list would send them; false when the list
    // refuses the drag (and so no drop follows).
    bool drop(QAbstractItemView* onto, const QString& from, const QStringList& names) {
        QMimeData mime;
        // The first line names the list the drag comes from and each further line one field, for
        // example List1, VEREIN, NAME. The receiving list tells its own drags from the other
        // list's by that first line.
        mime.setData(QLatin1String(kFieldNamesMime),
                     (QStringList{from} + names).join(u'\n').toUtf8());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        // Item views take drag and drop events on their viewport, not on the outer widget.
        // sendEvent delivers at once, so the event and the mime data may live on the stack.
        QCoreApplication::sendEvent(onto->viewport(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(onto->viewport(), &drop);
        return drop.isAccepted();
    }

    // The folder is declared before the dialog so that it is destroyed after it, and the dialog
    // never outlives the files it works on. The two list pointers below belong to the dialog and
    // must not be deleted.
    ParticipantFolder folder;
    std::unique_ptr<FldList1Excel> dialog;
    QTreeWidget* fields = nullptr;
    QListWidget* chosen = nullptr;
};

TEST_F(ChosenFieldsDialog, FrameAndControls) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Fld_List_1Excel"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Daten nach EXCEL übernehmen."));
    EXPECT_TRUE(dialog->isModal());
    // The frame has no close button, so the dialog is left by its own button or by Escape, which
    // is tried at the end of this test.
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    // Stops here on a wrong count, because topLevelItem(5) gives null when there are fewer than
    // six fields.
    ASSERT_EQ(fields->topLevelItemCount(), 13);
    EXPECT_EQ(fields->topLevelItem(5)->text(0), QStringLiteral("GEBOREN"));
    EXPECT_EQ(fields->topLevelItem(5)->text(1), QStringLiteral("D"));
    EXPECT_EQ(fields->topLevelItem(5)->text(2), QStringLiteral("8"));
    EXPECT_FALSE(field("J"));

    auto* sort = dialog->findChild<QComboBox*>(QStringLiteral("Combo_Sort"));
    ASSERT_TRUE(sort);
    EXPECT_TRUE(sort->isEditable());
    EXPECT_EQ(sort->currentText(), QStringLiteral("Name"));
    QStringList items;
    for (int i = 0; i < sort->count(); ++i) items << sort->itemText(i);
    EXPECT_EQ(items, (QStringList{"Name", "Verein", "Gruppe", "Altersklasse", "Bezirk", "TTR",
                                  "Geb_Jahr", "Punkte", "Geboren", "unsortiert"}));

    auto* excel = dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Excel"));
    auto* close = dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"));
    ASSERT_TRUE(excel && close);
    EXPECT_EQ(excel->text(), QStringLiteral("Excel"));
    EXPECT_EQ(excel->toolTip(), QStringLiteral("Übernahme der Daten ins EXCEL"));
    EXPECT_EQ(close->text(), QStringLiteral("&Beenden"));
    EXPECT_EQ(close->toolTip(), QStringLiteral("Übernahme beenden und zurück."));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ChosenFieldsDialog, PrintOptionsAndTheirTooltips) {
    // Each box has three tooltips, not two. The opening text appears before the first click only:
    // ticking and unticking again ends at the unticked text, not at the one the dialog opened
    // with.
    const struct {
        const char* name;
        const char* caption;
        const char* atOpening;
        const char* ticked;
        const char* unticked;
    } cases[] = {
        {"Check_zentriert", "zentriert", "Drucker-Ausdruck zentriert",
         "Drucker-Ausdruck zentriert !", "Drucker-Ausdruck linksbündig !"},
        {"Check_Gitter", "Gitterlinien", "Drucker-Ausdruck mit Gitterlinien",
         "Gitter mit ausdrucken !", "kein Gitter ausdrucken !"},
    };
    for (const auto& c : cases) {
        auto* box = dialog->findChild<QCheckBox*>(QLatin1String(c.name));
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(box->text(), QLatin1String(c.caption));
        EXPECT_FALSE(box->isChecked());
        // The tooltips need fromUtf8 because "linksbündig" has a letter outside ASCII; read as
        // Latin-1 it would turn into two wrong characters. The captions are plain ASCII.
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(c.atOpening));
        box->click();
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(c.ticked));
        box->click();
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(c.unticked));
    }
}

TEST_F(ChosenFieldsDialog, ChoosingAndRemovingFields) {
    // ">" takes the selected fields in the offered list's order, each once.
    select({"TTR", "NAME"});
    click("cmdAdd");
    EXPECT_EQ(dialog->chosenFields(), (QStringList{"NAME", "TTR"}));
    // NAME is already chosen and is passed over. GRUPPE goes to the end although it is first in
    // the offered list: the offered order holds within one transfer and does not rearrange earlier
    // choices.
    select({"GRUPPE", "NAME"});
    click("cmdAdd");
    EXPECT_EQ(dialog->chosenFields(), (QStringList{"NAME", "TTR", "GRUPPE"}));
    // A double click is ">" too.
    select({"AK"});
    emit fields->itemDoubleClicked(field("AK"), 0);
    EXPECT_EQ(dialog->chosenFields(), (QStringList{"NAME", "TTR", "GRUPPE", "AK"}));

    // "<" removes every selected row; two adjacent ones go together.
    chosen->item(1)->setSelected(true);
    // Rows 1 and 2 are TTR and GRUPPE. Taking out row 1 moves GRUPPE up into its place, so a
    // removal that walks upwards by row number would miss it.
    chosen->item(2)->setSelected(true);
    click("cmdRemove");
    EXPECT_EQ(dialog->chosenFields(), (QStringList{"NAME", "AK"}));
    chosen->clearSelection();
    chosen->item(0)->setSelected(true);
    emit chosen->itemDoubleClicked(chosen->item(0));
    EXPECT_EQ(dialog->chosenFields(), (QStringList{"AK"}));

    // ">>" appends only the missing ones, in the offered order.
    click("cmdAddall");
    const QStringList all = dialog->chosenFields();
    // AK was left over from before, so it stays in front and the other twelve follow it. The size
    // is asserted first because the checks below index into the list.
    ASSERT_EQ(all.size(), 13);
    EXPECT_EQ(all.first(), QStringLiteral("AK"));
    EXPECT_EQ(all[1], QStringLiteral("GRUPPE"));
    EXPECT_EQ(all.last(), QStringLiteral("INTERNALNR"));
    EXPECT_FALSE(all.contains(QStringLiteral("J")));
    click("cmdRemoveall");
    EXPECT_TRUE(dialog->chosenFields().isEmpty());
}

TEST_F(ChosenFieldsDialog, DraggingBetweenTheLists) {
    // The names are dragged as VEREIN, NAME but arrive as NAME, VEREIN: a drop follows the offered
    // order just as the button does.
    EXPECT_TRUE(
        drop(chosen, QStringLiteral("List1"), {QStringLiteral("VEREIN"), QStringLiteral("NAME")}));
    EXPECT_EQ(dialog->chosenFields(), (QStringList{"NAME", "VEREIN"}));
    // Dropping a chosen field back on the offered list removes it from the chosen ones.
    EXPECT_TRUE(drop(fields, QStringLiteral("List2"), {QStringLiteral("NAME")}));
    EXPECT_EQ(dialog->chosenFields(), (QStringList{"VEREIN"}));
    // A list does not take names that do not come from the other one.
    EXPECT_FALSE(drop(fields, QStringLiteral("List1"), {QStringLiteral("VEREIN")}));
    EXPECT_FALSE(drop(chosen, QStringLiteral("List2"), {QStringLiteral("AK")}));
    EXPECT_EQ(dialog->chosenFields(), (QStringList{"VEREIN"}));
}

TEST_F(ChosenFieldsDialog, NothingChosenWritesNothing) {
    // While these two objects live, messages and requests to open a file are recorded, so the test
    // can check that neither happened.
    platform::ScopedMessages rec;
    platform::ScopedDocumentOpener opener;
    click("Cmd_Excel");
    EXPECT_TRUE(opener->opened().isEmpty());
    EXPECT_EQ(rec->count(), 0);
    EXPECT_FALSE(QFileInfo::exists(exportFile(folder)));
}

TEST_F(ChosenFieldsDialog, NameAndGroupByGroup) {
    platform::ScopedMessages rec;
    platform::ScopedDocumentOpener opener;
    // Two separate transfers are needed to get the name into column A. Selected together, GRUPPE
    // would come first, as in the offered list.
    select({"NAME"});
    click("cmdAdd");
    select({"GRUPPE"});
    click("cmdAdd");
    dialog->findChild<QComboBox*>(QStringLiteral("Combo_Sort"))
        ->setCurrentText(QStringLiteral("Gruppe"));
    click("Cmd_Excel");
    ASSERT_EQ(opener->opened(), QStringList{exportFile(folder)});
    EXPECT_EQ(rec->count(), 0);

    const XlsxReadBack r = readXlsx(exportFile(folder));
    EXPECT_EQ(r.text(QStringLiteral("A1")), QStringLiteral("Name"));
    EXPECT_EQ(r.text(QStringLiteral("B1")), QStringLiteral("Gruppe"));
    for (const char* ref : {"A1", "B1"}) {
        EXPECT_TRUE(r.bold(QLatin1String(ref)));
        EXPECT_EQ(r.size(QLatin1String(ref)), 9);
        EXPECT_EQ(r.border(QLatin1String(ref), "bottom"), QStringLiteral("medium"));
    }
    const char* names[] = {"Kurz, Kai", "Meier, Eva", "Berg, Ute", "Abel, Udo", "Zorn, Max"};
    const char* groups[] = {"01", "12", "A1", "A1", "B2"};
    for (int i = 0; i < 5; ++i) {
        // Row 1 holds the headings, so participant i stands in row i + 2.
        const QString row = QString::number(i + 2);
        // The cells keep the blanks that fill the field, 20 characters for the name and 4 for the
        // group.
        EXPECT_EQ(r.text(u'A' + row), padded(names[i], 20));
        EXPECT_EQ(r.text(u'B' + row), padded(groups[i], 4));
        EXPECT_EQ(r.cell(u'B' + row)[u"t"].toString(), QStringLiteral("s"));  // "01" stays text
        EXPECT_EQ(r.border(u'B' + row, "bottom"), QString());
    }
    // Dividers on the right of every cell down to the row after the last participant.
    for (int row = 1; row <= 7; ++row) {
        for (const char* col : {"A", "B"}) {
            const QString ref = QLatin1String(col) + QString::number(row);
            EXPECT_EQ(r.border(ref, "right"), QStringLiteral("hair")) << ref.toStdString();
        }
    }
    EXPECT_FALSE(r.has(QStringLiteral("A8")));
    EXPECT_FALSE(r.has(QStringLiteral("C1")));
    // The expected width is that of 20 characters, the full field, whichever name is the longest.
    EXPECT_EQ(r.widthPixels(QStringLiteral("A")),
              pixelsOf(platform::fittedWidth(padded("", 20), {})));
    platform::CellStyle bold9;
    bold9.bold = true;
    bold9.fontSize = 9;
    // "Gruppe" has six bold characters over a field of four, so the heading can be the wider one
    // and the column takes the larger of the two widths.
    EXPECT_EQ(r.widthPixels(QStringLiteral("B")),
              pixelsOf(std::max(platform::fittedWidth(padded("", 4), {}),
                                platform::fittedWidth(QStringLiteral("Gruppe"), bold9))));

    const QString header = r.page[u"header"].toString();
    // In Excel's page header code, &R puts what follows on the right. Here that is just the date.
    EXPECT_EQ(header, QStringLiteral("&R") + platform::germanDate(QDate::currentDate()));
    EXPECT_EQ(r.page[u"footer"].toString(), QStringLiteral("&R&P of &N"));
    EXPECT_EQ(r.page[u"orientation"].toString(), QStringLiteral("portrait"));
    EXPECT_FALSE(r.page[u"printGridLines"].toBool());
    EXPECT_FALSE(r.page[u"horizontalCentered"].toBool());

    // The next transfer takes the options as ticked now.
    dialog->findChild<QCheckBox*>(QStringLiteral("Check_zentriert"))->click();
    dialog->findChild<QCheckBox*>(QStringLiteral("Check_Gitter"))->click();
    click("Cmd_Excel");
    // A second transfer is a workbook of its own.
    ASSERT_EQ(opener->opened().size(), 2);
    // The first workbook is not overwritten, so one that is still open in another program is left
    // alone.
    EXPECT_NE(opener->opened().back(), exportFile(folder));
    const XlsxReadBack again = readXlsx(opener->opened().back());
    EXPECT_TRUE(again.page[u"printGridLines"].toBool());
    EXPECT_TRUE(again.page[u"horizontalCentered"].toBool());
}

TEST_F(ChosenFieldsDialog, DatesAndRatingsAsStored) {
    platform::ScopedDocumentOpener opener;
    // The columns follow the offered order, not the order given here: NAME in A, GEBOREN in B, TTR
    // in C. The sort box is untouched and still says "Name", which puts Abel in row 2 and Berg in
    // row 3.
    select({"GEBOREN", "TTR", "NAME"});
    click("cmdAdd");
    click("Cmd_Excel");
    const XlsxReadBack r = readXlsx(exportFile(folder));
    // By name: Abel has no birth date.
    EXPECT_EQ(r.text(QStringLiteral("A2")), padded("Abel, Udo", 20));
    // A missing date leaves the cell without a value, not with a blank text or a zero date.
    EXPECT_TRUE(r.value(QStringLiteral("B2")).isNull());
    EXPECT_EQ(r.text(QStringLiteral("C2")), QStringLiteral("1234"));
    // The birth date is a real date value that its number format displays as 03.07.2010, while the
    // rating above stays text.
    EXPECT_EQ(r.value(QStringLiteral("B3")).toObject()[u"date"].toString(),
              QStringLiteral("2010-07-03"));
    EXPECT_EQ(r.cell(QStringLiteral("B3"))[u"fmt"].toString(), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(r.text(QStringLiteral("B1")), QStringLiteral("Geboren"));
}

TEST_F(ChosenFieldsDialog, NoProgramToShowIt) {
    platform::ScopedMessages rec;
    platform::ScopedDocumentOpener opener;
    // Makes every attempt to open the file report failure. The export itself must still succeed,
    // so the test expects one message and a file that exists.
    opener->setAnswer(false);
    select({"NAME"});
    click("cmdAdd");
    click("Cmd_Excel");
    ASSERT_EQ(rec->count(), 1);
    EXPECT_EQ(rec->last().text,
              QStringLiteral("Die Datei ist gespeichert:\n") +
                  QDir::toNativeSeparators(exportFile(folder)) +
                  QStringLiteral("\n\nKein Programm auf diesem Rechner konnte sie öffnen."));
    EXPECT_EQ(rec->last().title, QStringLiteral("INFO:"));
    EXPECT_TRUE(QFileInfo::exists(exportFile(folder)));
}

}  // namespace
