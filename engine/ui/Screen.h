#pragma once

namespace gh {

// The size in pixels of the screen the game is shown on: the window's, or the reference size
// when there is none (headless). Layout that depends on the device's shape reads it.
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height);

  private:
    static inline int width_ = 1080, height_ = 1920;
};

}  // namespace gh
