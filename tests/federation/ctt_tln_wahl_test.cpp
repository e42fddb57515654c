/*
 * Drives the participant selection dialog over a temporary folder and checks what its two grids,
 * its messages and the saved tables show. The fixture writes the age classes, three rated players
 * and two settings to disk before it opens the dialog, because the dialog gets only the folder.
 * The tests then act by emitting the widgets' own signals and read the outcome from the grid
 * models, the recorded messages or freshly loaded tables. A class has to be chosen before a player
 * can be taken. The last test calls openCttTlnWahl instead and does without the fixture.
 */
#include "federation/ctt_tln_wahl.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include "federation/download_import.h"
#include "platform/recording_messages.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

using namespace federation;

namespace {

class CttTlnWahlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::writeAgeClassTable(tmp_.folder());
        store::Table t(tmp_.folder().tablePath(QLatin1String(kTtrTabelle)),
                       store::parseLayout(QStringLiteral("Nachname C 30\nVorname C 20\n"
                                                         "Verein C 30\nBezirk C 15\nTTR C 4\n"
                                                         "Geb_Jahr C 4\nInternalNr C 13")));
        // The values follow the first six columns of the layout, since the loop below writes them
        // by index. The rows are unsorted on purpose of the name check: Adler has to come up
        // before Mayer although Zorn is stored first.
        const char* rows[][6] = {{"Zorn", "Anna", "TSV Zell", "Oberland", "1800", "2009"},
                                 {"Adler", "Ben", "SC Au", "Unterland", "1200", "2010"},
                                 {"Mayer", "Carl", "SC Au", "Unterland", "1500", "2008"}};
        for (const auto& p : rows) {
            const int r = t.appendBlank();
            for (int f = 0; f < 6; ++f) t.setText(r, f, QString::fromUtf8(p[f]));
            t.setText(r, "InternalNr", QStringLiteral("NU%1").arg(r));
        }
        t.save();
        // The lower-case "unter" has to find the district "Unterland", so the dialog opens with
        // Adler and Mayer and without Zorn of "Oberland".
        store::Table s = store::Table::create(
            tmp_.folder().tablePath(QLatin1String(tables::kSettings)), tables::settings());
        for (auto [zweck, daten] : {std::pair{"BEZ_FILTER", "unter"}, {"", "SC Au"}}) {
            const int r = s.appendBlank();
            s.setText(r, "zweck", QString::fromUtf8(zweck));
            s.setText(r, "daten", QString::fromUtf8(daten));
        }
        s.save();
        // The fixed date keeps the year box at the expected 2009 whatever day the tests run on.
        screen_ = std::make_unique<ctt_Tln_Wahl>(tmp_.folder(), nullptr, QDate(2026, 3, 1));
        screen_->open();
        grid1_ = screen_->findChild<QTableView*>(QStringLiteral("Grid1"));
        grid2_ = screen_->findChild<QTableView*>(QStringLiteral("Grid2"));
        ak_ = screen_->findChild<QTableWidget*>(QStringLiteral("Ak_Wahl"));
        // A fatal failure here keeps the test body from running, so the tests use the three
        // pointers without checking them again.
        ASSERT_TRUE(grid1_ && grid2_ && ak_);
    }

    // Reads column 1 of the model in row order, so a comparison covers both the filter and the
    // sorting.
    QStringList names(QTableView* grid) const {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 1).data().toString();
        return out;
    }
    // Gives -1 for a text that is not in the first column, and chooseClass passes the result
    // straight on. Tests must therefore name a class the table lists.
    int akRow(const QString& ak) const {
        for (int r = 0; r < ak_->rowCount(); ++r) {
            if (ak_->item(r, 0)->text() == ak) return r;
        }
        return -1;
    }
    void chooseClass(const QString& ak) { emit ak_->cellDoubleClicked(akRow(ak), 0); }
    // Column 0 holds the marker that takes or removes a player, hence the default.
    void click(QTableView* grid, int row, int column = 0) {
        emit grid->clicked(grid->model()->index(row, column));
    }

    // Members are destroyed in reverse order, so the dialog goes before the message recorder and
    // the folder it works with. The three widget pointers belong to the dialog and are valid only
    // as long as it lives.
    TempFolder tmp_;
    platform::ScopedMessages messages_;
    std::unique_ptr<ctt_Tln_Wahl> screen_;
    QTableView* grid1_ = nullptr;
    QTableView* grid2_ = nullptr;
    QTableWidget* ak_ = nullptr;
};

}  // namespace

