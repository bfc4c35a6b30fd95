#include "platform/app/Message.h"

status_t BMessage::Add(const char* name, Value value) {
  if (name == nullptr) return B_BAD_VALUE;
  fields_[name].push_back(std::move(value));
  return B_OK;
}

const BMessage::Value* BMessage::Find(const char* name, int32 index) const {
  if (name == nullptr || index < 0) return nullptr;
  auto field = fields_.find(name);
  if (field == fields_.end() || size_t(index) >= field->second.size()) return nullptr;
  return &field->second[size_t(index)];
}

status_t BMessage::FindInt32(const char* name, int32* value, int32 index) const {
  const Value* found = Find(name, index);
  if (found == nullptr) return B_NAME_NOT_FOUND;
  const int32* number = std::get_if<int32>(found);
  if (number == nullptr) return B_BAD_VALUE;
  if (value != nullptr) *value = *number;
  return B_OK;
}

status_t BMessage::FindString(const char* name, const char** value, int32 index) const {
  const Value* found = Find(name, index);
  if (found == nullptr) return B_NAME_NOT_FOUND;
  const std::string* text = std::get_if<std::string>(found);
  if (text == nullptr) return B_BAD_VALUE;
  if (value != nullptr) *value = text->c_str();
  return B_OK;
}
