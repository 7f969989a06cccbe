/*
 * Turns the two draw results of a lottery reply, which arrive as JSON text, into typed rows. Both
 * accessors share ParseRows and parse again on each call, so callers should keep the result.
 */
#include "redpacket/core/CGRed3Lottery.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed3Lottery);

namespace {
template <class T>
std::optional<std::vector<T>> ParseRows(const std::string& text, const char* what) {
  // Empty text counts as no result and is not logged, unlike text that fails to parse.
  if (text.empty()) return std::nullopt;
  std::vector<T> rows;
  engine::JsonResult result = engine::FromJsonText(text, rows);
  if (!result) {
    engine::Debug::LogError(std::string("[RedPacket] ") + what + " does not parse: " + result.error);
    return std::nullopt;
  }
  // A valid but empty array gives an engaged optional with no rows.
  return rows;
}
}  // namespace

std::optional<std::vector<SingleDraw88Template>> GCRed3Lottery::ResultAList() const {
  return ParseRows<SingleDraw88Template>(resultAList, "resultAList");
}
std::optional<std::vector<SingleDraw100Template>> GCRed3Lottery::ResultBList() const {
  return ParseRows<SingleDraw100Template>(resultBList, "resultBList");
}

}  // namespace quvi::cashRedPacket
