#pragma once

#include <memory>

class QPicture;

// Drawing calls recorded by a view between BView::BeginPicture and BView::EndPicture, to be
// played back later by BView::DrawPicture on any view.
class BPicture {
 public:
  BPicture();
  BPicture(const BPicture& other);
  ~BPicture();
  BPicture& operator=(const BPicture&) = delete;

 private:
  friend class BView;
  std::unique_ptr<QPicture> recording_;
};
