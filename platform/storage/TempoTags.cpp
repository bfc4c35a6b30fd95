/*
 * Reads and sets the tempo that a music file's tags hold, through the tag library and, for WAV,
 * the acid chunk as well. A switch on the format picks the file class, and small helpers for ID3,
 * Xiph and MP4 tags do the reading or setting, so formats that share a kind of tag share its
 * rules. WriteTempoTags changes the path it is given directly. WriteTempoTagsSafely hands it to
 * RewriteFile as the edit step, together with two checks that compare the result with the
 * original, after the refusals that need no copy.
 */
#include "platform/storage/TempoTags.h"

#include <taglib/aifffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/media/AudioSpan.h"
#include "platform/media/SameAudio.h"
#include "platform/media/SameTags.h"
#include "platform/storage/AcidChunk.h"
#include "platform/storage/Entry.h"
#include "platform/storage/Leftovers.h"
#include "platform/storage/SameBytes.h"

namespace platform {
namespace {

// The readers and the setters share these names, so that a tempo written here is found again by
// ReadTempoTags.
constexpr const char* kId3Tempo = "TBPM";
constexpr const char* kXiphTempo = "BPM";
constexpr const char* kMp4Tempo = "tmpo";
// The MP4 tempo atom holds 16 bits.
constexpr long kLargestMp4Tempo = 65535;

// Numbers in tags are the C locale's whatever the desktop's language.
std::optional<float> NumberIn(const TagLib::String& text) {
  std::string bytes = text.to8Bit(true);
  // from_chars takes no leading spaces, so they are stepped over first. The null that ends c_str
  // stops the loop on a text of nothing but spaces.
  const char* begin = bytes.c_str();
  while (*begin == ' ') ++begin;
  float value = 0;
  auto [end, error] = std::from_chars(begin, bytes.c_str() + bytes.size(), value);
  // What follows the number is ignored: "128 BPM" gives 128. An empty text, "fast", "+120"
  // (from_chars takes no plus sign), "inf" and a number too large for a float give nothing.
  if (error != std::errc() || end == begin || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Always with a dot and two digits after it: 128 becomes "128.00" and 93.456 becomes "93.46". The
// buffer has room for the largest float, which has 39 digits before the dot.
std::string TwoDecimals(float tempo) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, tempo, std::chars_format::fixed, 2);
  return error == std::errc() ? std::string(text, end) : std::string("0.00");
}

// Halves go away from zero: 127.5 gives 128. A tempo below 0 becomes 0 and 70000 becomes 65535, in
// ID3 text too, although only the MP4 atom has that limit.
long Rounded(float tempo) { return std::clamp(std::lround(tempo), 0L, kLargestMp4Tempo); }

// Only the first TBPM frame counts. One that holds no number adds nothing, so the caller sees it
// as a missing tag.
void ReadId3(const TagLib::ID3v2::Tag* tag, std::vector<StoredTempo>* tempos) {
  if (tag == nullptr) return;
  const TagLib::ID3v2::FrameList& frames = tag->frameListMap()[kId3Tempo];
  if (frames.isEmpty()) return;
  if (auto tempo = NumberIn(frames.front()->toString())) tempos->push_back({"ID3 TBPM", *tempo});
}

// The tag library keeps field names in upper case, so a file's "bpm" is found as well. Of several
// values only the first is read.
void ReadXiph(const TagLib::Ogg::XiphComment* comment, std::vector<StoredTempo>* tempos) {
  if (comment == nullptr) return;
  const TagLib::Ogg::FieldListMap& fields = comment->fieldListMap();
  auto found = fields.find(kXiphTempo);
  if (found == fields.end() || found->second.isEmpty()) return;
  if (auto tempo = NumberIn(found->second.front())) tempos->push_back({"Vorbis BPM", *tempo});
}

// The atom holds a number and not text, so nothing is parsed and a stored 0 is reported as 0.
void ReadMp4(const TagLib::MP4::Tag* tag, std::vector<StoredTempo>* tempos) {
  if (tag != nullptr && tag->contains(kMp4Tempo)) tempos->push_back({"MP4 tmpo", float(tag->item(kMp4Tempo).toInt())});
}

void SetId3(TagLib::ID3v2::Tag* tag, float tempo) {
  // All the old frames go first, so that exactly one TBPM is left and ReadId3 cannot come upon an
  // outdated one.
  tag->removeFrames(kId3Tempo);
  auto* frame = new TagLib::ID3v2::TextIdentificationFrame(kId3Tempo, TagLib::String::Latin1);
  frame->setText(std::to_string(Rounded(tempo)));
  // The tag owns the frame from here on and deletes it, which is why it is made with a bare new.
  tag->addFrame(frame);
}

void SetXiph(TagLib::Ogg::XiphComment* comment, float tempo) {
  // The last argument replaces the values already there. Without it the new one would be added
  // behind them, and ReadXiph would still return the old tempo.
  comment->addField(kXiphTempo, TwoDecimals(tempo), true);
}

void SetMp4(TagLib::MP4::Tag* tag, float tempo) { tag->setItem(kMp4Tempo, TagLib::MP4::Item(int(Rounded(tempo)))); }

status_t Saved(bool saved) { return saved ? B_OK : B_IO_ERROR; }

// The version the file's ID3v2 tag has, which it keeps: older players read 2.3 better than 2.4.
// A new tag is 2.4. The tag library writes no 2.2.
status_t KeptVersion(bool had_tag, const TagLib::ID3v2::Tag* tag, TagLib::ID3v2::Version* version) {
  // The header is asked only for a tag that came from the file. Versions 3 and 4 stay as they are,
  // while 2 is refused with `version` left unset, so a caller must look at the status before using
  // it.
  unsigned major = had_tag ? tag->header()->majorVersion() : 4;
  if (major < 3) return B_OLD_ID3_VERSION;
  *version = major == 3 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4;
  return B_OK;
}

}  // namespace

// The false given to each file class skips the audio properties, which the tags do not need. A
// file the tag library cannot read adds no entry from it and raises no error, so an empty result
// does not tell a broken file from one without a tempo.
std::vector<StoredTempo> ReadTempoTags(const std::string& path, TagFormat format) {
  std::vector<StoredTempo> tempos;
  const char* name = path.c_str();
  switch (format) {
    case TagFormat::kMp3: {
      TagLib::MPEG::File file(name, false);
      if (file.isValid() && file.hasID3v2Tag()) ReadId3(file.ID3v2Tag(), &tempos);
      break;
    }
    // The one format that can give two entries, ID3 before acid. The acid chunk is read on its
    // own, even when the tag library finds the file invalid.
    case TagFormat::kWav: {
      TagLib::RIFF::WAV::File file(name, false);
      if (file.isValid() && file.hasID3v2Tag()) ReadId3(file.ID3v2Tag(), &tempos);
      float acid = 0;
      if (ReadAcidTempo(path, &acid) == B_OK && std::isfinite(acid)) tempos.push_back({"acid", acid});
      break;
    }
    case TagFormat::kAiff: {
      TagLib::RIFF::AIFF::File file(name, false);
      if (file.isValid() && file.hasID3v2Tag()) ReadId3(file.tag(), &tempos);
      break;
    }
    case TagFormat::kFlac: {
      TagLib::FLAC::File file(name, false);
      if (file.isValid() && file.hasXiphComment()) ReadXiph(file.xiphComment(), &tempos);
      break;
    }
    case TagFormat::kOggVorbis: {
      TagLib::Ogg::Vorbis::File file(name, false);
      if (file.isValid()) ReadXiph(file.tag(), &tempos);
      break;
    }
    case TagFormat::kOggOpus: {
      TagLib::Ogg::Opus::File file(name, false);
      if (file.isValid()) ReadXiph(file.tag(), &tempos);
      break;
    }
    case TagFormat::kMp4: {
      TagLib::MP4::File file(name, false);
      if (file.isValid()) ReadMp4(file.tag(), &tempos);
      break;
    }
    case TagFormat::kNone:
      break;
  }
  return tempos;
}

// `rounded` follows from the format alone and is set before the file is opened: an MP3 sets it for
// a tempo of 120 as well as for 120.4. It must not be null.
status_t WriteTempoTags(const std::string& path, TagFormat format, float tempo, uint32 beats, bool* rounded) {
  const char* name = path.c_str();
  *rounded =
      format == TagFormat::kMp3 || format == TagFormat::kWav || format == TagFormat::kAiff || format == TagFormat::kMp4;
  switch (format) {
    case TagFormat::kMp3: {
      TagLib::MPEG::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      // Asked of the file as it is. ID3v2Tag(true) below makes a tag where there is none, and the
      // header of that one says nothing about the file.
      bool had_tag = file.hasID3v2Tag();
      TagLib::ID3v2::Version version;
      if (status_t status = KeptVersion(had_tag, file.ID3v2Tag(true), &version); status != B_OK) return status;
      SetId3(file.ID3v2Tag(), tempo);
      // Only the ID3v2 tag is written; an ID3v1 or APE tag the file has stays as it is.
      return Saved(
          file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, version, TagLib::File::DoNotDuplicate));
    }
    case TagFormat::kWav: {
      {
        // The inner block ends the tag library's hold on the file before WriteAcidTempo changes
        // the same path.
        TagLib::RIFF::WAV::File file(name, false);
        if (!file.isValid()) return B_MEDIA_NO_HANDLER;
        TagLib::ID3v2::Version version;
        if (status_t status = KeptVersion(file.hasID3v2Tag(), file.ID3v2Tag(), &version); status != B_OK) return status;
        SetId3(file.ID3v2Tag(), tempo);
        if (!file.save(TagLib::RIFF::WAV::File::ID3v2, TagLib::File::StripNone, version)) return B_IO_ERROR;
      }
      // The ID3 tag is already saved here, so a failure leaves the two tempos different.
      // WriteTempoTagsSafely keeps that away from the original by running this on a copy.
      return WriteAcidTempo(path, tempo, beats);
    }
    case TagFormat::kAiff: {
      TagLib::RIFF::AIFF::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      TagLib::ID3v2::Version version;
      if (status_t status = KeptVersion(file.hasID3v2Tag(), file.tag(), &version); status != B_OK) return status;
      SetId3(file.tag(), tempo);
      return Saved(file.save(version));
    }
    case TagFormat::kFlac: {
      TagLib::FLAC::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      // The true makes a comment block in a file that has none.
      SetXiph(file.xiphComment(true), tempo);
      return Saved(file.save());
    }
    case TagFormat::kOggVorbis: {
      TagLib::Ogg::Vorbis::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      SetXiph(file.tag(), tempo);
      return Saved(file.save());
    }
    case TagFormat::kOggOpus: {
      TagLib::Ogg::Opus::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      SetXiph(file.tag(), tempo);
      return Saved(file.save());
    }
    case TagFormat::kMp4: {
      TagLib::MP4::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      SetMp4(file.tag(), tempo);
      return Saved(file.save());
    }
    case TagFormat::kNone:
      break;
  }
  return B_NO_TEMPO_TAG;
}

