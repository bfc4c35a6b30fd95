/*
 * Reads and writes the one tempo entry of a file's tags through TagLib, with a case for each tag
 * format. Both directions open the file as the type its format calls for and hand its tag to a
 * small helper for ID3v2, Vorbis comments or MP4, which share one field each in the texts. Writing
 * first makes sure that the field for the format is set, then changes the tag in memory and saves
 * it. An ID3v2 tag also has its version settled before anything is changed.
 */
#include "platform/media/TempoTagTexts.h"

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

namespace platform {
namespace {

constexpr const char* kId3Tempo = "TBPM";
constexpr const char* kXiphTempo = "BPM";
constexpr const char* kMp4Tempo = "tmpo";

// Takes the first tempo frame when there are several, as UTF-8. Without a tag or a frame the field
// stays unset, which is not the same as an empty text.
void ReadId3(const TagLib::ID3v2::Tag* tag, TempoTagTexts* texts) {
  if (tag == nullptr) return;
  const TagLib::ID3v2::FrameList& frames = tag->frameListMap()[kId3Tempo];
  if (!frames.isEmpty()) texts->id3 = frames.front()->toString().to8Bit(true);
}

void ReadXiph(const TagLib::Ogg::XiphComment* comment, TempoTagTexts* texts) {
  if (comment == nullptr) return;
  const TagLib::Ogg::FieldListMap& fields = comment->fieldListMap();
  auto found = fields.find(kXiphTempo);
  if (found != fields.end() && !found->second.isEmpty()) texts->xiph = found->second.front().to8Bit(true);
}

// The tempo is a whole number here, not a text as in the other two kinds of tag.
void ReadMp4(const TagLib::MP4::Tag* tag, TempoTagTexts* texts) {
  if (tag != nullptr && tag->contains(kMp4Tempo)) texts->mp4 = tag->item(kMp4Tempo).toInt();
}

// Removes every tempo frame before adding the new one, so that exactly one is left. The tag takes
// ownership of the added frame, so it must not be deleted here.
void SetId3(TagLib::ID3v2::Tag* tag, const std::string& text) {
  tag->removeFrames(kId3Tempo);
  auto* frame = new TagLib::ID3v2::TextIdentificationFrame(kId3Tempo, TagLib::String::Latin1);
  frame->setText(TagLib::String(text, TagLib::String::UTF8));
  tag->addFrame(frame);
}

// The last argument replaces all earlier values of the field instead of adding one beside them.
void SetXiph(TagLib::Ogg::XiphComment* comment, const std::string& text) {
  comment->addField(kXiphTempo, TagLib::String(text, TagLib::String::UTF8), true);
}

void SetMp4(TagLib::MP4::Tag* tag, int tempo) { tag->setItem(kMp4Tempo, TagLib::MP4::Item(tempo)); }

// TagLib reports only success or failure, so every failed save becomes the same error.
status_t Saved(bool saved) { return saved ? B_OK : B_IO_ERROR; }

// The version the file's ID3v2 tag has, which it keeps: older players read 2.3 better than 2.4.
// A new tag is 2.4. The tag library writes no 2.2.
status_t KeptVersion(bool had_tag, const TagLib::ID3v2::Tag* tag, TagLib::ID3v2::Version* version) {
  // The header counts only when the tag came from the file; a tag just made in memory is taken as
  // 4. So a 2.3 tag gives v3, a 2.4 tag or no tag gives v4, and a 2.2 tag is refused below with
  // the version left unset.
  unsigned major = had_tag ? tag->header()->majorVersion() : 4;
  if (major < 3) return B_OLD_ID3_VERSION;
  *version = major == 3 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4;
  return B_OK;
}

}  // namespace

// A file that TagLib finds invalid, one without a tempo and the format kNone all give texts with
// no field set, so the caller cannot tell them apart.
TempoTagTexts ReadTempoTagTexts(const std::string& path, TagFormat format) {
  TempoTagTexts texts;
  const char* name = path.c_str();
  switch (format) {
    case TagFormat::kMp3: {
      // The false, here and in the other cases, skips reading the audio properties, which the tags
      // do not need.
      TagLib::MPEG::File file(name, false);
      if (file.isValid() && file.hasID3v2Tag()) ReadId3(file.ID3v2Tag(), &texts);
      break;
    }
    case TagFormat::kWav: {
      TagLib::RIFF::WAV::File file(name, false);
      // ID3v2Tag() of a WAV file gives a tag object even when the file holds none, so the file
      // itself is asked first.
      if (file.isValid() && file.hasID3v2Tag()) ReadId3(file.ID3v2Tag(), &texts);
      break;
    }
    case TagFormat::kAiff: {
      TagLib::RIFF::AIFF::File file(name, false);
      if (file.isValid() && file.hasID3v2Tag()) ReadId3(file.tag(), &texts);
      break;
    }
    case TagFormat::kFlac: {
      TagLib::FLAC::File file(name, false);
      if (file.isValid() && file.hasXiphComment()) ReadXiph(file.xiphComment(), &texts);
      break;
    }
    case TagFormat::kOggVorbis: {
      TagLib::Ogg::Vorbis::File file(name, false);
      if (file.isValid()) ReadXiph(file.tag(), &texts);
      break;
    }
    case TagFormat::kOggOpus: {
      TagLib::Ogg::Opus::File file(name, false);
      if (file.isValid()) ReadXiph(file.tag(), &texts);
      break;
    }
    case TagFormat::kMp4: {
      TagLib::MP4::File file(name, false);
      if (file.isValid()) ReadMp4(file.tag(), &texts);
      break;
    }
    case TagFormat::kNone:
      break;
  }
  return texts;
}

status_t WriteTempoTagTexts(const std::string& path, TagFormat format, const TempoTagTexts& texts) {
  const char* name = path.c_str();
  const bool id3 = format == TagFormat::kMp3 || format == TagFormat::kWav || format == TagFormat::kAiff;
  const bool xiph = format == TagFormat::kFlac || format == TagFormat::kOggVorbis || format == TagFormat::kOggOpus;
  // Checked before the file is opened, and the dereferences below rely on it: kMp3 with only the
  // xiph field set ends here. kNone passes and falls through to the last return.
  if ((id3 && !texts.id3) || (xiph && !texts.xiph) || (format == TagFormat::kMp4 && !texts.mp4)) return B_BAD_VALUE;
  switch (format) {
    case TagFormat::kMp3: {
      TagLib::MPEG::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      // Asked before ID3v2Tag(true), which makes a tag where the file has none.
      bool had_tag = file.hasID3v2Tag();
      TagLib::ID3v2::Version version;
      if (status_t status = KeptVersion(had_tag, file.ID3v2Tag(true), &version); status != B_OK) return status;
      SetId3(file.ID3v2Tag(), *texts.id3);
      // Only the ID3v2 tag is written; an ID3v1 or APE tag the file has stays as it is.
      return Saved(
          file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, version, TagLib::File::DoNotDuplicate));
    }
    case TagFormat::kWav: {
      TagLib::RIFF::WAV::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      TagLib::ID3v2::Version version;
      if (status_t status = KeptVersion(file.hasID3v2Tag(), file.ID3v2Tag(), &version); status != B_OK) return status;
      SetId3(file.ID3v2Tag(), *texts.id3);
      // Saves the ID3v2 tag alone; StripNone leaves an INFO tag in place.
      return Saved(file.save(TagLib::RIFF::WAV::File::ID3v2, TagLib::File::StripNone, version));
    }
    case TagFormat::kAiff: {
      TagLib::RIFF::AIFF::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      TagLib::ID3v2::Version version;
      if (status_t status = KeptVersion(file.hasID3v2Tag(), file.tag(), &version); status != B_OK) return status;
      SetId3(file.tag(), *texts.id3);
      return Saved(file.save(version));
    }
    case TagFormat::kFlac: {
      TagLib::FLAC::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      // The true makes a comment when the file has none, so the pointer can be used without a
      // check.
      SetXiph(file.xiphComment(true), *texts.xiph);
      return Saved(file.save());
    }
    case TagFormat::kOggVorbis: {
      TagLib::Ogg::Vorbis::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      SetXiph(file.tag(), *texts.xiph);
      return Saved(file.save());
    }
    case TagFormat::kOggOpus: {
      TagLib::Ogg::Opus::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      SetXiph(file.tag(), *texts.xiph);
      return Saved(file.save());
    }
    case TagFormat::kMp4: {
      TagLib::MP4::File file(name, false);
      if (!file.isValid()) return B_MEDIA_NO_HANDLER;
      SetMp4(file.tag(), *texts.mp4);
      return Saved(file.save());
    }
    case TagFormat::kNone:
      break;
  }
  // Reached for kNone only, since every other case returns from within the switch.
  return B_NO_TEMPO_TAG;
}

}  // namespace platform
