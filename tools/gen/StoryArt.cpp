#include "tools/gen/StoryArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/gen/Painter.h"
#include "tools/gen/SharedArt.h"

namespace gh::gen {

using namespace palette;

namespace {

namespace fs = std::filesystem;

// Bodies are 420 x 900 pixels; the head's centre sits at (210, 190) and a face picture of 240 x 240
// is laid over it centred there, so a face needs no placement of its own beyond that point.
constexpr float kBodyW = 420, kBodyH = 900;
constexpr float kHeadX = 210, kHeadY = 190, kHeadR = 92;
constexpr int kFaceSize = 240;

constexpr Color kSkin{0xF0 / 255.f, 0xCF / 255.f, 0xB0 / 255.f};
constexpr Color kBlush{0xE8 / 255.f, 0x8A / 255.f, 0x7A / 255.f, 0.55f};
constexpr Color kTear{0x5B / 255.f, 0x8F / 255.f, 0xD6 / 255.f};

struct Look {
    Color hair, coat, trim, legs;
    bool longHair = false, cap = false, beard = false;
};

const Look kMinato{Darker(kNavy, 0.7f), kTeal, kPaper, Darker(kSlate, 0.8f)};
const Look kAkari{{0x7A / 255.f, 0x4A / 255.f, 0x32 / 255.f}, kPaper, kAmber, kSlate, true};
const Look kTouma{
    {0xB8 / 255.f, 0xBC / 255.f, 0xC4 / 255.f}, kNavy, kAmber, Darker(kNavy, 0.8f), false, true, true};

// Draws a standing figure with its head blank (the face picture goes over it), offset and scaled
// so that the same drawing serves the body picture and the keeper in the room.
void Figure(Painter& p, const Look& look, float ox, float oy, float s) {
    auto X = [&](float x) { return ox + x * s; };
    auto Y = [&](float y) { return oy + y * s; };
    // Legs and shoes.
    p.RoundedRect(X(150), Y(640), 50 * s, 230 * s, 18 * s, look.legs, Darker(look.legs, 0.6f), 6 * s);
    p.RoundedRect(X(220), Y(640), 50 * s, 230 * s, 18 * s, look.legs, Darker(look.legs, 0.6f), 6 * s);
    p.RoundedRect(X(138), Y(850), 74 * s, 36 * s, 16 * s, Darker(kInk, 1.4f), kInk, 5 * s);
    p.RoundedRect(X(208), Y(850), 74 * s, 36 * s, 16 * s, Darker(kInk, 1.4f), kInk, 5 * s);
    // Long hair falls behind the shoulders.
    if (look.longHair)
        p.RoundedRect(X(106), Y(150), 208 * s, 300 * s, 90 * s, look.hair, Darker(look.hair, 0.6f), 6 * s);
    // Coat, arms and the trim down its front.
    p.Polygon({{X(120), Y(300)}, {X(300), Y(300)}, {X(335), Y(690)}, {X(85), Y(690)}}, look.coat,
              Darker(look.coat, 0.6f), 6 * s);
    p.RoundedRect(X(62), Y(310), 62 * s, 330 * s, 30 * s, look.coat, Darker(look.coat, 0.6f), 6 * s);
    p.RoundedRect(X(296), Y(310), 62 * s, 330 * s, 30 * s, look.coat, Darker(look.coat, 0.6f), 6 * s);
    p.Circle(X(93), Y(650), 26 * s, kSkin, Darker(kSkin, 0.7f), 5 * s);
    p.Circle(X(327), Y(650), 26 * s, kSkin, Darker(kSkin, 0.7f), 5 * s);
    p.FillRect(X(202), Y(300), 16 * s, 390 * s, look.trim);
    p.RoundedRect(X(150), Y(286), 120 * s, 40 * s, 18 * s, look.trim, Darker(look.trim, 0.6f), 5 * s);
    // Neck, head and hair: the back of the hair behind the head, a fringe over the forehead.
    p.RoundedRect(X(185), Y(250), 50 * s, 60 * s, 12 * s, kSkin, Darker(kSkin, 0.7f), 5 * s);
    if (!look.cap)
        p.Circle(X(kHeadX), Y(kHeadY - 12), (kHeadR + 10) * s, look.hair, Darker(look.hair, 0.6f), 6 * s);
    p.Circle(X(kHeadX), Y(kHeadY), kHeadR * s, kSkin, Darker(kSkin, 0.7f), 6 * s);
    if (look.cap) {
        p.RoundedRect(X(112), Y(86), 196 * s, 62 * s, 24 * s, look.coat, Darker(look.coat, 0.6f), 6 * s);
        p.RoundedRect(X(96), Y(134), 228 * s, 22 * s, 10 * s, Darker(look.coat, 0.8f),
                      Darker(look.coat, 0.5f), 5 * s);
        p.FillRect(X(190), Y(100), 40 * s, 18 * s, look.trim);
    } else {
        p.RoundedRect(X(128), Y(98), 164 * s, 52 * s, 26 * s, look.hair, Darker(look.hair, 0.6f), 6 * s);
    }
    if (look.beard)
        p.Polygon({{X(146), Y(244)}, {X(274), Y(244)}, {X(246), Y(300)}, {X(174), Y(300)}}, look.hair,
                  Darker(look.hair, 0.7f), 5 * s);
}

bool Body(const fs::path& file, const Look& look) {
    Painter p(static_cast<int>(kBodyW), static_cast<int>(kBodyH));
    Figure(p, look, 0, 0, 1);
    return p.SavePng(file);
}

// What a face shows, drawn on a 240 x 240 picture whose centre is the head's centre.
struct Expression {
    const char* name;
    float eyeOpen;  // 0 closed (a line) .. 1 round
    float mouth;    // -1 down-turned .. 1 wide smile; 2 an open "o"
    float brow;     // -1 frowning .. 1 raised
    bool blush = false;
    bool tears = false;
};

void Face(Painter& p, const Expression& e, float ox, float oy, float s) {
    auto X = [&](float x) { return ox + x * s; };
    auto Y = [&](float y) { return oy + y * s; };
    for (float side : {-1.f, 1.f}) {
        float ex = 120 + side * 40, ey = 112;
        if (e.eyeOpen > 0.2f)
            p.RoundedRect(X(ex - 9), Y(ey - 14 * e.eyeOpen), 18 * s, 28 * e.eyeOpen * s, 9 * s, kInk, kInk,
                          0);
        else
            p.RoundedRect(X(ex - 14), Y(ey - 2), 28 * s, 6 * s, 3 * s, kInk, kInk, 0);
        // Brows: raised, level or frowning towards the middle.
        float inner = ey - 30 - e.brow * 8, outer = ey - 30 - e.brow * 2 + (e.brow < 0 ? -8 : 0);
        float x0 = ex - 18 * side, x1 = ex + 18 * side;
        p.Polygon({{X(x0), Y(inner)}, {X(x1), Y(outer)}, {X(x1), Y(outer + 6)}, {X(x0), Y(inner + 6)}}, kInk,
                  kInk, 0);
        if (e.blush) p.Circle(X(120 + side * 58), Y(140), 16 * s, kBlush, kBlush, 0);
        if (e.tears)
            p.RoundedRect(X(ex - 5), Y(ey + 16), 10 * s, 30 * s, 5 * s, WithAlpha(kTear, 0.9f), kTear, 0);
    }
    if (e.mouth > 1.5f) {
        p.Circle(X(120), Y(168), 13 * s, Darker(kBlush, 0.6f), kInk, 4 * s);
        return;
    }
    // The mouth as a short arc: up at the ends for a smile, down for sorrow.
    const float width = 30 + 14 * std::max(0.f, e.mouth), bend = 12 * e.mouth;
    std::vector<Vec2> points;
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12 * 2 - 1;
        points.push_back({X(120 + t * width), Y(164 + bend * (1 - t * t) - bend * 0.3f)});
    }
    for (size_t i = 0; i + 1 < points.size(); ++i)
        for (int k = 0; k <= 4; ++k) {
            float t = static_cast<float>(k) / 4;
            p.Circle(points[i].x + (points[i + 1].x - points[i].x) * t,
                     points[i].y + (points[i + 1].y - points[i].y) * t, 3 * s, kInk, kInk, 0);
        }
}

bool FacePicture(const fs::path& file, const Expression& e) {
    Painter p(kFaceSize, kFaceSize);
    Face(p, e, 0, 0, 1);
    return p.SavePng(file);
}

// The keeper standing in the lighthouse room: body and his plain face in one picture.
bool Keeper(const fs::path& file) {
    const float s = 0.5f;
    Painter p(static_cast<int>(kBodyW * s), static_cast<int>(kBodyH * s));
    Figure(p, kTouma, 0, 0, s);
    Face(p, {"真顔", 0.6f, 0, 0}, (kHeadX - kFaceSize / 2.f) * s, (kHeadY - kFaceSize / 2.f) * s, s);
    return p.SavePng(file);
}

// The lamp room seen from inside, the great lens in the middle and the night beyond the panes.
bool LanternRoom(const fs::path& file) {
    Painter p(1080, 1920, Darker(kNavy, 0.7f));
    for (int i = 0; i < 5; ++i)
        p.RoundedRect(40 + i * 204.f, 260, 184, 860, 16, Darker(kNavy, 0.9f), Darker(kSlate, 0.8f), 10);
    for (int i = 0; i < 40; ++i) {
        float x = static_cast<float>((i * 137) % 1000) + 40, y = static_cast<float>((i * 211) % 760) + 290;
        p.Circle(x, y, 2.5f + static_cast<float>(i % 3), WithAlpha(kPaper, 0.8f), kPaper, 0);
    }
    p.Glow(540, 780, 420, WithAlpha(kAmber, 0.22f));
    p.RoundedRect(360, 560, 360, 460, 120, WithAlpha(kAmber, 0.85f), Darker(kAmber, 0.55f), 10);
    for (int i = 1; i < 4; ++i) p.FillRect(370, 560 + i * 115.f, 340, 8, Darker(kAmber, 0.7f));
    p.RoundedRect(300, 1020, 480, 80, 20, kSlate, Darker(kSlate, 0.6f));
    p.RoundedRect(-20, 1120, 1120, 840, 0, Darker(kSlate, 0.85f), Darker(kSlate, 0.6f), 6);
    for (int i = 0; i < 8; ++i) p.FillRect(0, 1180 + i * 90.f, 1080, 5, Darker(kSlate, 0.7f));
    return p.SavePng(file);
}

// A storm at sea, the night the lamp went out.
bool StormyNight(const fs::path& file) {
    Painter p(1080, 1920, Darker(kSlate, 0.55f));
    for (int i = 0; i < 6; ++i)
        p.RoundedRect(-100 + i * 230.f, 180 + (i % 2) * 90.f, 420, 160, 80, Darker(kSlate, 0.8f),
                      Darker(kSlate, 0.6f), 8);
    p.Polygon({{640, 300}, {700, 300}, {620, 560}, {690, 560}, {560, 860}, {600, 600}, {540, 600}}, kPaper,
              Darker(kPaper, 0.8f), 6);
    p.RoundedRect(110, 700, 120, 760, 30, Darker(kPaper, 0.75f), Darker(kPaper, 0.5f), 8);
    p.RoundedRect(90, 640, 160, 90, 20, Darker(kNavy, 0.9f), Darker(kNavy, 0.6f), 8);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 7; ++col)
            p.Circle(col * 170.f + (row % 2) * 85.f, 1150 + row * 95.f, 110,
                     row % 2 ? Darker(kTeal, 0.55f) : Darker(kTeal, 0.45f), Darker(kTeal, 0.35f), 6);
    return p.SavePng(file);
}

