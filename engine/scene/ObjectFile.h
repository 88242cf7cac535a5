#pragma once
// The object format of scene and template files, and writing live objects back into it.
//
// An object:
//   {"name": "Hud", "active": true, "tag": "Untagged", "layer": 0,
//    "transform": {"position": [x, y(, z)], "euler": [x, y, z] (or z alone), "rotation": [x, y, z, w],
//                  "scale": [x, y(, z)]},
//    "rect": {...fields of the registered Transform kind "rect"},
//    "components": [{"type": "Namespace::Class", "enabled": true, ...fields}],
//    "children": [...objects]}
// Every member may be left out (name: "GameObject", or for a template's root the last part of its path).
// An instance of a template, with overrides:
//   {"template": "UI/LevelButton", "name": "Level3", "active": ..., "transform": ...,
//    "set": {"": {"UI::LevelButton": {"level": 3}},
//            "Label": {"engine::Text": {"text": "3"}, "active": false},
//            "Icons/Star#": ...},
//    "components": [...added], "children": [...added]}
// "set" maps a path inside the instance ("" or "." for its root) to overrides: object properties (name, active,
// tag, layer, transform, rect) and, by qualified class name ("Class#1" for the second of that class), component
// fields; each given field replaces the template's value.
// A scene file: {"objects": [...objects]}. A template file: one object.
//
// References, resolved once the whole file exists: {"ref": "/Canvas/Hud/Speed"} is a scene path (in a scene: its
// own objects, then those kept across loads; in a template: the live scene of each copy); {"ref": "../Engine0"} is
// relative to the object holding the field ("." itself, ".." its parent); "component": "EngineComponent" (qualified,
// or the class name alone when unique) picks a component, else the first of the field's type.
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Template.h"

namespace engine {

/// The object and its subtree in the object format. References inside the subtree are written relative to the
/// holder, others as scene paths. Components whose class is not registered are left out (with a warning).
Json WriteObject(const GameObject& object);
/// A template's tree, with its root's own active flag.
Json WriteTemplate(const Template& source);
/// The designer fields of one component ({"type": ..., fields}).
Json WriteComponent(const Component& component);

}  // namespace engine
