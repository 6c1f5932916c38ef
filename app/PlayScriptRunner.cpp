#include "app/PlayScriptRunner.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "app/Frontend.h"
#include "app/ObjectPath.h"
#include "engine/core/Log.h"
#include "engine/io/Network.h"
#include "engine/io/Prefs.h"
#include "engine/object/Fields.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/services/SimulatedStore.h"
#include "engine/time/Time.h"

namespace gh::app {

namespace {
// Failure of the command being run; Run adds the line.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

GameObject* Require(const std::string& path) {
    if (GameObject* go = ObjectPath::Find(path)) return go;
    throw Failed(ObjectPath::Explain(path));
}

GameObject* RequireActive(const std::string& path) {
    GameObject* go = Require(path);
    if (!go->activeInHierarchy())
        throw Failed(path + (go->activeSelf() ? " is inactive (a parent is inactive)" : " is inactive"));
    return go;
}

// An expected value is JSON when it reads as JSON, else a plain text: 3, true, "x", {"a":1} or x.
Json ExpectedValue(const std::string& text) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

// Two "#RRGGBB" colours that differ by at most 8 in every channel: drawing rounds and blends.
bool CloseColors(const std::string& a, const std::string& b) {
    for (size_t i = 1; i < 7; i += 2) {
        long x = std::stol(a.substr(i, 2), nullptr, 16), y = std::stol(b.substr(i, 2), nullptr, 16);
        if (std::abs(x - y) > 8) return false;
    }
    return true;
}

void ExpectPref(const std::string& key, const std::string& pointer, const std::string& expected) {
    if (!Prefs::HasKey(key)) throw Failed("no preference \"" + key + "\"");
    std::string stored = Prefs::GetString(key);
    Json doc = Json::parse(stored, nullptr, false);
    if (doc.is_discarded()) throw Failed("preference \"" + key + "\" is not JSON: " + stored);
    Json::json_pointer at;
    try {
        at = Json::json_pointer(pointer);
    } catch (const Json::exception& e) {
        throw Failed("bad JSON pointer \"" + pointer + "\": " + e.what());
    }
    if (!doc.contains(at))
        throw Failed("preference \"" + key + "\" has nothing at " + pointer + ": " + stored);
    const Json& actual = doc.at(at);
    if (actual != ExpectedValue(expected))
        throw Failed("preference \"" + key + "\" holds " + actual.dump() + " at " + pointer + ", not " +
                     expected);
}
}  // namespace

void PlayScriptRunner::Run(const PlayScript& script) {
    started_ = std::chrono::steady_clock::now();
    for (const ScriptCommand& c : script.commands) {
        try {
            Execute(c);
        } catch (const ScriptError&) {
            throw;
        } catch (const std::exception& e) {
            throw ScriptError(c.line, e.what());
        }
    }
}

void PlayScriptRunner::Frame() {
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
    if (spent.count() > setup_.maxSeconds) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", setup_.maxSeconds);
        throw Failed(std::string("the run took longer than ") + limit + " seconds (--max-seconds)");
    }
    setup_.frame();
}

void PlayScriptRunner::RunSeconds(double seconds) {
    double end = Time::unscaledTime() + seconds - 1e-9;
    while (Time::unscaledTime() < end) Frame();
}

void PlayScriptRunner::Execute(const ScriptCommand& c) {
    const auto& a = c.args;
    std::string reason;
    if (c.name == "wait") {
        RunSeconds(std::stod(a[0]));
    } else if (c.name == "frames") {
        for (long i = 0, n = std::stol(a[0]); i < n; ++i) Frame();
    } else if (c.name == "tap") {
        if (!Frontend::Tap(RequireActive(a[0]), &reason)) throw Failed(reason);
        Frame();
    } else if (c.name == "type") {
        if (!Frontend::Type(RequireActive(a[0]), a[1], &reason)) throw Failed(reason);
        Frame();
    } else if (c.name == "key") {
        Frontend::KeyRelease(a[0]);
        Frame();
    } else if (c.name == "drag") {
        GameObject* from = RequireActive(a[0]);
        GameObject* to = RequireActive(a[1]);
        if (!Frontend::Drag(from, to, &reason)) throw Failed(reason);
        Frame();
    } else if (c.name == "screenshot") {
        std::filesystem::path file = setup_.screenshotDir / a[0];  // the parser keeps names inside
        if (!Frontend::SaveScreenshot(file, &reason)) throw Failed(reason);
        Log::Info("screenshot: " + file.string());
    } else if (c.name == "expect-scene") {
        Scene* active = SceneManager::GetActiveScene();
        std::string name = active ? active->name : "(none)";
        if (name != a[0]) throw Failed("the active scene is " + name + ", not " + a[0]);
    } else if (c.name == "expect-active") {
        RequireActive(a[0]);
    } else if (c.name == "expect-inactive") {
        if (Require(a[0])->activeInHierarchy()) throw Failed(a[0] + " is active");
    } else if (c.name == "expect-text") {
        std::string shown;
        if (!Frontend::TextOf(Require(a[0]), &shown)) throw Failed(a[0] + " shows no text");
        if (shown != a[1]) throw Failed(a[0] + " shows \"" + shown + "\", not \"" + a[1] + "\"");
    } else if (c.name == "expect-color") {
        std::string drawn;
        if (!Frontend::ColorAt(RequireActive(a[0]), &drawn, &reason)) throw Failed(reason);
        if (!CloseColors(drawn, a[1]))
            throw Failed(a[0] + " is drawn " + drawn + " at its centre, not " + a[1]);
    } else if (c.name == "expect-pref") {
        ExpectPref(a[0], a[1], a[2]);
    } else if (c.name == "expect-log") {
        if (!Log::Contains(a[0])) throw Failed("no log line contains \"" + a[0] + "\"");
    } else if (c.name == "set-offline") {
        Network::ForceOffline(a[0] == "on");
    } else if (c.name == "set-store") {
        PurchaseOutcome outcome{};
        EnumFromName(a[0], outcome);
        SimulatedStore::Instance().SetOutcome(outcome);
    } else if (c.name == "set-ad-ready") {
        SimulatedAdvertising::Instance().SetReady(a[0] == "on");
    } else if (c.name == "set-pref") {
        Prefs::SetString(a[0], a[1]);
        if (!Prefs::Save()) throw Failed("cannot save the preference \"" + a[0] + "\"");
    } else if (c.name == "kill") {
        // Ends the player as the system would: nothing saved, nothing flushed, exit status 137.
        std::raise(SIGKILL);
    } else {
        throw Failed("unknown command");  // the parser lets none through
    }
}

}  // namespace gh::app
