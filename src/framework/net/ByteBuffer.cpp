#include "framework/net/ByteBuffer.h"

#include <algorithm>

namespace framework {

void ByteBuffer::Put(std::string_view bytes) {
  if (position_ + bytes.size() > bytes_.size()) bytes_.resize(position_ + bytes.size());
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
  position_ += bytes.size();
}

void ByteBuffer::Put(const std::vector<uint8_t>& bytes) {
  Put(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void ByteBuffer::PutShort(int16_t value) {
  char b[2] = {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
  Put(std::string_view(b, 2));
}

void ByteBuffer::PutInt(int32_t value) {
  char b[4] = {static_cast<char>((value >> 24) & 0xFF), static_cast<char>((value >> 16) & 0xFF),
               static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
  Put(std::string_view(b, 4));
}

void ByteBuffer::Get(std::vector<uint8_t>& out) {
  std::fill(out.begin(), out.end(), 0);
  size_t n = std::min(out.size(), remaining());
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), n, out.begin());
  position_ += n;
}

void ByteBuffer::compact() {
  bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(position_, bytes_.size())));
  position_ = 0;
}

}  // namespace framework
