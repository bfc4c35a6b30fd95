#include "platform/interface/Bitmap.h"

#include <QImage>

BBitmap::BBitmap(const QImage& image) : image_(std::make_unique<QImage>(image)) {}

BBitmap::~BBitmap() = default;

BRect BBitmap::Bounds() const { return BRect(0, 0, float(image_->width() - 1), float(image_->height() - 1)); }
