#pragma once

#include "views/PanelView.h"

// The borders that two panels share, each starting at the right end of the title box or just
// below its left end.

// Around the inputs, with a separator above the result row (Delay, Time Stretch).
inline constexpr PanelLine kResultRowBorder[] = {
    {{10, 40}, {10, 290}},  {{10, 290}, {320, 290}}, {{320, 290}, {320, 25}},
    {{320, 25}, {301, 25}}, {{10, 190}, {320, 190}},
};

// An upper box beside the title box and a lower box across the panel (Loop/Sample, Time Code).
inline constexpr PanelLine kTwoBoxBorder[] = {
    {{301, 25}, {320, 25}},  {{320, 25}, {320, 105}},  {{10, 40}, {10, 105}},   {{10, 105}, {10, 290}},
    {{10, 290}, {372, 290}}, {{372, 290}, {372, 105}}, {{372, 105}, {10, 105}},
};

// One box down to the fields' last row (Patch Change, Note Frequency).
inline constexpr PanelLine kShortBorder[] = {
    {{10, 40}, {10, 232}},
    {{10, 232}, {320, 232}},
    {{320, 232}, {320, 25}},
    {{320, 25}, {301, 25}},
};

// A second box under the short one, for what these two panels add below their first fields.
inline constexpr PanelLine kLowerBox[] = {
    {{10, 232}, {10, 290}},
    {{10, 290}, {320, 290}},
    {{320, 290}, {320, 232}},
};
