#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace quvi::cashRedPacket {

// Base of every reply record. A reply record is a plain record of public fields
// filled from the reply's JSON object by exact key name. Reply classes register
// under their full name ("quvi.cashRedPacket.GCGamePass") so the reply pump can
// build the record a reply names.
class GCBase {
 public:
  virtual ~GCBase() = default;

  using Factory = std::function<std::unique_ptr<GCBase>(std::string_view text, std::string* error)>;

  static void RegisterType(const std::string& fullName, Factory factory);
  // Builds the reply record named `name` (full name, else the bare class name)
  // from `text`; nothing, with the reason in `error`, when the name is unknown or
  // the text does not fill the record.
  static std::unique_ptr<GCBase> Parse(const std::string& name, std::string_view text,
                                       std::string* error = nullptr);
  static bool IsKnownType(const std::string& name);

  template <class T>
  static std::unique_ptr<GCBase> ParseAs(std::string_view text, std::string* error) {
    auto record = std::make_unique<T>();
    engine::JsonResult result = engine::FromJsonText(text, *record);
    if (!result) {
      if (error) *error = result.error;
      return nullptr;
    }
    return record;
  }
};
JSON_FIELDS(GCBase, void)

// Registers a reply class at start-up: REDPACKET_REPLY(GCGamePass) in its source.
template <class T>
struct ReplyRegistration {
  explicit ReplyRegistration(const char* fullName) { GCBase::RegisterType(fullName, &GCBase::ParseAs<T>); }
};

#define REDPACKET_REPLY(Class)                                            \
  static const ::quvi::cashRedPacket::ReplyRegistration<Class> kRegister##Class( \
      "quvi.cashRedPacket." #Class)
// For the two classes that live outside the namespace on the wire.
#define REDPACKET_REPLY_BARE(Class) \
  static const ::quvi::cashRedPacket::ReplyRegistration<Class> kRegister##Class(#Class)

}  // namespace quvi::cashRedPacket
