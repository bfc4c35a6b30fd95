#pragma once

// The panel classes, one per module.
#include "views/CodeDrawView.h"
#include "views/DelayDrawView.h"
#include "views/FileTempoDrawView.h"
#include "views/FreqDrawView.h"
#include "views/LoopDrawView.h"
#include "views/NoteLengthDrawView.h"
#include "views/PatchDrawView.h"
#include "views/StretchDrawView.h"
