#include <gtest/gtest.h>

#include "knockout/engine/player_list_record.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/player_text.h"
#include "knockout/output/print_writer.h"
#include "knockout/top48/top48_output_profile.h"
#include "ko_output_fixture.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using knockout::output::PrintPicture;

namespace {

const output::PrintArray& arrayOf(const PrintPicture& p, const char* name) {
    return p.array(QString::fromLatin1(name));
}

TEST(KoPrintData, ArraysOfTheWomensLowerHalf) {
    PlayedWomenLowerHalf b;
    const auto pictures = output::printPictures(top48::top48Outputs(), b.bracket, &b.players,
                                                {QStringLiteral("D/un")});
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].layout, "Top48_8-16er");
    EXPECT_EQ(pictures[1].layout, "Top48_32er");
    EXPECT_EQ(pictures[2].layout, "Top48_4_2er");
    const PrintPicture& all = pictures[2];

    struct Cell {
        const char* array;
        int row, col;
        const char* text;
    };
    const Cell cells[] = {
        // The 8-slot draw: R1, its winner and result; R7 with the champion of R8; R15 without
        // winner slot; the two players of R13 and R15 without club or district.
        {"at48", 1, 1, "Spieler 241,TTC 241"},
        {"at48", 1, 2, "Spieler 241"},
        {"at48", 1, 3, "5,6,7"},
        {"at48", 1, 5, "1"},
        {"at48", 4, 1, "Spieler 244,TTC 244"},
        {"at48", 4, 2, "Spieler 241"},
        {"at48", 4, 3, "5,6,7"},
        {"at48", 7, 1, "Ohne Verein (BZ3)"},
        {"at48", 8, 1, "Nur Name"},
        {"at48", 8, 2, ""},
        {"at48", 8, 5, "8"},
        // The first slots of the 16- and 32-slot draws.
        {"bt48", 1, 1, "Spieler 249,TTC 249"},
        {"bt48", 16, 5, "16"},
        {"ct48", 1, 1, "Spieler 265,TTC 265"},
        {"ct48", 3, 1, ""},  // blocked
        {"ct48", 32, 5, "32"},
        // Places 27/28: the losers of the 8-slot semifinals, by name only; the winner is the
        // upper one.
        {"pt48", 13, 1, "Spieler 243"},
        {"pt48", 13, 2, "Spieler 243"},
        {"pt48", 13, 3, "5,6,7"},
        {"pt48", 14, 1, "Ohne Verein"},
        {"pt48", 14, 2, ""},
        // The captions of the placement array.
        {"pt48", 1, 4, "Platz 25+26"},
        {"pt48", 2, 4, "Platz 27+28"},
        {"pt48", 12, 4, "Platz 47+48"},
        {"pt48", 13, 4, ""},
        {"pt48", 20, 4, "Plätze 25 bis 48"},
        {"pt48", 21, 4, "weiblich"},
        {"pt48", 1, 5, ""},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.array << "[" << c.row << "," << c.col << "]");
        EXPECT_EQ(arrayOf(all, c.array).row(c.row)[c.col], QString::fromUtf8(c.text));
        EXPECT_EQ(
            all.values.value(output::printValueName(QString::fromLatin1(c.array), c.row, c.col)),
            QString::fromUtf8(c.text));
    }
    // The 4-slot draws' players carry their clubs, the 2-slot draws' players do not.
    for (int r = 1; r <= 24; ++r) {
        const QString player = all.array("pt48").row(r)[1];
        SCOPED_TRACE(r);
        EXPECT_FALSE(player.isEmpty());
        if (player == u"Ohne Verein" || player == u"Nur Name") continue;
        EXPECT_EQ(player.contains(u','), r <= 12) << player.toStdString();
    }
    // Only the part's own players, and no table or time once everything is played.
    for (const output::PrintArray* a :
         {&all.array("at48"), &all.array("bt48"), &all.array("ct48"), &all.array("pt48")}) {
        for (int r = 1; r <= a->size(); ++r) {
            for (int c : {1, 2}) {
                const QString t = a->row(r)[c];
                if (!t.startsWith(QStringLiteral("Spieler "))) continue;
                const int n = t.mid(8).section(u',', 0, 0).toInt();
                EXPECT_TRUE(n > 240 && n <= 320) << t.toStdString();
            }
            EXPECT_EQ(a->row(r)[6], QString());
            EXPECT_EQ(a->row(r)[7], QString());
        }
    }
    EXPECT_EQ(all.values.value("UESCHR0"), "TOP 48");
    EXPECT_EQ(all.values.value("MIT_ERGEBNIS"), true);
    EXPECT_EQ(all.values.value("MIT_ANALYSE"), false);
}

// The first two layouts see the placement array only with the three 2-slot draws of places
// 27/28, 31/32 and 35/36; the first has the 32-slot draw only numbered.
TEST(KoPrintData, WhatEachLayoutReceives) {
    PlayedWomenLowerHalf b;
    const auto pictures = output::printPictures(top48::top48Outputs(), b.bracket, &b.players,
                                                {QStringLiteral("D/un")});
    ASSERT_EQ(pictures.size(), 3u);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        for (int r = 1; r <= 24; ++r)
            EXPECT_EQ(pictures[p].array("pt48").row(r)[1].isEmpty(), r < 13 || r > 18) << r;
        EXPECT_FALSE(pictures[p].array("bt48").row(1)[1].isEmpty());
    }
    for (int r = 1; r <= 32; ++r) {
        EXPECT_EQ(pictures[0].array("ct48").row(r)[1], QString());
        EXPECT_EQ(pictures[0].array("ct48").row(r)[5], QString::number(r));
    }
    EXPECT_EQ(pictures[1].array("ct48").row(1)[1], "Spieler 265,TTC 265");
}

