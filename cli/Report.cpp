/*
 * Builds the text for a file that was read, as a tab-separated row or as a line for people. Both
 * forms share the same helpers, so they escape the path and format tempos alike. The functions
 * only return strings; printing is left to the caller.
 */
#include "cli/Report.h"

#include "calc/NumberText.h"

namespace cli {
namespace {

const char* KindName(audio::TempoKind kind) {
  switch (kind) {
    case audio::TempoKind::kLoop:
      return "loop";
    case audio::TempoKind::kSong:
      return "song";
    case audio::TempoKind::kNone:
      break;
  }
  return "none";
}

// A tempo with two decimals, "---" for none.
std::string TempoText(float tempo) { return tempo > 0 ? calc::RealText(tempo) : calc::kNoValueText; }

// Each stored tempo as SOURCE, the separator and its value, joined by `between`.
std::string StoredText(const audio::FileReading& file, const char* separator, const char* between) {
  std::string text;
  // `text` is empty only before the first entry, so `between` never leads: two entries in a row's
  // style give "a=120.00,b=90.00". RealText is used directly, so a stored 0 shows as "0.00" and
  // not "---".
  for (const audio::StoredTempo& stored : file.stored)
    text += (text.empty() ? "" : between) + std::string(stored.source) + separator + calc::RealText(stored.tempo);
  return text;
}

}  // namespace

const char* const kTsvHeader = "file\tdetected\tkind\tbars\tbpm\tstored\n";

std::string OneLineName(const std::string& path) {
  std::string name;
  for (char c : path) {
    switch (c) {
      // Escaping the backslash itself keeps names distinct: a backslash followed by "t" comes out
      // with two backslashes, a real tab with one.
      case '\\':
        name += "\\\\";
        break;
      case '\t':
        name += "\\t";
        break;
      case '\r':
        name += "\\r";
        break;
      case '\n':
        name += "\\n";
        break;
      default:
        name += c;
    }
  }
  return name;
}

std::string TsvRow(const audio::FileReading& file) {
  const audio::TempoReading& reading = file.reading;
  // Other kinds leave the field empty but keep its tab, so the columns after it stay in place.
  const std::string bars = reading.kind == audio::TempoKind::kLoop ? std::to_string(reading.bars) : "";
  return OneLineName(file.path) + '\t' + TempoText(reading.detected) + '\t' + KindName(reading.kind) + '\t' + bars +
         '\t' + TempoText(reading.bpm) + '\t' + StoredText(file, "=", ",") + '\n';
}

std::string ReadableLine(const audio::FileReading& file) {
  const audio::TempoReading& reading = file.reading;
  std::string line = OneLineName(file.path) + ": ";
  switch (reading.kind) {
    case audio::TempoKind::kNone:
      // With --bpm nothing is detected: the tempo is the one given.
      line += reading.bpm > 0 ? "given " + TempoText(reading.bpm) + " BPM" : "no beat found";
      break;
    case audio::TempoKind::kLoop:
      line += "loop of " + std::to_string(reading.bars) + (reading.bars == 1 ? " bar" : " bars") + " at " +
              TempoText(reading.bpm) + " BPM (detected " + TempoText(reading.detected) + ")";
      break;
    case audio::TempoKind::kSong:
      line += "song at " + TempoText(reading.bpm) + " BPM";
      break;
  }
  // An empty result means that no tempo is stored; this line then says "none", where the row
  // leaves its last field empty.
  const std::string stored = StoredText(file, " ", ", ");
  return line + "; stored: " + (stored.empty() ? "none" : stored);
}

}  // namespace cli
