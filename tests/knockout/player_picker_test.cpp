// The player picker "gemeldete Spieler", driven with the mouse and the keyboard against a
// stand-in knock-out window over a real Top48 bracket.
#include <gtest/gtest.h>

#include "knockout/engine/bracket_record.h"
#include "support/qt_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "knockout/common/player_picker.h"
#include "knockout/engine/player_list_record.h"
#include "picker_stand_in.h"
#include "platform/recording_messages.h"
#include "support/named_child.h"

using namespace knockout;
using knockout::testing::PickerStandIn;

namespace {

// The values are picked so that the six sorts of the picker give six different orders, and the
// gaps matter as well: Ärger has no internal number, district or age group, Meier has no TTR,
// Müller no internal number. For Meier and Müller .ak says "Jungen 15" while .ageGroup says
// "Jungen U15"; the age-class filter test matches on the latter.
const std::vector<ParticipantRow> kPeople = {
    {.name = "Zander",
     .club = "TSV Nord",
     .district = "Ost",
     .ak = "Herren",
     .ttr = "987",
     .birthYear = "1990",
     .player = "P100",
     .internalNr = "NU100",
     .ageGroup = "Herren"},
    {.name = "Becker",
     .club = "ÖSV",
     .ak = "Damen",
     .ttr = "1500",
     .birthYear = "1985",
     .internalNr = "NU200",
     .ageGroup = "Damen"},
    {.name = "Ärger", .club = "TSV Nord", .ak = "Herren", .ttr = "50", .birthYear = "2001"},
    {.name = "Meier",
     .club = "Adler",
     .ak = "Jungen 15",
     .birthYear = "2010",
     .internalNr = "NU300",
     .ageGroup = "Jungen U15"},
    {.name = "Müller",
     .club = "Blau",
     .ak = "Jungen 15",
     .ttr = "1234",
     .birthYear = "2009",
     .ageGroup = "Jungen U15"},
};

class PlayerPicker : public ::testing::Test {
  protected:
    // Member initializers run before this body, so host already exists here. The middle field of a
    // slot is the player standing on it; left empty, as here, it describes a free slot.
    PlayerPicker() {
        host->participants(kPeople);
        host->slot = {QStringLiteral("R1"), {}, QStringLiteral("1_RNo_A")};
    }

    // The picker is shown without a modal loop, so the test goes on and can send it events; the
    // events are processed first so that the rows have their places when a click is aimed at them.
    // The caller owns the picker, which stays alive after closing so that result() can still be
    // read.
    std::unique_ptr<Hpt_Tro_E_setzen> open() {
        auto p = std::make_unique<Hpt_Tro_E_setzen>(*host);
        p->show();
        QApplication::processEvents();
        return p;
    }

