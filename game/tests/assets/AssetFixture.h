// The component fixture (drives, the game object and the Noop device) with
// a resource manager reading the build's rom tree.
#pragma once

#include "BraskResourceManager.h"
#include "ComponentFixture.h"

#include <memory>

namespace AssetTest {

class Fixture : public ComponentTest::Fixture {
protected:
    void SetUp() override {
        ComponentTest::Fixture::SetUp();
        resources = std::make_unique<Brask::ResourceManager>();
    }
    void TearDown() override {
        resources.reset();
        ComponentTest::Fixture::TearDown();
    }
    std::unique_ptr<Brask::ResourceManager> resources;
};

} // namespace AssetTest
