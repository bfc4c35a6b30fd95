/*
 * Splits a path into a canonical folder and a leaf; a symbolic link as the leaf is normally kept
 * unresolved, so the reference names the link itself.
 */
#include "platform/storage/Entry.h"

#include <cstring>
#include <filesystem>

#include "platform/support/Status.h"

namespace fs = std::filesystem;

status_t get_ref_for_path(const char* path, entry_ref* ref) {
  if (path == nullptr || *path == '\0' || ref == nullptr) return B_BAD_VALUE;
  std::error_code error;
  fs::path full = fs::absolute(path, error);
  if (error) return StatusFromErrno(error.value());
  // A path ending in a separator, "." or ".." names the folder it leads to.
  fs::path leaf = full.filename();
  if (leaf.empty() || leaf == "." || leaf == "..") {
    full = fs::canonical(full, error);
    if (error) return StatusFromErrno(error.value());
    leaf = full.filename();
  }
  // The name needs a byte for its ending zero, hence >=; "/" still has an empty leaf here.
  if (leaf.empty() || leaf.native().size() >= sizeof(ref->name)) return B_BAD_VALUE;
  fs::path directory = fs::canonical(full.parent_path(), error);
  if (error) return StatusFromErrno(error.value());
  if (!fs::is_directory(directory, error)) return B_ENTRY_NOT_FOUND;

  // Written only after the checks, so a refused path leaves ref untouched.
  ref->directory = directory.native();
  std::memset(ref->name, 0, sizeof(ref->name));
  std::memcpy(ref->name, leaf.c_str(), leaf.native().size());
  return B_OK;
}
