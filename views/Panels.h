#pragma once

#include "views/PanelView.h"

// One panel class per module.
class NoteLengthDrawView : public PanelView {
 public:
  using PanelView::PanelView;
};
class DelayDrawView : public PanelView {
 public:
  using PanelView::PanelView;
};
class StretchDrawView : public PanelView {
 public:
  using PanelView::PanelView;
};
class LoopDrawView : public PanelView {
 public:
  using PanelView::PanelView;
};
class CodeDrawView : public PanelView {
 public:
  using PanelView::PanelView;
};
class PatchDrawView : public PanelView {
 public:
  using PanelView::PanelView;
};
class FreqDrawView : public PanelView {
 public:
  using PanelView::PanelView;
};
