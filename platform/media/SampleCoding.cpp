/*
 * Sorts FFmpeg codec ids into groups by integer or floating samples and by byte order; an id that
 * is not listed takes the default.
 */
#include "platform/media/SampleCoding.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

#include "platform/media/MediaDefs.h"

namespace platform {

// Listed one by one: companded (mu-law, A-law) and packed (DVD, Blu-ray) codings are encoded.
SampleCoding SampleCodingOf(int codec_id) {
  switch (AVCodecID(codec_id)) {
    case AV_CODEC_ID_PCM_S8:
    case AV_CODEC_ID_PCM_U8:
    case AV_CODEC_ID_PCM_S8_PLANAR:
      return {true, false, 0};
    case AV_CODEC_ID_PCM_S16LE:
    case AV_CODEC_ID_PCM_U16LE:
    case AV_CODEC_ID_PCM_S24LE:
    case AV_CODEC_ID_PCM_U24LE:
    case AV_CODEC_ID_PCM_S32LE:
    case AV_CODEC_ID_PCM_U32LE:
    case AV_CODEC_ID_PCM_S64LE:
    case AV_CODEC_ID_PCM_S16LE_PLANAR:
    case AV_CODEC_ID_PCM_S24LE_PLANAR:
    case AV_CODEC_ID_PCM_S32LE_PLANAR:
      // Signedness, width and planar layout are not told apart: U24LE and S24LE_PLANAR both give
      // this result.
      return {true, false, B_MEDIA_LITTLE_ENDIAN};
    case AV_CODEC_ID_PCM_F16LE:
    case AV_CODEC_ID_PCM_F24LE:
    case AV_CODEC_ID_PCM_F32LE:
    case AV_CODEC_ID_PCM_F64LE:
      return {true, true, B_MEDIA_LITTLE_ENDIAN};
    case AV_CODEC_ID_PCM_S16BE:
    case AV_CODEC_ID_PCM_U16BE:
    case AV_CODEC_ID_PCM_S24BE:
    case AV_CODEC_ID_PCM_U24BE:
    case AV_CODEC_ID_PCM_S32BE:
    case AV_CODEC_ID_PCM_U32BE:
    case AV_CODEC_ID_PCM_S64BE:
    case AV_CODEC_ID_PCM_S16BE_PLANAR:
      return {true, false, B_MEDIA_BIG_ENDIAN};
    case AV_CODEC_ID_PCM_F32BE:
    case AV_CODEC_ID_PCM_F64BE:
      return {true, true, B_MEDIA_BIG_ENDIAN};
    default:
      // The member defaults: raw is false and the byte order 0, as for mu-law. One-byte samples
      // have order 0 too, so only raw tells the two apart.
      return {};
  }
}

}  // namespace platform
