#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <map>
#include <numeric>

#include "participant_rows.h"
#include "participants/participant_lists.h"
#include "platform/recording_report_output.h"
#include "platform/report_engine.h"
#include "platform/report_table_rows.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

using namespace platform::report;
using participants::participantListLayout;
using participants::printParticipantList;

namespace {

const QStringList kLayouts = {"Tln_verein_g", "Tln_gruppe_g", "Tln_alterskl_g",
                              "Tln_allg_g",   "Tln_bezirk_g", "Tln_allg_g_e"};
const QString kTournament = QStringLiteral(" Stadtmeisterschaft 2024 ");

const std::vector<ParticipantRow> kThree = {
    {.gruppe = "A1",
     .name = "Becker, Anna",
     .club = "TTC Xanten",
     .district = "Nord",
     .ak = "Mädchen15",
     .geboren = QDate(2010, 3, 4),
     .pkte = "12",
     .lfdnr = "01"},
    {.gruppe = "A1",
     .name = "Albers, Bernd",
     .club = "SV Yburg",
     .district = "Süd",
     .ak = "Jungen 15",
     .lfdnr = "02"},
    {.gruppe = "B2",
     .name = "Cramer, Carl",
     .club = "TTC Xanten",
     .district = "Nord",
     .ak = "Jungen 15",
     .geboren = QDate(2009, 12, 31),
     .pkte = "7",
     .lfdnr = "01"},
};

// What a participant shows in a list, by field.
std::map<QString, QString> printed(const ParticipantRow& p) {
    return {{"gruppe", p.gruppe},   {"lfdnr", p.lfdnr},
            {"name", p.name},       {"verein", p.club},
            {"bezirk", p.district}, {"ak", p.ak},
            {"pkte", p.pkte},       {"geboren", p.geboren.toString("dd.MM.yyyy")}};
}

class ParticipantListPrint : public ::testing::Test {
  protected:
    Document print(const QString& layout, const std::vector<ParticipantRow>& people,
                   const std::vector<int>& rows, const QString& sub = {},
                   bool printerDialog = false) {
        table_ = store::Table(tmp_.file("tt_alle.dbf"), tables::ttAlle());
        appendParticipants(table_, people);
        const int before = output_->count();
        printParticipantList(layout, table_, rows, kTournament, sub, printerDialog);
        EXPECT_EQ(output_->count(), before + 1);
        return output_->last().document;
    }

    TempFolder tmp_;
    store::Table table_{QString(), tables::ttAlle()};
    platform::ScopedReportOutput output_;
};

// Text items of the page by name, in drawing order.
QStringList textsNamed(const Page& page, const QString& name) {
    QStringList out;
    for (const PageItem& i : page.items) {
        if (i.kind == ElementKind::Text && i.name == name) out.append(i.text);
    }
    return out;
}

QStringList textsNamed(const Document& doc, const QString& name) {
    QStringList out;
    for (const Page& p : doc.pages) out += textsNamed(p, name);
    return out;
}

// The participant lines of a page: per line (found by its name item) the texts by element.
std::vector<std::map<QString, QString>> lines(const Page& page) {
    std::vector<std::map<QString, QString>> out;
    for (const PageItem& n : page.items) {
        if (n.name != QStringLiteral("name")) continue;
        std::map<QString, QString> line;
        for (const PageItem& i : page.items) {
            if (i.kind == ElementKind::Text && qFuzzyCompare(i.rect.top(), n.rect.top()) &&
                !i.name.startsWith(QStringLiteral("kopf_"))) {
                line[i.name] = i.text;
            }
        }
        out.push_back(line);
    }
    return out;
}

// Width of a text as printed, in millimetres.
qreal widthMm(const PageItem& item) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(23622);  // 600 dpi
    device.setDotsPerMeterY(23622);
    return QFontMetricsF(item.font, &device).horizontalAdvance(item.text) * 25.4 / 600;
}

