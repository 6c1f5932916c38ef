#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/backend/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

extern char** environ;

namespace {

// The one window open: the renderer maps only its own window's pointer events.
Uint32 TheWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_GetWindowFromID(id)) return id;
    return 0;
}

void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = TheWindow();
    SDL_PushEvent(&e);
}

// Writes the scene, loads it and opens the 540 x 960 window on SDL's display-less video driver.
void OpenWindowOn(gh::test::Harness& h, const std::string& scene) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    h.Write("scenes/Win.json", scene);
    h.Load("Win");
    ASSERT_TRUE(gh::Renderer::InitWindow(540, 960, "test"));
    gh::Renderer::AttachToFrameLoop();
}

// The window path runs on SDL's display-less video driver: the same window, renderer and event
// route as on a desktop, with nothing shown.
TEST(Window, ScalesTheReferenceScreenAndRoutesItsEventsToInput) {
    gh::test::Harness h;
    OpenWindowOn(h, R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Go", "position": [0, 480, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Name", "id": "name", "rect": {"size": [600, 100]},
         "components": [{"type": "Image"}, {"type": "InputField", "textComponent": {"ref": "label"}}],
         "children": [{"name": "Label", "id": "label", "rect": {}, "components": [{"type": "Text"}]}]}]}]})");
    ASSERT_FALSE(gh::Renderer::IsHeadless());
    int clicks = 0;
    h.FindPath("Canvas/Go")->GetComponent<gh::Button>()->onClick.AddListener([&] { ++clicks; });

    // The button's centre, (540, 1440) in reference units, is (270, 240) in the half-size window.
    Push(SDL_MOUSEBUTTONDOWN, 270, 240);
    Push(SDL_MOUSEBUTTONUP, 270, 240);
    h.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gh::Input::mousePosition(), gh::Vec3(540, 1440, 0));
    EXPECT_EQ(gh::Renderer::stats().frames, 1);

    // Typing goes to the field the pointer focused; Return ends the edit.
    Push(SDL_MOUSEBUTTONDOWN, 270, 480);
    Push(SDL_MOUSEBUTTONUP, 270, 480);
    h.Frames(1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "港");
    SDL_PushEvent(&text);
    SDL_Event ret{};
    ret.type = SDL_KEYDOWN;
    ret.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&ret);
    h.Frames(1);
    auto* field = h.FindPath("Canvas/Name")->GetComponent<gh::InputField>();
    EXPECT_EQ(field->text(), "港");
    EXPECT_FALSE(field->isFocused());

    // Screenshots from a window are the reference screen, not the window's pixels.
    auto shot = std::filesystem::path(GH_BUILD_DIR) / "ui-shots" / "window.png";
    ASSERT_TRUE(gh::Renderer::SaveScreenshot(shot));
    SDL_Surface* png = IMG_Load(shot.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    h.Frames(1);
    EXPECT_TRUE(gh::FrameLoop::QuitRequested());
    gh::Renderer::Shutdown();
}

// Full screen on the display-less driver's 1024 x 768 display: the reference screen is scaled to
// the height (0.4) and centred, and pointer events still land where it is drawn.
TEST(Window, FullScreenKeepsTheLetterboxedAspect) {
    gh::test::Harness h;
    OpenWindowOn(h, R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Go", "position": [0, 480, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    int clicks = 0;
    h.FindPath("Canvas/Go")->GetComponent<gh::Button>()->onClick.AddListener([&] { ++clicks; });
    gh::Renderer::SetFullScreen(true);
    h.Frames(1);
    EXPECT_TRUE(gh::Renderer::IsFullScreen());
    int w = 0, h2 = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(TheWindow()), &w, &h2);
    float scale = std::min(w / 1080.0f, h2 / 1920.0f);
    int x = static_cast<int>((w - 1080 * scale) / 2 + 540 * scale),
        y = static_cast<int>((h2 - 1920 * scale) / 2 + 480 * scale);
    Push(SDL_MOUSEBUTTONDOWN, x, y);
    Push(SDL_MOUSEBUTTONUP, x, y);
    h.Frames(1);
    EXPECT_EQ(clicks, 1) << "a click at the button's centre in the " << w << " x " << h2 << " screen";
    gh::Renderer::SetFullScreen(false);
    EXPECT_FALSE(gh::Renderer::IsFullScreen());
    gh::Renderer::Shutdown();
}

