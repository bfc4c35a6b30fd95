/*
 * Holds the float point and rectangle values that views use for geometry.
 */
#pragma once

struct BPoint {
  float x = 0;
  float y = 0;
  constexpr BPoint() = default;
  constexpr BPoint(float at_x, float at_y) : x(at_x), y(at_y) {}
  bool operator==(const BPoint&) const = default;
};

// Inclusive on every side: (0, 0, 732, 301) covers 733 x 302 pixels.
struct BRect {
  float left = 0;
  float top = 0;
  // A default rectangle is invalid, with right left of left, so it covers no pixels.
  float right = -1;
  float bottom = -1;

  constexpr BRect() = default;
  constexpr BRect(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

  constexpr float Width() const { return right - left; }
  constexpr float Height() const { return bottom - top; }
  constexpr BPoint LeftTop() const { return {left, top}; }
  constexpr bool IsValid() const { return left <= right && top <= bottom; }
  constexpr bool Contains(BPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

  void OffsetTo(float x, float y) {
    // The far edges move first because they need the old left and top: for x 0, edges 10 and 30
    // become 0 and 20.
    right += x - left;
    bottom += y - top;
    left = x;
    top = y;
  }
  bool operator==(const BRect&) const = default;
};
