// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

#include "form/form1.h"

// The window as text, one entry a control (hole cells only when asked) plus the
// form's caption and the game's variables, so that a test can list what an
// action changed.
using WindowState = std::map<std::string, std::string>;

// The caption, the controls and the variables share one set of keys, so a name used twice keeps
// the text written last.
inline WindowState StateOf(const TForm1& form, bool with_holes = false) {
  WindowState state;
  state["Form1"] = form.Caption();
  for (const auto& control : form.Controls()) {
    bool is_hole = false;
    // A hole's cell is known by its address among the form's cells, not by its name.
    for (const TLabel* hole : form.HoleCells()) is_hole = is_hole || hole == control.get();
    if (is_hole && !with_holes) continue;
    std::string text = "'" + control->Caption() + "' at " + std::to_string(control->Left()) + "," +
                       std::to_string(control->Top()) + " " + std::to_string(control->Width()) +
                       "x" + std::to_string(control->Height()) +
                       (control->Visible() ? " shown" : " hidden") +
                       (control->Enabled() ? " enabled" : " disabled") + " colour " +
                       std::to_string(control->Color());
    // The kind is tested first because the static_cast below checks nothing at run time.
    if (control->Kind() == TControlKind::CheckBox) {
      text += static_cast<const TCheckBox&>(*control).Checked() ? " checked" : " unchecked";
    }
    state[control->Name()] = text;
  }
  // One integer type for all the values lets a single loop write them as text; a bool comes out as
  // 0 or 1.
  const std::map<std::string, std::int64_t> variables = {
      {"CellPitch", form.Geometry().pitch},   {"BoardLeft", form.Geometry().left},
      {"BoardTop", form.Geometry().top},      {"FirstPick", form.Picks().first},
      {"SecondPick", form.Picks().second},    {"Seconds", form.Clock().seconds},
      {"Minutes", form.Clock().minutes},      {"ClockTicks", form.Clock().ticks},
      {"Celebrating", form.Celebration().on}, {"DemoStep", form.Demo().step},
      {"StepTicks", form.Demo().step_ticks},  {"DemoTicks", form.Demo().ticks},
      {"Paused", form.Button6->Down()},       {"MarqueeDir", form.TitlesMovingTogether()},
  };
  for (const auto& [name, value] : variables) state[name] = std::to_string(value);
  return state;
}

// The entries that differ, as "name: before -> after".
inline std::vector<std::string> Changes(const WindowState& before, const WindowState& after) {
  std::vector<std::string> changes;
  // Only the names in the later state are walked, in the map's sorted order. An entry found in the
  // earlier one alone is not listed, so take both with the same with_holes.
  for (const auto& [name, text] : after) {
    const auto old = before.find(name);
    // An entry that is new in the later state reads "(none)" as its old text.
    const std::string old_text = old == before.end() ? "(none)" : old->second;
    if (old_text != text) changes.push_back(name + ": " + old_text + " -> " + text);
  }
  return changes;
}

// The names of the entries that differ.
inline std::vector<std::string> ChangedNames(const WindowState& before, const WindowState& after) {
  std::vector<std::string> names;
  for (const std::string& change : Changes(before, after)) {
    // The name ends at the first colon, so "Seconds: 4 -> 5" gives "Seconds". Colons in the texts
    // do no harm, but an entry's name must hold none.
    names.push_back(change.substr(0, change.find(':')));
  }
  return names;
}