// The keeper's desk under the lamp, his journal lying open on it, the night in the window.
bool JournalDesk(const fs::path& file) {
    Painter p(1080, 1920, Darker(kWood, 0.55f));
    for (float x = 0; x < 1080; x += 135) p.FillRect(x, 0, 6, 1100, Darker(kWood, 0.42f));
    p.RoundedRect(560, 150, 420, 520, 24, Darker(kSlate, 0.7f), Darker(kSlate, 0.5f), 12);
    p.RoundedRect(580, 170, 380, 480, 14, Darker(kNavy, 0.8f), Darker(kNavy, 0.8f), 0);
    for (int i = 0; i < 22; ++i) {
        float x = 600 + static_cast<float>((i * 97) % 340), y = 190 + static_cast<float>((i * 151) % 300);
        p.Circle(x, y, 2.5f + static_cast<float>(i % 3), WithAlpha(kPaper, 0.8f), kPaper, 0);
    }
    // The lighthouse far off, lit again, beyond the sea line.
    p.FillRect(580, 520, 380, 130, Darker(kTeal, 0.5f));
    p.RoundedRect(846, 440, 20, 84, 6, kPaper, Darker(kPaper, 0.6f), 3);
    p.Glow(856, 436, 60, WithAlpha(kAmber, 0.6f));
    p.FillRect(762, 170, 16, 480, Darker(kSlate, 0.5f));
    // The desk, the lamp's glow on it, the open book, a pen and the oil lamp.
    p.RoundedRect(-20, 1040, 1120, 900, 0, kWood, Darker(kWood, 0.6f), 6);
    p.RoundedRect(-20, 1020, 1120, 50, 14, Brighter(kWood, 0.08f), Darker(kWood, 0.6f));
    p.Glow(300, 1000, 520, WithAlpha(kAmber, 0.24f));
    p.Polygon({{150, 1120}, {540, 1090}, {540, 1420}, {170, 1460}}, kPaper, Darker(kPaper, 0.6f));
    p.Polygon({{540, 1090}, {930, 1120}, {910, 1460}, {540, 1420}}, Brighter(kPaper, 0.02f),
              Darker(kPaper, 0.6f));
    p.FillRect(534, 1090, 12, 330, Darker(kPaper, 0.7f));
    for (int i = 0; i < 7; ++i) {
        p.RoundedRect(200, 1150 + i * 38.f, i == 6 ? 180 : 300, 8, 4, WithAlpha(kInk, 0.55f), kInk, 0);
        p.RoundedRect(580, 1140 + i * 38.f, i > 3 ? 150 : 290, 8, 4, WithAlpha(kInk, 0.55f), kInk, 0);
    }
    p.FillRect(596, 1120, 90, 6, WithAlpha(kSignalRed, 0.8f));
    p.Polygon({{760, 1380}, {960, 1250}, {972, 1264}, {772, 1394}}, Darker(kNavy, 0.9f), kNavy, 3);
    p.Polygon({{760, 1380}, {772, 1394}, {748, 1400}}, kBrass, kBrass, 0);
    p.Glow(240, 800, 200, WithAlpha(kAmber, 0.45f));
    p.RoundedRect(180, 930, 120, 110, 30, kBrass, Darker(kBrass, 0.55f));
    p.RoundedRect(200, 760, 80, 180, 36, WithAlpha(kPaper, 0.35f), Darker(kPaper, 0.6f), 5);
    p.RoundedRect(222, 800, 36, 90, 18, kAmber, Darker(kAmber, 0.7f), 3);
    p.RoundedRect(190, 740, 100, 30, 10, kBrass, Darker(kBrass, 0.55f));
    return p.SavePng(file);
}

