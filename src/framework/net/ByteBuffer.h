#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// A growable byte buffer with a read/write position, used to frame report bodies.
class ByteBuffer {
 public:
  explicit ByteBuffer(size_t capacity = 0) { bytes_.reserve(capacity); }

  // Writes the bytes at the current position, growing the buffer as needed.
  void Put(std::string_view bytes);
  void Put(const std::vector<uint8_t>& bytes);
  // High byte first.
  void PutShort(int16_t value);
  void PutInt(int32_t value);
  // Reads up to out.size() bytes from the position; bytes not available stay 0.
  void Get(std::vector<uint8_t>& out);

  size_t position() const { return position_; }
  void position(size_t pos) { position_ = pos; }
  size_t length() const { return bytes_.size(); }
  size_t remaining() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
  void clear() {
    bytes_.clear();
    position_ = 0;
  }
  // Drops the bytes before the position.
  void compact();

  std::string ToString() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace framework