TEST_F(CttTlnWahlTest, OpensWithTheDistrictPresetAndSortedByName) {
    EXPECT_EQ(screen_->windowTitle(), u"Click-tt  Auswahl");
    EXPECT_EQ(names(grid1_), (QStringList{"Adler,Ben", "Mayer,Carl"}));
    EXPECT_EQ(screen_->findChild<QSpinBox*>(QStringLiteral("Sp_Jahr"))->value(), 2009);
    // isVisibleTo asks whether the frame would show together with the dialog, so the result does
    // not depend on a window really being on screen.
    EXPECT_FALSE(
        screen_->findChild<QFrame*>(QStringLiteral("Cont_Info1"))->isVisibleTo(screen_.get()));
    EXPECT_EQ(names(grid2_), QStringList{});
    auto* info = screen_->findChild<QPushButton*>(QStringLiteral("Cmd_Info1"));
    ASSERT_TRUE(info->isVisibleTo(screen_.get()));
    info->click();
    EXPECT_TRUE(
        screen_->findChild<QFrame*>(QStringLiteral("Cont_Info1"))->isVisibleTo(screen_.get()));

    auto* district = screen_->findChild<QComboBox*>(QStringLiteral("Cb_Bezirk"));
    district->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it itself after each change.
    emit district->activated(0);
    EXPECT_EQ(district->currentText(), u"-OHNE");
    EXPECT_EQ(names(grid1_).size(), 3);

    auto* club = screen_->findChild<QComboBox*>(QStringLiteral("Cb_Verein"));
    const int au = club->findData(QStringLiteral("SC Au"));
    club->setCurrentIndex(au);
    emit club->activated(au);
    EXPECT_EQ(names(grid1_), (QStringList{"Adler,Ben", "Mayer,Carl"}));
    // A new district keeps the club filter, even when the club is not in it.
    const int ober = district->findData(QStringLiteral("Oberland"));
    district->setCurrentIndex(ober);
    emit district->activated(ober);
    // Both filters apply together: the only player of "Oberland" is Zorn, and he belongs to "TSV
    // Zell", not to "SC Au".
    EXPECT_EQ(names(grid1_), QStringList{});

    district->setCurrentIndex(0);
    emit district->activated(0);
    // The check box switches the year limit on: with 2009 in the year box Mayer, born 2008, drops
    // out and Adler, born 2010, stays.
    screen_->findChild<QCheckBox*>(QStringLiteral("Check_Ein_Aus"))->setChecked(true);
    EXPECT_EQ(names(grid1_), (QStringList{"Adler,Ben"}));

    // The new order outlives the filter change that follows: by name Adler would stand first, now
    // Zorn does. Mayer stays hidden because the year limit is still on.
    emit grid1_->horizontalHeader()->sectionDoubleClicked(6);
    club->setCurrentIndex(0);
    emit club->activated(0);
    EXPECT_EQ(names(grid1_), (QStringList{"Zorn,Anna", "Adler,Ben"}));
}

