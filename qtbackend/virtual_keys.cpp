// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/virtual_keys.h"

namespace {

struct KeyCode {
  int qt;
  Word virtual_key;
};

// clang-format off
constexpr KeyCode kKeyCodes[] = {
  {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
  {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},    {Qt::Key_Shift, 0x10},
  {Qt::Key_Control, 0x11},   {Qt::Key_Alt, 0x12},      {Qt::Key_Pause, 0x13},
  {Qt::Key_CapsLock, 0x14},  {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},
  {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
  {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},     {Qt::Key_Up, 0x26},
  {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},     {Qt::Key_Insert, 0x2D},
  {Qt::Key_Delete, 0x2E},    {Qt::Key_Meta, 0x5B},     {Qt::Key_Menu, 0x5D},
  // Punctuation, under the codes of a US layout's keys; "<" and ">" share the
  // extra key of European keyboards.
  {Qt::Key_Plus, 0xBB},      {Qt::Key_Equal, 0xBB},    {Qt::Key_Comma, 0xBC},
  {Qt::Key_Minus, 0xBD},     {Qt::Key_Underscore, 0xBD}, {Qt::Key_Period, 0xBE},
  {Qt::Key_Slash, 0xBF},     {Qt::Key_Question, 0xBF}, {Qt::Key_Less, 0xE2},
  {Qt::Key_Greater, 0xE2},
};
// clang-format on

// What Windows sends for a typed character that has no key code of its own (VK_PACKET); Qt has
// such keys, é or € on a French keyboard among them, and the character is what the form reads.
constexpr Word kTypedCharacter = 0xE7;

std::optional<Word> VirtualKeyOf(int qt_key, bool keypad) {
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) {
    return static_cast<Word>(0x70 + (qt_key - Qt::Key_F1));
  }
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
    const int digit = qt_key - Qt::Key_0;
    return static_cast<Word>(keypad ? 0x60 + digit : 0x30 + digit);
  }
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) {
    return static_cast<Word>(0x41 + (qt_key - Qt::Key_A));
  }
  if (keypad && qt_key == Qt::Key_Plus) return Word{0x6B};
  if (keypad && qt_key == Qt::Key_Minus) return Word{0x6D};
  for (const KeyCode& code : kKeyCodes) {
    if (code.qt == qt_key) return code.virtual_key;
  }
  return std::nullopt;
}

// The character typed, taken from the event's text. With Alt or Ctrl held some
// platforms send no text; a letter key then still types its letter.
char32_t CharacterOf(const QKeyEvent& event) {
  const QString text = event.text();
  if (!text.isEmpty()) {
    const char32_t character = text.toUcs4().value(0);
    if (character >= 0x20 && character != 0x7F) return character;
    return 0;
  }
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const bool shifted = (event.modifiers() & Qt::ShiftModifier) != 0;
    return static_cast<char32_t>((shifted ? U'A' : U'a') + (key - Qt::Key_A));
  }
  // Qt names the other printable ASCII keys by their character.
  if (key > 0x20 && key < 0x7F) return static_cast<char32_t>(key);
  return 0;
}

}  // namespace

std::optional<VirtualKeyPress> ToVirtualKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const char32_t character = CharacterOf(event);
  auto key = VirtualKeyOf(event.key(), (modifiers & Qt::KeypadModifier) != 0);
  if (!key && character != 0) key = kTypedCharacter;
  if (!key) return std::nullopt;

  VirtualKeyPress press;
  press.key = *key;
  press.character = character;
  if ((modifiers & Qt::ShiftModifier) != 0 || event.key() == Qt::Key_Backtab) {
    press.shift |= ssShift;
  }
  if ((modifiers & Qt::AltModifier) != 0) press.shift |= ssAlt;
  if ((modifiers & Qt::ControlModifier) != 0) press.shift |= ssCtrl;
  return press;
}
