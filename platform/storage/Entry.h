#pragma once

#include <string>

#include "platform/storage/StorageDefs.h"
#include "platform/support/SupportDefs.h"

// A file named by the absolute path of its folder and its leaf name. The folder existed when
// the reference was made; the file itself need not exist.
struct entry_ref {
  std::string Path() const;
  bool operator==(const entry_ref&) const = default;

  std::string directory;
  char name[B_FILE_NAME_LENGTH] = {};
};

// A reference for a path; a relative path is taken from the working folder. Fails when the
// folder does not exist or the path names no leaf (the root folder).
status_t get_ref_for_path(const char* path, entry_ref* ref);