    static QTreeWidget* list(const std::unique_ptr<Hpt_Tro_E_setzen>& p) {
        return namedChild<QTreeWidget>(p, "List1");
    }
    // Names in the order on screen, top to bottom, which lets one comparison check both who is
    // offered and how the list is sorted.
    static QStringList listed(const std::unique_ptr<Hpt_Tro_E_setzen>& p) {
        QStringList out;
        QTreeWidget* l = list(p);
        for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(0);
        return out;
    }
    // A double click on the candidate's row, through the window as the operator's mouse goes.
    static void doubleClick(const std::unique_ptr<Hpt_Tro_E_setzen>& p, const QString& name) {
        // The click goes to the native window, so the row's centre has to be mapped from the
        // list's viewport to the window. The size check guards found[0] against an unknown name;
        // when it fails, only this helper returns and the calling test runs on.
        QTreeWidget* l = list(p);
        const auto found = l->findItems(name, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        const QPoint at = l->viewport()->mapTo(p.get(), l->visualItemRect(found[0]).center());
        QTest::mouseDClick(p->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    // Aims 8 pixels from the left edge at half height, where a radio button or check box has its
    // indicator. The centre of a wide button can lie beside its text, where Qt does not count the
    // click.
    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        QApplication::processEvents();
    }

    // Places the participant on the slot through a picker of its own.
    void placeWith(const char* slot, const char* comment, const QString& name) {
        // Afterwards messages, the repaint counter and both change flags are reset, so a test
        // counts only what its own picker causes. host->slot stays on the slot just filled, so the
        // test must set it again before its next open().
        host->slot = {QString::fromLatin1(slot), {}, QString::fromLatin1(comment)};
        auto p = open();
        doubleClick(p, name);
        ASSERT_FALSE(p->isVisible());
        ASSERT_EQ(p->result(), QDialog::Accepted);
        messages->clear();
        host->repaints = 0;
        host->bracketChanged = host->playersChanged = false;
    }

    // Raw bytes, so that a comparison before and after also notices a change in the header or in a
    // row the test does not look at.
    QByteArray onDisk(const char* file) const {
        return readFile(host->tmp.file(QString::fromLatin1(file)));
    }
    // Loaded from the file on each call: the tests check what was saved, not what a session holds
    // in memory.
    store::Table playerList() const {
        return store::Table::load(host->tmp.file(QStringLiteral("Top48Spieler.dbf")));
    }
    // The player list's rows under the number.
    static std::vector<int> rowsOf(const store::Table& t, int number) {
        // Rows marked as deleted do not count, so a replaced entry may be dropped by deletion or
        // overwritten in place; both leave one row for the number. The result is empty when the
        // number is not in the list.
        std::vector<int> out;
        for (int r = 0; r < t.recordCount(); ++r)
            if (!t.isDeleted(r) && t.intOr0(r, "LfdNr") == number) out.push_back(r);
        return out;
    }

    platform::ScopedMessages messages;
    std::unique_ptr<PickerStandIn> host = PickerStandIn::top48();
};

// A double click writes the bracket row and the player list, which is created because it is
// missing, with the long names from the person table; the window repaints.
TEST_F(PlayerPicker, PlacesOnAnEmptySlot) {
    {
        // The row is tied to Zander by the internal number NU100, but its names are spelled
        // differently ("Zander-Lang"), so the checks below can tell which source filled a field.
        // It is saved and the object dropped before the picker opens, so the picker can find it
        // only through the folder.
        store::Table persons(host->tmp.file(QStringLiteral("Spieler_ttr.dbf")),
                             store::parseLayout(QStringLiteral("InternalNr C 13\nNachname C 30\n"
                                                               "Vorname C 25\nVerein C 30")));
        const int r = persons.appendBlank();
        persons.setText(r, "InternalNr", QStringLiteral("NU100"));
        persons.setText(r, "Nachname", QStringLiteral("Zander-Lang"));
        persons.setText(r, "Vorname", QStringLiteral("Zacharias"));
        persons.setText(r, "Verein", QStringLiteral("Turn- und Sportverein Nord"));
        persons.save();
    }
    // Without this the test could pass on a list that was there already, and the creation of the
    // table would go unproven.
    ASSERT_FALSE(host->tmp.folder().tableExists(QStringLiteral("Top48Spieler")));
    auto p = open();
    EXPECT_EQ(p->objectName(), QStringLiteral("FORM_SPIELERWAHL"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("gemeldete Spieler"));
    EXPECT_EQ(host->panelsHidden, 1);
    EXPECT_EQ(namedChild<QLabel>(p, "Lbl_Ueberschrift")->text(),
              QStringLiteral("Spieler für:    SetzPos.Nr.   A1"));
    EXPECT_FALSE(namedChild<QCheckBox>(p, "Check1")->isVisible());
    EXPECT_FALSE(namedChild<QCheckBox>(p, "Check1")->isChecked());
    EXPECT_EQ(list(p)->toolTip(), QStringLiteral("DblClick auf ausgewählten Teilnehmer !"));
    // A Top list comes sorted by age class.
    EXPECT_EQ(listed(p), (QStringList{"Becker", "Zander", "Ärger", "Meier", "Müller"}));
    EXPECT_TRUE(namedChild<QRadioButton>(p, "Option1")->isChecked());

    doubleClick(p, QStringLiteral("Zander"));
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->result(), QDialog::Accepted);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();

    const store::Table disk = store::Table::load(host->tmp.file(QStringLiteral("Top48.dbf")));
    const int row = host->row("R1");
    // The same values are checked in the caller's bracket in memory and in the file loaded again,
    // so a write that reaches only one of them fails. The cast is needed because both entries of
    // the braced list must have the same pointer type.
    for (const store::Table* t : {static_cast<const store::Table*>(&host->bracket()), &disk}) {
        EXPECT_EQ(t->trimmed(row, "Spi"), QStringLiteral("Zander"));
        EXPECT_EQ(t->intOr0(row, "Lfd_nr"), 1);
        EXPECT_EQ(t->trimmed(row, "InterneNr"), QStringLiteral("NU100"));
        EXPECT_EQ(t->trimmed(row, "Verein"), QStringLiteral("TSV Nord"));
        EXPECT_EQ(t->trimmed(row, "Bezirk"), QStringLiteral("Ost"));
    }
    const store::Table players = playerList();
    // The header of a DBF file grows by a 32-byte descriptor for each field, so a field added to
    // or lost from the record shows up here.
    EXPECT_EQ(players.headerSize(), 712);
    ASSERT_EQ(players.recordCount(), 1);
    EXPECT_EQ(players.intOr0(0, "LfdNr"), 1);
    // The fields ending in _a come from the participant row, the L_ fields from the person table's
    // row for NU100. KO_Gruppe and Gruppe are expected to stay blank.
    const struct {
        const char* field;
        const char* value;
    } written[] = {
        {"Name_a", "Zander"},       {"Verein_a", "TSV Nord"},
        {"Bezirk_a", "Ost"},        {"InterNr_a", "NU100"},
        {"Ak_Group_a", "Herren"},   {"Player_a", "P100"},
        {"Geb_Jahr_a", "1990"},     {"L_Nachname", "Zander-Lang"},
        {"L_Vorname", "Zacharias"}, {"L_Verein", "Turn- und Sportverein Nord"},
        {"KO_Gruppe", ""},          {"Gruppe", ""},
    };
    for (const auto& w : written)
        EXPECT_EQ(players.trimmed(0, w.field), QString::fromUtf8(w.value)) << w.field;
    // The picker closes the player list it opened.
    EXPECT_FALSE(host->session.isOpen(QStringLiteral("top48spieler")));
    EXPECT_TRUE(host->bracketChanged);
    EXPECT_TRUE(host->playersChanged);
    EXPECT_EQ(host->repaints, 1);

    // The placed participant is no candidate any more.
    host->slot = {QStringLiteral("R3"), {}, QStringLiteral("2_RNo_H")};
    // Zander has disappeared for another slot too, here R3; the others keep their age-class order.
    EXPECT_EQ(listed(open()), (QStringList{"Becker", "Ärger", "Meier", "Müller"}));
}

// A taken slot gets the new player only after Yes; the player list keeps one row for the slot.
TEST_F(PlayerPicker, ReplacesATakenSlotAfterTheQuestion) {
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        SCOPED_TRACE(answer == platform::Answer::Yes ? "Yes" : "No");
        host = PickerStandIn::top48();
        host->participants(kPeople);
        placeWith("R1", "1_RNo_A", QStringLiteral("Zander"));
        const QByteArray bracketBefore = onDisk("Top48.dbf");
        const QByteArray playersBefore = onDisk("Top48Spieler.dbf");

        host->slot = {QStringLiteral("R1"), QStringLiteral("Zander"), QStringLiteral("1_RNo_A")};
        // The answer must be queued before the double click, because the question is asked while
        // that click is being handled.
        messages->script(answer);
        auto p = open();
        doubleClick(p, QStringLiteral("Ärger"));
        EXPECT_FALSE(p->isVisible());
        ASSERT_EQ(messages->count(), 1);
        const platform::Message& q = messages->last();
        EXPECT_EQ(q.text, QStringLiteral("SetzPos.-Nr:   'A1'    belegt mit:   'Zander'\r\r"
                                         "Austauschen mit:  'Ärger'  ?"));
        EXPECT_EQ(q.title, QStringLiteral("Feld Belegt !"));
        EXPECT_EQ(q.icon, platform::Icon::Question);
        EXPECT_EQ(q.buttons, platform::Buttons::YesNo);

        const int row = host->row("R1");
        // No closes the picker just as Yes does, but as rejected: both files stay the same to the
        // byte and the window is not told to repaint.
        if (answer == platform::Answer::No) {
            EXPECT_EQ(p->result(), QDialog::Rejected);
            EXPECT_EQ(onDisk("Top48.dbf"), bracketBefore);
            EXPECT_EQ(onDisk("Top48Spieler.dbf"), playersBefore);
            EXPECT_EQ(host->bracket().trimmed(row, "Spi"), QStringLiteral("Zander"));
            EXPECT_EQ(host->repaints, 0);
            EXPECT_FALSE(host->bracketChanged);
            continue;
        }
        EXPECT_EQ(p->result(), QDialog::Accepted);
        const store::Table disk = store::Table::load(host->tmp.file(QStringLiteral("Top48.dbf")));
        EXPECT_EQ(disk.trimmed(row, "Spi"), QStringLiteral("Ärger"));
        EXPECT_EQ(disk.intOr0(row, "Lfd_nr"), 1);
        // Ärger has neither internal number nor district, so Zander's NU100 and Ost must be
        // blanked. Writing only the filled fields would leave the new player with the old one's
        // number.
        EXPECT_EQ(disk.trimmed(row, "InterneNr"), QString());
        EXPECT_EQ(disk.trimmed(row, "Verein"), QStringLiteral("TSV Nord"));
        EXPECT_EQ(disk.trimmed(row, "Bezirk"), QString());
        const store::Table players = playerList();
        const auto rows = rowsOf(players, 1);
        // Still one row for number 1: the exchange must not append Ärger beside Zander.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(players.trimmed(rows[0], "Name_a"), QStringLiteral("Ärger"));
        EXPECT_EQ(players.trimmed(rows[0], "InterNr_a"), QString());
        EXPECT_EQ(host->repaints, 1);
    }
}

// A slot whose match is at a table keeps its player: the window says why, asks nothing and
// writes nothing.
TEST_F(PlayerPicker, RefusesASlotInPlay) {
    // A match needs both its players before it can be called to a table, so R1 and R3 are filled
    // first.
    placeWith("R1", "1_RNo_A", QStringLiteral("Zander"));
    placeWith("R3", "2_RNo_H", QStringLiteral("Becker"));
    {
        auto e = host->engine(nullptr, nullptr);
        // The table number is queued before the call, which takes it as the reply to its prompt.
        host->prompts.tables.push_back(5);
        // If the call changed nothing, the slot would not be in play and the refusal below would
        // prove nothing.
        ASSERT_TRUE(
            e->call(*e->resolve(host->part(), engine::testing::slot("R1")), engine::CallMode::Hand)
                .changed());
        // The call works on the bracket in memory. It is saved before the snapshot below, so that
        // the snapshot already shows the match in play.
        host->bracket().save();
    }
    const QByteArray bracketBefore = onDisk("Top48.dbf");
    const QByteArray playersBefore = onDisk("Top48Spieler.dbf");

    host->slot = {QStringLiteral("R1"), QStringLiteral("Zander"), QStringLiteral("1_RNo_A")};
    auto p = open();
    doubleClick(p, QStringLiteral("Ärger"));
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->result(), QDialog::Rejected);
    // Exactly one message, although the slot is taken: the refusal comes instead of the question
    // whether to exchange the players, not after it.
    ASSERT_EQ(messages->count(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Der Platz R1 ist schon im Spiel. Zuerst das Spiel zurücknehmen oder "
                             "den Gewinner ändern !"));
    EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
    EXPECT_EQ(onDisk("Top48.dbf"), bracketBefore);
    EXPECT_EQ(onDisk("Top48Spieler.dbf"), playersBefore);
    EXPECT_EQ(host->bracket().trimmed(host->row("R1"), "Spi"), QStringLiteral("Zander"));
    EXPECT_EQ(host->repaints, 0);
    EXPECT_FALSE(host->bracketChanged);
}

// Top48 keeps a participant without internal number in the list; his name is refused in the
// three starting draws of the part on show, and taken in another part.
TEST_F(PlayerPicker, RefusesANameAlreadyInThePart) {
    placeWith("R3", "2_RNo_H", QStringLiteral("Ärger"));
    const QByteArray bracketBefore = onDisk("Top48.dbf");

    host->slot = {QStringLiteral("F29"), {}, QStringLiteral("39_RNo_E")};
    auto p = open();
    // Being on the list does not mean being accepted: without an internal number Ärger is still
    // offered after his placing on R3, and the double click is what finds the name in the part.
    EXPECT_TRUE(listed(p).contains(QStringLiteral("Ärger")));
    doubleClick(p, QStringLiteral("Ärger"));
    EXPECT_FALSE(p->isVisible());
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, QStringLiteral("'Ärger  schon vorhanden !    (männlich)"));
    EXPECT_EQ(messages->last().kind, platform::Message::Kind::Timed);
    EXPECT_EQ(messages->last().timeoutMs, 1500);
    EXPECT_EQ(onDisk("Top48.dbf"), bracketBefore);
    EXPECT_EQ(host->repaints, 0);

