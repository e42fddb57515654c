// Every printed draw of every system, filled with the longest names, clubs, districts and
// results the tables hold: each drawn item lies inside the page's margins, each text fits the
// rectangle it is drawn into (the report engine cuts a text at its rectangle) and no line runs
// through the letters of a text. Texts are measured with the font they are drawn in, at the
// resolution the PDF is written with.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include "eight/ko8_bench.h"
#include "knockout/common/player_tables.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "knockout/top24a/top24a_output_profile.h"
#include "knockout/top24b/top24b_output_profile.h"
#include "knockout/top48/top48_output_profile.h"
#include "output_commands_fixture.h"
#include "platform/recording_report_output.h"
#include "player_file.h"
#include "sixteen/ko16_bench.h"
#include "top24a/top24a_bench.h"
#include "top24b/top24b_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using output::Shown;
namespace report = platform::report;

namespace {

// Both the image that measures and the conversion back to millimetres use this value, so they must
// stay the same. One pixel is 25.4 / 300, about 0.085 mm.
constexpr qreal kDpi = 300;
// Slack for rounding, applied in the lenient direction each time: it widens the page area and the
// text rectangles but shrinks the box a line may not enter.
constexpr qreal kTolerance = 0.05;  // millimetres

// The longest texts of the player lists (name 22, club 14, district 5 characters; the main and
// consolation files keep 20 of the name) and of a result (24 characters): once as written
// normally, once typed in capitals, whose letters are the widest.
struct LongTexts {
    const char* label;
    const char* name;
    const char* club;
    const char* district;
    // A lower bound checked on every text item, so that a layout cannot pass by shrinking its font
    // without limit. Capitals may go down to 4.0 points, normal writing only to 4.5.
    qreal smallestPoints;  // no text of the page set smaller
};
const LongTexts kTexts[] = {
    {"written normally", "Möwenberg-Waldheim Max", "TTC Würm-Möhne", "Mü-Wo", 4.5},
    {"typed in capitals", "MÖWENBERG-WALDHEIM MAX", "TTC WÜRM-MÖHNE", "MÜNWO", 4.0},
};
// Four lost and three won games, the negative two-digit ones taking four characters with their
// comma: 4 * 4 + 2 + 1 + 2 + 1 + 2 = 24.
const char* const kLongResult = "-12,-12,-12,-12,12,12,12";

// The one-pixel image is never painted on. It only lends its resolution to the font metrics, which
// would otherwise measure at that of the default device.
struct Metrics {
    QImage device{1, 1, QImage::Format_RGB32};
    Metrics() {
        // Qt wants dots per metre as a whole number: 300 / 0.0254 = 11811.02, rounded to 11811.
        device.setDotsPerMeterX(qRound(kDpi / 0.0254));
        device.setDotsPerMeterY(qRound(kDpi / 0.0254));
    }
    // The metrics come in pixels and are returned in millimetres, the unit of the page items: an
    // advance of 300 pixels gives 25.4 mm. The height is that of the font's line, whichever
    // letters the text has.
    QSizeF size(const report::PageItem& t) const {
        const QFontMetricsF fm(t.font, &device);
        const qreal mm = 25.4 / kDpi;
        return {fm.horizontalAdvance(t.text) * mm, fm.height() * mm};
    }
};

// Where the letters of a text stand: its measured size, placed in its rectangle as aligned.
QRectF letters(const report::PageItem& t, const Metrics& m) {
    const QSizeF s = m.size(t);
    const QRectF r = t.rect;
    // Left and top hold unless a flag below overrides them. A text wider than its rectangle is not
    // clipped here: right-aligned it sticks out to the left, centred on both sides, and so the
    // margin check sees it.
    qreal x = r.left(), y = r.top();
    if (t.align & Qt::AlignRight) x = r.right() - s.width();
    if (t.align & Qt::AlignHCenter) x = r.center().x() - s.width() / 2;
    if (t.align & Qt::AlignBottom) y = r.bottom() - s.height();
    if (t.align & Qt::AlignVCenter) y = r.center().y() - s.height() / 2;
    return {QPointF(x, y), s};
}

// Compares the line's bounding box with the text box, which is exact for horizontal and vertical
// lines; a slanted line can count as crossing when it only passes a corner. The comparisons are
// written out because QRectF::intersects is false for a rectangle without height or width, as such
// a line has. With a box ending at y = 20, a rule at 20 does not cross, since 20 is not below
// 19.95.
bool crosses(const QLineF& l, const QRectF& box) {
    const QRectF inner = box.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance);
    const qreal x1 = qMin(l.x1(), l.x2()), x2 = qMax(l.x1(), l.x2());
    const qreal y1 = qMin(l.y1(), l.y2()), y2 = qMax(l.y1(), l.y2());
    return x1 < inner.right() && x2 > inner.left() && y1 < inner.bottom() && y2 > inner.top();
}

