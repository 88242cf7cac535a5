#pragma once
// The UI as text, and using it by object path: for `wingline --dump-ui`, the headless input script and tests.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The active UI objects of the loaded scenes (under a canvas), one line each in hierarchy order:
///   <path> <kind>[ key=value ...]
/// kind: Canvas, Button, Toggle, Slider, Dropdown, InputField, ScrollRect, Text, Image, CanvasGroup or Rect;
/// widgets add `interactable=` (as usable now, canvas groups included) and their state and shown text
/// (`text="..."`, quotes and backslashes escaped, line breaks as \n).
std::string DumpUi();

/// Clicks the active object at `path` as a finger would (down, up, click at its centre) without testing what
/// covers it. False, with a warning, when there is no such object, nothing on it reacts to clicks, a canvas group
/// lets hits pass through it, or its widget is not interactable.
bool ClickUiObject(std::string_view path);

/// Sets a widget's value as the player would, notifying its listeners: a Slider takes a number, a Toggle a bool,
/// a Dropdown an option index or an option's text, an InputField a text (typed, then editing ends). False, with a
/// warning, when the object or widget is missing, not interactable, or the value does not fit.
bool SetUiValue(std::string_view path, const nlohmann::json& value);

}  // namespace engine
