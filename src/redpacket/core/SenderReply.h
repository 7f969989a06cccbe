#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

// A reply handler that belongs to the window or component that sent the
// request. The account work runs for every reply of the class, so a balance is
// never lost; the window work runs only while the sender is alive, reached
// through a weak handle, never a pointer that may dangle.
class SenderReply {
 public:
  template <class T, class Sender>
  static ReplyHandler Bind(Sender* sender, std::function<void(T&)> accountWork,
                           std::function<void(Sender&, T&)> windowWork) {
    engine::Ref<Sender> owner(sender);
    return [owner, accountWork = std::move(accountWork), windowWork = std::move(windowWork)](GCBase& reply) {
      T* typed = dynamic_cast<T*>(&reply);
      if (!typed) return;
      if (accountWork) accountWork(*typed);
      if (Sender* alive = owner.get(); alive && windowWork) windowWork(*alive, *typed);
    };
  }
};

}  // namespace quvi::cashRedPacket
