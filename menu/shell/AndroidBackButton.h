#pragma once
// The device back key (`Escape` on a desktop): of all enabled back buttons only the one enabled last reacts, by
// clicking its `BackButton` as the player would. When it is disabled the one enabled before it takes over.
//
// One press clicks one button: a button that a back click enables starts listening in the next frame (engine
// rule), and once a press was handled in a frame no other back button reacts to it in that frame.
// `AndroidQuitGameButton` quits the application on its first click and ignores later ones.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"

namespace Menu {

class AndroidBackButton : public engine::Behaviour {
public:
    /// The clicked widget; unset means the button on the same object.
    engine::Ref<engine::Button> BackButton;

    WL_FIELDS(AndroidBackButton)

public:
    /// The enabled back buttons, in the order they were enabled (the last one reacts).
    static const std::vector<engine::Ref<AndroidBackButton>>& InstanceStack();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class AndroidQuitGameButton : public AndroidBackButton {
public:
    WL_FIELDS(AndroidQuitGameButton)

protected:
    void Start() override;

private:
    bool _called = false;
};

}  // namespace Menu
