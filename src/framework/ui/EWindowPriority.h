#pragma once

namespace framework {

// A window's layer: a higher layer draws above a lower one whatever the open order.
// UILayer20 is 15 and UILayer30 is 20.
enum class EWindowPriority {
  UILayer0 = 0,
  UILayer10 = 10,
  UILayer20 = 15,
  UILayer30 = 20,
  UILayer40 = 40,
  UILayer50 = 50,
  UILayer60 = 60,
  UILayer70 = 70,
  UILayer80 = 80,
};

// How a window's animation root moves when it opens or closes.
enum class EWindowAnim { None = 0, Scale = 1 };

}  // namespace framework
