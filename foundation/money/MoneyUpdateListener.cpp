/*
 * Keeps a text component in step with the money by connecting a callback to the keeper's signal
 * and storing the connection id for later removal. OnEnable connects if needed and then draws the
 * current amount itself, since connecting draws nothing. OnDisable clears the subscribed flag, so
 * the next enable connects again.
 */
#include "foundation/money/MoneyUpdateListener.h"

#include "foundation/money/MoneyUpdateSource.h"
#include "engine/scene/FieldCodec.h"

namespace Money {

void MoneyUpdateListener::Initialize() {
    auto* source = MoneyUpdateSource::Instance();
    if (!source) return;
    if (source_.Get() != source) connections_.clear();  // ids of an earlier keeper mean nothing to this one
    source_ = engine::Ref<MoneyUpdateSource>(source);
    // The callback captures a Ref instead of a raw pointer and tests it at each call, skipping the
    // update when it yields null.
    engine::Ref<MoneyUpdateListener> self(this);
    connections_.push_back(source->onMoneyUpdate.Connect([self](const std::string& value) {
        if (auto* listener = self.Get()) listener->UpdateValue(value);
    }));
    subscribed_ = true;
}

void MoneyUpdateListener::UpdateValue(const std::string& value) {
    if (auto* text = Display()) text->text = value + "$";
}

void MoneyUpdateListener::OnEnable() {
    if (!subscribed_) Initialize();
    UpdateValue(std::to_string(MoneyUpdateSource::CurrentAmount()));
}

void MoneyUpdateListener::OnDisable() {
    if (auto* source = source_.Get(); source && !connections_.empty()) {
        source->onMoneyUpdate.Disconnect(connections_.back());
        connections_.pop_back();
    }
    subscribed_ = false;
}

engine::Text* MoneyUpdateListener::Display() {
    if (!display_) display_ = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    return display_.Get();
}

}  // namespace Money

WL_DEFINE_FIELDS(Money::MoneyUpdateListener, engine::Behaviour)
