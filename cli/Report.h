#pragma once

#include <string>

#include "audio/FileReading.h"

namespace cli {

// The file name with backslash, tab, carriage return and newline written as \\, \t, \r and \n,
// so that every file takes one line, and one field of a row.
std::string OneLineName(const std::string& path);

// The --tsv table: its header line, and the row of a file that was read; each ends in a newline.
extern const char* const kTsvHeader;
std::string TsvRow(const audio::FileReading& file);

// The line of a file that was read, without its newline, such as
// "loop.wav: loop of 4 bars at 120.00 BPM (detected 120.00); stored: user.BPM 120.00".
std::string ReadableLine(const audio::FileReading& file);

}  // namespace cli
