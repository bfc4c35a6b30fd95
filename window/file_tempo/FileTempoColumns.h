#pragma once

#include <string>
#include <vector>

#include "platform/interface/ListView.h"
#include "platform/support/SupportDefs.h"

// The columns of File Tempo's list, the state second so that it shows in a narrow window.
enum FileTempoColumn : int32 { kNameColumn, kStateColumn, kDetectedColumn, kKindColumn, kBpmColumn, kStoredColumn };

inline const std::vector<BListColumn> kFileTempoColumns = {{"File", 18},      {"State", 9}, {"Detected", 0},
                                                           {"Loop/Song", 15}, {"BPM", 9},   {"Stored", 0}};

// Whether a row's state says its file still waits for its reading or is being read.
inline bool IsBeingRead(const std::string& state) { return state == "Waiting" || state.starts_with("Detecting"); }
