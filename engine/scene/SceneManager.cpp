/*
 * Queues scene loads and carries them out at one point of the frame, so that a load asked for by
 * running code does not replace the scene under it. LoadScene and LoadSceneAsync append to one
 * shared queue, which ProcessPending drains through LoadNow and then Build. Build makes the new
 * scene beside the loaded ones, unloads those only once every field was read, and then wakes the
 * new objects. Listeners of the load signal run after that waking, and the callbacks of an
 * asynchronous load run last.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/object/World.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneText.h"
#include "engine/time/FrameLoop.h"

namespace gh {

namespace {
struct Request {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
};
struct ManagerState {
    std::vector<std::string> buildScenes;
    bool buildScenesRead = false;
    std::vector<Request> pending;
    Signal<Scene*, LoadSceneMode> loaded{"sceneLoaded"};
    std::string lastError;
    bool hooked = false;
};
ManagerState& State() {
    static ManagerState s;
    return s;
}
// The hooked flag is not reset, so a later EnsureHook does not attach ProcessPending a second
// time.
GH_STATIC_RESET([] {
    auto& s = State();
    s.buildScenes.clear();
    s.buildScenesRead = false;
    s.pending.clear();
    s.loaded.Clear();
    s.lastError.clear();
});

void EnsureHook() {
    auto& s = State();
    if (s.hooked) return;
    s.hooked = true;
    AttachToFrame(FrameSlot::SceneChanges, [] { SceneManager::ProcessPending(); });
}

}  // namespace

void AsyncOperation::MarkDone() {
    isDone = true;
    progress = 1;
    // The list is moved out first, so a callback may call OnCompleted on this operation: isDone is
    // already true, and the new function runs at once instead of growing the list being walked.
    auto callbacks = std::move(completed_);
    for (auto& cb : callbacks) FrameLoop::Guard("scene load completion", cb);
}

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (isDone)
        fn();
    else
        completed_.push_back(std::move(fn));
}

const std::vector<std::string>& SceneManager::BuildScenes() {
    auto& s = State();
    if (!s.buildScenesRead) {
        s.buildScenesRead = true;
        if (ContentPath::Exists("settings/build.json")) {
            Json j = ReadContentJson("settings/build.json");
            if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
                throw ContentError("settings/build.json: expected {\"scenes\": [...]}");
            // Filled apart and moved in at the end, so a bad entry leaves no partial list: with
            // ["a", 3] the error names scenes[1] and "a" is not kept.
            std::vector<std::string> scenes;
            for (size_t i = 0; i < j["scenes"].size(); ++i) {
                if (!j["scenes"][i].is_string())
                    throw ContentError("settings/build.json: scenes[" + std::to_string(i) +
                                       "]: expected a scene name");
                scenes.push_back(j["scenes"][i].get<std::string>());
            }
            s.buildScenes = std::move(scenes);
        }
    }
    return s.buildScenes;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    EnsureHook();
    State().pending.push_back({name, mode, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    EnsureHook();
    auto op = std::make_shared<AsyncOperation>();
    // The queue and the caller share the operation, so the caller can still clear
    // allowSceneActivation before ProcessPending looks at it.
    State().pending.push_back({name, mode, op});
    return op;
}

Scene* SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
    if (mode != LoadSceneMode::Single) return Build(name, mode);
    // A single scene replaces the watched files with its own (see ContentWatch).
    ContentWatch::BeginScene();
    try {
        Scene* scene = Build(name, mode);
        ContentWatch::EndScene(true);
        return scene;
    } catch (...) {
        ContentWatch::EndScene(false);
        throw;
    }
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    EnsureHook();
    std::string file = "scenes/" + name + ".json";
    if (!ContentPath::Exists(file)) throw ContentError("scene \"" + name + "\" not found (" + file + ")");
    // Must outlive the builder below, which reads component fields out of this text as late as
    // Finish.
    const std::string text = ContentPath::ReadText(file);
    // The scene is built from its text; the parser's tree is made only for a text the scene
    // reader leaves to it (a malformed one among them: the parser names the fault).
    SceneText reader;
    Json j;
    const bool fromText = reader.Read(text);
    if (!fromText) j = ParseContentJson(text, file);
    ReadContext ctx;
    ctx.file = file;
    if (fromText ? !reader.isScene() : (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()))
        ctx.Fail("a scene is {\"objects\": [...]}");

    World& world = World::Get();
    // Build into a scene of its own first, so a bad file leaves the loaded scenes untouched.
    Scene* scene = world.CreateScene(name);
    Scene* previousActive = world.activeScene();
    {
        // The builder lives until the objects are woken, because Wake takes its list of roots.
        ObjectBuilder builder(file);
        try {
            if (fromText) {
                builder.BuildScene(reader, scene);
            } else {
                for (size_t i = 0; i < j["objects"].size(); ++i)
                    builder.Build(j["objects"][i], nullptr, scene, "/objects/" + std::to_string(i));
            }
            // Waking waits until the old scenes are gone and the active scene is set, so that
            // Awake and OnEnable already see the final state.
            builder.Finish(/*wake=*/false);
        } catch (...) {
            world.UnloadScene(scene);
            world.SetActiveScene(previousActive);
            throw;
        }
        if (mode == LoadSceneMode::Single) {
            std::vector<Scene*> old = world.loadedScenes();
            // Walks a copy of the list, as unloading scenes may change the original.
            for (Scene* s : old)
                if (s != scene) world.UnloadScene(s);
            world.SetActiveScene(scene);
        } else if (!previousActive || previousActive == scene) {
            // An additive load becomes active only if no other scene was; otherwise the earlier
            // active scene is set again.
            world.SetActiveScene(scene);
        } else {
            world.SetActiveScene(previousActive);
        }
        world.Wake(builder.roots());
    }
    State().loaded.Emit(scene, mode);
    return scene;
}