bool Clear(const fs::path& file) {
    Painter p(4, 4);
    return p.SavePng(file);
}

}  // namespace

bool GenerateStoryAssets(const fs::path& content) {
    fs::path images = content / "images/story", sounds = content / "sounds";
    bool ok = true;
    struct Member {
        const char* file;
        const Look* look;
        std::vector<Expression> faces;
    };
    const std::vector<Member> cast = {
        {"minato",
         &kMinato,
         {{"真顔", 0.8f, 0, 0},
          {"笑顔", 0.5f, 1, 0.5f},
          {"驚き", 1, 2, 1},
          {"悲しみ", 0.5f, -0.8f, -0.6f},
          {"半目", 0.3f, -0.2f, -0.2f}}},
        {"akari",
         &kAkari,
         {{"真顔", 0.8f, 0, 0},
          {"微笑", 0.7f, 0.6f, 0.3f},
          {"笑顔", 0.4f, 1, 0.6f},
          {"驚き", 1, 2, 1},
          {"微笑照れ", 0.5f, 0.5f, 0.3f, true},
          {"泣き", 0.3f, -1, -0.7f, false, true}}},
        {"touma",
         &kTouma,
         {{"真顔", 0.6f, 0, -0.2f},
          {"半目", 0.25f, -0.2f, -0.4f},
          {"微笑", 0.4f, 0.6f, 0.2f},
          {"悲しみ", 0.4f, -0.8f, -0.7f},
          {"ふてくされ", 0.5f, -0.5f, -1},
          {"驚き", 1, 2, 1}}},
    };
    for (const Member& m : cast) {
        ok &= Body(images / "characters" / (std::string(m.file) + "_body.png"), *m.look);
        for (const Expression& e : m.faces)
            ok &= FacePicture(images / "characters" / (std::string(m.file) + "_" + e.name + ".png"), e);
    }
    ok &= Keeper(content / "images/rooms/keeper.png");
    ok &= LanternRoom(images / "bg/lantern_room.png");
    ok &= StormyNight(images / "bg/stormy_night.png");
    ok &= JournalDesk(images / "bg/journal_desk.png");
    ok &= Card(images / "ui/window.png", 1000, 380, 32, kPaper, Darker(kPaper, 0.55f));
    ok &= Card(images / "ui/name_plate.png", 380, 92, 24, kAmber, Darker(kAmber, 0.55f));
    ok &= Card(images / "ui/choice.png", 760, 130, 30, kTeal, Darker(kTeal, 0.55f));
    ok &= Card(images / "ui/skip.png", 200, 90, 24, WithAlpha(kSlate, 0.9f), kPaper);
    ok &= Card(images / "ui/title_plate.png", 820, 120, 28, kSlate, kAmber);
    ok &= Clear(images / "ui/toumei.png");

    ok &= Chime(sounds / "se/bell.wav", {659.25, 987.77}, 0.35, 0.3, 1.0, 3);
    ok &= Chime(sounds / "se/rumble.wav", {55.0, 61.7, 49.0}, 0.18, 0.5, 1.0, 2);
    ok &= Chime(sounds / "se/page.wav", {1318.5}, 0.05, 0.12, 1.0, 12);
    return ok;
}

}  // namespace gh::gen
