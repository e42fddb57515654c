/*
 * Checks how the assignment page filters, sorts and searches the participants who are in no group
 * yet, and how it proposes group names. FilterScreen writes the people to tt_alle.dbf, opens the
 * screen and goes to the page, so a test starts with the list filled. Combo1 chooses what to
 * filter by and Combo2 the value; choosing a value switches the filter on. Results are read back
 * from the list, the counts and the button states, and one proposal test also rewrites the age
 * class table while the screen is open.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "group_screen_fixture.h"

namespace {

void addPeople(const store::WorkFolder& work, std::initializer_list<ParticipantRow> people) {
    store::Table t = store::Table::load(work.find(QStringLiteral("tt_alle.dbf")));
    appendParticipants(t, people);
    t.save();
}

struct FilterScreen : GroupScreen {
    explicit FilterScreen(std::initializer_list<ParticipantRow> people) {
        // The people have to be on disk before open() builds the session and the screen from the
        // folder.
        addPeople(f.folder(), people);
        open();
        click("Page5", "Cmd_Zuordnen");
    }
    QComboBox* combo(const char* name) const { return control<QComboBox>("Page1", name); }
    QStringList values() const {
        QStringList out;
        for (int i = 0; i < combo("Combo2")->count(); ++i) out << combo("Combo2")->itemText(i);
        return out;
    }
    void kind(const QString& k) const {
        combo("Combo1")->setCurrentText(k);
        // Changing a combo box in code does not emit activated, which Qt keeps for user choices,
        // so it is sent by hand.
        emit combo("Combo1")->activated(combo("Combo1")->currentIndex());
    }
    void value(const QString& v) const {
        QComboBox* c = combo("Combo2");
        for (int i = 0; i < c->count(); ++i) {
            // Matches the item data, because the item text carries the count and may be shortened.
            // Without a match the index stays and activated goes out for the current value.
            if (c->itemData(i).toString().trimmed() == v) c->setCurrentIndex(i);
        }
        emit c->activated(c->currentIndex());
    }
    QStringList names() const {
        QStringList out;
        for (const QString& r : rows("Page1", "Lst_Tln")) out << r.section(u'|', 0, 0);
        return out;
    }
    QString count() const { return control<QLabel>("Page1", "Lbl_Spieler")->text(); }
};

// Dora is already in group M1, so five of the six are free. Cäsar has no age class and no rating,
// and the two Westhausen clubs differ only in their 14th and last character.
const std::initializer_list<ParticipantRow> kPeople = {
    {.name = "Adam",
     .club = "TTC Nord",
     .district = "Süd",
     .ak = "Jungen 15",
     .ttr = "1234",
     .birthYear = "2011"},
    {.name = "Berta",
     .club = "TTC Nord",
     .district = "Nord",
     .ak = "Jungen 15",
     .ttr = "987",
     .birthYear = "2012"},
    {.name = "Cäsar", .club = "SV Ost", .district = "Nord", .birthYear = "2010"},
    {.gruppe = "M1",
     .name = "Dora",
     .club = "SV Ost",
     .district = "Nord",
     .ak = "Mädchen",
     .ttr = "1500",
     .birthYear = "2011",
     .lfdnr = "01"},
    {.name = "Emil",
     .club = "SV Westhausen1",
     .district = "Süd",
     .ak = "Jungen 14",
     .ttr = "1100",
     .birthYear = "2013"},
    {.name = "Frida",
     .club = "SV Westhausen2",
     .district = "Süd",
     .ak = "Jungen 14",
     .ttr = "1000",
     .birthYear = "2012"},
};

}  // namespace

TEST(ParticipantFilter, TheAgeClassListCountsTheFreeParticipantsOfEveryClass) {
    FilterScreen s(kPeople);
    EXPECT_EQ(s.combo("Combo1")->currentText(), QStringLiteral("Altersklasse"));
    // Counts cover free participants only: Mädchen is listed with 0 because Dora, its one member,
    // has a group, and "-ohne-" counts Cäsar, who has no age class.
    EXPECT_EQ(s.values(),
              (QStringList{QStringLiteral("-ohne-    1"), QStringLiteral("Jungen 14    2"),
                           QStringLiteral("Jungen 15    2"), QStringLiteral("Mädchen      0")}));
    EXPECT_FALSE(s.control<QPushButton>("Page1", "Check_Filter_ein")->isChecked());
    EXPECT_EQ(s.count(), QStringLiteral("(5)"));
    EXPECT_FALSE(s.control<QPushButton>("Page1", "Cmd_Vorschlag")->isEnabled());
}

TEST(ParticipantFilter, AChosenValueNarrowsTheListUntilTheSwitchIsOff) {
    struct Case {
        const char* kind;
        const char* value;
        QStringList names;
    };
    // People in a group stay out of every result: Mädchen gives an empty list, and Nord gives
    // Berta and Cäsar but not Dora.
    const Case cases[] = {
        {"Altersklasse", "Jungen 15", {QStringLiteral("Adam"), QStringLiteral("Berta")}},
        {"Altersklasse", "-ohne-", {QStringLiteral("Cäsar")}},
        {"Altersklasse", "Mädchen", {}},
        // The club is compared uncut although the list shows 13 characters of it.
        {"Verein", "SV Westhausen1", {QStringLiteral("Emil")}},
        {"Bezirk", "Nord", {QStringLiteral("Berta"), QStringLiteral("Cäsar")}},
    };
    for (const Case& c : cases) {
        FilterScreen s(kPeople);
        s.kind(QLatin1String(c.kind));
        s.value(QString::fromUtf8(c.value));
        auto* sw = s.control<QPushButton>("Page1", "Check_Filter_ein");
        EXPECT_TRUE(sw->isChecked()) << c.value;
        // With the filter on, the caption names what the next click does.
        EXPECT_EQ(sw->text(), QStringLiteral("Filter \"AUS\"")) << c.value;
        EXPECT_EQ(s.names(), c.names) << c.value;
        EXPECT_EQ(s.count(), QStringLiteral("(%1)").arg(c.names.size())) << c.value;
        EXPECT_EQ(s.control<QPushButton>("Page1", "Cmd_Vorschlag")->isEnabled(),
                  QLatin1String(c.kind) == u"Altersklasse")
            << c.value;
        // Off shows all five free participants again; on again restores the narrowed list, so the
        // chosen value survives the switch.
        sw->click();
        EXPECT_EQ(s.names().size(), 5) << c.value;
        sw->click();
        EXPECT_EQ(s.names(), c.names) << c.value;
    }
}

TEST(ParticipantFilter, AddingKeepsTheFilterAndLowersTheCount) {
    FilterScreen s(kPeople);
    s.value(QStringLiteral("Jungen 15"));
    s.typeGroup(QStringLiteral("J15"));
    auto* list = s.control<QTreeWidget>("Page1", "Lst_Tln");
    // Row 0 is Adam under this filter. Adding him to J15 leaves Berta, and the class count falls
    // from 2 to 1.
    list->setCurrentItem(list->topLevelItem(0));
    s.click("Page1", "CmdHinzu");
    EXPECT_EQ(s.names(), QStringList{QStringLiteral("Berta")});
    EXPECT_TRUE(s.values().contains(QStringLiteral("Jungen 15    1")));
    EXPECT_EQ(s.combo("Combo2")->currentData().toString().trimmed(), QStringLiteral("Jungen 15"));
}

TEST(ParticipantFilter, SortsAndTheBirthYearLayout) {
    FilterScreen s(kPeople);
    s.click("Page1", "Cmd_PkteSort");
    // Ratings sort as numbers, highest first: as text, 987 would come before 1234. Cäsar has none
    // and ends up last.
    EXPECT_EQ(s.names(),
              (QStringList{QStringLiteral("Adam"), QStringLiteral("Emil"), QStringLiteral("Frida"),
                           QStringLiteral("Berta"), QStringLiteral("Cäsar")}));
    s.click("Page1", "Cmd_Geb_Jahr");
    // Younger players first, within a year the higher rating.
    EXPECT_EQ(s.names(),
              (QStringList{QStringLiteral("Emil"), QStringLiteral("Frida"), QStringLiteral("Berta"),
                           QStringLiteral("Adam"), QStringLiteral("Cäsar")}));
    EXPECT_EQ(s.rows("Page1", "Lst_Tln").front(),
              QStringLiteral("Emil|SV Westhausen1|2013|Jungen 14|1100"));
    s.click("Page1", "Cmd_AkSort");
    // The third column now shows the district instead of the birth year. Cäsar leads as the only
    // one without an age class.
    EXPECT_EQ(s.rows("Page1", "Lst_Tln").front().section(u'|', 2, 2), QStringLiteral("Nord"));
    EXPECT_EQ(s.names().front(), QStringLiteral("Cäsar"));
}

TEST(ParticipantFilter, TheNumberSearchFindsTheRunningNumberOfKnockOutNames) {
    FilterScreen s({{.name = "  7-Meier"}, {.name = " 17-Abel"}, {.name = "Zorn"}});
    s.control<QCheckBox>("Page1", "Check_KO")->setChecked(true);
    auto* nr = s.control<QLineEdit>("Page1", "SuNr");
    ASSERT_TRUE(nr->isEnabled());
    nr->setText(QStringLiteral("7"));
    emit nr->returnPressed();
    auto* list = s.control<QTreeWidget>("Page1", "Lst_Tln");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(0).trimmed(), QStringLiteral("7-Meier"));
    auto* name = s.control<QLineEdit>("Page1", "SuName");
    // The name search ignores case and looks past the running number, so ABEL finds "17-Abel"
    // although the current item was "7-Meier".
    name->setText(QStringLiteral("ABEL"));
    emit name->returnPressed();
    EXPECT_EQ(list->currentItem()->text(0).trimmed(), QStringLiteral("17-Abel"));
}

TEST(ParticipantFilter, TheProposalOffersTheFirstFreeGroupName) {
    FilterScreen s({{.gruppe = "J15A", .name = "Adam", .ak = "Jungen 15", .lfdnr = "01"},
                    {.gruppe = "J15B", .name = "Berta", .ak = "Jungen 15", .lfdnr = "01"},
                    {.name = "Cäsar", .ak = "Jungen 15"}});
    s.value(QStringLiteral("Jungen 15"));
    auto* proposal = s.control<QPushButton>("Page1", "Cmd_Vorschlag");
    ASSERT_TRUE(proposal->isEnabled());
    proposal->click();
    // J15A and J15B exist, so C is the first free letter.
    EXPECT_EQ(s.control<QLineEdit>("Page1", "Text2")->text(), QStringLiteral("J15C"));
    s.click("Page1", "Cmd_Ok");
    EXPECT_EQ(s.control<QLabel>("Page1", "Lbl_Gruppe")->text(), QStringLiteral("J15C"));
}

// What the button tells when it has nothing to offer, by the stored proposal of the age class.
TEST(ParticipantFilter, TheProposalSaysWhenItHasNothingToOffer) {
    struct Case {
        const char* stored;
        const char* message;  // empty: the name box gets the proposal
        const char* box;
    } cases[] = {
        {"", "Kein Vorschlag für diese Altersklasse vorgesehen !", ""},
        {"J15", "kein weiterer Vorschlag für diese Altersklasse vorgesehen !", ""},
        {"J20", "", "J20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FilterScreen s({{.gruppe = "J15", .name = "Adam", .ak = "Jungen 15", .lfdnr = "01"},
                        {.gruppe = "J12", .name = "Berta", .ak = "Jungen 15", .lfdnr = "01"},
                        {.name = "Cäsar", .ak = "Jungen 15"}});
        // The table changes after the screen has opened, so the case depends on the screen reading
        // the stored proposal later than its opening.
        store::Table ak = s.f.load(QStringLiteral("ak_xcode.dbf"));
        for (int r = 0; r < ak.recordCount(); ++r) {
            if (ak.trimmed(r, "ak").toUpper() == u"JUNGEN 15")
                ak.setText(r, "vorschlag", QString::fromLatin1(c.stored));
        }
        ak.save();
        // Every companion of "J15" is taken as well.
        for (const char d : QByteArrayView("3456789")) {
            // J12 comes from the table and J13 to J19 are typed here, so with J15 stored no name
            // is left to offer. The view leaves out the literal's closing zero byte, which a range
            // loop over the bare literal would visit.
            s.typeGroup(QStringLiteral("J1") + QLatin1Char(d));
        }
        s.value(QStringLiteral("Jungen 15"));
        // Drops messages from the typing above, so the count below covers the button alone.
        s.msgs->clear();
        s.click("Page1", "Cmd_Vorschlag");
        EXPECT_EQ(s.control<QLineEdit>("Page1", "Text2")->text(), QString::fromLatin1(c.box));
        if (*c.message) {
            ASSERT_EQ(s.msgs->count(), 1);
            EXPECT_EQ(s.msgs->last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(s.msgs->last().kind, platform::Message::Kind::Timed);
            EXPECT_EQ(s.msgs->last().timeoutMs, 1500);
            EXPECT_EQ(s.msgs->last().title, QString());
        } else {
            EXPECT_EQ(s.msgs->count(), 0);
        }
    }
}

TEST(ParticipantFilter, LeavingThePageSwitchesTheFilterOff) {
    FilterScreen s(kPeople);
    s.value(QStringLiteral("Jungen 15"));
    s.click("Page1", "Cmd_Ende");
    // Leaving resets the kind of filter as well, and the value list empties with it. The controls
    // can still be read because findChild() also finds hidden widgets.
    EXPECT_EQ(s.combo("Combo1")->currentText(), QStringLiteral("kein Filter"));
    EXPECT_EQ(s.combo("Combo2")->count(), 0);
    EXPECT_FALSE(s.control<QPushButton>("Page1", "Check_Filter_ein")->isChecked());
}