// A display of its own with no window manager: Xvfb, started for one test and stopped after it.
class BareX {
  public:
    BareX() {
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        // -displayfd: the server takes a free number and writes it once it listens.
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                              "1280x1024x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The number and its line end come in two writes; closing the pipe between them ends it.
        std::string number;
        char c = 0;
        while (pid_ && number.size() < 16 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (c == '\n' && !number.empty()) display_ = ":" + number;
    }
    ~BareX() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = 0;
    std::string display_;
};

// On X without a window manager nothing carries a full-screen change out, though SDL takes the
// desktop's size at once: the change is undone and refused, and clicks at the button in the
// window as it really is (540 x 960) land on it before, after, and once full screen is off again.
TEST(Window, FullScreenThatTheWindowKeepsOutIsRefusedAndClicksStillLand) {
    BareX x;
    if (x.display().empty()) GTEST_SKIP() << "no Xvfb to run a bare X display";
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    gh::test::Harness h;
    h.Write("scenes/Win.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Go", "position": [0, 480, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    h.Load("Win");
    ASSERT_TRUE(gh::Renderer::InitWindow(540, 960, "test")) << "on display " << x.display();
    gh::Renderer::AttachToFrameLoop();
    int clicks = 0;
    h.FindPath("Canvas/Go")->GetComponent<gh::Button>()->onClick.AddListener([&] { ++clicks; });
    auto click = [&] {
        Push(SDL_MOUSEBUTTONDOWN, 270, 240);
        Push(SDL_MOUSEBUTTONUP, 270, 240);
        h.Frames(2);
    };
    h.Frames(2);
    click();
    EXPECT_EQ(clicks, 1);

    gh::Renderer::SetFullScreen(true);
    h.Frames(2);
    EXPECT_FALSE(gh::Renderer::IsFullScreen());
    EXPECT_TRUE(gh::Renderer::FullScreenRefused());
    EXPECT_TRUE(h.Logged("full screen is not available here: the window stayed 540 x 960"));
    int w = 0, hh = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(TheWindow()), &w, &hh);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(hh, 960);
    click();
    EXPECT_EQ(clicks, 2);

    gh::Renderer::SetFullScreen(false);
    h.Frames(2);
    click();
    EXPECT_EQ(clicks, 3);
    gh::Renderer::Shutdown();
}

// The window's own pixels at a point of the reference screen (the 540 x 960 window is half size).
Uint32 WindowPixel(float x, float y) {
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(TheWindow()));
    int wx = static_cast<int>(x / 2), wy = static_cast<int>((1920 - y) / 2);
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           wy * surface->pitch)[wx] &
           0xFFFFFF;
}

// A frame in which only a picture moved is drawn again only where it was and is: the place it
// left shows what is under it, the place it went shows it, and a label changing after that is
// drawn whole again.
TEST(Window, APictureMovingIsDrawnAgainWhereItWasAndIs) {
    gh::test::Harness h;
    OpenWindowOn(h, R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [{"type": "Image", "color": "#2040C0"}]},
        {"name": "Mover", "position": [-300, 0, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image", "color": "#E02020"}]},
        {"name": "Label", "position": [0, -600, 0], "rect": {"size": [800, 200]},
         "components": [{"type": "Text", "text": "x", "fontSize": 120, "color": "#FFFFFF"}]}]}]})");
    h.Frames(2);
    const Uint32 back = 0x2040C0, red = 0xE02020;
    EXPECT_EQ(WindowPixel(240, 960), red);
    EXPECT_EQ(WindowPixel(840, 960), back);

    h.FindPath("Canvas/Mover")->transform()->localPosition = {300, 0, 0};
    h.Frames(1);
    EXPECT_EQ(WindowPixel(240, 960), back);
    EXPECT_EQ(WindowPixel(840, 960), red);
    EXPECT_EQ(WindowPixel(540, 1700), back);  // untouched

    // A picture and a label changing together: the whole frame again, both right.
    h.FindPath("Canvas/Mover")->transform()->localPosition = {-300, 0, 0};
    h.FindPath("Canvas/Label")->GetComponent<gh::Text>()->text = "";
    h.Frames(1);
    EXPECT_EQ(WindowPixel(240, 960), red);
    EXPECT_EQ(WindowPixel(840, 960), back);
    gh::Renderer::Shutdown();
}

// Writes a marker straight into the window's pixels, to see whether a frame draws over it.
void MarkWindowPixel(float x, float y) {
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(TheWindow()));
    int wx = static_cast<int>(x / 2), wy = static_cast<int>((1920 - y) / 2);
    reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + wy * surface->pitch)[wx] = 0x00FF00;
}
constexpr Uint32 kMark = 0x00FF00;

