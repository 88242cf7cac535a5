/*
 * Declares the types that the scene tests fill from JSON and the event log they share. Probe
 * writes each lifecycle callback to Events(), AllKinds has one member for each kind of field the
 * codec handles, and the small records serve as nested values. WL_FIELDS inside a type goes with a
 * field list in the source file.
 */
#pragma once
// Components and records that the scene tests read from files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Reflection.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/AssetRef.h"

namespace scene_test {

/// What the probes saw, in order ("Awake:A", "OnEnable:A", ...).
std::vector<std::string>& Events();

/// Registers the test components below (the test main calls it).
void RegisterComponents();

// The gaps between the values let a test tell a value from a position, and leave numbers such as 5
// without a name.
enum class Mode { Idle = 0, Climb = 3, Dive = 7 };
WL_ENUM(Mode, Idle, Climb, Dive)
enum class Unnamed { First, Second };

struct Offset {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Offset&) const = default;
    WL_FIELDS(Offset)
};

// Serves both as a plain record and as a data asset behind an AssetRef.
struct Settings {
    std::string title;
    std::vector<int> levels;
    Offset offset;
    WL_FIELDS(Settings)
};

class Probe : public engine::Behaviour {
public:
    std::string id;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> peer;
    WL_FIELDS(Probe)

protected:
    void Awake() override { Events().push_back("Awake:" + Label()); }
    void OnEnable() override { Events().push_back("OnEnable:" + Label()); }
    void Start() override { Events().push_back("Start:" + Label()); }
    void OnDisable() override { Events().push_back("OnDisable:" + Label()); }
    void OnDestroy() override { Events().push_back("OnDestroy:" + Label()); }
    // Evaluated at each callback, so an id assigned later changes just the later entries; until
    // then the object's name stands in.
    std::string Label() const { return id.empty() ? gameObject().name() : id; }
};

class DerivedProbe : public Probe {
public:
    int extra = 0;
    WL_FIELDS(DerivedProbe)
};

class Counter : public engine::Component {
public:
    int count = 0;
    WL_FIELDS(Counter)
};

// Left out of RegisterComponents, so that a lookup by name has something to miss.
class Unregistered : public engine::Behaviour {};

class AllKinds : public engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    std::uint8_t small = 0;
    std::int64_t big = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string label;
    Mode mode = Mode::Idle;
    Unnamed unnamed = Unnamed::First;
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 v4{0.0f};
    glm::ivec2 cell{0};
    // The identity rotation; w comes first.
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color colour;
    engine::AnimationCurve curve;
    std::vector<float> list;
    std::array<int, 3> triple{};
    std::vector<std::vector<int>> table;
    // The elements are packed bits, so there is no bool& to hand to a reader as with other
    // vectors.
    std::vector<bool> bits;
    Offset offset;
    std::vector<Offset> offsets;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> place;
    engine::Ref<Probe> probe;
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::AssetRef<Settings> settings;
    engine::TemplateRef effect;

    float size() const { return size_; }
    // Counts its calls, which lets a test see that reading went through the setter and not
    // straight to size_.
    void set_size(float value) {
        size_ = value;
        ++sizeSets;
    }
    int sizeSets = 0;

    WL_FIELDS(AllKinds)

public:
    int renamedMember = 0;

private:
    float size_ = 0.0f;
};

}  // namespace scene_test