// Describes an item for a failure message, with its rectangle in millimetres and its font size.
std::string where(const report::Document& d, const report::PageItem& i) {
    return d.name.toStdString() + " " + i.name.toStdString() + " \"" + i.text.toStdString() +
           "\" at " + std::to_string(i.rect.x()) + "," + std::to_string(i.rect.y()) + " " +
           std::to_string(i.rect.width()) + "x" + std::to_string(i.rect.height()) + ", " +
           std::to_string(i.font.pointSizeF()) + " pt";
}

void expectFitsItsPage(const report::Document& d, const LongTexts& texts) {
    const Metrics m;
    const QRectF area = d.pageLayout.paintRect(QPageLayout::Millimeter)
                            .adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    // Guards the access to the first page below; on failure it leaves this function only, not the
    // calling test.
    ASSERT_EQ(d.pageCount(), 1) << d.name.toStdString();
    const auto& items = d.pages[0].items;
    for (const report::PageItem& i : items) {
        if (i.kind == report::ElementKind::Line) {
            EXPECT_TRUE(area.contains(i.line.p1()) && area.contains(i.line.p2()))
                << d.name.toStdString() << ": a line off the page's margins from " << i.line.x1()
                << "," << i.line.y1() << " to " << i.line.x2() << "," << i.line.y2();
            continue;
        }
        if (i.kind != report::ElementKind::Text) continue;
        const QRectF box = letters(i, m);
        EXPECT_TRUE(area.contains(box)) << where(d, i) << ": off the page's margins";
        EXPECT_LE(box.width(), i.rect.width() + kTolerance)
            << where(d, i) << ": cut, needs " << box.width() << " mm";
        EXPECT_LE(box.height(), i.rect.height() + kTolerance) << where(d, i) << ": cut in height";
        EXPECT_GE(i.font.pointSizeF(), texts.smallestPoints) << where(d, i) << ": too small";
        // Each line is held against the letters, not the whole rectangle, so a rule may run
        // through the unused part of a text's rectangle.
        for (const report::PageItem& l : items) {
            if (l.kind != report::ElementKind::Line) continue;
            EXPECT_FALSE(crosses(l.line, box))
                << where(d, i) << ": crossed by the line from " << l.line.x1() << "," << l.line.y1()
                << " to " << l.line.x2() << "," << l.line.y2();
        }
    }
}

void giveLongTexts(Top48Bench& b, const LongTexts& texts) {
    for (int r = 0; r < b.players.recordCount(); ++r) {
        b.players.setText(r, "Name_a", QString::fromUtf8(texts.name));
        b.players.setText(r, "Verein_a", QString::fromUtf8(texts.club));
        b.players.setText(r, "Bezirk_a", QString::fromUtf8(texts.district));
    }
    // Only results already present are replaced. An open match keeps its empty field and so stays
    // open in the print.
    for (int r = 0; r < b.bracket.recordCount(); ++r)
        if (!b.bracket.trimmed(r, "Ergebnis").isEmpty())
            b.bracket.setText(r, "Ergebnis", QString::fromLatin1(kLongResult));
}

// The first round at the tables, or every match played; the long texts given afterwards.
void fill(Top48Bench& b, const std::vector<const char*>& keys, bool played,
          const LongTexts& texts) {
    // Runs on across the keys, so no table is given twice. Calling stops after table 24; further
    // ready matches stay uncalled.
    int table = 0;
    for (const char* key : keys) {
        b.seedAll(key);
        if (played) {
            b.playAll(Winner::B, key);
            continue;
        }
        for (const engine::MatchRef& m : b.engine->matches(b.part(key))) {
            if (b.engine->readiness(m) != engine::Readiness::Ready || table == 24) continue;
            // The number has to be queued before the call that follows.
            b.prompts.tables.push_back(++table);
            b.engine->call(m, engine::CallMode::Hand);
        }
    }
    // Last, because only results entered by then are lengthened.
    giveLongTexts(b, texts);
}

