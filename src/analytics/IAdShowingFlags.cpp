#include "analytics/IAdShowingFlags.h"

namespace analytics {
namespace {
const IAdShowingFlags* installedFlags = nullptr;
}

void IAdShowingFlags::Install(const IAdShowingFlags* flags) { installedFlags = flags; }
const IAdShowingFlags* IAdShowingFlags::Installed() { return installedFlags; }

}  // namespace analytics
