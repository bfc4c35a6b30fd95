#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/testing/Testing.h"

// A bare application for tests of the platform layer.
class AppFixture : public testing::Test {
 protected:
  void SetUp() override { app_ = std::make_unique<BApplication>("application/x-vnd.tempori-test"); }
  void TearDown() override {
    app_.reset();
    RunUntilIdle();
  }

  std::unique_ptr<BApplication> app_;
};
