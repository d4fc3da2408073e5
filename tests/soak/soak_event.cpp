// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/soak_event.h"

#include <cstdio>

#include "form/form1.h"

namespace {
// Puts a recorded event into words for failure reports. Describe reads just the fields that belong
// to the event's kind, and needs the form because a click stores a control's index and not its
// name. For keys it relies on the form of KeyName's result: a "0x" prefix means the key has no
// name, and the typed character, encoded by Utf8, is then shown if there is one.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes hold 5 and 6 bits: U+00E9 splits into 3 and 0x29 and becomes 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string KeyName(Word key) {
  switch (key) {
    case VK_TAB:
      return "Tab";
    case VK_RETURN:
      return "Enter";
    case VK_ESCAPE:
      return "Escape";
    case VK_SPACE:
      return "Space";
    case VK_F1:
      return "F1";
    case VK_F2:
      return "F2";
    case VK_F3:
      return "F3";
    case VK_LEFT:
      return "Left";
    case VK_RIGHT:
      return "Right";
    case VK_UP:
      return "Up";
    case VK_DOWN:
      return "Down";
    case VK_HOME:
      return "Home";
    case VK_END:
      return "End";
    default:
      break;
  }
  char code[16];
  // Describe tests for the "0x" prefix, so the two must change together.
  std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(key));
  return code;
}
}  // namespace

std::string Describe(const SoakEvent& event, const TForm1& form) {
  switch (event.kind) {
    case SoakEventKind::Click: {
      const auto& controls = form.Controls();
      if (event.control < 0 || static_cast<std::size_t>(event.control) >= controls.size()) {
        return "click on control #" + std::to_string(event.control);
      }
      return "click " + controls[static_cast<std::size_t>(event.control)]->Name();
    }
    case SoakEventKind::Key: {
      std::string text = "key ";
      if ((event.shift & ssCtrl) != 0) text += "Ctrl+";
      if ((event.shift & ssAlt) != 0) text += "Alt+";
      if ((event.shift & ssShift) != 0) text += "Shift+";
      const std::string name = KeyName(event.key);
      // Named keys keep their name even with a character, so Enter does not put a raw carriage
      // return in the report. Key 0x4A with Alt and 'j' reads "key Alt+'j'", and without a
      // character "key Alt+0x4A".
      if (event.character == 0 || name.rfind("0x", 0) != 0) return text + name;
      return text + "'" + Utf8(event.character) + "'";
    }
    case SoakEventKind::Ticks:
      return "ticks x" + std::to_string(event.count);
    case SoakEventKind::Clock:
      return "clock +" + std::to_string(event.count) + " s";
    case SoakEventKind::CloseBox:
      return "close box";
  }
  return "?";
}
