#pragma once

namespace engine {

// Size of the window in pixels, set by the application (and by tests).
class Screen {
 public:
  static int width() { return size().w; }
  static int height() { return size().h; }
  static void SetSize(int width, int height) { size() = {width, height}; }

 private:
  struct Size {
    int w = 540;
    int h = 960;
  };
  static Size& size() {
    static Size s;
    return s;
  }
};

}  // namespace engine
