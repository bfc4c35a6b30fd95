#pragma once

#include "platform/support/SupportDefs.h"

// What an import asks of the platform for one file: the media file's format, its last track's
// exact frame count and duration, and the file's size. Returns the frame count, or -1.
int64 ImportFacts(const char* path);
