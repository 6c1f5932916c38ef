/*
 * Keeps one coverage recording going for a player run. The record file's path doubles as the
 * on/off state: Start fills it, Finish clears it, and Flush and Finish do nothing while it is
 * empty.
 */
#include "app/CoverageRun.h"

#include <iostream>

#include "engine/scene/Coverage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace gh::app {

namespace {
std::filesystem::path& RecordFile() {
    static std::filesystem::path file;
    return file;
}
}  // namespace

void CoverageRun::Start(const std::filesystem::path& file) {
    if (file.empty()) return;
    RecordFile() = file;
    Coverage::Start();
    // A scene is named by its file's first line.
    static bool connected = false;
    // The handler is never disconnected, so a second Start must not add another.
    if (!connected)
        SceneManager::sceneLoaded().Connect([](Scene* scene, LoadSceneMode) {
            if (scene) Coverage::ReachedLine("scene", "scenes/" + scene->name + ".json", 1);
        });
    connected = true;
}

bool CoverageRun::Finish() {
    if (RecordFile().empty()) return true;
    std::string reason;
    bool written = Coverage::Write(RecordFile(), &reason);
    if (!written) std::cerr << "glassharbor: cannot write the coverage record: " << reason << "\n";
    // Done after a failed write too, so a second Finish returns true without writing.
    Coverage::Reset();
    RecordFile().clear();
    return written;
}

void CoverageRun::Flush() {
    if (!RecordFile().empty()) Coverage::Write(RecordFile(), nullptr);
}

}  // namespace gh::app
