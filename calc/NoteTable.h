#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace calc {

// The 128 MIDI notes with their menu labels (" 69   A4") and note-selection codes ('A4mg').
struct Note {
  std::string label;
  std::uint32_t code;
};

inline constexpr int kNoteCount = 128;

const std::array<Note, kNoteCount>& NoteTable();

// The note number of a note-selection code, or -1.
int NoteForCode(std::uint32_t code);

}  // namespace calc
