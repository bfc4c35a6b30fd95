#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/support/SupportDefs.h"

// The frames that decoding one packet gives, read from the packet's own header, for codings
// whose packets differ in length. 0 when the header is not one of the coding's.
namespace platform {

// Frames at 48000 a second, from the table of contents byte and the frame count.
int64 FramesInOpusPacket(const uint8_t* data, size_t size);

// The block size of a frame header.
int64 FramesInFlacFrame(const uint8_t* data, size_t size);

// The length an ALAC frame states when it is shorter than the stream's frame length (the last
// one); 0 when it states none.
int64 FramesStatedInAlacFrame(const uint8_t* data, size_t size);

// The frames of one WMA frame (VERSION 1 or 2) at RATE: a packet without the bit reservoir holds
// one such frame.
int64 WmaFrameLength(int version, int64 rate);

}  // namespace platform
