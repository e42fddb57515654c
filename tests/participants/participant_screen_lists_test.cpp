#include "participants/screen_fixture.h"

#include <QTimer>

#include "participants/participant_actions.h"
#include "platform/recording_report_output.h"

using platform::Answer;

// ---- List menus, printouts and tools

namespace {

struct Recorded {
    QStringList calls;
    QStringList names;
    QString ueschr0, mUeberschr1;
    bool printerDialog = false;
    int trueGruppe = -1;
    QString viewOrder;
    int viewRows = -1;
};

ParticipantScreenActions recording(Recorded& r) {
    ParticipantScreenActions a;
    a.printList = [&r](const QString& layout, const store::Table& t, const std::vector<int>& rows,
                       const QString& u0, const QString& u1, bool dialog) {
        r.calls << layout;
        r.names.clear();
        for (int row : rows) r.names << t.text(row, "name").trimmed();
        r.ueschr0 = u0;
        r.mUeberschr1 = u1;
        r.printerDialog = dialog;
    };
    a.excelList = [&r](const QString& list, const store::WorkFolder&, int g) {
        r.calls << list;
        r.trueGruppe = g;
    };
    a.printDialog = [&r](QWidget*, const ParticipantView& v, const QString& headline, bool d) {
        r.calls << QStringLiteral("gr_e_druck");
        r.ueschr0 = headline;
        r.printerDialog = d;
        r.viewOrder = v.orderTag;
        r.viewRows = 0;
        for (int row = 0; row < v.ttAlle().recordCount(); ++row) r.viewRows += v.passes(row);
    };
    a.chosenFieldsExport = [&r](QWidget*, const ParticipantView& v) {
        r.calls << QStringLiteral("Fld_List_1Excel");
        r.viewRows = 0;
        for (int row = 0; row < v.ttAlle().recordCount(); ++row) r.viewRows += v.passes(row);
    };
    a.ageClassRename = [&r](QWidget*, const ParticipantView&) {
        r.calls << QStringLiteral("Ak_Rename");
    };
    a.longNames = [&r](QWidget*, const ParticipantView&) {
        r.calls << QStringLiteral("Langnamen");
    };
    return a;
}

}  // namespace

TEST_F(Screen, PrintMenuHandsTheChosenListThePrintOrderAndHeadings) {
    Recorded r;
    open(recording(r));
    button("Check_E1")->click();
    EXPECT_EQ(text("Check_E1"), QStringLiteral("A"));
    EXPECT_EQ(c("Check_E1")->toolTip(), QStringLiteral("Ausschalten Drucker-Auswahl"));

    MenuPick pick(QStringLiteral("Name sortiert"));
    button("Command2")->click();
    EXPECT_EQ(pick.offered, (QStringList{"Teiln. mit Gruppenzuteilung", "  nach Verein sortiert",
                                         "   \"   Gruppe sortiert", "   \"   Altersklasse sortiert",
                                         "---", "   \"   Name sortiert",
                                         "   \"   Bezirk/Bemerk. sort.", " unsortiert"}));
    EXPECT_EQ(r.calls, QStringList{"Tln_allg_g"});
    EXPECT_EQ(r.names, (QStringList{"7-Meier", "12-Übung,Test", "Zander"}));
    EXPECT_EQ(r.ueschr0, QStringLiteral(" Stadtmeisterschaft "));
    EXPECT_EQ(r.mUeberschr1, QStringLiteral("(nach Name sortiert)"));
    EXPECT_TRUE(r.printerDialog);
    EXPECT_EQ(screen->list().orderTag(), QStringLiteral("gruppe")) << "the order comes back";
    EXPECT_EQ(current(), QStringLiteral("112 Becker"));

    button("Check_E1")->click();
    EXPECT_EQ(c("Check_E1")->toolTip(), QStringLiteral("Einschalten Drucker-Auswahl"));
    MenuPick without(QStringLiteral("Altersklasse sortiert"));
    button("Command4")->click();
    EXPECT_EQ(without.offered,
              (QStringList{"Teiln. ohne Gruppenzuteilung", "  nach Verein sortiert",
                           "   \"   Altersklasse sortiert", "   \"   Name sortiert"}));
    EXPECT_EQ(r.calls.last(), QStringLiteral("Tln_alterskl_g"));
    EXPECT_EQ(r.names, (QStringList{"112 Becker", "Ärger"}));
    EXPECT_FALSE(r.printerDialog);
    EXPECT_EQ(msgs->count(), 0);
}

