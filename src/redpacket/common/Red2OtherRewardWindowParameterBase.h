#pragma once
#include <functional>
#include <string>
#include <utility>

#include "framework/ui/UIOpenWindowParameterBase.h"

namespace quvi::cashRedPacket {

// Open parameters of the result dialog: a text, the button label and what the
// button does before the dialog closes.
struct Red2OtherRewardWindowParameterBase : framework::UIOpenWindowParameterBase {
  std::string contentDesc;
  std::string confirmDesc;
  std::function<void()> confirmAction;

  Red2OtherRewardWindowParameterBase() = default;
  Red2OtherRewardWindowParameterBase(std::string contentDesc, std::string confirmDesc,
                                     std::function<void()> confirmAction)
      : contentDesc(std::move(contentDesc)), confirmDesc(std::move(confirmDesc)),
        confirmAction(std::move(confirmAction)) {}
};

}  // namespace quvi::cashRedPacket
