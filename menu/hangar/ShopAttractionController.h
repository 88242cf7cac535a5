#pragma once
// The hangar's shop advert: from time to time (the statistics decide at each hangar opening) a pop-up advertises
// one shop section, drawn uniformly from `attractObjects`, and the hangar's shop button then opens the shop there.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/shop/ShopSection.h"

namespace Menu::UI::Hangar {

class ShopAttractionController : public engine::Behaviour {
public:
    /// A shop section and the object that advertises it.
    struct ShopSectionAttractObject {
        ShopSection key = ShopSection::Best;
        engine::Ref<engine::GameObject> value;

        ShopSection Key() const { return key; }
        const engine::Ref<engine::GameObject>& Value() const { return value; }

        WL_FIELDS(ShopSectionAttractObject)
    };

    std::vector<ShopSectionAttractObject> attractObjects;
    /// The pop-up.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    WL_FIELDS(ShopAttractionController)

public:
    /// Counts a hangar opening; shows one advert and returns its section when one is due, else hides the pop-up
    /// and returns `Best`. std::runtime_error naming the object when there is nothing to advertise.
    ShopSection OpenSection();

protected:
    void Awake() override;

private:
    void CheckAttractObjects() const;
};

}  // namespace Menu::UI::Hangar
