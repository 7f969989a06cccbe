#pragma once
#include <optional>
#include <string>
#include <vector>

namespace analytics {

// Files of scrambled JSON records, one record per line.
class ILineFileStore {
 public:
  virtual ~ILineFileStore() = default;
  // Appends one record line, creating the file when missing.
  virtual void Add(const std::string& path, const std::string& jsonText) = 0;
  // Every readable record in file order; unreadable lines are skipped with a
  // log line. None when the file does not exist.
  virtual std::optional<std::vector<std::string>> ReadTextToArray(const std::string& path) = 0;
};

}  // namespace analytics
