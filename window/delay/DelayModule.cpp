/*
 * Offers the delay calculation as a three-field layout over TwoInputModule; the field table serves
 * both the constructor and Owns, so a field's code is declared just once.
 */
#include "window/delay/DelayModule.h"

#include "calc/Delay.h"

namespace {
const TwoInputFieldLayout kDelayFields[] = {
    {"DelayBpmTextControl", "Tempo", codes::kDelayTempo, "120.00"},
    {"DelayFreqTextControl", "Beat Frequency", codes::kBeatFrequency, "4.0"},
    {"DelayTextControl", "Delay", codes::kDelayTime, "500.00"},
};
}  // namespace

DelayModule::DelayModule(const ModuleContext& context) : TwoInputModule(context, kDelayFields, calc::DelayForTempo) {}

bool DelayModule::Owns(uint32 code) { return IsLayoutCode(kDelayFields, code); }