TEST_F(ParticipantListPrint, EveryListIsKnownByItsNameAndAnUnknownOneIsAnError) {
    for (const QString& name : kLayouts) {
        const auto layout = participantListLayout(name.toUpper());
        ASSERT_TRUE(layout.has_value()) << name.toStdString();
        EXPECT_EQ(layout->name, name);
    }
    EXPECT_FALSE(participantListLayout("Tln_fehlt").has_value());
    try {
        print("Tln_fehlt", kThree, {0});
        ADD_FAILURE() << "no error for an unknown layout";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Bericht „Tln_fehlt“ nicht gefunden."));
    }
}

TEST_F(ParticipantListPrint, ShownInTheNarrowPreviewWithThePrinterChoiceAsAsked) {
    for (const bool dialog : {false, true}) {
        const Document doc = print("Tln_verein_g", kThree, {0, 2, 1}, {}, dialog);
        const auto& out = output_->last();
        EXPECT_EQ(out.kind, platform::RecordingReportOutput::Output::Kind::Preview);
        EXPECT_EQ(out.size, platform::PreviewSize::Narrow);
        EXPECT_EQ(out.printerDialog, dialog);
        EXPECT_EQ(doc.name, QStringLiteral("Tln_verein_g"));
    }
}

TEST_F(ParticipantListPrint, EachParticipantShowsAllItsFieldsUnderTheirHeadings) {
    for (const QString& layout : kLayouts) {
        const Document doc = print(layout, kThree, {0, 1, 2});
        ASSERT_EQ(doc.pageCount(), 1) << layout.toStdString();
        const Page& page = doc.pages[0];
        const auto found = lines(page);
        ASSERT_EQ(found.size(), 3u) << layout.toStdString();
        const QStringList blocks = textsNamed(page, "block");
        for (std::size_t i = 0; i < found.size(); ++i) {
            for (const auto& [field, value] : printed(kThree[i])) {
                if (value.isEmpty()) {
                    EXPECT_EQ(found[i].count(field), 0u)
                        << layout.toStdString() << " " << field.toStdString();
                    continue;
                }
                // A block list shows its field once in the block heading instead of each line.
                const bool inLine = found[i].count(field) && found[i].at(field) == value;
                const bool inBlock =
                    std::any_of(blocks.cbegin(), blocks.cend(),
                                [&](const QString& b) { return b.endsWith(u' ' + value); });
                EXPECT_TRUE(inLine || (inBlock && !found[i].count(field)))
                    << layout.toStdString() << " row " << i << " " << field.toStdString();
            }
        }
        // Each column stands under its heading.
        for (const PageItem& item : page.items) {
            if (item.kind != ElementKind::Text || item.rect.top() < 30) continue;
            if (const PageItem* head =
                    page.find("kopf_" + (item.name == "lfd" ? "#" : item.name))) {
                EXPECT_DOUBLE_EQ(item.rect.left(), head->rect.left()) << item.name.toStdString();
            }
        }
    }
}

