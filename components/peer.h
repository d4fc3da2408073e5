#pragma once

// What a toolkit backend is told when a component's property changes. A component
// without a peer (as in the tests) simply keeps its values.
enum class TProperty {
  Caption,
  Bounds,
  Color,
  Font,
  Visible,
  Enabled,
  Checked,
  Transparent,
  Alignment,
  WordWrap,
  Cursor,
  Focus,
  Interval,
};

class ComponentPeer {
 public:
  virtual ~ComponentPeer() = default;
  virtual void Changed(TProperty property) = 0;
};
