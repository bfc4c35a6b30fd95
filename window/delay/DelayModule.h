#pragma once

#include "platform/support/SupportDefs.h"
#include "window/TwoInputModule.h"

namespace codes {
inline constexpr uint32 kDelayModule = FourCC("dely");
inline constexpr uint32 kDelayTempo = FourCC("dbpm");
inline constexpr uint32 kBeatFrequency = FourCC("dfrq");
inline constexpr uint32 kDelayTime = FourCC("ddel");
}  // namespace codes

// Delay Calc: the delay of a note value at a tempo.
class DelayModule : public TwoInputModule {
 public:
  explicit DelayModule(const ModuleContext& context);
  static bool Owns(uint32 code);
};
