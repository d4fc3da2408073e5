// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/label.h"

// Passes label properties to shared update helpers, each with the tag that names the change.
// SetCaptionQuietly differs by its QuietCaption tag, which lets a peer tell it from an ordinary
// caption.
void TLabel::SetTransparent(bool transparent) {
  Update(transparent_, transparent, TProperty::Transparent);
}

void TLabel::SetAlignment(TAlignment alignment) {
  Update(alignment_, alignment, TProperty::Alignment);
}

void TLabel::SetWordWrap(bool word_wrap) {
  Update(word_wrap_, word_wrap, TProperty::WordWrap);
}

void TLabel::SetCursor(TCursor cursor) {
  Update(cursor_, cursor, TProperty::Cursor);
}

void TLabel::SetCaptionQuietly(std::string caption) {
  UpdateCaption(std::move(caption), TProperty::QuietCaption);
}