void SceneManager::ProcessPending() {
    auto& s = State();
    std::vector<Request> requests;
    // Leaves the queue empty, so loads requested by code that runs during these ones collect there
    // and do not disturb the loop.
    requests.swap(s.pending);
    std::vector<Request> held;
    bool arriving = false;
    for (auto& r : requests) {
        if (r.op && !r.op->allowSceneActivation) {
            // The scene file is read when activation is allowed; until then the load is held.
            r.op->progress = 0.9f;
            // A load held here does not block later ones, unlike one waiting for files. With A
            // held, B ready, C waiting and D ready, B loads now and the queue becomes A, C, D,
            // then whatever B's load requested.
            held.push_back(std::move(r));
            continue;
        }
        // A scene whose files are still on their way is loaded once they are there, and the
        // loads asked for after it wait behind it, so that they still happen in order.
        if (arriving || ContentPath::SceneWaits(r.name)) {
            arriving = true;
            held.push_back(std::move(r));
            continue;
        }
        try {
            LoadNow(r.name, r.mode);
            // A success clears the error of an earlier failure, so a bad load followed by a good
            // one leaves the text empty.
            s.lastError.clear();
        } catch (const std::exception& e) {
            s.lastError = e.what();
            Log::Error(std::string("scene load failed: ") + e.what());
            if (r.op) r.op->error = e.what();
        }
        // A failed load is marked done too, with its error set beforehand, so callbacks must check
        // error to tell the outcomes apart.
        if (r.op) r.op->MarkDone();
    }
    // Requests made during these loads come after the held ones.
    held.insert(held.end(), std::make_move_iterator(s.pending.begin()),
                std::make_move_iterator(s.pending.end()));
    s.pending = std::move(held);
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // With several loaded scenes of one name, the first in the world's order is returned.
    for (Scene* s : World::Get().loadedScenes())
        if (s->name == name) return s;
    return nullptr;
}

Signal<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return State().loaded; }

const std::string& SceneManager::lastError() { return State().lastError; }

}  // namespace gh
