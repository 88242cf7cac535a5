#pragma once
// The end panels of the company tutorial and the button that skips a lost tutorial.
//
// `TutorialALoseEndPanel` opens a tutorial video, as an external link, in the interface language (Russian, German,
// French, or the address for any other language). `TutorialWinEndPanel`, when left, sets the launch to the company
// from its first checkpoint. `SkipOnFailTutorial` hides the lose panel and raises a won "GameEnd" over the lost
// flight; once the win panel opened it completes the tutorial (and reports "skip_tutorial" once), unless the
// tutorial was completed already.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "gameplay/display/GameEndPanel.h"

namespace Game::Display {

class TutorialALoseEndPanel : public GameEndPanel {
public:
    engine::Ref<engine::Button> videoLinkButton;
    std::string russianVideoUrl = "https://wingline.example.org/tutorial/ru";
    std::string germanVideoUrl = "https://wingline.example.org/tutorial/de";
    std::string frenchVideoUrl = "https://wingline.example.org/tutorial/fr";
    std::string defaultVideoUrl = "https://wingline.example.org/tutorial/en";

    /// The address for an interface language ("Russian", "German", "French", anything else).
    const std::string& VideoUrl(const std::string& language) const;

    WL_FIELDS(TutorialALoseEndPanel)

protected:
    void BeforePageOpenedInternal(const PanelArgs& args) override;
};

/// The base panel only.
class TutorialBLoseEndPanel : public GameEndPanel {
public:
    WL_FIELDS(TutorialBLoseEndPanel)
};

class TutorialWinEndPanel : public GameEndPanel {
public:
    WL_FIELDS(TutorialWinEndPanel)

protected:
    void BeforeMenuLoadedInternal(const PanelArgs& args) override;
};

class SkipOnFailTutorial : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::Button> button;

    void Skip();

    WL_FIELDS(SkipOnFailTutorial)
    WL_METHODS(SkipOnFailTutorial, engine::Behaviour, WL_METHOD(SkipOnFailTutorial, Skip))

protected:
    void Start() override;
};

}  // namespace Game::Display
