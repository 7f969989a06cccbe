#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text helpers. Malformed sequences count as one code point per byte, so
// the helpers never fail and never split a well-formed character.
class Utf8 {
 public:
  static size_t CountCodePoints(std::string_view text);
  // The first `maxCodePoints` code points of `text` (all of it when shorter).
  static std::string_view Left(std::string_view text, size_t maxCodePoints);
  // The longest prefix of at most `maxBytes` bytes that ends on a code-point boundary.
  static std::string_view CutToBytes(std::string_view text, size_t maxBytes);
  static bool IsValid(std::string_view text);
  // Conversions to and from UTF-16 code units (surrogate pairs above U+FFFF);
  // malformed input turns into U+FFFD.
  static std::u16string ToUtf16(std::string_view text);
  static std::string FromUtf16(std::u16string_view units);

  // Length in bytes of the well-formed sequence at `pos`, or 0 when malformed.
  static size_t SequenceLength(std::string_view text, size_t pos);
};

}  // namespace engine
