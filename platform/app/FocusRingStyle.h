#pragma once

class QStyle;

namespace platform {

// The toolkit's style with a focus ring that shows on every control: two pixels wide, in a dark
// blue that stands out at least 3:1 against the panels and the buttons.
QStyle* NewFocusRingStyle();

}  // namespace platform
