#pragma once
#include <filesystem>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace gh {

// A 1080 x 1920 picture in memory with a software renderer drawing into it: the screen of
// headless runs, and what screenshots are taken from. Needs no display.
class SoftwareTarget {
  public:
    SoftwareTarget() = default;
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    bool Create(std::string* error);
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    // Writes the picture as PNG (folders created as needed).
    bool SavePng(const std::filesystem::path& file, std::string* error) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace gh
