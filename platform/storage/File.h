#pragma once

#include "platform/storage/Node.h"

struct entry_ref;

// A plain file, opened for reading only: nothing but its attributes is ever written.
class BFile : public BNode {
 public:
  BFile() = default;
  BFile(const entry_ref* ref, uint32 openMode);

  // B_BAD_TYPE for anything but a plain file (a folder, a named pipe), B_BAD_VALUE for an open
  // mode other than B_READ_ONLY.
  status_t SetTo(const entry_ref* ref, uint32 openMode);
};
