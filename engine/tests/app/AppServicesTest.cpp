// What the application object sets up and tears down around the game: the
// shared identity matrix and the order in which the services stop.
#include "BraskBaseApp.h"
#include "BraskHttpManager.h"
#include "BraskParticleEffectManager.h"
#include "BraskResource.h"
#include "BraskResourceManager.h"
#include "BraskSoundSystem.h"
#include "IwGeomFMat.h"

#include <gtest/gtest.h>

using namespace Brask;

namespace {

TEST(AppServices, TheApplicationFillsTheSharedIdentityMatrix) {
    CIwFMat& identity = CIwFMat::g_Identity;
    for (auto& row : identity.m)
        for (float& value : row)
            value = 7.0f;
    identity.t = CIwFVec3(1.0f, 2.0f, 3.0f);
    Ptr<BaseApp> app(new BaseApp());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(identity.m[row][column], row == column ? 1.0f : 0.0f) << row << "," << column;
    EXPECT_EQ(identity.t.x, 0.0f);
    EXPECT_EQ(identity.t.y, 0.0f);
    EXPECT_EQ(identity.t.z, 0.0f);
}

// Which services still ran when the resource manager let go of its
// resources.
struct ServicesSeen {
    bool seen = false;
    bool gestures = false;
    bool effects = false;
    bool sound = false;
    bool http = false;
};

class WitnessResource : public Resource {
public:
    explicit WitnessResource(ServicesSeen& into) : seen(into) {}
    ~WitnessResource() override {
        seen.seen = true;
        seen.gestures = BaseApp::GetGestureEngine() != nullptr;
        seen.effects = ParticleEffectManager::GetInstance() != nullptr;
        seen.sound = SoundSystem::GetInstance() != nullptr;
        seen.http = HttpManager::GetInstance() != nullptr;
    }
    String GetName() const override { return "witness"; }
    void _Load() override {}
    void _Unload() override {}

private:
    ServicesSeen& seen;
};

// The gesture engine and the particle effects go before the resources they
// may use; sound and the HTTP manager go after them.
TEST(AppServices, ServicesStopGesturesEffectsResourcesSoundThenHttp) {
    ServicesSeen seen;
    {
        Ptr<BaseApp> app(new BaseApp());
        ASSERT_NE(ResourceManager::GetInstance(), nullptr);
        ASSERT_NE(ParticleEffectManager::GetInstance(), nullptr);
        ASSERT_TRUE(ResourceManager::GetInstance()->Add(new WitnessResource(seen)));
    }
    ASSERT_TRUE(seen.seen);
    EXPECT_FALSE(seen.gestures);
    EXPECT_FALSE(seen.effects);
    EXPECT_TRUE(seen.sound);
    EXPECT_TRUE(seen.http);
    EXPECT_EQ(ResourceManager::GetInstance(), nullptr);
    EXPECT_EQ(ParticleEffectManager::GetInstance(), nullptr);
    EXPECT_EQ(HttpManager::GetInstance(), nullptr);
}

} // namespace