// A called match shows its table and the time of the call instead of a winner; a planned
// match its planned table and time; an empty bracket nothing at all.
TEST(KoPrintData, OpenMatchesShowTableAndTime) {
    Top48Bench b;
    b.seedAll("D/un");
    b.callHand("R1", 5, "D/un");
    b.bracket.setText(b.row("R5", "D/un"), "T_1", QStringLiteral(" 9"));
    b.bracket.setText(b.row("R5", "D/un"), "Z_1", QStringLiteral("1545"));
    const auto pictures = output::printPictures(top48::top48Outputs(), b.bracket, &b.players,
                                                {QStringLiteral("D/un")});
    ASSERT_EQ(pictures.size(), 3u);
    const output::PrintRow& called = pictures[0].array("at48").row(1);
    EXPECT_EQ(called[2], QString());
    EXPECT_EQ(called[6], "T 5");
    EXPECT_EQ(called[7], "10:01 Uhr");
    const output::PrintRow& planned = pictures[0].array("at48").row(3);
    EXPECT_EQ(planned[6], "T 9");
    EXPECT_EQ(planned[7], "15:45 Uhr");

    const store::Table empty(QStringLiteral("Top48.dbf"), b.bracket.layout());
    EXPECT_TRUE(
        output::printPictures(top48::top48Outputs(), empty, &b.players, {QStringLiteral("D/un")})
            .empty());
}

// The caption beside a draw names the places its final decides, as its row says.
TEST(KoPrintData, CaptionsFollowTheDecidingRow) {
    Top48Bench b;
    auto values = [&](const char* md2) {
        return output::printPictures(top48::top48Outputs(), b.bracket, &b.players,
                                     {QStringLiteral("H/") + QLatin1String(md2)})
            .back()
            .values;
    };
    const struct {
        int d3;
        const char* upper;
        const char* lower;
    } captions[] = {{1, "Platz 1+2", "Platz 25+26"},  {2, "Platz 5+6", "Platz 29+30"},
                    {3, "Platz 9+10", "Platz 33+34"}, {4, "Platz 13+14", "Platz 37+38"},
                    {7, "Platz 3+4", "Platz 27+28"},  {12, "Platz 23+24", "Platz 47+48"}};
    for (const auto& c : captions) {
        const QString name = output::layouts::drawCaptionName(c.d3);
        EXPECT_EQ(values("ob").value(name), QString::fromLatin1(c.upper)) << c.d3;
        EXPECT_EQ(values("un").value(name), QString::fromLatin1(c.lower)) << c.d3;
    }
    // Another place in the final's row, another caption.
    b.bracket.setInteger(b.row("R2", "H/un") + 3, "P_Nr", 3);
    EXPECT_EQ(values("un").value(output::layouts::drawCaptionName(1)), "Platz 27+28");
}

// The player texts of the outputs: the list's row by number in either form, else the bracket
// row's own text as stored. A row freed by a removal (number 0) names nobody, so that the call
// marker of a match, whose winner number is 0, still shows.
TEST(KoPlayerText, SuchEinzForms) {
    store::Table list(QStringLiteral("Top48Spieler.dbf"), engine::playerListRecord());
    const struct {
        int number;
        const char *name, *club, *district;
    } rows[] = {
        {0, "", "", ""},  // freed
        {7, "Weiß, Käthe", "TTC Süd", "OBB"},
        {8, "Ohne Verein", "", "BZ3"},
        {9, "Nur Name", "", ""},
        {10, "Ohne Bezirk", "SV Nord", ""},
        {7, "Doppelt", "X", "Y"},  // a second row of a number: the first counts
    };
    for (const auto& r : rows) {
        const int row = list.appendBlank();
        list.setInteger(row, "LfdNr", r.number);
        list.setText(row, "Name_a", QString::fromUtf8(r.name));
        list.setText(row, "Verein_a", QString::fromUtf8(r.club));
        list.setText(row, "Bezirk_a", QString::fromUtf8(r.district));
    }
    const QString stored = QStringLiteral("<Tisch:  5            ");
    const struct {
        int number;
        output::PlayerForm form;
        const char* text;
    } cases[] = {
        {7, output::PlayerForm::Club, "Weiß, Käthe,TTC Süd (OBB)"},
        {7, output::PlayerForm::Plain, "Weiß, Käthe"},
        {8, output::PlayerForm::Club, "Ohne Verein (BZ3)"},
        {9, output::PlayerForm::Club, "Nur Name"},
        {10, output::PlayerForm::Club, "Ohne Bezirk,SV Nord"},
        {11, output::PlayerForm::Club, "<Tisch:  5            "},
        {0, output::PlayerForm::Plain, "<Tisch:  5            "},
        {-99, output::PlayerForm::Club, "<Tisch:  5            "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(output::suchEinz(&list, c.number, c.form, stored), QString::fromUtf8(c.text))
            << c.number;
    }
    EXPECT_EQ(output::suchEinz(nullptr, 7, output::PlayerForm::Club, stored), stored);
}

}  // namespace
