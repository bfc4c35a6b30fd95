#pragma once

#include "platform/support/SupportDefs.h"

// A short reason for a failed call, fit for a one-line status text.
const char* StatusText(status_t status);

// The status for a failed system call's errno.
status_t StatusFromErrno(int error);
