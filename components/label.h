// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/control.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TCursor { crDefault, crHelp };

// A text on the form. Transparent labels show the form's painting under their
// text; opaque ones fill their whole rectangle with their colour.
class TLabel : public TControl {
 public:
  TLabel(TForm& owner, std::string name) : TControl(owner, TControlKind::Label, std::move(name)) {}

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // A screen reader is told each new caption as it appears, without the player going to it.
  bool Live = false;
  // Shows a caption a screen reader is not told of, even on a live label: words it hears
  // otherwise, or the label's resting text coming back.
  void SetCaptionQuietly(std::string caption);

 private:
  bool transparent_ = false;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool word_wrap_ = false;
  TCursor cursor_ = TCursor::crDefault;
};
