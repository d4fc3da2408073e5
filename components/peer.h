// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

// What a toolkit backend is told when a component's property changes. A component
// without a peer (as in the tests) simply keeps its values.
enum class TProperty {
  Caption,
  QuietCaption,  // a live label's new caption, which a screen reader is not told of
  Bounds,
  Color,
  Font,
  Visible,
  Enabled,
  Checked,
  Down,  // a toggle button held down
  Transparent,
  Alignment,
  WordWrap,
  Cursor,
  Focus,  // the form's active control, or the button that Enter presses
  Interval,
  TabStop,
  AccessibleName,
};

class ComponentPeer {
 public:
  virtual ~ComponentPeer() = default;
  virtual void Changed(TProperty property) = 0;
};

// Stores a new property value and tells the peer, if there is one; an
// unchanged value tells nobody.
template <typename Value>
bool UpdateProperty(Value& field, Value value, ComponentPeer* peer, TProperty property) {
  if (field == value) return false;
  field = std::move(value);
  if (peer != nullptr) peer->Changed(property);
  return true;
}
