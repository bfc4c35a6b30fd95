/*
 * Joins folder and leaf name, adding no second slash after the root folder "/".
 */
#include "platform/support/EntryRef.h"

std::string entry_ref::Path() const { return directory == "/" ? directory + name : directory + "/" + name; }
