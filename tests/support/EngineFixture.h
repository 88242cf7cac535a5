#pragma once
// A runtime for one test: static state reset, frames advanced with a fixed dt, log captured.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/PreferencesStore.h"
#include "tests/support/LogCapture.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::StaticState::ResetAll();
        log = std::make_unique<LogCapture>();
        runtime = std::make_unique<engine::Runtime>();
        runtime->SetExceptionsFatal(fatalExceptions);
    }
    void TearDown() override {
        runtime.reset();
        log.reset();
        engine::StaticState::ResetAll();
    }

    /// Runs `frames` frames of `dt` seconds.
    void Step(int frames = 1, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) runtime->Frame(dt);
    }
    /// Runs frames of `dt` until `seconds` of unscaled time passed.
    void Advance(float seconds, float dt = 0.02f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return runtime->CreateObject(name, parent);
    }

    bool fatalExceptions = true;
    std::unique_ptr<LogCapture> log;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace testing_support
