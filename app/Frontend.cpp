#include "app/Frontend.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/backend/Renderer.h"
#include "engine/backend/sdl/SdlMixer.h"
#include "engine/media/Mixer.h"
#include "engine/object/GameObject.h"
#include "engine/ui/GraphicTree.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gh::app {

bool Frontend::InitWindow(int width, int height, std::string* reason) {
    if (!Renderer::InitWindow(width, height, "GlassHarbor")) {
        *reason = "no window could be opened";
        return false;
    }
    // When the display cannot be reached SDL quietly picks a driver that shows nothing; a
    // window nobody sees is no window (unless that driver was asked for).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Setting the variable at all, even to an empty value, counts as asking for the driver.
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        // The window did open on the hidden driver, so it is closed again before failing.
        Renderer::Shutdown();
        *reason = "the display could not be reached";
        return false;
    }
    Renderer::AttachToFrameLoop();
    // Sound has no say in the result: once the window is up, the start succeeds.
    SdlMixer::Open();
    return true;
}

// The silent mixer goes in first, so it is in place even when the renderer fails. No reason is
// passed back.
bool Frontend::InitHeadless() {
    Mixer::UseSilent();
    if (!Renderer::InitHeadless()) return false;
    Renderer::AttachToFrameLoop();
    return true;
}

void Frontend::Shutdown() {
    // The sound first: its device may still be opening, and SDL's subsystems are let go one at a
    // time.
    SdlMixer::SilenceForQuit();
    Renderer::Shutdown();
}

bool Frontend::SaveScreenshot(const std::filesystem::path& file, std::string* reason) {
    if (Renderer::SaveScreenshot(file)) return true;
    *reason = "cannot write " + file.string() + " (the log says why)";
    return false;
}

bool Frontend::Tap(GameObject* target, std::string* reason) { return Input::Tap(target, reason); }

bool Frontend::Drag(GameObject* from, GameObject* to, std::string* reason) {
    return Input::Drag(from, to, reason);
}

void Frontend::KeyRelease(const std::string& key) {
    // A release follows a press; both count for the coming frame.
    Input::KeyDown(key);
    Input::KeyUp(key);
}

bool Frontend::Type(GameObject* field, const std::string& text, std::string* reason) {
    auto* input = field->GetComponent<InputField>();
    if (!input) {
        *reason = HierarchyPath(field) + " has no InputField";
        return false;
    }
    return Input::TypeText(input, text, reason);
}

bool Frontend::TextOf(GameObject* target, std::string* text) {
    if (auto* input = target->GetComponent<InputField>()) {
        *text = input->text();
        return true;
    }
    if (auto* label = target->GetComponent<Text>()) {
        *text = label->shownText();
        return true;
    }
    return false;
}

bool Frontend::ColorAt(GameObject* target, std::string* color, std::string* reason) {
    // Root canvases are placed over the screen lazily; place them before reading the centre.
    GraphicTree::Prepare();
    // Only objects laid out as rectangles have a centre to read; a plain Transform fails the cast.
    auto* rect = dynamic_cast<RectTransform*>(target->transform());
    if (!rect) {
        *reason = HierarchyPath(target) + " has no rectangle";
        return false;
    }
    Color drawn;
    if (!Renderer::ReadPixel(rect->worldCenter(), &drawn)) {
        *reason =
            "cannot read what is drawn at the centre of " + HierarchyPath(target) + " (the log says why)";
        return false;
    }
    // Room for '#', six digits and the closing zero.
    char hex[8];
    // Channels run from 0 to 1 and are rounded, not cut: 0.5 * 255 = 127.5 becomes 128, printed as
    // 80.
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<unsigned>(std::lround(drawn.r * 255)),
                  static_cast<unsigned>(std::lround(drawn.g * 255)),
                  static_cast<unsigned>(std::lround(drawn.b * 255)));
    *color = hex;
    return true;
}

}  // namespace gh::app
