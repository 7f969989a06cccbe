#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quvi::cashRedPacket {

// How the red-packet core reaches the window manager: windows are opened,
// closed and asked for by class name, with the window's own parameter record.
// Until a window manager is installed, and for classes it has not built, an
// open is logged as skipped and reports false.
class RedPacketWindows {
 public:
  using OpenAction = std::function<void(const std::string& windowClass)>;
  using Entry = std::pair<std::string, std::any>;

  virtual ~RedPacketWindows() = default;

  // False when the class is not built (logged and skipped).
  virtual bool Open(const std::string& windowClass, const std::any& parameter) = 0;
  virtual void Close(const std::string& windowClass) = 0;
  virtual bool IsOpen(const std::string& windowClass) const = 0;
  // The window is of the class or derives from it.
  virtual bool IsKindOf(const std::string& windowClass, const std::string& baseClass) const {
    return windowClass == baseClass;
  }
  // Every open window refreshes its data.
  virtual void RefreshAllData() = 0;
  // Opens the first entry now and each further one when a window closes.
  virtual void OpenQueue(std::vector<Entry> entries) = 0;
  // Runs `action` whenever a window opens; the id removes it.
  virtual int AddOpenAction(OpenAction action) = 0;
  virtual void RemoveOpenAction(int id) = 0;

  // The installed window manager (not owned), or the logging stand-in.
  static RedPacketWindows& Current();
  static void Install(RedPacketWindows* windows);
};

// The stand-in used before a window manager exists: nothing is built, so
// every open is logged as skipped; open actions are kept and never run.
class UnbuiltRedPacketWindows : public RedPacketWindows {
 public:
  bool Open(const std::string& windowClass, const std::any& parameter) override;
  void Close(const std::string& windowClass) override {}
  bool IsOpen(const std::string& windowClass) const override { return false; }
  void RefreshAllData() override {}
  void OpenQueue(std::vector<Entry> entries) override;
  int AddOpenAction(OpenAction action) override;
  void RemoveOpenAction(int id) override;

 private:
  std::vector<std::pair<int, OpenAction>> actions_;
  int nextId_ = 1;
};

}  // namespace quvi::cashRedPacket
