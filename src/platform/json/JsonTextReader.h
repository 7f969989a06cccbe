#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json_detail {

// A strict JSON (RFC 8259) tokenizer that record readers pull values from, so a
// reply is decoded straight into its record without building a tree first.
// Malformed text throws JsonError with "malformed JSON" and the byte offset.
class JsonTextReader {
 public:
  enum class Kind { Null, Boolean, Number, String, Array, Object };

  struct Number {
    std::string_view text;
    bool integer = false;   // no fraction or exponent, and fits 64 bits
    bool negative = false;
    uint64_t magnitude = 0; // for integers
    double value = 0;       // always set
  };

  explicit JsonTextReader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

  // The kind of the next value (white space skipped); malformed when none starts here.
  Kind Peek();
  void ReadNull();
  bool ReadBoolean();
  Number ReadNumber();
  void ReadString(std::string& out);
  // An object key; the view points into the text or into `scratch`.
  std::string_view ReadKey(std::string& scratch);
  // Skips one value of any kind, checking its syntax; returns its text.
  std::string_view SkipValue();

  // Containers: Begin consumes the opening bracket and tells whether a first
  // element follows; Next consumes "," (true) or the closing bracket (false).
  bool BeginObject();
  bool NextMember();
  bool BeginArray();
  bool NextElement();

  // Only white space may follow the document.
  void Finish();
  [[noreturn]] void Malformed(const char* what) const;

 private:
  void SkipSpace();
  bool More() const { return p_ < end_; }

  const char* begin_;
  const char* p_;
  const char* end_;
};

}  // namespace engine::json_detail