// A picture of one colour, `size` pixels square.
void WriteSquare(const std::filesystem::path& file, int size, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// Changes far apart (a picture at the top, one at the bottom, a label growing in the middle) are
// drawn again each in its own place: the pixels between them are left as they were, while each
// changed place shows the new frame. A list made again as it was draws nothing at all.
TEST(Window, ChangesApartAreDrawnAgainEachWhereItWasAndIs) {
    gh::test::Harness h;
    OpenWindowOn(h, R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [{"type": "Image", "color": "#2040C0"}]},
        {"name": "Top", "position": [-300, 700, 0], "rect": {"size": [120, 120]},
         "components": [{"type": "Image", "color": "#E02020"}]},
        {"name": "Twin", "active": false, "position": [-300, 700, 0], "rect": {"size": [120, 120]},
         "components": [{"type": "Image", "color": "#E02020"}]},
        {"name": "Bottom", "position": [300, -700, 0], "rect": {"size": [120, 120]},
         "components": [{"type": "Image", "color": "#E0E020"}]},
        {"name": "Label", "rect": {"size": [400, 200]},
         "components": [{"type": "Text", "text": "x", "fontSize": 100, "color": "#FFFFFF",
                         "alignment": "MiddleCenter"}]}]}]})");
    h.Frames(2);
    const Uint32 back = 0x2040C0, red = 0xE02020, yellow = 0xE0E020;
    ASSERT_EQ(WindowPixel(580, 1060), back);  // above the label's block until it grows
    ASSERT_EQ(WindowPixel(240, 1660), red);

    MarkWindowPixel(540, 1400);  // between the top picture and the label: nothing changes there
    MarkWindowPixel(800, 1660);  // where the top picture goes
    MarkWindowPixel(840, 260);   // where the bottom picture was
    MarkWindowPixel(580, 1060);  // inside the label's block once it has grown
    h.FindPath("Canvas/Top")->transform()->localPosition = {260, 700, 0};
    h.FindPath("Canvas/Bottom")->transform()->localPosition = {-300, -700, 0};
    h.FindPath("Canvas/Label")->transform()->localScale = {2, 2, 1};
    h.Frames(1);
    EXPECT_EQ(WindowPixel(540, 1400), kMark);
    EXPECT_EQ(WindowPixel(800, 1660), red);
    EXPECT_EQ(WindowPixel(240, 1660), back);
    EXPECT_EQ(WindowPixel(840, 260), back);
    EXPECT_EQ(WindowPixel(240, 260), yellow);
    EXPECT_NE(WindowPixel(580, 1060), kMark);

    // The top picture's object swapped for an equal one: the same pixels, so no frame is drawn.
    h.FindPath("Canvas/Twin")->transform()->localPosition = {260, 700, 0};
    const auto painted = gh::Renderer::stats().frames;
    h.FindPath("Canvas/Top")->SetActive(false);
    h.FindPath("Canvas/Twin")->SetActive(true);
    h.Frames(1);
    EXPECT_EQ(gh::Renderer::stats().frames, painted);
    gh::Renderer::Shutdown();
}

// A picture drawn larger than its file and reaching past the screen's edge, its size changing
// each frame, shows its colour up to the edge and ends where it should (only its part on the
// screen is scaled as it is drawn).
TEST(Window, ScaledPicturesPastTheEdgeShowUpToIt) {
    gh::test::Harness h;
    WriteSquare(h.contentDir() / "images/square.png", 64, 0xFFE02020);
    OpenWindowOn(h, R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [{"type": "Image", "color": "#2040C0"}]},
        {"name": "Wide", "position": [-500, 0, 0], "rect": {"size": [900, 300]},
         "components": [{"type": "Image", "sprite": "square", "color": "#FFFFFFC0"}]}]}]})");
    for (float scale : {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f}) {
        h.FindPath("Canvas/Wide")->transform()->localScale = {scale, 1, 1};
        h.Frames(1);
        // 0xC0 of red over the blue: (0xE0*192 + 0x20*63)/255 red, (0x20*192 + 0xC0*63)/255 blue.
        Uint32 p = WindowPixel(4, 960);
        EXPECT_NEAR(static_cast<int>(p >> 16), 176, 3) << "at scale " << scale;
        EXPECT_NEAR(static_cast<int>(p & 0xFF), 71, 3) << "at scale " << scale;
        EXPECT_EQ(WindowPixel(4, 1200), 0x2040C0u);
        const float right = 40 + 450 * scale;
        EXPECT_EQ(WindowPixel(right + 8, 960), 0x2040C0u) << "right of the picture at scale " << scale;
        EXPECT_EQ(WindowPixel(right - 8, 960), p) << "inside its right edge at scale " << scale;
    }
    gh::Renderer::Shutdown();
}

// Left alone (no pointer, key or window event) for a few seconds, a window showing a moving
// picture rests: each frame, still drawn, takes a thirtieth of a second; the next pointer
// motion ends the rest.
TEST(Window, LeftAloneItRestsAtHalfTheFrameRate) {
    gh::test::Harness h;
    OpenWindowOn(h, R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Mover", "rect": {"size": [100, 100]}, "components": [{"type": "Image", "color": "#E02020"},
          {"type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "loop": true, "tracks": [
            {"property": "position", "keys": [[0, 0, 0], [1, 0, 300], [2, 0, 0]]}]}]}]}]}]})");
    h.Frames(20);
    EXPECT_FALSE(gh::Renderer::IsResting());
    h.Frames(170);
    ASSERT_TRUE(gh::Renderer::IsResting());
    const auto painted = gh::Renderer::stats().frames;
    const auto start = std::chrono::steady_clock::now();
    h.Frames(15);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(15 * 33 - 20));
    EXPECT_EQ(gh::Renderer::stats().frames - painted, 15);  // every resting frame still drawn
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = TheWindow();
    motion.motion.x = 100;
    motion.motion.y = 100;
    SDL_PushEvent(&motion);
    h.Frames(1);
    EXPECT_FALSE(gh::Renderer::IsResting());
    gh::Renderer::Shutdown();
}

}  // namespace
