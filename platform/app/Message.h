/*
 * Holds numbers, texts and file references by value, so a copied message shares nothing with its
 * source. A value's type is checked when it is read, not when it is added.
 */
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/support/EntryRef.h"
#include "platform/support/SupportDefs.h"

// A message: a code plus named fields, each holding one or more values.
class BMessage {
 public:
  explicit BMessage(uint32 code = 0) : what(code) {}

  status_t AddInt32(const char* name, int32 value) { return Add(name, value); }
  status_t AddString(const char* name, const char* value) { return Add(name, std::string(value)); }
  status_t AddRef(const char* name, const entry_ref* ref);
  status_t FindInt32(const char* name, int32* value, int32 index = 0) const;
  status_t FindString(const char* name, const char** value, int32 index = 0) const;
  status_t FindRef(const char* name, entry_ref* ref, int32 index = 0) const;
  bool HasField(const char* name) const { return fields_.count(name) != 0; }
  // Removes the fields only; the code in what stays.
  void MakeEmpty() { fields_.clear(); }

  uint32 what;

 private:
  using Value = std::variant<int32, std::string, entry_ref>;

  status_t Add(const char* name, Value value);
  const Value* Find(const char* name, int32 index) const;
  template <typename T>
  status_t FindValue(const char* name, int32 index, const T** value) const;

  // Values under one name keep the order they were added in and may differ in type: after
  // AddInt32("a", 5) and AddString("a", "x"), index 1 holds the text.
  std::map<std::string, std::vector<Value>> fields_;
};
