#include "platform/interface/Bitmap.h"

#include <QImage>

// Held in the format the screen is painted in, so that drawing it converts nothing.
BBitmap::BBitmap(const QImage& image)
    : image_(std::make_unique<QImage>(image.convertToFormat(
          image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32))) {}

BBitmap::~BBitmap() = default;

BRect BBitmap::Bounds() const { return BRect(0, 0, float(image_->width() - 1), float(image_->height() - 1)); }
