/*
 * Maps the wing's damage stages to values and passes each stage on to the base.
 */
#include "aircraft/components/WingComponent.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {
PartStaticsReset reset{[] { WingComponent::ResetStatics(); }};
}  // namespace

void WingComponent::less_30() {
    SetValue(0.75f);
    BaseCall(LastIndex().Get());
}

// With a second, whole wing the factor becomes (0.2 + 1) / 2 = 0.6.
void WingComponent::full_0() {
    SetValue(0.2f);
    BaseCall(LastIndex().Get());
}

void WingComponent::BeforeResetState() { RestoreValue(); }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::WingComponent, SurfacePart<WingComponent>)
