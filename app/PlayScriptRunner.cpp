#include "app/PlayScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "app/PlayCommands.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace gh::app {

void PlayScriptRunner::Run(const PlayScript& script) {
    Begin(script);
    while (Step()) {
    }
}

void PlayScriptRunner::Begin(const PlayScript& script) {
    started_ = std::chrono::steady_clock::now();
    script_ = &script;
    next_ = 0;
    line_ = 0;
    framesOwed_ = 0;
    running_ = false;
}

bool PlayScriptRunner::Step() {
    try {
        // A wait or frames command in progress runs its next frame.
        if (framesOwed_ > 0) {
            --framesOwed_;
            Frame();
            return true;
        }
        if (running_ && Time::unscaledTime() < runUntil_) {
            Frame();
            return true;
        }
        running_ = false;
        return StepCommands();
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        throw ScriptError(line_, e.what());
    }
}

// Plays commands until one leaves frames to run (true) or the script ends (false).
bool PlayScriptRunner::StepCommands() {
    while (next_ < script_->commands.size()) {
        const ScriptCommand& c = script_->commands[next_++];
        line_ = c.line;
        // A game that quit plays no further: only expectations may follow; expect-quit ends the script.
        if (FrameLoop::QuitRequested() && !c.name.starts_with("expect-"))
            throw ScriptError(c.line, "the game has quit before " + c.name);
        yield_ = false;
        Execute(c);
        if (framesOwed_ > 0 || running_ || yield_) return true;
    }
    return false;
}

void PlayScriptRunner::RunFor(double seconds) {
    runUntil_ = Time::unscaledTime() + seconds - 1e-9;
    running_ = Time::unscaledTime() < runUntil_;
}

void PlayScriptRunner::OweFrames(long frames) { framesOwed_ = std::max(0L, frames); }

void PlayScriptRunner::Frame() {
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
    if (spent.count() > setup_.maxSeconds) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", setup_.maxSeconds);
        throw std::runtime_error(std::string("the run took longer than ") + limit +
                                 " seconds (--max-seconds)");
    }
    setup_.frame();
}

void PlayScriptRunner::Execute(const ScriptCommand& c) {
    const PlayCommand* command = PlayCommands::Find(c.name);
    if (!command) throw std::runtime_error("unknown command");  // the parser lets none through
    command->run(*this, c.args);
}

void PlayScriptRunner::End() { next_ = script_->commands.size(); }

}  // namespace gh::app
