/*
 * Stores a message's fields and looks them up by name, index and type. The typed Find methods go
 * through FindValue, which gets the stored value from Find and checks its type. The caller's
 * output is written only on B_OK, and a null output just tests for the value.
 */
#include "platform/app/Message.h"

status_t BMessage::Add(const char* name, Value value) {
  if (name == nullptr) return B_BAD_VALUE;
  fields_[name].push_back(std::move(value));
  return B_OK;
}

status_t BMessage::AddRef(const char* name, const entry_ref* ref) {
  if (ref == nullptr) return B_BAD_VALUE;
  return Add(name, *ref);
}

const BMessage::Value* BMessage::Find(const char* name, int32 index) const {
  if (name == nullptr || index < 0) return nullptr;
  auto field = fields_.find(name);
  if (field == fields_.end() || size_t(index) >= field->second.size()) return nullptr;
  return &field->second[size_t(index)];
}

template <typename T>
status_t BMessage::FindValue(const char* name, int32 index, const T** value) const {
  const Value* found = Find(name, index);
  if (found == nullptr) return B_NAME_NOT_FOUND;
  *value = std::get_if<T>(found);
  // The value exists here, but get_if gives null for another type: FindInt32 on text added with
  // AddString returns B_BAD_VALUE, not B_NAME_NOT_FOUND.
  return *value != nullptr ? B_OK : B_BAD_VALUE;
}

status_t BMessage::FindInt32(const char* name, int32* value, int32 index) const {
  const int32* number = nullptr;
  status_t status = FindValue(name, index, &number);
  if (status == B_OK && value != nullptr) *value = *number;
  return status;
}

status_t BMessage::FindString(const char* name, const char** value, int32 index) const {
  const std::string* text = nullptr;
  status_t status = FindValue(name, index, &text);
  // Points into the message's own string, so it must not be used after MakeEmpty() or the
  // message's destruction.
  if (status == B_OK && value != nullptr) *value = text->c_str();
  return status;
}

status_t BMessage::FindRef(const char* name, entry_ref* ref, int32 index) const {
  const entry_ref* found = nullptr;
  status_t status = FindValue(name, index, &found);
  if (status == B_OK && ref != nullptr) *ref = *found;
  return status;
}