TEST_F(Screen, ExcelMenusAndTheHiddenGestureOfTheFirstExcelButton) {
    Recorded r;
    open(recording(r));
    {
        MenuPick pick(QStringLiteral(" unsortiert"));
        button("Command5")->click();
    }
    EXPECT_EQ(r.calls, QStringList{"Excel_tln_6"});
    EXPECT_EQ(r.trueGruppe, 1);
    {
        MenuPick pick(QStringLiteral("Verein sortiert"));
        button("Command6")->click();
    }
    EXPECT_EQ(r.calls.last(), QStringLiteral("Excel_tln"));
    EXPECT_EQ(r.trueGruppe, 0);
    {
        MenuPick pick{QString()};  // closed without a choice
        button("Command6")->click();
    }
    EXPECT_EQ(r.calls.size(), 2);

    QTest::mouseClick(button("Command5"), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(r.calls.last(), QStringLiteral("Langnamen"));
    QTest::mouseClick(button("Command5"), Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(r.calls.size(), 3) << "Ctrl alone does nothing";
}

TEST_F(Screen, WithoutGroupsTheMessageComesAfterTheChoice) {
    for (int r = 0; r < 5; ++r) {
        store::Table t = f.onDisk();
        t.setText(r, "gruppe", QString());
        t.save();
    }
    Recorded r;
    open(recording(r));
    MenuPick pick(QStringLiteral("Verein sortiert"));
    button("Command2")->click();
    EXPECT_TRUE(r.calls.isEmpty());
    EXPECT_EQ(msgs->texts(),
              QStringList{QStringLiteral("Es wurden noch keine Gruppen festgelegt !\n\nIm "
                                         "Start-Programm: 'Spieler den Gruppen zuordnen.'  "
                                         "aufrufen !")});
}

TEST_F(Screen, AFailingListShowsTheErrorBoxAndTheListComesBack) {
    Recorded r;
    ParticipantScreenActions a = recording(r);
    a.printList = [](const QString&, const store::Table&, const std::vector<int>&, const QString&,
                     const QString&,
                     bool) { throw store::StoreError(QStringLiteral("Die Datei ist belegt.")); };
    open(a);
    button("Cmd_Letzter")->click();
    MenuPick pick(QStringLiteral("Gruppe sortiert"));
    button("Command2")->click();
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().title, QStringLiteral("FEHLERMELDUNG:"));
    EXPECT_TRUE(msgs->last().text.startsWith(
        QStringLiteral("Fehlernummer:  1\nFehlermeldung: Die Datei ist belegt.\n")));
    EXPECT_TRUE(msgs->last().text.endsWith(QStringLiteral("Programmteil:   Command2.Click")));
    EXPECT_EQ(current(), QStringLiteral("Zander"));
    EXPECT_EQ(screen->list().orderTag(), QStringLiteral("gruppe"));
}

TEST_F(Screen, ToolsGetTheListsViewAndDefaultsOnlySayTheyAreMissing) {
    Recorded r;
    open(recording(r));
    auto* combo1 = c<QComboBox>("Combo1");
    auto* combo2 = c<QComboBox>("Combo2");
    combo1->setCurrentIndex(1);
    emit combo1->activated(1);
    combo2->hidePopup();
    const int herren = combo2->findText(QStringLiteral("Herren"), Qt::MatchStartsWith);
    combo2->setCurrentIndex(herren);
    emit combo2->activated(herren);
    button("Cmd_Fld_Excel")->click();
    EXPECT_EQ(r.calls.last(), QStringLiteral("Fld_List_1Excel"));
    EXPECT_EQ(r.viewRows, 3) << "only the participants the filter lets through";
    EXPECT_EQ(QApplication::focusWidget(), c("in_Grid1"));
    button("Command3")->click();
    EXPECT_EQ(r.calls.last(), QStringLiteral("gr_e_druck"));
    EXPECT_EQ(r.ueschr0, QStringLiteral(" Stadtmeisterschaft "));
    QTest::mouseClick(c("Img_Ak_Rename"), Qt::LeftButton);
    EXPECT_EQ(r.calls.last(), QStringLiteral("Ak_Rename"));
    screen.reset();

    // The hooks as the program runs them reach the real dialog and the real printed list.
    platform::ScopedReportOutput output;
    open(participantScreenActions());
    msgs->clear();
    QString dialogShown;
    QTimer::singleShot(0, [&] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            dialogShown = d->objectName();
            d->close();
        }
    });
    button("Cmd_Fld_Excel")->click();
    EXPECT_EQ(dialogShown, QStringLiteral("Fld_List_1Excel"));
    MenuPick pick(QStringLiteral("Verein sortiert"));
    button("Command2")->click();
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, QStringLiteral("Tln_verein_g"));
    EXPECT_EQ(msgs->count(), 0) << msgs->texts().join(u'|').toStdString();
}

