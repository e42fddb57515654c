#include "participants/screen_fixture.h"

using platform::Answer;

// ---- Searching, sorting, filtering

TEST_F(Screen, SearchBoxesSetTheirOrderAndFindTheBeginningOfTheKey) {
    open();
    struct Case {
        const char* box;
        const char* typed;
        bool ret;           // Return pressed after typing
        const char* found;  // nullptr: nothing found
        const char* order;
    };
    const Case cases[] = {
        {"SuchGruppe", "A 12", false, "12-Übung,Test", "gruppe"},  // by itself at the 4th
        {"SuchGruppe", "A 1", true, nullptr, "gruppe"},            // as typed: 'A 1'
        {"SuchGruppe", "a_1", true, "7-Meier", "gruppe"},
        {"SuchName", "zan", true, "Zander", "name"},
        {"SuchName", "übu", true, nullptr, "name"},
        {"SuchVerein", "tsv", true, "Ärger", "verein"},
        {"SuchBezirk", "west", true, "7-Meier", "bezirk"},
        {"SuchAk", "damen", true, "112 Becker", "ak"},
    };
    for (const Case& k : cases) {
        button("Cmd_Erster")->click();
        const QString shown = field("in_name")->text();
        QLineEdit* box = field(k.box);
        enter(box);
        EXPECT_EQ(screen->list().orderTag(), QString::fromLatin1(k.order)) << k.box;
        keys(box, QString::fromUtf8(k.typed));
        if (k.ret) QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(current(), k.found ? QString::fromUtf8(k.found) : QStringLiteral("<none>"))
            << k.box << " " << k.typed;
        if (k.found) {
            EXPECT_EQ(QApplication::focusWidget(), c("in_Grid1")) << k.box;
            EXPECT_EQ(field("in_name")->text().trimmed(), QString::fromUtf8(k.found));
        } else {
            EXPECT_EQ(field("in_name")->text(), shown) << "the panel keeps what it showed";
        }
    }
    EXPECT_TRUE(c<QRadioButton>("Option1")->isChecked()) << "the sort options stay";
}

TEST_F(Screen, SearchBoxesEmptyTheirNeighboursAndLightTheirHeader) {
    open();
    for (const char* name : {"SuchGruppe", "SuchName", "SuchVerein", "SuchBezirk", "SuchAk"})
        field(name)->setText(QStringLiteral("X"));
    enter(field("SuchVerein"));
    EXPECT_EQ(field("SuchVerein")->text(), QStringLiteral("X")) << "the club box keeps its text";
    for (const char* name : {"SuchGruppe", "SuchName", "SuchBezirk", "SuchAk"})
        EXPECT_TRUE(field(name)->text().isEmpty()) << name;
    const ParticipantGridModel* m = screen->gridModel();
    EXPECT_EQ(m->headerColour(ColVerein), QColor(200, 255, 255));
    EXPECT_NE(m->headerColour(ColName), QColor(200, 255, 255));
    field("SuchName")->setText(QStringLiteral("X"));
    enter(field("SuchName"));
    EXPECT_TRUE(field("SuchName")->text().isEmpty());
}

TEST_F(Screen, KnockOutNamesAreFoundByNumberAndWithoutIt) {
    open();
    QLineEdit* nr = field("SuNr");
    EXPECT_FALSE(nr->isEnabled());
    c<QCheckBox>("Check_KO")->click();
    EXPECT_TRUE(nr->isEnabled());
    EXPECT_EQ(nr->palette().color(QPalette::Base), QColor(255, 255, 200));
    struct Case {
        const char* box;
        const char* typed;
        bool ret;
        const char* found;
    };
    const Case cases[] = {
        {"SuNr", "7", true, "7-Meier"},
        {"SuNr", "12", true, "12-Übung,Test"},
        {"SuNr", "112", false, "112 Becker"},
        {"SuchName", "ÜBU", true, "12-Übung,Test"},
    };
    for (const Case& k : cases) {
        button("Cmd_Letzter")->click();
        QLineEdit* box = field(k.box);
        enter(box);
        box->clear();
        keys(box, QString::fromUtf8(k.typed));
        if (k.ret) QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(current(), QString::fromUtf8(k.found)) << k.box << " " << k.typed;
    }
    c<QCheckBox>("Check_KO")->click();
    EXPECT_FALSE(nr->isEnabled());
}

TEST_F(Screen, AFailedSearchLeavesNoCurrentParticipantAndStoringWritesNothing) {
    open();
    const QByteArray before = f.bytes();
    enter(field("SuchName"));
    keys(field("SuchName"), QStringLiteral("NIEMAND"));
    QTest::keyClick(field("SuchName"), Qt::Key_Return);
    EXPECT_EQ(current(), QStringLiteral("<none>"));
    type(field("in_verein"), QStringLiteral("Geändert"));
    button("Cmd_ok")->click();
    EXPECT_EQ(f.bytes(), before);
}