struct SystemCase {
    const char* system;
    // A factory rather than a bench, so that every run starts with fresh tables.
    std::function<std::unique_ptr<Top48Bench>()> bench;
    std::vector<const char*> keys;                          // the partitions seeded
    std::vector<Shown> printed;                             // the prints made
    std::function<const output::OutputProfile&()> profile;  //
    // Null where the print takes the players from the bench's own table; otherwise the name of the
    // file they are written to, and playerLayout must then be set too.
    const char* playerFile;                                 // main/consolation systems
    std::function<const store::Layout&()> playerLayout;
    int d0;
};

std::vector<SystemCase> systems() {
    const QString herren = QStringLiteral("Herren");
    return {
        {"Top48",
         [] { return std::make_unique<Top48Bench>(); },
         {"H/ob", "H/un"},
         {Shown{QStringLiteral("H/ob")}, Shown{QStringLiteral("H/un")}},
         top48::top48Outputs,
         nullptr,
         nullptr,
         0},
        {"Top24a",
         [] { return std::make_unique<Top24aBench>(); },
         {"H"},
         {Shown{QStringLiteral("H")}},
         top24a::top24aOutputs,
         nullptr,
         nullptr,
         0},
        {"Top24b",
         [] { return std::make_unique<Top24bBench>(); },
         {"H"},
         {Shown{QStringLiteral("H")}},
         top24b::top24bOutputs,
         nullptr,
         nullptr,
         0},
        {"Sixteen",
         [] { return std::make_unique<Ko16Bench>(); },
         {"H", "D"},
         {Shown{QStringLiteral("H"), 7, herren}, Shown{QStringLiteral("D"), 7, herren}},
         sixteen::ko16Outputs,
         "TLN_Haupt",
         tlnHauptTrostRecord,
         7},
        {"Eight",
         [] { return std::make_unique<Ko8Bench>(); },
         {"H", "D"},
         {Shown{QStringLiteral("H"), 2, herren}},
         eight::ko8Outputs,
         eight::kTlnHpt8Tro8,
         tlnHpt8Tro8Record,
         2},
    };
}

// The pages the print button previews, made through the windows' print command.
std::vector<report::Document> printed(const SystemCase& s, bool played, const LongTexts& texts) {
    const auto b = s.bench();
    fill(*b, s.keys, played, texts);
    TempFolder tmp;
    if (s.playerFile) {
        writePlayerFile(b->players, tmp.folder(), s.playerFile, s.playerLayout(), s.d0);
        // This system gets a second file with the same players and layout. The view makes the
        // comparison one of characters, not of pointers.
        if (std::string_view(s.playerFile) == "TLN_Haupt")
            writePlayerFile(b->players, tmp.folder(), "TLN_Trost", s.playerLayout(), s.d0);
    }
    // Has to be in place before the first print, since the documents are collected from it
    // afterwards.
    platform::ScopedReportOutput output;
    const OutputCommands c{{tmp.folder(), &b->bracket, s.playerFile ? nullptr : &b->players},
                           s.profile()};
    for (const Shown& shown : s.printed) c.print(shown);
    std::vector<report::Document> docs;
    // Copied out, because the recorder ends with this function.
    for (const auto& o : output->outputs()) docs.push_back(o.document);
    return docs;
}

// Two sets of texts, five systems and two states make twenty runs, each with its own bench and
// folder.
TEST(KoPrintFit, EveryDrawPageHoldsTheLongestTexts) {
    for (const LongTexts& texts : kTexts)
        for (const SystemCase& s : systems())
            for (const bool played : {false, true}) {
                SCOPED_TRACE(std::string(s.system) + ", " + texts.label +
                             (played ? ", played" : ", at the tables"));
                const auto docs = printed(s, played, texts);
                ASSERT_FALSE(docs.empty());
                // These prove that the pages show what was filled in; an empty page would pass
                // every fit check.
                bool named = false, atTables = false;
                for (const report::Document& d : docs) {
                    expectFitsItsPage(d, texts);
                    for (const report::PageItem& i : d.pages[0].items) {
                        // The first 20 characters, "Möwenberg-Waldheim M", are found in full and
                        // shortened names alike, and a club may follow.
                        named = named || i.text.startsWith(QString::fromUtf8(texts.name).left(20));
                        atTables = atTables || i.text.endsWith(QStringLiteral(" Uhr"));
                    }
                }
                EXPECT_TRUE(named) << "the long names are printed";
                // Checked both ways: at least one time while matches are at the tables, none once
                // everything is played.
                EXPECT_EQ(atTables, !played) << "the tables and times of the called matches";
            }
}

}  // namespace
