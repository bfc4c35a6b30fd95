/*
 * Builds the display name of a file from two parts, the container's name and the coding's. Each
 * part is looked up in a small table of spellings, and a name not in its table falls back to the
 * library's own in capitals. DescriptiveName joins the two.
 */
#include "platform/media/FormatNames.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cctype>
#include <cstring>
#include <map>

#include "platform/media/SampleCoding.h"

namespace platform {
namespace {

std::string Upper(std::string name) {
  // toupper is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : name) c = char(std::toupper((unsigned char)c));
  return name;
}

std::string ContainerName(const AVInputFormat* container, const AVCodecParameters* codec) {
  static const std::map<std::string, std::string> names = {
      {"wav", "WAV"},    {"w64", "Wave64"},        {"flac", "FLAC"}, {"mp3", "MP3"}, {"ogg", "Ogg"},
      {"mov", "MPEG-4"}, {"matroska", "Matroska"}, {"caf", "CAF"},   {"au", "AU"},   {"aac", "AAC"},
  };
  // The first of a list of names such as "mov,mp4,m4a".
  std::string key(container->name, std::strcspn(container->name, ","));
  // An AIFF-C file names its coding in the header; a plain AIFF file has none.
  if (key == "aiff") return codec->codec_tag != 0 ? "AIFF-C" : "AIFF";
  auto found = names.find(key);
  return found != names.end() ? found->second : Upper(key);
}

std::string CodingName(const AVCodecParameters* codec) {
  if (codec->codec_id == AV_CODEC_ID_NONE) return "(unknown coding)";
  // Raw samples are named by width and kind, so 24-bit integer samples give "24-bit PCM" without a
  // table entry for each byte order.
  SampleCoding coding = SampleCodingOf(codec->codec_id);
  if (coding.raw) {
    int bits = av_get_bits_per_sample(codec->codec_id);
    return std::to_string(bits) + (coding.floating ? "-bit float" : "-bit PCM");
  }
  static const std::map<AVCodecID, std::string> names = {
      {AV_CODEC_ID_MP3, "MP3"},   {AV_CODEC_ID_MP2, "MP2"},          {AV_CODEC_ID_AAC, "AAC"},
      {AV_CODEC_ID_ALAC, "ALAC"}, {AV_CODEC_ID_FLAC, "FLAC"},        {AV_CODEC_ID_VORBIS, "Vorbis"},
      {AV_CODEC_ID_OPUS, "Opus"}, {AV_CODEC_ID_PCM_MULAW, "mu-law"}, {AV_CODEC_ID_PCM_ALAW, "A-law"},
      {AV_CODEC_ID_AC3, "AC-3"},
  };
  auto found = names.find(codec->codec_id);
  return found != names.end() ? found->second : Upper(avcodec_get_name(codec->codec_id));
}

}  // namespace

std::string DescriptiveName(const AVInputFormat* container, const AVCodecParameters* codec) {
  std::string outer = ContainerName(container, codec);
  std::string inner = CodingName(codec);
  // Equal parts are given once: a FLAC stream in a FLAC container is "FLAC", but in Ogg it is "Ogg
  // FLAC".
  return inner == outer ? outer : outer + " " + inner;
}

}  // namespace platform
