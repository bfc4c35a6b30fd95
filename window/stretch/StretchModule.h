#pragma once

#include "platform/support/SupportDefs.h"
#include "window/TwoInputModule.h"

namespace codes {
inline constexpr uint32 kStretchModule = FourCC("stre");
inline constexpr uint32 kOriginalTempo = FourCC("sorg");
inline constexpr uint32 kTargetTempo = FourCC("strg");
inline constexpr uint32 kStretch = FourCC("sstr");
}  // namespace codes

// Time Stretch Calc: how far a tempo change stretches the audio.
class StretchModule : public TwoInputModule {
 public:
  explicit StretchModule(const ModuleContext& context);
  static bool Owns(uint32 code);
};
