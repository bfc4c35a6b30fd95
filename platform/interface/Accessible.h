#pragma once

namespace platform {

// Shows views that draw themselves to assistive technology as what they are: a picture button
// as a button that can be pressed, a string view as static text that reads as its text. Other
// views get the toolkit's own description. The first call installs the description; the view
// widgets call it before any of them exists.
void InstallAccessibleViews();

}  // namespace platform
