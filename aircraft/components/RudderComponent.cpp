/*
 * Feeds a rudder's remaining hit-point share into its surface value at each damage stage, with
 * zero at the last one.
 */
#include "aircraft/components/RudderComponent.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {
PartStaticsReset reset{[] { RudderComponent::ResetStatics(); }};
}  // namespace

void RudderComponent::Slide() {
    // The share goes in unscaled: 0.6 of the hit points asks for a value of 0.6.
    SetValue(Percent());
    LastIndex().Get();  // taken without its effects
}

void RudderComponent::Slide_less_50() {
    SetValue(Percent());
    BaseCall(LastIndex().Get());
}

void RudderComponent::full_0() {
    SetValue(0.0f);
    BaseCall(LastIndex().Get());
}

void RudderComponent::BeforeResetState() { RestoreValue(); }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::RudderComponent, SurfacePart<RudderComponent>)
