#pragma once
// The designer data of a control surface: whether the stick deflects it and its sizes, one per surface state when
// the sizes change with the flaps.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Flight {

class WingData : public engine::Behaviour {
public:
    class Space {
    public:
        enum class SpaceType { Normal = 0, Flap = 1, Spoiler = 2 };
        WL_NESTED_ENUM(SpaceType, Normal, Flap, Spoiler)

        /// World units; only its areas count.
        glm::vec3 size{0.0f};
        /// |size.y x size.z|, |size.x x size.z|, |size.x x size.y| (set by `ComputeAreas`).
        std::array<float, 3> spaces{};

        void ComputeAreas();
        float yz() const { return ElementAt(0); }
        float xz() const { return ElementAt(1); }
        float xy() const { return ElementAt(2); }
        /// 0 for an index outside the areas.
        float ElementAt(int index) const;
        float operator[](int index) const { return ElementAt(index); }

        WL_FIELDS(Space)
    };

    bool Rotatable() const { return b_rotatable; }
    bool ChangableSpace() const { return b_changableSpace; }
    void set_ChangableSpace(bool value) { b_changableSpace = value; }

    /// The space of `type` when the sizes change with the state, else the first; a surface without spaces has no
    /// area.
    const Space& Get(Space::SpaceType type) const;

    bool b_rotatable = false;
    bool b_changableSpace = false;
    std::vector<Space> spaces;

    WL_FIELDS(WingData)

protected:
    void Awake() override;
};

}  // namespace Game::Airplane::Flight
