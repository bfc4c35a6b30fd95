#include "platform/interface/Bitmap.h"

#include <QImage>

// Held in the format the screen is painted in, so that drawing it converts nothing.
BBitmap::BBitmap(const QImage& image)
    : image_(std::make_unique<QImage>(image.convertToFormat(
          image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32))) {}

BBitmap::~BBitmap() = default;

// In units, not pixels: an image made for a screen of twice the pixels has half its pixel size.
BRect BBitmap::Bounds() const {
  const QSizeF size = image_->deviceIndependentSize();
  return BRect(0, 0, float(size.width() - 1), float(size.height() - 1));
}
