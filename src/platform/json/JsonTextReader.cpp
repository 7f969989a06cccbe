/*
 * Walks one JSON text from front to back with a single cursor, p_, which the methods share and
 * which never moves backwards. Peek tells the caller which reader to call, and each reader
 * consumes exactly one token or value. Objects follow a fixed order: BeginObject, then ReadKey and
 * a value, then NextMember, repeated while it returns true; arrays do the same with BeginArray and
 * NextElement, without keys. SkipValue drives these same methods for values the caller does not
 * want. Errors leave through Malformed, which throws, so a reader that returns has moved past what
 * it read.
 */
#include "platform/json/JsonTextReader.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/crypto/Utf8.h"
#include "platform/json/Json.h"

namespace engine::json_detail {

// The offset is where the cursor stands at the throw, which can be past the start of the offending
// token.
void JsonTextReader::Malformed(const char* what) const {
  throw JsonError("", std::string("malformed JSON: ") + what + " at offset " +
                          std::to_string(p_ - begin_));
}

void JsonTextReader::SkipSpace() {
  while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
}

JsonTextReader::Kind JsonTextReader::Peek() {
  SkipSpace();
  if (!More()) Malformed("unexpected end of text");
  // The first character alone decides the kind; the rest of the token is checked by the matching
  // reader. White space is consumed here, the value is not.
  switch (*p_) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Boolean;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    default:
      if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return Kind::Number;
      Malformed("unexpected character");
  }
}

void JsonTextReader::ReadNull() {
  SkipSpace();
  // The length test comes first so that memcmp cannot read past the end. What follows the literal
  // is left to the next call: in "nullx" the x fails there.
  if (end_ - p_ < 4 || std::memcmp(p_, "null", 4) != 0) Malformed("invalid literal");
  p_ += 4;
}

bool JsonTextReader::ReadBoolean() {
  SkipSpace();
  if (end_ - p_ >= 4 && std::memcmp(p_, "true", 4) == 0) {
    p_ += 4;
    return true;
  }
  if (end_ - p_ >= 5 && std::memcmp(p_, "false", 5) == 0) {
    p_ += 5;
    return false;
  }
  Malformed("invalid literal");
}

JsonTextReader::Number JsonTextReader::ReadNumber() {
  SkipSpace();
  const char* start = p_;
  Number n;
  auto digit = [&] { return More() && *p_ >= '0' && *p_ <= '9'; };
  if (More() && *p_ == '-') {
    n.negative = true;
    ++p_;
  }
  if (!digit()) Malformed("invalid number");
  // A leading zero stands alone: "01" reads as 0 and leaves the 1, which NextElement, NextMember
  // or Finish then rejects.
  if (*p_ == '0') {
    ++p_;
  } else {
    while (digit()) ++p_;
  }
  bool fraction = false;
  if (More() && *p_ == '.') {
    fraction = true;
    ++p_;
    if (!digit()) Malformed("invalid number");
    while (digit()) ++p_;
  }
  if (More() && (*p_ == 'e' || *p_ == 'E')) {
    fraction = true;
    ++p_;
    if (More() && (*p_ == '+' || *p_ == '-')) ++p_;
    if (!digit()) Malformed("invalid number");
    while (digit()) ++p_;
  }
  n.text = std::string_view(start, static_cast<size_t>(p_ - start));
  if (!fraction) {
    // from_chars takes no minus sign for an unsigned type, so the sign is skipped here and kept in
    // negative. For -5 magnitude is 5. 18446744073709551616 does not fit 64 bits, so integer stays
    // false and only value and text carry it.
    const char* digits = start + (n.negative ? 1 : 0);
    auto [end, ec] = std::from_chars(digits, p_, n.magnitude);
    n.integer = ec == std::errc() && end == p_;
  }
  auto [end, ec] = std::from_chars(start, p_, n.value);
  // Too large for a double (1e400): refused, as the tree parser does. Underflow reads as 0.
  if (ec == std::errc::result_out_of_range) {
    if (std::fabs(n.value) >= 1.0 || !n.integer) {
      bool tiny = false;
      // from_chars reports overflow and underflow with the same error code and leaves value
      // untouched, so the exponent's sign tells them apart: 1e-400 becomes 0, 1e400 throws.
      for (const char* q = start; q < p_; ++q) {
        if (*q == 'e' || *q == 'E') tiny = q + 1 < p_ && q[1] == '-';
      }
      if (!tiny) Malformed("number out of range");
      n.value = 0;
    }
  }
  return n;
}

namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits the code point into six-bit groups behind a lead byte that gives the length: 0x20ac
// becomes e2 82 ac. Surrogates must not arrive here; ReadString pairs or rejects them first.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  }
}
}  // namespace

