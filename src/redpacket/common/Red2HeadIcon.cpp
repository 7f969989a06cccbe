/*
 * Lays a downloaded picture over a head image. Apply checks the pixels, builds a texture and puts
 * it on a child object that later calls find by name and reuse. Until the texture exists nothing
 * in the layout is touched, so a false result leaves the head as it was.
 */
#include "redpacket/common/Red2HeadIcon.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/HttpResponse.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/GlobalRedPacketManager.h"

namespace quvi::cashRedPacket {
namespace {
constexpr const char* kPictureChild = "Picture";
}

const engine::HttpImage* Red2HeadIcon::HubPicture() {
  auto* hub = GlobalRedPacketManager::Instance();
  return hub ? hub->playerHeadIcon() : nullptr;
}

bool Red2HeadIcon::Apply(engine::Image* head, const engine::HttpImage* picture) {
  if (!head || !picture || !picture->valid()) return false;
  // Four bytes per pixel: a 100 x 100 picture needs 40000. A shorter buffer would be read past its
  // end; the product is formed in size_t to avoid int overflow.
  if (picture->rgba.size() < size_t(picture->width) * size_t(picture->height) * 4) {
    engine::Debug::LogWarning("[RedPacket] head picture shorter than its size; layout picture kept");
    return false;
  }
  std::shared_ptr<engine::Texture> texture(
      engine::Texture::FromPixels(picture->rgba.data(), picture->width, picture->height).release());
  if (!texture) return false;
  engine::GameObject* holder = head->gameObject();
  engine::GameObject* child = nullptr;
  if (engine::RectTransform* found = holder->transform()->Find(kPictureChild)) child = found->gameObject();
  if (!child) {
    child = engine::GameObject::Create(kPictureChild, holder).get();
    engine::RectTransform* rect = child->transform();
    // Anchored to all four corners with an inset of 8, so a 100 x 100 head gets an 84 x 84
    // picture.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({8, 8});
    rect->SetOffsetMax({-8, -8});
  }
  auto* raw = child->GetComponent<engine::RawImage>();
  if (!raw) raw = child->AddComponent<engine::RawImage>();
  raw->SetRaycastTarget(false);
  raw->SetTexture(std::move(texture));
  child->SetActive(true);
  return true;
}

}  // namespace quvi::cashRedPacket
