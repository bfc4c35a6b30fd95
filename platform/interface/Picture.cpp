/*
 * Gives each picture its own QPicture, so a copy does not share its recording.
 */
#include "platform/interface/Picture.h"

#include <QPicture>

BPicture::BPicture() : recording_(std::make_unique<QPicture>()) {}

BPicture::BPicture(const BPicture& other) : recording_(std::make_unique<QPicture>(*other.recording_)) {}

BPicture::~BPicture() = default;
