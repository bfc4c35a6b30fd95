#pragma once

namespace platform {

// Shows views that draw themselves to assistive technology as what they are: a picture button
// as a button that can be pressed, a string view as static text that reads as its text. Other
// views get the toolkit's own description.
void InstallAccessibleViews();

}  // namespace platform
