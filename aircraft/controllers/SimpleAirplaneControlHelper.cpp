/*
 * Joins the parts of a computer-flown airplane through signals. Parts report through SetReady, and
 * the report that completes the counts makes TryWire connect the armor and the damage model to the
 * textures and the controller. Separately, SetUpPause subscribes to the player hub's pause signal,
 * which drives SetPause until StopFollowingPause drops the subscription. The accessors look a part
 * up on first use and keep it in a Ref, searching again when that Ref is empty.
 */
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/components/EngineSoundValue.h"
#include "aircraft/components/ISimpleComponent.h"
#include "aircraft/controllers/IBaseTextureController.h"
#include "aircraft/controllers/IFxManager.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Controls::Controllers {

engine::Rigidbody2D* SimpleAirplaneControlHelper::RigidBody() {
    if (!_body.Get()) _body = GetComponent<engine::Rigidbody2D>();
    return _body.Get();
}

IFxManager* SimpleAirplaneControlHelper::FxManager() {
    // The search covers inactive children too. The interface is stored as its Component, which is
    // what the Ref holds, and is cast back on return.
    if (!_fxManager.Get()) _fxManager = dynamic_cast<engine::Component*>(GetComponentInChildren<IFxManager>(true));
    return dynamic_cast<IFxManager*>(_fxManager.Get());
}

IBaseTextureController* SimpleAirplaneControlHelper::BaseTextureController() {
    if (!_baseTextureController.Get())
        _baseTextureController = dynamic_cast<engine::Component*>(GetComponentInChildren<IBaseTextureController>(true));
    return dynamic_cast<IBaseTextureController*>(_baseTextureController.Get());
}

Components::EngineSoundValue* SimpleAirplaneControlHelper::EngineSound() {
    if (!_engineSound.Get()) _engineSound = GetComponentInChildren<Components::EngineSoundValue>(true);
    return _engineSound.Get();
}

// ---- readiness and wiring

void SimpleAirplaneControlHelper::SetReady(std::uint16_t kind) {
    // Besides ignoring icon reports, this check keeps `kind` a valid index into the three-element
    // count array.
    if (kind != kReadyArmor && kind != kReadyPart) return;
    ++_readyComponentNums[kind];
    TryWire();
}

void SimpleAirplaneControlHelper::TryWire() {
    // Later reports overshoot the counts, so this runs once.
    if (!_armorSettings.IsReady(_readyComponentNums)) return;
    auto* armor = GetComponentInChildren<Fight::Armor::ISimpleArmor>(true);
    if (!armor) {
        engine::Log::Error("Computer-flown airplane " + Path() + " reported ready without an armor");
        return;
    }
    auto* controller = GetComponent<SimpleAirplaneController>();
    // The handlers capture Refs instead of `this`, so an armor or damage model that outlives the
    // hub or the controller calls into nothing.
    engine::Ref<SimpleAirplaneControlHelper> self(this);
    engine::Ref<SimpleAirplaneController> controllerRef(controller);
    armor->onDestroy.Connect([self] {
        if (auto* hub = self.Get())
            if (auto* textures = hub->BaseTextureController()) textures->EnableDestroyTexture();
    });
    armor->onDestroy.Connect([controllerRef] {
        if (auto* c = controllerRef.Get()) c->OnCrash();
    });
    auto* damageModel = GetComponentInChildren<Components::ISimpleComponent>(true);
    if (!damageModel) {
        engine::Log::Error("Computer-flown airplane " + Path() + " reported ready without a damage model");
        return;
    }
    // Connected before Initialize, so a factor raised while the damage model binds to the armor
    // already reaches the controller.
    damageModel->onEngineForceChange.Connect([controllerRef](float value) {
        if (auto* c = controllerRef.Get()) c->OnEngineForceChange(value);
    });
    damageModel->Initialize(*armor);
    // Set before the signal, so a handler of onAirplaneLoaded already sees IsWired() as true.
    wired_ = true;
    if (!onAirplaneLoaded.Empty()) onAirplaneLoaded();
}

// ---- pause

void SimpleAirplaneControlHelper::SetPause(bool value) {
    auto* body = RigidBody();
    // Read while the body still moves, before the type change below. A bot paused at (30, -2) gets
    // (30, -2) back on release.
    if (value && body) _lastVelocity = body->velocity();
    _isPaused = value;
    if (body) body->set_bodyType(value ? engine::RigidbodyType2D::Static : engine::RigidbodyType2D::Dynamic);
    if (auto* sound = EngineSound()) sound->Mute(value);
    // Dynamic first: a static body ignores the velocity.
    if (!value && body) body->set_velocity(_lastVelocity);
}

void SimpleAirplaneControlHelper::SetUpPause() {
    // Leaving the old subscription first keeps a repeated call from connecting two handlers, of
    // which only the last id would be remembered.
    StopFollowingPause();
    if (!MainAirplaneController::Instance()) return;
    auto* player = MainAirplaneControlHelper::Instance();
    if (!player) return;
    engine::Ref<SimpleAirplaneControlHelper> self(this);
    pauseHandler_ = player->onAirplanePaused.Connect([self](bool paused) {
        if (auto* hub = self.Get()) hub->SetPause(paused);
    });
    playerHub_ = player;
    // The signal reports only later changes, so a pause already in force has to be taken over
    // here.
    if (player->IsPaused()) SetPause(true);
}

void SimpleAirplaneControlHelper::StopFollowingPause() {
    // The player's hub may already be gone: then there is nothing to leave.
    if (auto* player = playerHub_.Get(); player && pauseHandler_ != 0) player->onAirplanePaused.Disconnect(pauseHandler_);
    // Id 0 means not following, which FollowsPlayerPause tests. It also makes a second call
    // harmless, as when OnDestroy comes after OnDisable.
    pauseHandler_ = 0;
    playerHub_ = {};
}

void SimpleAirplaneControlHelper::OnDisable() { StopFollowingPause(); }

void SimpleAirplaneControlHelper::OnDestroy() { StopFollowingPause(); }

}  // namespace Game::Airplane::Controls::Controllers

WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::SimpleAirplaneControlHelper, engine::Behaviour, _armorSettings,
                 _lineRenderer, _airplaneController)
