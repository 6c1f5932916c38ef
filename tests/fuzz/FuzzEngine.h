#pragma once
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/ContentError.h"

namespace gh::fuzz {

// A headless engine for fuzz inputs: its own data folder (and, when asked, a writable copy of the
// sample content) under a temporary folder removed at exit, a silent console, and a full reset
// before each input so no input sees what the last one left.
class FuzzEngine {
  public:
    // The first call sets the engine up; later calls return the same engine.
    static FuzzEngine& Get();
    ~FuzzEngine();

    // Makes content() a private copy of the sample game that inputs may write into; without it
    // the content folder is the repository's, read only.
    void UseWritableContent();

    // Clears every process-wide engine and game state and the data folder.
    void Reset();
    // Writes a file into the content copy (UseWritableContent first).
    void WriteContent(const std::string& relative, std::string_view bytes);
    void Frames(int n);

    const std::filesystem::path& content() const { return content_; }
    const std::filesystem::path& data() const { return data_; }

  private:
    FuzzEngine();

    std::filesystem::path temp_;
    std::filesystem::path content_;
    std::filesystem::path data_;
};

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Ends the run as a crash (so the fuzzer keeps the input), saying what went wrong.
[[noreturn]] inline void Crash(const std::string& what) {
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Runs `body`; a ContentError is how bad content is meant to fail, any other exception is a crash.
template <class F>
void OnlyContentErrors(const char* what, F&& body) {
    try {
        body();
    } catch (const ContentError&) {
    } catch (const std::exception& e) {
        Crash(std::string(what) + " threw something other than a content error: " + e.what());
    } catch (...) {
        Crash(std::string(what) + " threw a non-standard exception");
    }
}

}  // namespace gh::fuzz
