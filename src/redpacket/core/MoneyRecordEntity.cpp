/*
 * Builds the label of a money record from its type number: the magnitude picks the text, and the
 * sign picks the currency word that fills its {0} slot.
 */
#include "redpacket/core/MoneyRecordEntity.h"

#include <cstdlib>

namespace quvi::cashRedPacket {

std::string MoneyRecordEntity::GetRecordDesc(int type) {
  const char* text = "游戏{0}";
  switch (std::abs(type)) {
    case 2: case 23: text = "游戏多倍{0}"; break;
    case 3: case 100: case 101: text = "签到{0}"; break;
    case 4: text = "多倍签到{0}"; break;
    case 5: text = "提现抽奖{0}"; break;
    case 6: text = "转盘抽奖{0}"; break;
    case 7: text = "提现到账"; break;
    case 8: text = "红包雨"; break;
    case 9: text = "多倍红包雨"; break;
    case 10: text = "泡泡{0}"; break;
    case 11: text = "多倍泡泡{0}"; break;
    case 13: case 14: text = "任务{0}"; break;
    case 15: text = "时刻签到{0}"; break;
    case 16: text = "倒计时{0}"; break;
    case 17: text = "宝箱{0}"; break;
    case 18: text = "多倍宝箱{0}"; break;
    case 19: case 20: text = "多倍任务{0}"; break;
    case 21: text = "多倍时刻签到{0}"; break;
    case 22: text = "多倍倒计时{0}"; break;
    case 24: text = "金币扣除"; break;
    case 25: text = "金币兑换红包"; break;
    case 30: text = "拉霸红包"; break;
    case 32: case 33: text = "转盘{0}"; break;
    case 102: text = "每日福利{0}"; break;
    case 103: text = "多倍每日福利{0}"; break;
    default: break;
  }
  std::string out = text;
  // Type 4 gives 多倍签到红包 and -4 gives 多倍签到金币; 0 is not negative and gives 游戏红包. Texts without a
  // slot, such as those of 7 and 8, read the same for either sign.
  const std::string fill = type < 0 ? "金币" : "红包";
  // The search resumes behind the inserted word, so the fill itself is not scanned again.
  for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + fill.size()))
    out.replace(at, 3, fill);
  return out;
}

}  // namespace quvi::cashRedPacket
