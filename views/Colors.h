#pragma once

#include "platform/interface/GraphicsDefs.h"

// The colours of the panels, their status lines, the display fields and the about box.
inline constexpr rgb_color kPanelColor = {220, 220, 220, 255};
inline constexpr rgb_color kBlack = {0, 0, 0, 255};
inline constexpr rgb_color kWhite = {255, 255, 255, 255};
inline constexpr rgb_color kAmber = {255, 202, 0, 255};
inline constexpr rgb_color kGreen = {0, 255, 0, 255};
inline constexpr rgb_color kLinkBlue = {0, 0, 255, 255};
inline constexpr rgb_color kFileNameBlue = {0, 0, 255, 255};
inline constexpr rgb_color kErrorRed = {200, 0, 0, 255};
