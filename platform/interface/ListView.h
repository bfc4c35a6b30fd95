#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/Control.h"

// A column's title, and how many characters of the fixed font it is wide at first (0: as wide as
// the title); the last column takes what room is left.
struct BListColumn {
  std::string title;
  int32 characters = 0;
};

// Rows of text in columns, one or more chosen. The message goes to the window whenever the
// choice changes, the removal message when Delete is pressed in the list.
class BListView : public BControl {
 public:
  BListView(BRect frame, const char* name, const std::vector<BListColumn>& columns, BMessage* selectionMessage,
            BMessage* removalMessage, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
            uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

  int32 CountRows() const;
  // A row at the end, empty; returns its index.
  int32 AddRow();
  void SetText(int32 row, int32 column, const std::string& text);
  std::string Text(int32 row, int32 column) const;
  void RemoveRow(int32 row);
  void MakeEmpty();

  // The chosen rows, in order.
  std::vector<int32> Selection() const;
  // Chooses that one row alone.
  void Select(int32 row);

 private:
  BMessage* RemovalMessage() const { return removal_.get(); }

  std::unique_ptr<BMessage> removal_;
};