TEST_F(ParticipantListPrint, HeadingsStandOnTopOfEveryPage) {
    struct Case {
        const char* layout;
        const char* sub;
        const char* title;
    };
    const Case cases[] = {
        {"Tln_allg_g", "(nach Name sortiert)", "Teilnehmerliste  (nach Name sortiert)"},
        {"Tln_allg_g", "(unsortiert)", "Teilnehmerliste  (unsortiert)"},
        {"Tln_verein_g", "", "Teilnehmer nach Verein"},
        {"Tln_gruppe_g", "(A1  )", "Teilnehmer nach Gruppen  (A1  )"},
        {"Tln_alterskl_g", "", "Teilnehmer nach Altersklasse"},
        {"Tln_bezirk_g", "", "Teilnehmer nach Bezirk/Bemerkung"},
        {"Tln_allg_g_e", "(A1)", "Teilnehmer der Gruppen  (A1)"},
    };
    std::vector<ParticipantRow> many;
    for (int i = 0; i < 70; ++i) {
        many.push_back({.gruppe = "A1",
                        .name = QStringLiteral("Spieler %1").arg(i),
                        .club = "TTC Musterstadt",
                        .district = "Nord",
                        .ak = "Jungen 15",
                        .lfdnr = QString::number(i % 20 + 1).rightJustified(2, u'0')});
    }
    std::vector<int> rows(many.size());
    std::iota(rows.begin(), rows.end(), 0);
    for (const Case& c : cases) {
        const Document doc = print(c.layout, many, rows, c.sub);
        ASSERT_GE(doc.pageCount(), 2) << c.layout;
        for (const Page& page : doc.pages) {
            EXPECT_EQ(textsNamed(page, "ueschr0"), QStringList{" Stadtmeisterschaft 2024"})
                << c.layout;
            EXPECT_EQ(textsNamed(page, "titel"), QStringList{c.title}) << c.layout;
            EXPECT_EQ(textsNamed(page, "datum"),
                      QStringList{QDate::currentDate().toString("dd.MM.yyyy")});
            EXPECT_NE(page.find("kopf_name"), nullptr);
        }
    }
}

TEST_F(ParticipantListPrint, LongListsBreakOntoA4PagesWithoutLosingOrRepeatingAnyone) {
    std::vector<ParticipantRow> many;
    for (int i = 0; i < 130; ++i) {
        many.push_back({.gruppe = i < 65 ? "A1" : "B2",
                        .name = QStringLiteral("Spieler %1").arg(i, 3, 10, QChar(u'0')),
                        .club = i < 65 ? "TTC Xanten" : "SV Yburg",
                        .district = "Nord",
                        .ak = "Jungen 15",
                        .lfdnr = QString::number(i % 20 + 1).rightJustified(2, u'0')});
    }
    std::vector<int> rows(many.size());
    std::iota(rows.begin(), rows.end(), 0);
    QStringList expected;
    for (const ParticipantRow& p : many) expected.append(p.name);
    for (const QString& layout : kLayouts) {
        const Document doc = print(layout, many, rows);
        EXPECT_EQ(doc.paperSize(), QSizeF(210, 297));
        EXPECT_EQ(textsNamed(doc, "name"), expected) << layout.toStdString();
        ASSERT_GE(doc.pageCount(), 3) << layout.toStdString();
        for (int p = 0; p < doc.pageCount(); ++p) {
            const Page& page = doc.pages[p];
            EXPECT_EQ(
                textsNamed(page, "seite"),
                QStringList{QStringLiteral("Seite %1 von %2").arg(p + 1).arg(doc.pageCount())});
            const qreal footerTop = page.find("seite")->rect.top();
            for (const PageItem& item : page.items) {
                // Inside the margins of one A4 page.
                EXPECT_GE(item.rect.left(), 10 - 1e-9) << item.name.toStdString();
                EXPECT_LE(item.rect.right(), 200 + 1e-9) << item.name.toStdString();
                EXPECT_GE(item.rect.top(), 10 - 1e-9) << item.name.toStdString();
                EXPECT_LE(item.rect.bottom(), 287 + 1e-9) << item.name.toStdString();
                if (item.name == "name") {
                    EXPECT_LE(item.rect.bottom(), footerTop + 1e-9);
                }
            }
        }
        if (doc.pages[1].find("block")) {
            // A block that goes on carries its heading onto the next page.
            EXPECT_EQ(textsNamed(doc.pages[1], "block").first(),
                      textsNamed(doc.pages[0], "block").last())
                << layout.toStdString();
        }
    }
}