    // Places 25-48: F29 with the comment's 39 is player number 119, position E6.
    messages->clear();
    // The slot and its comment stay the same, only the part on show changes: 80 + 39 = 119. That
    // number is the Lfd_nr, the key in the player list and the row counted from one, so the row
    // index is 118.
    host->shown.ko80Teil = 80;
    placeWith("F29", "39_RNo_E", QStringLiteral("Ärger"));
    const int row = host->row("F29", "H/un");
    EXPECT_EQ(row + 1, 119);
    EXPECT_EQ(host->bracket().trimmed(row, "Spi"), QStringLiteral("Ärger"));
    EXPECT_EQ(host->bracket().intOr0(row, "Lfd_nr"), 119);
    EXPECT_EQ(rowsOf(playerList(), 119).size(), 1u);
}

// Each option reorders the list and is remembered by the caller, who has it applied again the
// next time the picker opens.
TEST_F(PlayerPicker, SortsAndTheRememberedSort) {
    // The orders fix the rules of comparison. Ä sorts with A, so Ärger precedes Becker, and ÖSV
    // falls between Blau and TSV Nord. TTR goes down by number, 1500, 1234, 987, 50, with Meier's
    // empty value last; as text 987 would lead. Birth years go up, from 1985 to 2010.
    const struct {
        int option;
        const char* caption;
        const char* tip;
        QStringList order;
        const char* remembered;
    } cases[] = {
        {1, "Name", "nach Namen soetieren", {"Ärger", "Becker", "Meier", "Müller", "Zander"}, "1"},
        {2,
         "Verein",
         "nach Verein sortieren",
         {"Meier", "Müller", "Becker", "Ärger", "Zander"},
         "2"},
        {3,
         "AK",
         "nach Alterklasse sortieren",
         {"Becker", "Zander", "Ärger", "Meier", "Müller"},
         "3"},
        {4, "TTR", "nach TTR sortieren", {"Becker", "Müller", "Zander", "Ärger", "Meier"}, "4"},
        {5, "unsort.", "", {"Zander", "Becker", "Ärger", "Meier", "Müller"}, "0"},
        {6, "Geb.J.", "", {"Becker", "Zander", "Ärger", "Müller", "Meier"}, "6"},
    };
    // One picker serves all six clicks, so no order may depend on the one before. The age-class
    // case shows it: Zander stands before Ärger as in the participant list, though the club sort
    // just before had them the other way round.
    auto p = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        auto* option = namedChild<QRadioButton>(p, ("Option" + std::to_string(c.option)).c_str());
        EXPECT_EQ(option->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(option->toolTip(), QString::fromLatin1(c.tip));
        click(option);
        EXPECT_TRUE(option->isChecked());
        EXPECT_EQ(listed(p), c.order);
        EXPECT_EQ(host->sort, QString::fromLatin1(c.remembered));
    }
    // The first picker is closed before the remembered sort is changed; from here on each case
    // opens a new one, which takes up host->sort as it opens.
    p.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("opened with ") + c.remembered);
        host->sort = QString::fromLatin1(c.remembered);
        auto again = open();
        // Unsorted is remembered as "0", which applies nothing: the Top list's own order.
        const int shown = c.option == 5 ? 1 : c.option;
        EXPECT_TRUE(namedChild<QRadioButton>(again, ("Option" + std::to_string(shown)).c_str())
                        ->isChecked());
        EXPECT_EQ(listed(again), c.option == 5 ? cases[2].order : c.order);
    }
    // A remembered value that names none of the sorts has the same effect as "0": the list by age
    // class, which is cases[2].
    host->sort = QStringLiteral("NONE");
    EXPECT_EQ(listed(open()), cases[2].order);
}

