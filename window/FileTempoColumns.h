#pragma once

#include <string>
#include <vector>

#include "platform/support/SupportDefs.h"

// The columns of File Tempo's list, the state second so that it shows in a narrow window.
enum FileTempoColumn : int32 { kNameColumn, kStateColumn, kDetectedColumn, kKindColumn, kBpmColumn, kStoredColumn };

inline const std::vector<std::string> kFileTempoColumns = {"File", "State", "Detected", "Loop/Song", "BPM", "Stored"};

// Whether a row's state says its file still waits for its reading or is being read.
inline bool IsBeingRead(const std::string& state) { return state == "Waiting" || state.starts_with("Detecting"); }
