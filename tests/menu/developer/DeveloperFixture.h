/*
 * Builds a developer panel in code and offers helpers to read and make its drop-down choices. A
 * test first sets up the record and the launch through the base fixture, then calls Open, which
 * wires the four drop-downs and the modifier list and lets a frame run. Choose and Shown work by
 * option text, so their callers need no option positions. MakeList also works alone, for testing a
 * list without the panel.
 */
#pragma once
// A developer panel over a launch holder and a progress record, with a toggle template like the scene's.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menu/developer/DeveloperPanelController.h"
#include "tests/menu/modes/ModesFixture.h"

namespace menu_testing {

class DeveloperFixture : public ModesFixture {
public:
    engine::GameObject* MakeUi(const std::string& name, engine::GameObject* parent, glm::vec2 size = {100, 30}) {
        auto* object = engine::RectTransform::CreateObject(name, parent);
        engine::RectTransform::Of(*object)->set_sizeDelta(size);
        return object;
    }
    /// A list 300 x 200 with a toggle template (Background, Label) kept beside its container.
    void MakeList(Menu::UI::Panels::Developer::ScrollViewControl& list, engine::GameObject* parent, int itemHeight,
                  int itemDistance) {
        auto* viewport = MakeUi("Viewport", parent, {300, 200});
        auto* content = MakeUi("Content", viewport);
        auto* rect = engine::RectTransform::Of(*content);
        // Anchored along the viewport's top edge with the pivot at its own top, the content takes
        // the viewport's width of 300 and grows downwards when its height is set.
        rect->set_anchorMin({0, 1});
        rect->set_anchorMax({1, 1});
        rect->set_pivot({0.5f, 1});
        rect->set_sizeDelta({0, 0});
        // Being outside the content, the template is not destroyed when the content's children are
        // replaced.
        auto* item = MakeUi("ToggleTemplate", viewport, {200, 30});
        item->AddComponent<engine::Toggle>();
        MakeUi("Background", item, {20, 20});
        MakeUi("Label", item, {150, 30})->AddComponent<engine::Text>();
        item->SetActive(false);
        list.contentContainer = rect;
        list.itemTemplate = item;
        list.itemHeight = itemHeight;
        list.itemDistance = itemDistance;
    }
    /// The panel, built inactive and then opened.
    Menu::UI::Panels::Developer::DeveloperPanelController* Open() {
        panelObject = MakeUi("Developer", nullptr, {800, 600});
        // The component's start-up waits for activation, so the references below are in place by
        // the time it runs.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<Menu::UI::Panels::Developer::DeveloperPanelController>();
        panel->ddGameMode = Make("GameMode", panelObject)->AddComponent<engine::Dropdown>();
        panel->ddComponeyMode = Make("CompanyMode", panelObject)->AddComponent<engine::Dropdown>();
        panel->ddComponeyPoint = Make("Point", panelObject)->AddComponent<engine::Dropdown>();
        panel->ddAirplanes = Make("Airplanes", panelObject)->AddComponent<engine::Dropdown>();
        MakeList(panel->svcModifiers, panelObject, 40, 5);
        panelObject->SetActive(true);
        Step();
        return panel;
    }
    static std::vector<std::string> Options(const engine::Dropdown& dropDown) {
        std::vector<std::string> texts;
        for (const auto& option : dropDown.options) texts.push_back(option.text);
        return texts;
    }
    static std::string Shown(const engine::Ref<engine::Dropdown>& dropDown) {
        // An index outside the options throws here, as it would with an empty list.
        return dropDown->options.at(static_cast<std::size_t>(dropDown->value())).text;
    }
    // A missing text fails the test but returns from this helper only; the caller carries on with
    // the old selection.
    static void Choose(const engine::Ref<engine::Dropdown>& dropDown, const std::string& text) {
        const auto texts = Options(*dropDown.Get());
        const auto it = std::find(texts.begin(), texts.end(), text);
        ASSERT_NE(it, texts.end()) << text;
        dropDown->SelectOption(static_cast<int>(it - texts.begin()));
    }

    engine::GameObject* panelObject = nullptr;
    Menu::UI::Panels::Developer::DeveloperPanelController* panel = nullptr;
};

}  // namespace menu_testing
