#pragma once

struct entry_ref;

namespace platform {

// Which kind of tags a file's format keeps its tempo in, by the file's content.
enum class TagFormat {
  kNone,       // no tags of ours: not an audio file, or a format without a tempo tag
  kMp3,        // ID3v2
  kWav,        // ID3v2 in an "id3 " chunk, and the acid chunk
  kAiff,       // ID3v2 in an "ID3 " chunk
  kFlac,       // Vorbis comment
  kOggVorbis,  // Vorbis comment
  kOggOpus,    // Vorbis comment
  kMp4,        // the "tmpo" atom
};

TagFormat TagFormatOf(const entry_ref* ref);

}  // namespace platform
