#pragma once

class BFilePanel;
class BView;
class BWindow;
class QWidget;

// Handles every queued message of every looper, and those they post in turn, and returns when
// all queues are empty.
void RunUntilIdle();
// Handles the oldest queued message of any looper; false when every queue is empty.
bool RunOneMessage();

// The Qt widget behind a view, window or file panel, for tests that act as a user on it.
QWidget* WidgetOf(const BView* view);
QWidget* WidgetOf(const BWindow* window);
QWidget* WidgetOf(const BFilePanel* panel);