// Replaces whatever out held. If the text is malformed, out keeps the part decoded before the
// throw.
void JsonTextReader::ReadString(std::string& out) {
  out.clear();
  SkipSpace();
  if (!More() || *p_ != '"') Malformed("expected a string");
  ++p_;
  std::string_view text(begin_, static_cast<size_t>(end_ - begin_));
  while (true) {
    const char* run = p_;
    // Plain ASCII is copied in whole runs. The unsigned casts matter where char is signed: a byte
    // such as 0xc3 would be negative and pass for a control character.
    while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
           static_cast<unsigned char>(*p_) < 0x80)
      ++p_;
    out.append(run, static_cast<size_t>(p_ - run));
    if (!More()) Malformed("unterminated string");
    unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      ++p_;
      return;
    }
    if (c < 0x20) Malformed("control character in string");
    if (c >= 0x80) {
      // A length of 0 marks an invalid sequence; a valid one is copied unchanged.
      size_t length = Utf8::SequenceLength(text, static_cast<size_t>(p_ - begin_));
      if (length == 0) Malformed("invalid UTF-8 in string");
      out.append(p_, length);
      p_ += length;
      continue;
    }
    // An escape.
    if (end_ - p_ < 2) Malformed("unterminated string");
    char e = p_[1];
    // The cursor passes the backslash and the letter before the switch, so unit finds its four hex
    // digits at p_.
    p_ += 2;
    switch (e) {
      case '"': out.push_back('"'); break;
      case '\\': out.push_back('\\'); break;
      case '/': out.push_back('/'); break;
      case 'b': out.push_back('\b'); break;
      case 'f': out.push_back('\f'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'u': {
        auto unit = [&]() -> uint32_t {
          if (end_ - p_ < 4) Malformed("invalid \\u escape");
          uint32_t v = 0;
          for (int i = 0; i < 4; ++i) {
            int h = Hex(p_[i]);
            if (h < 0) Malformed("invalid \\u escape");
            v = v * 16 + static_cast<uint32_t>(h);
          }
          p_ += 4;
          return v;
        };
        uint32_t cp = unit();
        if (cp >= 0xd800 && cp <= 0xdbff) {
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Malformed("lone surrogate");
          p_ += 2;
          uint32_t low = unit();
          if (low < 0xdc00 || low > 0xdfff) Malformed("lone surrogate");
          // Each half carries ten bits above 0x10000: for d83d de00 this is 0x10000 + 0xf400 +
          // 0x200 = 0x1f600.
          cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
        } else if (cp >= 0xdc00 && cp <= 0xdfff) {
          Malformed("lone surrogate");
        }
        AppendUtf8(out, cp);
        break;
      }
      default: Malformed("invalid escape");
    }
  }
}

// Also consumes the colon, leaving the cursor ready for the value. The view may point into
// scratch, so use it before scratch is changed or reused.
std::string_view JsonTextReader::ReadKey(std::string& scratch) {
  SkipSpace();
  if (!More() || *p_ != '"') Malformed("expected a key");
  // Fast path: a plain ASCII key without escapes is a view into the text.
  const char* q = p_ + 1;
  while (q < end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20 &&
         static_cast<unsigned char>(*q) < 0x80)
    ++q;
  std::string_view key;
  if (q < end_ && *q == '"') {
    key = std::string_view(p_ + 1, static_cast<size_t>(q - p_ - 1));
    p_ = q + 1;
  } else {
    // The cursor has not moved from the opening quote, so ReadString starts the key afresh.
    ReadString(scratch);
    key = scratch;
  }
  SkipSpace();
  if (!More() || *p_ != ':') Malformed("expected ':'");
  ++p_;
  return key;
}

// open holds the closing bracket of each container entered but not finished, innermost last. In
// [1,{"a":2}] it grows to "]}" and after the 2 both are popped in turn. The returned view has no
// surrounding white space.
std::string_view JsonTextReader::SkipValue() {
  SkipSpace();
  const char* start = p_;
  std::vector<char> open;  // iterative, so deep nesting cannot exhaust the stack
  std::string scratch;
  do {
    switch (Peek()) {
      case Kind::Null: ReadNull(); break;
      case Kind::Boolean: ReadBoolean(); break;
      case Kind::Number: ReadNumber(); break;
      case Kind::String: ReadString(scratch); break;
      case Kind::Array:
        if (BeginArray()) {
          open.push_back(']');
          // Jumps to the loop condition, which holds because open was just pushed to, so the first
          // element is read next.
          continue;
        }
        break;
      case Kind::Object:
        if (BeginObject()) {
          open.push_back('}');
          ReadKey(scratch);
          continue;
        }
        break;
    }
    // A value ended: close every container that ends with it.
    while (!open.empty()) {
      bool more = open.back() == ']' ? NextElement() : NextMember();
      if (more) {
        if (open.back() == '}') ReadKey(scratch);
        break;
      }
      open.pop_back();
    }
  } while (!open.empty());
  return std::string_view(start, static_cast<size_t>(p_ - start));
}

// An empty object is consumed whole and returns false, so NextMember must not be called for it.
bool JsonTextReader::BeginObject() {
  SkipSpace();
  if (!More() || *p_ != '{') Malformed("expected '{'");
  ++p_;
  SkipSpace();
  if (More() && *p_ == '}') {
    ++p_;
    return false;
  }
  return true;
}

bool JsonTextReader::NextMember() {
  SkipSpace();
  if (More() && *p_ == ',') {
    // A trailing comma still returns true; the ReadKey that follows then fails on the closing
    // brace.
    ++p_;
    return true;
  }
  if (More() && *p_ == '}') {
    ++p_;
    return false;
  }
  Malformed("expected ',' or '}'");
}

bool JsonTextReader::BeginArray() {
  SkipSpace();
  if (!More() || *p_ != '[') Malformed("expected '['");
  ++p_;
  SkipSpace();
  if (More() && *p_ == ']') {
    ++p_;
    return false;
  }
  return true;
}

bool JsonTextReader::NextElement() {
  SkipSpace();
  if (More() && *p_ == ',') {
    // After a trailing comma, as in [1,], the next Peek meets the bracket and throws.
    ++p_;
    return true;
  }
  if (More() && *p_ == ']') {
    ++p_;
    return false;
  }
  Malformed("expected ',' or ']'");
}

void JsonTextReader::Finish() {
  SkipSpace();
  if (More()) Malformed("text after the document");
}

}  // namespace engine::json_detail
