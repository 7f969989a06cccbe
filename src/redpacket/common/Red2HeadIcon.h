#pragma once

namespace engine {
class Image;
struct HttpImage;
}  // namespace engine

namespace quvi::cashRedPacket {

// Shows the player's downloaded WeChat picture over a head image: a picture
// child stretched over the image carries it; without a picture the layout's
// own sprite stays.
class Red2HeadIcon {
 public:
  // True when a picture was shown.
  static bool Apply(engine::Image* head, const engine::HttpImage* picture);
  // The hub's downloaded picture, or null.
  static const engine::HttpImage* HubPicture();
};

}  // namespace quvi::cashRedPacket
