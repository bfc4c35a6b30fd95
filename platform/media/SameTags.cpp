/*
 * Flattens the tags of each file into one map of strings and compares the two maps. The file's own
 * tags are gathered first, then those of each stream with its attached picture, leaving out the
 * keys that may change. Names are put in capitals on the way in, so a difference in case alone
 * does not count.
 */
#include "platform/media/SameTags.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/media/Demuxer.h"

namespace platform {
namespace {

using Keys = std::vector<std::string>;

bool IsChangedKey(const char* key, const Keys& changed) {
  return std::any_of(changed.begin(), changed.end(),
                     [key](const std::string& name) { return strcasecmp(key, name.c_str()) == 0; });
}

// Readers take the names of Vorbis comment fields in any case; the tag library writes them in
// capitals.
std::string Upper(std::string key) {
  // The cast keeps bytes above 127 from reaching toupper as negative numbers, for which it is
  // undefined.
  for (char& c : key) c = char(std::toupper((unsigned char)c));
  return key;
}

void AddTags(const AVDictionary* tags, const std::string& where, const Keys& changed,
             std::map<std::string, std::string>* all) {
  const AVDictionaryEntry* entry = nullptr;
  // The empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and passing the last one found
  // moves on to the next.
  while ((entry = av_dict_get(tags, "", entry, AV_DICT_IGNORE_SUFFIX)) != nullptr)
    if (!IsChangedKey(entry->key, changed)) all->emplace(where + Upper(entry->key), entry->value);
}

status_t TagsOf(const entry_ref* ref, int fd, const Keys& changed, std::map<std::string, std::string>* all) {
  Demuxer demuxer;
  // The tags are in the headers; a copy that leaves out the audio has none to read.
  status_t status = demuxer.OpenHeaders(ref, fd);
  if (status != B_OK) return status;
  const AVFormatContext* context = demuxer.Context();
  AddTags(context->metadata, "", changed, all);
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    const AVStream* stream = context->streams[i];
    // The stream's number keeps equal names apart: a title of the file is stored under "TITLE",
    // one of stream 0 under "0:TITLE".
    std::string where = std::to_string(i) + ":";
    AddTags(stream->metadata, where, changed, all);
    if ((stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0)
      all->emplace(where + "picture", std::string(reinterpret_cast<const char*>(stream->attached_pic.data),
                                                  size_t(stream->attached_pic.size)));
  }
  return B_OK;
}

}  // namespace

status_t CompareOtherTags(int original_fd, const entry_ref* original, const entry_ref* copy, const Keys& changed) {
  std::map<std::string, std::string> before, after;
  status_t status = TagsOf(original, original_fd, changed, &before);
  if (status == B_OK) status = TagsOf(copy, -1, changed, &after);
  if (status != B_OK) return status;
  // Map equality takes in keys as well as values, so a tag lost or added counts like one altered.
  return before == after ? B_OK : B_TAGS_WOULD_CHANGE;
}

}  // namespace platform
