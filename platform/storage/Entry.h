#pragma once

#include "platform/storage/StorageDefs.h"
#include "platform/support/EntryRef.h"
#include "platform/support/SupportDefs.h"

// A reference for a path; a relative path is taken from the working folder. Fails when the
// folder does not exist or the path names no leaf (the root folder).
status_t get_ref_for_path(const char* path, entry_ref* ref);
