/*
 * Gives each test a freshly reset engine with its own temporary folders, and removes both when the
 * test ends. Frames run only on request, against the harness's manual clock. Load, Tap and Type
 * each finish with one frame so that their effects are visible to the caller.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/Registrations.h"
#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/object/Find.h"
#include "engine/object/World.h"
#include "engine/scene/ContentPath.h"
#include "engine/services/SystemLanguages.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace gh::test {

void ResetEngine() {
    World::Reset();
    FrameLoop::Reset();
    StaticResets::RunAll();
    // Comes last so that lines logged by the resets above do not appear in the next test's log.
    Log::ClearLines();
}

std::filesystem::path Harness::SampleContent() { return std::filesystem::path(GH_SOURCE_DIR) / "content"; }

Harness::Harness(const std::filesystem::path& content) {
    // A test program with two types under one name would test whichever the linker put first.
    if (std::string clashes = Registrations::Report(); !clashes.empty()) ADD_FAILURE() << clashes;
    // Random numbers in the name keep test processes running side by side out of each other's
    // folders.
    std::random_device rd;
    temp_ =
        std::filesystem::temp_directory_path() / ("gh-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(temp_ / "data");
    data_ = temp_ / "data";
    if (content.empty()) {
        content_ = temp_ / "content";
        std::filesystem::create_directories(content_);
    } else {
        // A given folder is used in place, not copied, so Write would change the real files. The
        // destructor deletes only the temporary folder.
        content_ = content;
    }
    Log::SetConsoleLevel(LogLevel::Warning);
    // Runs before the folders are set, so nothing the reset clears can undo them.
    ResetEngine();
    ContentPath::SetRoot(content_);
    Folders::SetDataDir(data_);
    Folders::SetContentDir(content_);
    // A test plays in the content's own language whatever the machine's is.
    SystemLanguages::SetForTests(std::vector<std::string>{});
}

Harness::~Harness() {
    ResetEngine();
    ContentPath::SetRoot("content");
    std::error_code ec;
    // The error_code form reports failure instead of throwing, which matters in a destructor.
    std::filesystem::remove_all(temp_, ec);
}

void Harness::Write(const std::string& relative, const std::string& text) {
    auto path = content_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Load. Binary mode keeps line endings as given.
    std::ofstream(path, std::ios::binary) << text;
}

void Harness::Step(double seconds) { FrameLoop::RunFor(clock_, seconds); }

void Harness::Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(clock_);
}

bool Harness::FramesUntil(const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested first, so no frame runs if it already holds.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Scene* Harness::Load(const std::string& scene) {
    Scene* s = SceneManager::LoadNow(scene);
    Frames(1);
    return s;
}

bool Harness::Tap(const std::string& path) {
    GameObject* go = FindPath(path);
    std::string reason = "no object at " + path;
    // The message is prepared for a missing object, and the short circuit keeps Tap from being
    // called with null.
    if (!go || !Input::Tap(go, &reason)) {
        ADD_FAILURE() << "tap " << path << ": " << reason;
        return false;
    }
    Frames(1);
    return true;
}

bool Harness::Type(const std::string& path, const std::string& text) {
    GameObject* go = FindPath(path);
    auto* field = go ? go->GetComponent<InputField>() : nullptr;
    // Tells a missing object from one without an input field; TypeText can put its own reason in
    // its place.
    std::string reason = go ? path + " has no InputField" : "no object at " + path;
    if (!field || !Input::TypeText(field, text, &reason)) {
        ADD_FAILURE() << "type " << path << ": " << reason;
        return false;
    }
    Frames(1);
    return true;
}

// The gh:: is needed because inside this class the plain name Prefs means this method.
std::string Harness::Prefs(const std::string& key) const { return gh::Prefs::GetString(key, ""); }

GameObject* Harness::FindPath(const std::string& path) const { return FindObjectByPath(path); }

}  // namespace gh::test