TEST_F(ParticipantListPrint, BlocksCountTheirParticipantsAndTheListCountsAll) {
    struct Case {
        const char* layout;
        std::vector<int> rows;  // in the order of the block field
        QStringList blocks;
    };
    std::vector<ParticipantRow> people = kThree;
    people.push_back({.name = "Dorn, Dora", .ak = "Jungen 15"});
    const Case cases[] = {
        {"Tln_verein_g",
         {3, 0, 2, 1},
         {"Verein: (leer)", "Verein: TTC Xanten", "Verein: SV Yburg"}},
        {"Tln_gruppe_g", {3, 0, 1, 2}, {"Gruppe: (leer)", "Gruppe: A1", "Gruppe: B2"}},
        {"Tln_alterskl_g", {0, 1, 2, 3}, {"Altersklasse: Mädchen15", "Altersklasse: Jungen 15"}},
        {"Tln_bezirk_g",
         {3, 0, 2, 1},
         {"Bezirk/Bem.: (leer)", "Bezirk/Bem.: Nord", "Bezirk/Bem.: Süd"}},
    };
    const std::map<QString, QStringList> counts = {
        {"Tln_verein_g", {"Anzahl: 1", "Anzahl: 2", "Anzahl: 1"}},
        {"Tln_gruppe_g", {"Anzahl: 1", "Anzahl: 2", "Anzahl: 1"}},
        {"Tln_alterskl_g", {"Anzahl: 1", "Anzahl: 3"}},
        {"Tln_bezirk_g", {"Anzahl: 1", "Anzahl: 2", "Anzahl: 1"}},
    };
    for (const Case& c : cases) {
        const Document doc = print(c.layout, people, c.rows);
        EXPECT_EQ(textsNamed(doc, "block"), c.blocks) << c.layout;
        EXPECT_EQ(textsNamed(doc, "anzahl"), counts.at(c.layout)) << c.layout;
        EXPECT_EQ(textsNamed(doc, "gesamt"), QStringList{"gesamt Anzahl: 4"}) << c.layout;
    }
}

TEST_F(ParticipantListPrint, NumberedListsKeepTheOrderGivenAndNumberIt) {
    for (const char* layout : {"Tln_allg_g", "Tln_allg_g_e"}) {
        const Document doc = print(layout, kThree, {2, 0, 1});
        EXPECT_EQ(textsNamed(doc, "name"),
                  QStringList({"Cramer, Carl", "Becker, Anna", "Albers, Bernd"}));
        EXPECT_EQ(textsNamed(doc, "lfd"), QStringList({"1.", "2.", "3."}));
        EXPECT_EQ(textsNamed(doc, "block"), QStringList());
        EXPECT_EQ(textsNamed(doc, "gesamt"), QStringList{"gesamt Anzahl: 3"});
    }
    // The print dialog's first list draws a line after each group.
    int lines = 0;
    const Document doc = print("Tln_allg_g_e", kThree, {0, 1, 2});
    for (const PageItem& i : doc.pages[0].items) {
        if (i.name == "trennlinie") ++lines;
    }
    EXPECT_EQ(lines, 2);
}

TEST_F(ParticipantListPrint, TheLongestValuesOfEveryFieldFitTheirColumn) {
    // Wide letters up to the full width of each field.
    const std::vector<ParticipantRow> wide = {
        {.gruppe = "WÖMA",
         .name = "Schwarzenbach-Müller",
         .club = "TTV MÖNCHENGLA",
         .district = "MÜNST",
         .ak = "Mädchen18",
         .geboren = QDate(2008, 12, 28),
         .pkte = "2000",
         .lfdnr = "20"},
        {.gruppe = "MW18",
         .name = "Wolkenstein-Möhrmann",
         .club = "DJK WÜRMTAL Mü",
         .district = "OWL-W",
         .ak = "Senioren ",
         .geboren = QDate(1958, 10, 30),
         .pkte = "9999",
         .lfdnr = "19"},
    };
    for (const QString& layout : kLayouts) {
        const Document doc = print(layout, wide, {0, 1});
        for (const PageItem& item : doc.pages[0].items) {
            if (item.kind != ElementKind::Text) continue;
            EXPECT_LE(widthMm(item), item.rect.width())
                << layout.toStdString() << ": " << item.name.toStdString() << " '"
                << item.text.toStdString() << "'";
        }
    }
}

}  // namespace
