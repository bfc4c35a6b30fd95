#include "platform/media/SameTags.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <strings.h>

#include <cctype>
#include <map>
#include <string>

#include "platform/media/Demuxer.h"

namespace platform {
namespace {

// The tags a tempo write changes: ID3 TBPM, the Vorbis comment's BPM, MP4 tmpo.
bool IsTempoKey(const char* key) {
  return strcasecmp(key, "TBPM") == 0 || strcasecmp(key, "BPM") == 0 || strcasecmp(key, "tmpo") == 0;
}

// Readers take the names of Vorbis comment fields in any case; the tag library writes them in
// capitals.
std::string Upper(std::string key) {
  for (char& c : key) c = char(std::toupper((unsigned char)c));
  return key;
}

void AddTags(const AVDictionary* tags, const std::string& where, std::map<std::string, std::string>* all) {
  const AVDictionaryEntry* entry = nullptr;
  while ((entry = av_dict_get(tags, "", entry, AV_DICT_IGNORE_SUFFIX)) != nullptr)
    if (!IsTempoKey(entry->key)) all->emplace(where + Upper(entry->key), entry->value);
}

status_t TagsOf(const entry_ref* ref, int fd, std::map<std::string, std::string>* all) {
  Demuxer demuxer;
  // The tags are in the headers; a copy that leaves out the audio has none to read.
  status_t status = demuxer.OpenHeaders(ref, fd);
  if (status != B_OK) return status;
  const AVFormatContext* context = demuxer.Context();
  AddTags(context->metadata, "", all);
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    const AVStream* stream = context->streams[i];
    std::string where = std::to_string(i) + ":";
    AddTags(stream->metadata, where, all);
    if ((stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0)
      all->emplace(where + "picture", std::string(reinterpret_cast<const char*>(stream->attached_pic.data),
                                                  size_t(stream->attached_pic.size)));
  }
  return B_OK;
}

}  // namespace

status_t CompareOtherTags(int original_fd, const entry_ref* original, const entry_ref* copy) {
  std::map<std::string, std::string> before, after;
  status_t status = TagsOf(original, original_fd, &before);
  if (status == B_OK) status = TagsOf(copy, -1, &after);
  if (status != B_OK) return status;
  return before == after ? B_OK : B_TAGS_WOULD_CHANGE;
}

}  // namespace platform
