#pragma once

#include "platform/support/SupportDefs.h"

using team_id = int32;

// Starts the applications the desktop prefers for a kind of document.
class BRoster {
 public:
  // Hands the arguments to the preferred application for the MIME type and returns without
  // waiting for it. Only "text/x-email" is known: its arguments are "mailto:" addresses, given
  // to the desktop's mail program. No team is reported.
  status_t Launch(const char* mimeType, int argc, char** argv, team_id* team = nullptr) const;
};

extern const BRoster* be_roster;
