#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"

namespace gh::test {

// A headless engine for tests: manual clock (1/60 s a frame), a temporary data folder, and a
// content folder that is either the sample game or a fixture the test writes.
class Harness {
  public:
    // content empty: a fresh temporary content folder for fixtures (see Write).
    explicit Harness(const std::filesystem::path& content = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The sample game's content folder in the repository.
    static std::filesystem::path SampleContent();

    const std::filesystem::path& contentDir() const { return content_; }
    const std::filesystem::path& dataDir() const { return data_; }

    // Writes a file into the content folder (fixtures): Write("scenes/Room.json", "{...}").
    void Write(const std::string& relative, const std::string& text);

    // Runs frames for `seconds` of game time (at least one frame).
    void Step(double seconds);
    void Frames(int n);
    // Runs frames until `done` holds, for work that finishes on another thread (a download): the
    // worker needs real time, the game clock does not. False when 10 s of real time pass first.
    bool FramesUntil(const std::function<bool()>& done);
    // Loads a scene now (single) and runs one frame, so Start has run.
    Scene* Load(const std::string& scene);

    template <class T>
    T* Find() const {
        return gh::FindFirst<T>();
    }
    // An object by path from a scene root ("Canvas/Room/Door"), in the loaded scenes.
    GameObject* FindPath(const std::string& path) const;

    // Presses and releases the centre of the object at `path`, then runs one frame. Fails the
    // test (returning false) when the object is missing, inactive, not pressable or covered.
    bool Tap(const std::string& path);
    // Sets the input field at `path` to `text` and ends the edit, then runs one frame.
    bool Type(const std::string& path, const std::string& text);

    // The text stored in the preference store under `key` ("" when absent).
    std::string Prefs(const std::string& key) const;

    const std::vector<Log::Line>& Logs() const { return Log::Lines(); }
    bool Logged(const std::string& fragment) const { return Log::Contains(fragment); }

    ManualClock& clock() { return clock_; }

  private:
    std::filesystem::path content_;
    std::filesystem::path data_;
    std::filesystem::path temp_;
    ManualClock clock_;
};

// Resets every process-wide engine and game state (World, time, static caches).
void ResetEngine();

}  // namespace gh::test