TEST_F(Screen, SortOptionsAndHeaderClicksChooseTheSameOrder) {
    open();
    auto* header = c<QTableView>("in_Grid1")->horizontalHeader();
    // Clicking the "TTR" header: the highest rating first, none last; the option is chosen.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(ColTtr) + 5, 5));
    EXPECT_TRUE(c<QRadioButton>("Option7")->isChecked());
    EXPECT_EQ(shownNames(),
              (QStringList{"112 Becker", "12-Übung,Test", "Zander", "Ärger", "7-Meier"}));
    EXPECT_EQ(screen->gridModel()->headerColour(ColTtr), QColor(200, 255, 255));
    EXPECT_EQ(current(), QStringLiteral("112 Becker")) << "the current participant stays";
    // The birth-date column sorts nothing.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(ColGeboren) + 5, 5));
    EXPECT_TRUE(c<QRadioButton>("Option7")->isChecked());

    c<QRadioButton>("Option2")->click();
    EXPECT_EQ(screen->list().orderTag(), QStringLiteral("name"));
    EXPECT_EQ(shownNames().first(), QStringLiteral("7-Meier")) << "'  7' before ' 12'";
    EXPECT_EQ(current(), QStringLiteral("112 Becker"));
    EXPECT_EQ(QApplication::focusWidget(), c("in_Grid1"));
    c<QRadioButton>("Option5")->click();
    EXPECT_EQ(shownNames().first(), QStringLiteral("Zander")) << "entry order";
}

TEST_F(Screen, FilterShowsOneValueWithItsCountAndNeuShowsAllAgain) {
    open();
    auto* combo1 = c<QComboBox>("Combo1");
    auto* combo2 = c<QComboBox>("Combo2");
    auto* toggle = button("Check_Filter_ein");
    combo1->setCurrentIndex(2);
    emit combo1->activated(2);  // "Verein"
    combo2->hidePopup();
    EXPECT_EQ(screen->filterCombo1(), QStringLiteral("Verein"));
    ASSERT_EQ(combo2->count(), 3);
    EXPECT_EQ(combo2->itemText(0), QStringLiteral("-ohne-        "));
    EXPECT_EQ(combo2->model()->index(0, 1).data().toString(), QStringLiteral("  2"));
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_TRUE(f.tmp.folder().exists(QStringLiteral("tmp_Filter1.dbf")));

    combo2->setCurrentIndex(0);
    emit combo2->activated(0);
    EXPECT_EQ(shownNames(), (QStringList{"7-Meier", "12-Übung,Test"}));
    EXPECT_EQ(text("Lbl_Filter_Anz"), QStringLiteral("(2)"));
    EXPECT_EQ(toggle->text(), QStringLiteral("Filter \"AUS\""));
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(c("Img_Filter_Lampe")->isVisible());
    EXPECT_TRUE(screen->gridModel()->filterTint());
    EXPECT_EQ(screen->filterCombo2(), QStringLiteral("-OHNE-        "));
    EXPECT_EQ(current(), QStringLiteral("7-Meier"));

    toggle->click();  // off
    EXPECT_EQ(toggle->text(), QStringLiteral("Filter \"EIN\""));
    EXPECT_EQ(shownNames().size(), 5);
    toggle->click();  // on again
    EXPECT_EQ(shownNames().size(), 2);

    button("Check_Neu")->click();
    EXPECT_EQ(shownNames().size(), 5);
    EXPECT_EQ(toggle->text(), QStringLiteral("Filter \"EIN\""));
    EXPECT_TRUE(toggle->isEnabled()) << "the value stays chosen";
    EXPECT_FALSE(c("Img_Filter_Lampe")->isVisible());
}

TEST_F(Screen, StoringInChangeModeAppliesTheFilterAgain) {
    open();
    auto* combo1 = c<QComboBox>("Combo1");
    auto* combo2 = c<QComboBox>("Combo2");
    combo1->setCurrentIndex(2);
    emit combo1->activated(2);
    combo2->hidePopup();
    const int oesv = combo2->findText(QStringLiteral("ÖSV"), Qt::MatchStartsWith);
    ASSERT_GE(oesv, 0);
    combo2->setCurrentIndex(oesv);
    emit combo2->activated(oesv);
    EXPECT_EQ(shownNames(), QStringList{"112 Becker"});
    // The only participant of the club changes club: nobody is left.
    type(field("in_verein"), QStringLiteral("Post SV"));
    button("Cmd_ok")->click();
    EXPECT_EQ(f.onDisk().trimmed(3, "verein"), QStringLiteral("Post SV"));
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_EQ(text("Lbl_Filter_Anz"), QStringLiteral("(---)"));
}

TEST_F(Screen, ChoosingKeinFilterShowsEveryone) {
    open();
    auto* combo1 = c<QComboBox>("Combo1");
    auto* combo2 = c<QComboBox>("Combo2");
    combo1->setCurrentIndex(1);
    emit combo1->activated(1);  // "Altersklasse"
    combo2->hidePopup();
    combo2->setCurrentIndex(0);
    emit combo2->activated(0);
    EXPECT_EQ(shownNames(), QStringList{"112 Becker"});
    combo1->setCurrentIndex(0);
    emit combo1->activated(0);
    EXPECT_EQ(screen->filterCombo1(), QString());
    EXPECT_EQ(shownNames().size(), 5);
    EXPECT_FALSE(button("Check_Filter_ein")->isEnabled());
    EXPECT_EQ(combo2->count(), 0);
}
