#pragma once

#include <jack/jack.h>

#include <functional>
#include <string>

namespace platform {

// Opens a client of the running JACK server (never starting one) under the name, or under the
// name JACK gives when it is taken ("-01" to "-99"). Past those, JACK gives none: the name is
// numbered on here from "-100", skipping the numbers `taken` reports in use, or trying each
// when there is no way to ask. Null when the server takes no client.
jack_client_t* OpenJackClient(const char* name, const std::function<bool(const std::string&)>& taken = {});

}  // namespace platform
