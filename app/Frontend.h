#pragma once
#include <filesystem>
#include <string>

namespace gh {
class GameObject;
}

namespace gh::app {

// What the player needs from the window, the drawing, the sound and the input system.
class Frontend {
  public:
    // A window with sound (silent when there is no audio device). False with the reason when
    // no window opens or none would be seen.
    static bool InitWindow(int width, int height, std::string* reason);
    // Software drawing, the silent mixer.
    static bool InitHeadless();
    static void Shutdown();

    // The current frame as a PNG file.
    static bool SaveScreenshot(const std::filesystem::path& file, std::string* reason);

    // Simulated input, as a player would give it. False with the reason when it cannot happen
    // (the object is covered, not pressable, no input field...).
    static bool Tap(GameObject* target, std::string* reason);
    static bool Drag(GameObject* from, GameObject* to, std::string* reason);
    static void KeyRelease(const std::string& key);
    static bool Type(GameObject* field, const std::string& text, std::string* reason);
    // The text an object shows (its InputField's text, or its Text). False when it shows none.
    static bool TextOf(GameObject* target, std::string* text);
    // The colour drawn at the centre of an object's rectangle, as "#RRGGBB". False with the
    // reason when it has no rectangle or nothing can be drawn.
    static bool ColorAt(GameObject* target, std::string* color, std::string* reason);
};

}  // namespace gh::app
