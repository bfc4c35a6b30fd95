#pragma once

#include <memory>

#include "platform/interface/Rect.h"

class QImage;

// An image in memory, drawn unscaled by BView::DrawBitmap.
class BBitmap {
 public:
  explicit BBitmap(const QImage& image);
  ~BBitmap();
  BBitmap(const BBitmap&) = delete;
  BBitmap& operator=(const BBitmap&) = delete;

  // (0, 0, width - 1, height - 1).
  BRect Bounds() const;
  const QImage& Image() const { return *image_; }

 private:
  std::unique_ptr<QImage> image_;
};
