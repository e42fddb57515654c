#include "knockout/sixteen/ko16_print.h"

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/player_text.h"
#include "platform/report_engine.h"

namespace knockout::sixteen {

namespace {

using output::PlayerForm;
using output::PrintArray;

const QString kMarker = QStringLiteral("<Tisch:");

bool counts(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && !t.startsWith(kMarker);
}

std::vector<int> rowsOf(const engine::PartitionRef& part, int d3) {
    return output::drawTableRows(part, output::drawOf(engine::ko16System(), d3));
}

const std::array<const char*, 12> kLabels{"Platz 1+2",
                                          "Platz 3+4",
                                          "Platz 5+6",
                                          "Platz 7+8",
                                          "Platz 9+10",
                                          "Platz 11+12",
                                          "Platz 13+14",
                                          "Platz 15+16",
                                          "Plätze 1 bis 16   Teil 1",
                                          "Plätze 1 bis 16   Teil 2",
                                          "",
                                          ""};

// The parts' captions by `D_3`, as the pages draw them beside each final.
constexpr std::array<std::pair<int, int>, 8> kCaptionOfPart{
    {{1, 1}, {7, 2}, {4, 3}, {9, 4}, {2, 5}, {8, 6}, {5, 7}, {10, 8}}};

}  // namespace

QString ko16PrintTitle(const QString& heading) {
    if (heading.size() < 10) return QString(4, u' ') + heading;
    if (heading.size() < 13) return QString(3, u' ') + heading;
    return heading;
}

std::optional<Ko16PrintData> ko16PrintData(const store::Table& t, const store::Table* players,
                                           int d0, QChar d1, const QString& heading) {
    if (t.recordCount() == 0) return std::nullopt;
    const auto part =
        engine::findPartition(t, engine::ko16System(), std::string(1, char(d1.unicode())), d0).ref;
    if (!part) return std::nullopt;

    Ko16PrintData p{output::printArray(QStringLiteral("at48"), 16, true),
                    output::printArray(QStringLiteral("bt48"), 16, true),
                    output::printArray(QStringLiteral("pt48"), 16, false),
                    ko16PrintTitle(heading),
                    {}};
    for (int k = 1; k <= 10; ++k)
        p.pt48.row(k)[4] = QString::fromUtf8(kLabels[static_cast<std::size_t>(k - 1)]);
    p.pt48.row(11)[4] = QString();
    p.pt48.row(12)[4] = d1 == u'H' ? QStringLiteral("HAUPTRUNDE") : QStringLiteral("TROSTRUNDE");

    const auto club = [](int) { return PlayerForm::Club; };
    output::fillPrintRows(p.at48, t, rowsOf(*part, 1), players, club);
    const auto losers = rowsOf(*part, 2);
    output::fillPrintRows(p.bt48, t, losers, players, club);
    // The first-round losers enter the losers' bracket as winners of its odd rows: with their
    // club, as players of a first round.
    for (std::size_t k = 0; k < losers.size(); k += 2) {
        const int row = losers[k];
        const QString gew = t.text(row, "Gew");
        if (counts(gew))
            p.bt48.row(int(k) + 1)[2] = output::suchEinz(players, int(t.intOr0(row, "G_Nr1")),
                                                         PlayerForm::Club, gew.trimmed());
    }
    std::vector<int> placement = rowsOf(*part, 4);
    for (int row : rowsOf(*part, 5)) placement.push_back(row);
    output::fillPrintRows(p.pt48, t, placement, players, club);
    // The pairs: places 3/4, 11/12, 7/8 and 15/16 from the draw's rows 41, 43, 45, 47.
    for (const auto& [position, arrayRow] :
         {std::pair{41, 9}, std::pair{43, 13}, std::pair{45, 11}, std::pair{47, 15}})
        output::fillPairRows(p.pt48, arrayRow, t, part->tableRow(position), players);

    p.values.insert(QStringLiteral("ueschr0"), p.ueschr0);
    for (const PrintArray* a : {&p.at48, &p.bt48, &p.pt48}) output::addPrintValues(p.values, *a);
    for (const auto& [d3, label] : kCaptionOfPart)
        p.values.insert(output::layouts::drawCaptionName(d3), p.pt48.row(label)[4]);
    return p;
}

std::vector<platform::report::Document> ko16Documents(const Ko16PrintData& data) {
    return {platform::report::render(output::layouts::top24_16_4_P1_8(), data.values),
            platform::report::render(output::layouts::top24_16_4_P9_16(), data.values)};
}

}  // namespace knockout::sixteen
