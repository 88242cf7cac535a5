#pragma once
// A money text: shows the working copy followed by "$" and follows the money keeper's `onMoneyUpdate`.
//
// When enabled it subscribes (unless already subscribed) and shows the current amount at once; when disabled it
// removes one registration. `Initialize` subscribes without checking, so a text that the collection controller
// starts while it is already enabled holds two registrations (both show the same text).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"

namespace Money {

class MoneyUpdateSource;

class MoneyUpdateListener : public engine::Behaviour {
public:
    /// Subscribes `UpdateValue` to the registered money keeper's `onMoneyUpdate` and marks itself subscribed.
    /// Without a money keeper it stays unsubscribed.
    void Initialize();
    /// The text display shows "{value}$".
    void UpdateValue(const std::string& value);
    bool IsSubscribed() const { return subscribed_; }

    WL_FIELDS(MoneyUpdateListener)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* Display();

    engine::Ref<engine::Text> display_;
    engine::Ref<MoneyUpdateSource> source_;
    std::vector<engine::Signal<const std::string&>::Id> connections_;
    bool subscribed_ = false;
};

}  // namespace Money
