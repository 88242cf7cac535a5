#pragma once
// The menu's outside links: the community pages of the two interface-language groups, the store pages of this game
// and of the maker's two other games, and the rating question (more than 3 stars goes to the store page, 3 or
// fewer opens the bad-rate panel). Russian players get the first community page, everyone else the second.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Menu {

class Links : public engine::Behaviour {
public:
    /// The community-page buttons of the Russian and of every other interface language.
    engine::Ref<engine::GameObject> VK;
    engine::Ref<engine::GameObject> Facebook;
    engine::Ref<engine::GameObject> BadRatePanel;
    engine::Ref<engine::GameObject> RateAskPanel;

    std::string vkUrl = "https://wingline.example.org/community/ru";
    std::string facebookUrl = "https://wingline.example.org/community/en";
    std::string storeUrl = "https://wingline.example.org/store/wingline";
    std::string bellmoorUrl = "https://wingline.example.org/store/bellmoor";
    std::string tarrowindUrl = "https://wingline.example.org/store/tarrowind";

    WL_FIELDS(Links)

public:
    void JoinVKFacebook();
    void JoinVK();
    void JoinFacebook();
    void Bellmoor();
    void Tarrowind();
    void Rate();
    void RateStars(int stars);

    WL_METHODS(Links, engine::Behaviour, WL_METHOD(Links, JoinVKFacebook), WL_METHOD(Links, JoinVK),
               WL_METHOD(Links, JoinFacebook), WL_METHOD(Links, Bellmoor), WL_METHOD(Links, Tarrowind),
               WL_METHOD(Links, Rate))

protected:
    void OnEnable() override;
};

}  // namespace Menu
