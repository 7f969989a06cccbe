#pragma once
#include "framework/config/IGameConfig.h"

namespace ads {

// The game configuration the gateway reads (its switches and intervals).
using IAdGameConfig = framework::IGameConfig;

}  // namespace ads
