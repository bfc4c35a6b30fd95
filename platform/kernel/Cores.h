#pragma once

// The cores this process may run on: all of the machine's, or those `taskset` or a container's
// share leaves it; at least 1.
unsigned AllowedCores();
