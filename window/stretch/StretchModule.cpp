/*
 * Supplies the shared two-input calculator with its field table and the tempo formula; the same
 * table decides which message codes are owned.
 */
#include "window/stretch/StretchModule.h"

#include "calc/Stretch.h"

namespace {
// The starting texts agree with each other: equal tempos, stretch 100.
const TwoInputFieldLayout kStretchFields[] = {
    {"StretchOrigTextControl", "Original Tempo", codes::kOriginalTempo, "120.00"},
    {"StretchTargTextControl", "Target Tempo", codes::kTargetTempo, "120.0"},
    {"StretchTextControl", "Stretch", codes::kStretch, "100.00"},
};
}  // namespace

StretchModule::StretchModule(const ModuleContext& context)
    : TwoInputModule(context, kStretchFields, calc::StretchForTempos) {}

bool StretchModule::Owns(uint32 code) { return IsLayoutCode(kStretchFields, code); }
