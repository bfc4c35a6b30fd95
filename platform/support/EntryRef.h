#pragma once

#include <string>

#include "platform/support/SupportDefs.h"

// Room for the longest leaf name a Linux file system allows, with its terminating zero.
constexpr int32 B_FILE_NAME_LENGTH = 256;

// A file named by the absolute path of its folder and its leaf name. The folder existed when
// the reference was made; the file itself need not exist. Messages carry it, so it sits below
// the application kit; storage/Entry.h makes one from a path.
struct entry_ref {
  std::string Path() const;
  bool operator==(const entry_ref&) const = default;

  std::string directory;
  char name[B_FILE_NAME_LENGTH] = {};
};