// The main/consolation windows filter by the discipline's age class; the box switches it.
TEST_F(PlayerPicker, AgeClassFilterOfTheMainConsolationWindows) {
    host = std::make_unique<PickerStandIn>();
    host->participants(kPeople);
    host->caller = PickerCaller::Ko16;
    host->heading = QStringLiteral("Jungen U15           ");
    host->shown = {1, 48, 0};
    host->slot = {QStringLiteral("R5")};
    {
        // Meier stands in the consolation draw of discipline 1, Becker in discipline 2.
        store::Table ko(
            host->tmp.file(QStringLiteral("KO_Hpt_Tro.dbf")),
            knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation));
        // The two rows differ in discipline and in draw. Meier (NU300) is in discipline 1, which
        // is on show, so he is no candidate even though he stands in the other draw; Becker
        // (NU200) stands only in discipline 2 and stays available.
        for (auto [d0, d1, nr] : {std::tuple{1, "D", "NU300"}, std::tuple{2, "H", "NU200"}}) {
            const int r = ko.appendBlank();
            ko.setInteger(r, "D_0", d0);
            ko.setText(r, "D_1", QString::fromLatin1(d1));
            ko.setInteger(r, "D_3", 1);
            ko.setText(r, "InterneNr", QString::fromLatin1(nr));
        }
        ko.save();
    }
    auto p = open();
    EXPECT_EQ(namedChild<QLabel>(p, "Lbl_Ueberschrift")->text(),
              QStringLiteral("Spieler für:    SetzPos.Nr.    3"));
    auto* check1 = namedChild<QCheckBox>(p, "Check1");
    auto* ak = namedChild<QRadioButton>(p, "Option3");
    EXPECT_EQ(check1->text(), QStringLiteral("Filter :  'Altersklasse'   Ein/Aus"));
    EXPECT_TRUE(check1->isVisible());
    EXPECT_TRUE(check1->isChecked());
    // Meier and Müller are the two with this age group, and Meier is already placed, which leaves
    // Müller.
    EXPECT_EQ(listed(p), QStringList{"Müller"});
    // With the filter on, the sort by age class is disabled; switching the filter off enables it
    // again.
    EXPECT_FALSE(ak->isEnabled());

    click(check1);
    EXPECT_FALSE(check1->isChecked());
    EXPECT_TRUE(check1->isVisible());
    // The participant list without Meier, in its original order: unlike a Top list, this one does
    // not come sorted by age class.
    EXPECT_EQ(listed(p), (QStringList{"Zander", "Becker", "Ärger", "Müller"}));
    EXPECT_TRUE(ak->isEnabled());
    click(check1);
    EXPECT_EQ(listed(p), QStringList{"Müller"});
    EXPECT_TRUE(messages->texts().isEmpty());

    // The new heading counts for the picker opened next. No participant has this age group, so the
    // message appears on opening, before any click, and the list stays empty.
    host->heading = QStringLiteral("Mädchen U11");
    auto none = open();
    EXPECT_TRUE(listed(none).isEmpty());
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.startsWith(
        QStringLiteral("'Mädchen U11'   Keine Teilnehmer mit dieser Altersklasse vorhanden !")));
}