TEST_F(CttTlnWahlTest, TakingRemovingAndSaving) {
    click(grid1_, 0);
    EXPECT_EQ(messages_->texts(), QStringList{"Noch keine Altesklasse-Disziplin ausgewählt !"});
    EXPECT_EQ(messages_->last().title, u"INFO:");

    // This row only separates groups of classes, so choosing it brings a message instead of a
    // class.
    chooseClass(QStringLiteral("--> BYTTV"));
    EXPECT_EQ(messages_->last().text,
              u"'BYTTV'  ist keine Altersklasse !\n\nDient nur zur Info, daß hier "
              u"Dreval-Altersklassen enden !");
    messages_->clear();

    const QString first = ak_->item(0, 0)->text();
    chooseClass(first);
    click(grid1_, 0);
    // The second click on the same player in the same class adds nothing and shows a message that
    // closes after 800 ms.
    click(grid1_, 0);
    EXPECT_EQ(messages_->texts(), QStringList{"Spieler schon vorhanden ! "});
    EXPECT_EQ(messages_->last().timeoutMs, 800);
    click(grid1_, 1, 2);  // not the marker: nothing happens
    click(grid1_, 1);
    EXPECT_EQ(names(grid2_), (QStringList{"Adler,Ben", "Mayer,Carl"}));
    // The second column of the class table counts the players taken, padded on the left, and
    // follows each taking and removing.
    EXPECT_EQ(ak_->item(0, 1)->text(), u"  2");
    click(grid2_, 0);
    EXPECT_EQ(names(grid2_), (QStringList{"Mayer,Carl"}));
    EXPECT_EQ(ak_->item(0, 1)->text(), u"  1");

    const int other = akRow(ak_->item(1, 0)->text());
    emit ak_->cellDoubleClicked(other, 0);
    // The right grid lists the chosen class only. Mayer is still held for the first class, as the
    // saved table shows below.
    EXPECT_EQ(names(grid2_), QStringList{});
    click(grid1_, 0);
    EXPECT_EQ(screen_->findChild<QLabel*>(QStringLiteral("Lbl_Disziplin"))->text().isEmpty(),
              false);

    screen_->findChild<QPushButton*>(QStringLiteral("Cmd_Speichern"))->click();
    EXPECT_EQ(screen_->result(), QDialog::Accepted);
    // Loaded from disk, so the check covers what was really written: Mayer from the first class,
    // then Adler, who was removed there and taken again for the other one.
    const store::Table tt =
        store::Table::load(tmp_.folder().tablePath(QLatin1String(tables::kTtAlle)));
    ASSERT_EQ(tt.recordCount(), 2);
    EXPECT_EQ(tt.trimmed(0, "name"), u"Mayer,Carl");
    EXPECT_EQ(tt.trimmed(0, "ak"), first);
    EXPECT_EQ(tt.trimmed(1, "name"), u"Adler,Ben");
    EXPECT_EQ(store::Table::load(tmp_.folder().tablePath(QLatin1String(kSpielerTtr))).recordCount(),
              2);
}

TEST_F(CttTlnWahlTest, CancelWritesNothingAndThirdNameClickHints) {
    chooseClass(ak_->item(0, 0)->text());
    click(grid1_, 0);
    auto* header = grid1_->horizontalHeader();
    emit header->sectionClicked(1);
    emit header->sectionClicked(1);
    // The double click starts the count of single clicks anew. Four single clicks therefore pass
    // without a word, and only the next one, the third since the double click, brings the hint.
    emit header->sectionDoubleClicked(1);
    emit header->sectionClicked(1);
    emit header->sectionClicked(1);
    EXPECT_EQ(messages_->count(), 0);
    emit header->sectionClicked(1);
    EXPECT_EQ(messages_->texts(), QStringList{"DblClick zum sortieren !"});
    EXPECT_EQ(messages_->last().timeoutMs, 1000);

    screen_->findChild<QPushButton*>(QStringLiteral("Cmd_Abbruch"))->click();
    EXPECT_EQ(screen_->result(), QDialog::Rejected);
    EXPECT_FALSE(tmp_.folder().tableExists(QLatin1String(tables::kTtAlle)));
    EXPECT_FALSE(tmp_.folder().tableExists(QLatin1String(kSpielerTtr)));
    // The working table kTmpTln is there even after a cancel; only the two result tables must be
    // absent.
    EXPECT_TRUE(tmp_.folder().tableExists(QLatin1String(kTmpTln)));
}

TEST(CttTlnWahlOpen, WritesTheCallersParticipantsFirstAndReportsAMissingRatingTable) {
    TempFolder tmp;
    store::Table::create(tmp.folder().tablePath(QLatin1String(tables::kTtAlle)), tables::ttAlle());
    store::Session caller(tmp.folder());
    store::Table& tt = caller.open(QLatin1String(tables::kTtAlle));
    // The new row is left unsaved in the caller's session. That one record is on disk at the end
    // shows that openCttTlnWahl wrote it, although the missing rating table kept the selection
    // from going ahead.
    tt.setText(tt.appendBlank(), "name", QStringLiteral("Neu,Eingegeben"));
    platform::ScopedMessages messages;
    openCttTlnWahl(caller, nullptr);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().title, u"FEHLER:");
    EXPECT_EQ(
        store::Table::load(tmp.folder().tablePath(QLatin1String(tables::kTtAlle))).recordCount(),
        1);
}
