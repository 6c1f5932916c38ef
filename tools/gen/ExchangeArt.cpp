#include "tools/gen/ExchangeArt.h"

#include "tools/gen/Painter.h"
#include "tools/gen/SharedArt.h"

namespace gh::gen {

using namespace palette;

namespace {

namespace fs = std::filesystem;

// An exchange row: a paper card with a teal rim on the left where the item's mark sits.
bool RowCard(const fs::path& file) {
    Painter p(960, 230);
    p.RoundedRect(0, 0, 960, 230, 34, kPaper, Darker(kPaper, 0.55f));
    p.RoundedRect(22, 25, 180, 180, 30, Brighter(kSlate, 0.05f), Darker(kSlate, 0.6f));
    return p.SavePng(file);
}

// A ticket: an amber stub with a perforation and a star.
bool Ticket(const fs::path& file) {
    Painter p(120, 90);
    p.RoundedRect(4, 8, 112, 74, 14, kAmber, Darker(kAmber, 0.55f));
    for (int i = 0; i < 5; ++i)
        p.RoundedRect(36, 18 + i * 12.f, 5, 7, 2, Darker(kAmber, 0.55f), Darker(kAmber, 0.55f), 0);
    p.Polygon(
        {{78, 24}, {86, 40}, {100, 42}, {89, 52}, {92, 66}, {78, 58}, {64, 66}, {67, 52}, {56, 42}, {70, 40}},
        kPaper, Darker(kAmber, 0.55f), 3);
    return p.SavePng(file);
}

// A diamond: a cut stone in pale teal facets.
bool Diamond(const fs::path& file) {
    Painter p(110, 100);
    const Color light = Brighter(kTeal, 0.45f), pale = Brighter(kTeal, 0.3f), edge = Darker(kTeal, 0.5f);
    p.Polygon({{22, 8}, {88, 8}, {106, 34}, {55, 96}, {4, 34}}, pale, edge);
    p.Polygon({{24, 14}, {54, 14}, {40, 34}, {10, 34}}, light, edge, 3);
    p.Polygon({{56, 14}, {86, 14}, {100, 34}, {70, 34}}, light, edge, 3);
    p.Polygon({{40, 38}, {70, 38}, {55, 86}}, kPaper, edge, 3);
    return p.SavePng(file);
}

// A story item: a small book with an amber ribbon.
bool Book(const fs::path& file) {
    Painter p(110, 110);
    p.RoundedRect(12, 10, 86, 92, 10, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(26, 18, 62, 76, 6, kPaper, Darker(kPaper, 0.6f), 3);
    p.FillRect(70, 10, 12, 60, kAmber);
    p.Polygon({{70, 70}, {82, 70}, {76, 62}}, Darker(kAmber, 0.7f), Darker(kAmber, 0.7f), 0);
    return p.SavePng(file);
}

// A keepsake with no use: a postcard of the harbour.
bool Postcard(const fs::path& file) {
    Painter p(120, 96);
    p.RoundedRect(4, 6, 112, 84, 8, kPaper, Darker(kPaper, 0.55f));
    p.RoundedRect(14, 16, 60, 64, 4, kSlate, Darker(kSlate, 0.6f), 3);
    p.Circle(56, 32, 8, kAmber, Darker(kAmber, 0.6f), 2);
    for (int i = 0; i < 3; ++i) p.FillRect(82, 30 + i * 14.f, 26, 4, Darker(kPaper, 0.6f));
    return p.SavePng(file);
}

// The daily reward: a paper panel with an amber edge and a glow where the diamond sits.
bool RewardPanel(const fs::path& file) {
    Painter p(400, 320);
    p.RoundedRect(0, 0, 400, 320, 36, kPaper, kAmber, 8);
    p.Glow(200, 120, 90, WithAlpha(kAmber, 0.5f));
    return p.SavePng(file);
}

}  // namespace

bool GenerateExchangeAssets(const fs::path& content) {
    const fs::path images = content / "images/exchange";
    fs::create_directories(images);
    bool ok = RowCard(images / "row_card.png");
    ok &= Ticket(images / "ticket.png");
    ok &= Diamond(images / "diamond.png");
    ok &= Book(images / "book.png");
    ok &= Postcard(images / "postcard.png");
    ok &= RewardPanel(images / "reward_panel.png");
    ok &= Card(images / "exchange_button.png", 250, 110, 40, kTeal, Darker(kTeal, 0.55f));
    ok &= Card(images / "small_button.png", 360, 120, 40, kTeal, Darker(kTeal, 0.55f));
    ok &= Card(images / "header.png", 1080, 200, 1, WithAlpha(Darker(kNavy, 0.8f), 0.94f), kAmber, 4);
    ok &= Card(images / "counter.png", 280, 100, 50, WithAlpha(kNavy, 0.92f), kAmber, 4);
    return ok;
}

}  // namespace gh::gen
