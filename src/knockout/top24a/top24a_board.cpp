#include "knockout/top24a/top24a_board.h"

#include <algorithm>

#include "knockout/engine/top24a_layout.h"

namespace knockout::top24a {

namespace {

// R top left and the two placement draws of places 9-12 and 17-20 beside it; S and F side by
// side below; the placement draw of 21-24 and the six two-player draws at the bottom.
constexpr DrawPlacement kPlacements[] = {
    {1, 36, 40, 120, 12},    {2, 36, 270, 100, 11},   {3, 570, 270, 84, 11},
    {4, 600, 40, 110, 12},   {5, 600, 150, 110, 12},  {6, 36, 660, 110, 12},
    {7, 380, 660, 110, 12},  {8, 640, 660, 110, 12},  {9, 380, 730, 110, 12},
    {10, 640, 730, 110, 12}, {11, 380, 800, 110, 12}, {12, 640, 800, 110, 12},
};

constexpr int kCaptionHeight = 16;

// The captions of the twelve finals, by the first of the two places each decides.
struct PlaceCaption {
    int place;
    const char* name;
    const char* text;
};
constexpr PlaceCaption kPlaceCaptions[] = {
    {1, "N_1", "Platz   1 + 2"},       {3, "N_2", "Platz   3 + 4"},
    {5, "N_3", "Platz   5 + 6"},       {7, "N_4", "Platz   7 + 8"},
    {9, "N_7", "Platz   9 + 10 "},     {11, "N_8", "Platz   11 + 12"},
    {13, "Label24", "Platz  13 + 14"}, {15, "Label1", "Platz  15 + 16"},
    {17, "N_9", "Platz  17 + 18"},     {19, "N_10", "Platz   19 + 20"},
    {21, "N_11", "Platz   21 + 22"},   {23, "N_12", "Platz   23 + 24"},
};

const PlaceCaption* placeCaptionOf(int place) {
    for (const PlaceCaption& c : kPlaceCaptions)
        if (c.place == place) return &c;
    return nullptr;
}

// The entry slots of S and F with the first-round pairing whose loser each receives.
struct Pairing {
    const char* entry;
    const char* text;
};
constexpr Pairing kPairings[] = {
    {"S6", "B2-C1"}, {"S10", "D1-C2"}, {"S22", "A1-D2"}, {"S26", "A2-B1"},
    {"F6", "C4-D3"}, {"F10", "C3-A4"}, {"F22", "D4-B3"}, {"F26", "A3-B4"},
};

// Between draw R and the placement draws beside it.
constexpr QRect kDuoPicture(548, 100, 28, 48);

QString nameOf(engine::SlotName s) {
    return QString::fromStdString(s.padded()).trimmed();
}

const engine::StartDef* startOf(const engine::SystemLayout& L, engine::SlotName s) {
    const auto it = std::find_if(L.starts.begin(), L.starts.end(),
                                 [&](const engine::StartDef& d) { return d.slot == s; });
    return it == L.starts.end() ? nullptr : &*it;
}

DrawBoard build() {
    const engine::SystemLayout& L = engine::top24aSystem();
    DrawBoard b = layoutBoard(L, kPlacements);
    // A start slot names its block row and its group place ("9_RNo_A3").
    std::vector<const SlotLabelDef*> starts;
    for (SlotLabelDef& s : b.slotDefs) {
        if (s.kind != SlotKind::Start) continue;
        const engine::StartDef* st = startOf(L, s.slot);
        s.comment = QStringLiteral("%1_RNo_%2%3")
                        .arg(s.partRow)
                        .arg(QChar::fromLatin1(st->group))
                        .arg(st->groupPlace);
        starts.push_back(&s);
    }
    std::sort(starts.begin(), starts.end(),
              [](const SlotLabelDef* a, const SlotLabelDef* c) { return a->partRow < c->partRow; });
    const auto& names = seedCaptionNames();
    for (std::size_t k = 0; k < starts.size() && k < names.size(); ++k) {
        const engine::StartDef* st = startOf(L, starts[k]->slot);
        const QRect r = starts[k]->rect;
        b.captions.push_back(
            {names[k], QStringLiteral("%1%2").arg(QChar::fromLatin1(st->group)).arg(st->groupPlace),
             QRect(r.x() - 30, r.y(), 28, r.height())});
    }
    // Over each draw the places its final decides.
    for (const engine::DrawDef& d : L.draws) {
        const SlotLabelDef* first = b.slot(nameOf({d.letter, d.slotBase + 1}));
        const PlaceCaption* place = placeCaptionOf(d.finalPlace);
        if (!first || !place) continue;
        b.captions.push_back(
            {QLatin1String(place->name), QLatin1String(place->text),
             QRect(first->rect.x(), first->rect.y() - kCaptionHeight - 2, 200, kCaptionHeight)});
    }
    // The three main draws' headings, above their place captions.
    const char* headings[] = {"A -Teil  1-24", "B -Teil  1-24", "C -Teil  1-24"};
    for (int k = 0; k < 3; ++k) {
        const QRect r = b.slot(QStringLiteral("%1%2").arg(QLatin1Char("RSF"[k])).arg(1))->rect;
        b.captions.push_back({QStringLiteral("N___%1").arg(k + 1), QLatin1String(headings[k]),
                              QRect(r.x(), r.y() - 2 * kCaptionHeight - 4, 200, kCaptionHeight)});
    }
    // Beside each entry slot of S and F the first-round pairing whose loser it receives.
    for (int k = 0; k < 8; ++k) {
        const QRect r = b.slot(QLatin1String(kPairings[k].entry))->rect;
        b.captions.push_back(
            {QStringLiteral("N__%1").arg(k + 1), QLatin1String(kPairings[k].text),
             QRect(r.x() - (r.width() + 6) + 20, r.y(), r.width() - 20, r.height())});
    }
    b.pictures.push_back({QStringLiteral("Image_duo"), "duo.gif", kDuoPicture});
    fitCanvas(b);
    return b;
}

}  // namespace

const DrawBoard& top24aBoard() {
    static const DrawBoard board = build();
    return board;
}

}  // namespace knockout::top24a
