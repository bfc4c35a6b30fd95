#pragma once

#include <array>

#include "platform/support/SupportDefs.h"
#include "window/Module.h"

class BStringView;
class BTextControl;

namespace codes {
inline constexpr uint32 kTimeCodeModule = FourCC("code");
// The formats in the order of the format menu, the operation, and the fields by row (first time
// code, second, result) and column (hours, minutes, seconds, frames).
inline constexpr uint32 kFormats[] = {FourCC("18fr"), FourCC("24fr"), FourCC("25fr"), FourCC("30fr"), FourCC("drp2"),
                                      FourCC("drp4"), FourCC("75fr"), FourCC("100f"), FourCC("23fr"), FourCC("29nd"),
                                      FourCC("48fr"), FourCC("50fr"), FourCC("59nd"), FourCC("59df"), FourCC("60fr")};
inline constexpr uint32 kAdd = FourCC("addr");
inline constexpr uint32 kSubtract = FourCC("subr");
inline constexpr uint32 kTimeCodeFields[3][4] = {
    {FourCC("hr11"), FourCC("mn11"), FourCC("sc11"), FourCC("fr11")},
    {FourCC("hr22"), FourCC("mn22"), FourCC("sc22"), FourCC("fr22")},
    {FourCC("hr33"), FourCC("mn33"), FourCC("sc33"), FourCC("fr33")},
};
}  // namespace codes

// Time Code Calc: the sum or difference of two time codes in one of fifteen formats, and the
// result's real time.
class TimeCodeModule : public Module {
 public:
  explicit TimeCodeModule(const ModuleContext& context);
  static bool Owns(uint32 code);

  void MessageReceived(BMessage* message) override;

 private:
  enum class Operation { kAdd, kSubtract };

  void BuildTimeCodeSign();
  void BuildTimeCodeSelectors();
  void BuildTimeCodeFields();
  void ProcessTimeCode();

  BStringView* PlusMinusString = nullptr;
  BStringView* RealTimeString = nullptr;  // the result's real time
  // Rows: first operand, second operand, result; columns: hours, minutes, seconds, frames.
  std::array<std::array<BTextControl*, 4>, 3> time_code_fields_{};
  size_t format_ = 3;  // in codes::kFormats: 30 frames non-drop at start
  Operation operation_ = Operation::kAdd;
};
