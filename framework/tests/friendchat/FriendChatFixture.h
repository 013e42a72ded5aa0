// Friend and chat widgets in a scene of the views fixture, touched through
// the engine's gesture engine (mouse presses and releases in frames of
// 16 ms), with an active profile whose online account the test chooses.
#pragma once

#include "ViewsFixture.h"

#include "BraskGestureEngine.h"
#include "BraskOnlineAccount.h"
#include "QORProfiles.h"
#include "QORScene.h"
#include "s3ePointer.h"

namespace FriendChatTest {

class Fixture : public ViewsTest::Fixture {
protected:
    static constexpr int kScreenWidth = 2000, kScreenHeight = 1600;

    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        // Room for windows of the framework's sizes.
        game->UseScreen(kScreenWidth, kScreenHeight);
        scene = new QOR::Scene();
        game->AddScene(scene.get());
        game->SetMainScene(scene.get());
        scene->update(0);
        engine.init(false);
        engine.SetClock(&Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
        profiles = new QOR::Profiles();
        game->SetProfiles(profiles);
    }
    void TearDown() override {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        game->ClearScenes();
        scene = nullptr;
        profiles = nullptr;
        ViewsTest::Fixture::TearDown();
    }

    // The active profile signed in as that user; a negative id: no account.
    Brask::Ptr<Brask::OnlineAccount> SignIn(int userId, const char* login = "me") {
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = Brask::String::Format("%s%d", login, ++profileCount);
        if (userId >= 0) {
            profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
            profile->onlineAccount->userId = userId;
            profile->onlineAccount->login = login;
        }
        EXPECT_EQ(QOR::Profiles::RESULT_OK, profiles->AddProfile(profile.get(), true));
        return profile->onlineAccount;
    }

    void Tick(float ms = 16) {
        Now() += uint64_t(ms);
        engine.update(ms);
        Brask::AnimTimeline::updateRunCount();
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            game->GetScene(i)->update(ms);
    }
    void Ticks(int frames) {
        for (int i = 0; i < frames; ++i)
            Tick();
    }
    // A press and a release at a screen point, a few frames apart.
    void Tap(float x, float y) {
        Pointer(true, x, y);
        Ticks(2);
        Pointer(false, x, y);
        Ticks(2);
    }
    void Tap(QOR::Component& component) {
        const CIwFVec2 at = component.GetWorldPosOfCenter2();
        Tap(at.x, at.y);
    }
    void Pointer(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }

    static uint64_t& Now() {
        static uint64_t now = 10000;
        return now;
    }
    static uint64_t Clock() { return Now(); }

    Brask::GestureEngine engine;
    Brask::Ptr<QOR::Scene> scene;
    Brask::Ptr<QOR::Profiles> profiles;
    int profileCount = 0;
};

} // namespace FriendChatTest
