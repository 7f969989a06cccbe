#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/TestClock.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

// A fresh scene, frame time, input and wall clock for each test; drive frames
// with engine::FrameLoop::Step.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Settings::ClearOverrides();
  }
  ~EngineFixture() override {
    scene_.reset();
    engine::RoutineScheduler::Instance().Clear();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Settings::ClearOverrides();
  }

  engine::TestClock clock_;
  std::unique_ptr<engine::Scene> scene_ = std::make_unique<engine::Scene>();
};