// A bracket table of the wrong size is named and left alone; a slot whose comment names another
// row of the layout is no slot to place on, and nothing happens.
TEST_F(PlayerPicker, BadBracketOrSlotChangesNothing) {
    const struct {
        const char* what;
        const char* comment;
        bool shortTable;
        const char* message;
    } cases[] = {
        {"a row missing", "1_RNo_A", true, "Die Tabelle Top48 hat 319 statt 320 Zeilen."},
        {"a comment of another row", "2_RNo_A", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host = PickerStandIn::top48();
        host->participants(kPeople);
        if (c.shortTable) {
            // Row 319 is the last of 320, counted from zero. Marking it only sets a flag; pack()
            // takes it out, and after save() file and memory both have 319 rows.
            host->bracket().setDeleted(319, true);
            host->bracket().pack();
            host->bracket().save();
        }
        const QByteArray bracketBefore = onDisk("Top48.dbf");
        host->slot = {QStringLiteral("R1"), {}, QString::fromLatin1(c.comment)};
        // messages outlives the replaced host, so the first case's message would otherwise be
        // counted in the second, which expects none.
        messages->clear();
        auto p = open();
        doubleClick(p, QStringLiteral("Zander"));
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(p->result(), QDialog::Rejected);
        if (c.message) {
            ASSERT_EQ(messages->count(), 1);
            EXPECT_EQ(messages->last().text, QString::fromLatin1(c.message));
            EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
        } else {
            EXPECT_EQ(messages->count(), 0);
        }
        EXPECT_EQ(onDisk("Top48.dbf"), bracketBefore);
        // The player list must not be created along the way when the placing itself is turned
        // down.
        EXPECT_FALSE(host->tmp.folder().tableExists(QStringLiteral("Top48Spieler")));
        EXPECT_EQ(host->repaints, 0);
    }
}

// Both ways out are tried on a free slot with filled tables behind it, so an unwanted write to
// either file would show in the byte comparison at the end.
TEST_F(PlayerPicker, EscapeAndAbbrechenChangeNothing) {
    placeWith("R1", "1_RNo_A", QStringLiteral("Zander"));
    const QByteArray bracketBefore = onDisk("Top48.dbf");
    const QByteArray playersBefore = onDisk("Top48Spieler.dbf");
    host->slot = {QStringLiteral("R3"), {}, QStringLiteral("2_RNo_H")};

    auto p = open();
    // The key goes to the list, not to the dialog, so Escape has to get past the list to close the
    // window.
    QTest::keyClick(list(p), Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->result(), QDialog::Rejected);

    p = open();
    auto* cancel = namedChild<QPushButton>(p, "Cmd_Abbrechen");
    EXPECT_EQ(cancel->text(), QStringLiteral("Abbrechen"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->result(), QDialog::Rejected);

    EXPECT_EQ(onDisk("Top48.dbf"), bracketBefore);
    EXPECT_EQ(onDisk("Top48Spieler.dbf"), playersBefore);
    EXPECT_EQ(host->repaints, 0);
    EXPECT_TRUE(messages->texts().isEmpty());
}

}  // namespace
