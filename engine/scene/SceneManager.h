#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace gh {

enum class LoadSceneMode { Single, Additive };

// A scene load in progress. With allowSceneActivation false the scene is read but held until it
// is set true; the completion notice comes after the scene's objects woke.
class AsyncOperation {
  public:
    bool isDone = false;
    float progress = 0;  // 0.9 while held, 1 when done
    bool allowSceneActivation = true;
    std::string error;  // set when the scene could not load

    void OnCompleted(std::function<void()> fn);

    // Marks the load finished and runs the completion callbacks (the scene manager calls it).
    void MarkDone();

  private:
    std::vector<std::function<void()>> completed_;
};

class SceneManager {
  public:
    // Scene names come from settings/build.json ({"scenes": [...]}); the first is the start scene.
    static const std::vector<std::string>& BuildScenes();

    // Requests a load; it happens at the end of this frame (with the frame's destructions), or
    // once the scene's files are there when they are still on their way (ContentPath::Expect).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Loads now (the player's first scene, tests). Throws ContentError if the scene is bad; a bad
    // scene leaves the loaded scenes as they were.
    static Scene* LoadNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);

    // After each load, once the new objects' Awake and OnEnable ran.
    static Signal<Scene*, LoadSceneMode>& sceneLoaded();

    // The last load that failed (the error goes to the log too), empty if none.
    static const std::string& lastError();

    // Runs queued loads; called by the frame loop at the end of each frame.
    static void ProcessPending();

  private:
    static Scene* Build(const std::string& name, LoadSceneMode mode);
};

}  // namespace gh
