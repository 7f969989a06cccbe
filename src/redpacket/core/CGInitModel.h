#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

// The configuration-table request (a login message); its reply is GCInitModel.
class CGInitModel : public CGBase {
 public:

  int language = 0;
  int versionId = 1;
  std::string gamePackage;
  std::string sub_user_type;

  std::string GetPath() override;
  // Language 0 for a Chinese system, else 1; the sub-type of the current register reply.
  CGInitModel();
  REDPACKET_REQUEST(CGInitModel, CGBase, language, versionId, gamePackage, sub_user_type)
};

}  // namespace quvi::cashRedPacket