// The steps capture this call's arguments and locals by reference, so they are valid only until it
// returns. `rounded` is set when the edit runs; a refusal before that leaves it as the caller had
// it.
status_t WriteTempoTagsSafely(const entry_ref* ref, const FileIdentity& opened, float tempo, uint32 beats,
                              bool* rounded, const TempoWriteControl& control) {
  const std::string path = ref->Path();
  // Comes first, so that the checks below see the file as recovery leaves it.
  RecoverInterruptedWrites(path);
  // The format of a file that is gone, or no longer the one opened, is no matter.
  status_t refusal = RewriteRefusal(path, opened);
  if (refusal != B_OK) return refusal;
  TagFormat format = TagFormatOf(ref);
  if (format == TagFormat::kNone) return B_NO_TEMPO_TAG;
  RewriteSteps steps;
  // Headers the tag library would mangle are refused before it reads them.
  if ((refusal = FindAudioSpan(path, format, &steps.audio_from, &steps.audio_to)) != B_OK) return refusal;
  steps.tags_before_audio = format == TagFormat::kMp3 || format == TagFormat::kFlac;
  steps.edit = [&](const std::string& copy) { return WriteTempoTags(copy, format, tempo, beats, rounded); };
  // The original is read through the descriptor, and `ref` goes along with it. The copy gets a ref
  // of its own, since both comparisons take one.
  steps.check_tags = [&](int original, const std::string& copy) -> status_t {
    entry_ref copied;
    status_t status = get_ref_for_path(copy.c_str(), &copied);
    return status == B_OK ? CompareOtherTags(original, ref, &copied) : status;
  };
  // The audio bytes, where the headers say where they are, else every packet.
  steps.check_audio = [&](int original, const std::string& copy) -> status_t {
    entry_ref copied;
    status_t status = get_ref_for_path(copy.c_str(), &copied);
    if (status != B_OK) return status;
    // A copy that reads as another format has been damaged by the edit, whatever its bytes say.
    if (TagFormatOf(&copied) != format) return B_MISMATCHED_VALUES;
    off_t from = 0, to = 0;
    // The audio may have moved but not changed length. If a tag grows by 2048 bytes, audio at 4096
    // to 1004096 is found at 6144 to 1006144 in the copy: both spans are 1000000 long and are
    // compared byte by byte. An unknown span (both 0), one not found in the copy or one of another
    // length leads to the comparison of the audio data below.
    if (steps.audio_to > steps.audio_from && FindAudioSpan(copy, format, &from, &to) == B_OK &&
        to - from == steps.audio_to - steps.audio_from)
      return CompareBytes(original, steps.audio_from, copy, from, to - from);
    return CompareAudioDataOf(original, ref, &copied);
  };
  steps.cancel = control.cancel;
  steps.progress = control.progress;
  steps.stage = control.stage;
  return RewriteFile(path, opened, steps);
}

}  // namespace platform
