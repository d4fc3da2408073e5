// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

// A non-copyable base for event senders, with the callback types that carry it; key handlers take
// Key by reference and can change it for the caller.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using Word = std::uint16_t;

// Modifier keys held with a key press, combined with |.
using TShiftState = std::uint8_t;
// One bit each: Shift with Ctrl is 1 | 4 = 5.
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
