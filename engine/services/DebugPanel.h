#pragma once
#include <functional>
#include <string>
#include <vector>

namespace gh {

// Debug options as buttons on an overlay above the game (the player shows it with --debug).
// Options registered while the panel is shown appear at once.
class DebugPanel {
  public:
    struct Option {
        std::string label;
        std::function<void()> action;
    };

    static void Register(const std::string& label, std::function<void()> action);
    static const std::vector<Option>& Options();
    // Runs the option with this label; false when there is none.
    static bool Invoke(const std::string& label);

    static void Show();
    static void Hide();

    // Whether this run is a debug build (the player's --debug): debug-only features check it.
    static void SetDebugBuild(bool debug);
    static bool IsDebugBuild();
};

}  // namespace gh