TEST_F(Screen, TheRatingListChoiceMayAddParticipants) {
    store::Table::create(f.tmp.file(QStringLiteral("ttr_tabelle.dbf")), tables::ttAlle());
    ParticipantScreenActions a;
    int opened = 0;
    a.clickTtChoice = [&](QWidget*) {
        ++opened;
        // The choice works on the file with its own tables.
        store::Table t = f.onDisk();
        EntryFolder::add(t, {.name = "Gewählt", .ak = "Herren"});
        t.save();
    };
    open(a);
    QPushButton* choice = button("Cmd_ctt_Wahl");
    EXPECT_TRUE(choice->isEnabled());
    EXPECT_EQ(choice->toolTip(), QStringLiteral("QTTR - Teiln. aus Click-tt  (Daten vom Verband), "
                                                "3-monatige Aktualisierung nötig."));
    c<QRadioButton>("Option2")->click();  // name order
    choice->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(text("Txt_Anz"), QStringLiteral("   6"));
    EXPECT_EQ(screen->list().orderTag(), QStringLiteral("name"));
    EXPECT_TRUE(shownNames().contains(QStringLiteral("Gewählt")));
    EXPECT_EQ(current(), shownNames().first());
}

// ---- Closing, and the main menu's button

TEST_F(Screen, ClosingClosesTheTablesOfTheSet) {
    open();
    EXPECT_TRUE(session.isOpen(QStringLiteral("tt_alle")));
    button("Cmd_Zurueck")->click();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(session.isOpen(QStringLiteral("tt_alle")));
    EXPECT_FALSE(session.isOpen(QStringLiteral("gnd_g_tn")));
    open();
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(session.isOpen(QStringLiteral("tt_alle")));
}

TEST(MainMenuParticipants, OpensTheEntryScreenModallyInTheMenusTables) {
    EntryFolder f(club());
    platform::ScopedMessages msgs;
    shell::MainMenu menu(f.folder(), f.tmp.path() + QStringLiteral("/prog/"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* s = qobject_cast<ParticipantScreen*>(QApplication::activeModalWidget());
        ASSERT_NE(s, nullptr);
        seen = s->isModal() && &s->list().session() == &menu.session() &&
               menu.session().isOpen(QStringLiteral("tt_alle"));
        s->findChild<QPushButton*>(QStringLiteral("Cmd_Zurueck"))->click();
    });
    menu.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(menu.session().isOpen(QStringLiteral("tt_alle")));
    EXPECT_EQ(msgs->count(), 0);

    QFile::remove(f.tmp.file(QStringLiteral("gnd_g_tn.dbf")));
    menu.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(msgs->texts(),
              QStringList{QStringLiteral(
                  "FILE: 'gnd_g_tn.dbf'  fehlt !\n\nEingabe-Programm wird abgebrochen !")});
}
