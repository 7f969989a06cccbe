#pragma once
#include <functional>
#include <string>

namespace quvi::cashRedPacket {

// Open parameters of the shared tips dialog (and of the first-reward notice).
struct Red2TipsWindowParameterBase {
  std::string desc;
  std::string btnDesc;  // empty: the layout's own button text stays
  std::function<void()> closeAction;

  Red2TipsWindowParameterBase() = default;
  Red2TipsWindowParameterBase(std::string desc, std::string btnDesc, std::function<void()> closeAction = {})
      : desc(std::move(desc)), btnDesc(std::move(btnDesc)), closeAction(std::move(closeAction)) {}
};

}  // namespace quvi::cashRedPacket
