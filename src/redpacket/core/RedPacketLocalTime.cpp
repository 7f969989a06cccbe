/*
 * Converts between local milliseconds and "YYYY-MM-DD hh:mm:ss" text through a count of civil
 * days, and applies no time-zone offset. Both directions count years from 1 March, so the leap day
 * falls last and month lengths follow one formula.
 */
#include "redpacket/core/RedPacketLocalTime.h"

#include <cstdio>

namespace quvi::cashRedPacket {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // March becomes month 0 and February month 11. 2000-03-01 gives doy 0, doe 0 and era 5, so 5 *
  // 146097 - 719468 = day 11017.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string RedPacketLocalTime::Format(int64_t localMs) {
  // Floors instead of truncating, so -1 ms becomes second -1, day -1 and rest 86399: 1969-12-31
  // 23:59:59.
  const int64_t seconds = FloorDiv(localMs, 1000);
  const int64_t days = FloorDiv(seconds, 86400);
  const int64_t rest = seconds - days * 86400;
  int64_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02d:%02d:%02d", static_cast<long long>(y), m, d,
                int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
  return text;
}

int64_t RedPacketLocalTime::Parse(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail;
  // The seventh conversion matches only if a character follows the seconds, so exactly 6 means
  // nothing trails them.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return INT64_MIN;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return INT64_MIN;
  return (DaysFromCivil(y, unsigned(mo), unsigned(d)) * 86400 + h * 3600 + mi * 60 + s) * 1000;
}

}  // namespace quvi::cashRedPacket
