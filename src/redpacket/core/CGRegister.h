#pragma once
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGLoginBase.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class GCNewLogin;
class GCLogin;

struct UnlockSingleDraw {
  int aDrawUnlockLevel = 0;
  int aDrawUnlockType = 0;
  int bDrawUnlockLevel = 0;
  int bDrawUnlockType = 0;
};
JSON_FIELDS(UnlockSingleDraw, void, aDrawUnlockLevel, aDrawUnlockType, bDrawUnlockLevel, bDrawUnlockType)

// The register reply: the player's strategy letter and account.
class GCRegister : public GCBase {
 public:
  bool indulgeState = false;
  std::string userType;
  std::string userEntity;  // the account as JSON text
  std::optional<std::vector<std::string>> subModuleList;
  std::vector<NewCash1Template> cashPage;  // strategy-D withdrawal tiers
  std::string sub_user_type;
  std::string failTips;
  std::string adTips;
  UnlockSingleDraw unlockSingleDraw;

  // Strategy letters.
  static inline const std::string NEW_USER = "B";
  static inline const std::string ORIGINAL_USER = "A";
  static inline const std::string C_USER = "C";
  static inline const std::string D_USER = "D";
  static inline const std::string E_USER = "E";
  static inline const std::string F_USER = "F";

  // The current register reply (set by the hub).
  static std::shared_ptr<GCRegister>& Instance();

  // `subModuleList`; an empty list, then kept, when the reply had none.
  const std::vector<std::string>& GetSubModuleList();
  // `userEntity` parsed anew on every call; none when it is not an account.
  std::shared_ptr<GCNewLogin> gcNewLoginData() const;
  std::shared_ptr<GCLogin> gcLoginData() const;
};
JSON_FIELDS(GCRegister, GCBase, indulgeState, userType, userEntity, subModuleList, cashPage, sub_user_type, failTips,
            adTips, unlockSingleDraw)

// Registers the device (with a WeChat authorisation code, or none).
class CGRegister : public CGLoginBase {
 public:
  explicit CGRegister(std::string code = "");

  std::vector<std::string> supportUserType;
  std::string code;

  REDPACKET_REQUEST(CGRegister, CGLoginBase, supportUserType, code)
};

}  // namespace quvi::cashRedPacket
