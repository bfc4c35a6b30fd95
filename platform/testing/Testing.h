#pragma once

#include "platform/support/SupportDefs.h"

class BFilePanel;
class BView;
class BWindow;
class QWidget;

// What tests and tools use to drive the platform layer; none of it is in the program. The
// functions down to WritePng come with tempori_platform_testing. Those after it come with
// tempori_platform_stand_ins, which a test program links in place of the program's clock, the
// places it opens its modules from and its image loader.

// Handles every queued message of every looper, and those they post in turn, and returns when
// all queues are empty and no background job is still working towards a message.
void RunUntilIdle();
// Handles the oldest queued message of any looper, waiting for it while background jobs work;
// false when every queue is empty and no job works.
bool RunOneMessage();

// The Qt widget behind a view, window or file panel, for tests that act as a user on it.
QWidget* WidgetOf(const BView* view);
QWidget* WidgetOf(const BWindow* window);
QWidget* WidgetOf(const BFilePanel* panel);

// Writes what the window shows as a PNG file; false when that fails.
bool WritePng(const BWindow* window, const char* path);

// A clock the test moves: system_time() returns `now` (at least 0) until it is set again,
// advanced, or the real clock is restored.
void SetTestClock(bigtime_t now);
void AdvanceTestClock(bigtime_t microseconds);
void UseRealClock();

// How often BTranslationUtils::GetBitmap was asked for an image in this process.
int32 GetBitmapCalls();

// Opens the media module at PATH from the next import on, instead of this build's own; null goes
// back to it. A path without a module makes every import fail.
void UseMediaModule(const char* path);
// The same for the MIDI module: a path without one leaves the program without a MIDI system.
void UseMidiModule(const char* path);
