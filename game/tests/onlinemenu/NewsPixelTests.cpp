// The extras page with the news badge drawn for real (OpenGL through Mesa
// under SDL's offscreen driver) after vurn-testserver's count script said
// two news are unread; the frame is saved beside the test program as PNG.
#include "MenuWorld.h"

#include "BraskHttpManager.h"
#include "HttpPolling.h"
#include "BraskRenderer.h"
#include "QORNotifCircle.h"
#include "ScenePixels.h"
#include "TestServerControlTree.h"
#include "VURNButtonRound.h"
#include "VURNKeyTexts.h"
#include "netlib.h"

#include <chrono>
#include <string>
#include <thread>

using namespace ScenePixels;

namespace {

class NewsDrawn : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        // The GL frame comes before the world and the renderer, which draws into it.
        frame.Open(kWidth, kHeight);
        // A fatal assertion inside Open leaves Open alone, so the failure is asked for here to
        // keep the rest from running without a context.
        if (HasFatalFailure())
            return;
        MenuWorld::SetUp();
        VURNTest::UseEnglishTexts(*game);
        UseSurface(kWidth, kHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        Brask::HttpManager::CreateInstance();
        const std::string key = TestServerClient::UniqueUser("newsdrawn");
        TestServerClient::ControlTree("{\"command\":\"news_script\",\"key\":" + TestServerClient::Quoted(key) +
                                      ",\"unread\":2}");
        static_cast<Brask::ConfigMapping*>(game->GetConfig())
            ->Set("newsCountApi", (server.baseUrl + "/news/" + key + "/count").c_str());
    }
    void TearDown() override {
        // Renderer and menu are let go before the world they belong to, and the GL frame is closed
        // last, after everything that was drawn with it.
        renderer = nullptr;
        menu = nullptr;
        Brask::HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
        MenuWorld::TearDown();
        frame.Close();
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<Brask::Renderer> renderer;
};

TEST_F(NewsDrawn, TheExtrasPageShowsTheRedBadgeAtTheNewsButton) {
    // Makes sure that the pixels read below come from the OpenGL renderer and not from another
    // backend.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    OpenMenu();
    ASSERT_TRUE(WindowsTest::PollHttpUntil([&] { return !menu->IsNewsRequestPending(); }, [&] { Frame(16); }));
    ASSERT_EQ(menu->GetUnreadNewsCount(), 2);
    TapOn(menu->GetToExtrasButton());
    Frames(60);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_news_badge.png", kWidth, kHeight, true);

    // The badge's red ring beside its white digit, over the button's corner.
    const CIwFVec2 centre = menu->GetNewsCircle()->GetWorldPosOfCenter2();
    int red = 0;
    // A grid of 11 by 11 points, 5 pixels apart, around the badge's centre: 121 samples within a
    // square of 50 pixels.
    for (float dy = -25; dy <= 25; dy += 5)
        for (float dx = -25; dx <= 25; dx += 5) {
            const Pixel p = At(centre.x + dx, centre.y + dy);
            // The comparison counts as 0 or 1. A pixel of (200, 40, 30) is red; a white one of
            // (255, 255, 255) fails the green and blue limits, so the digit adds nothing.
            red += p[0] > 150 && p[1] < 90 && p[2] < 90;
        }
    // More than 20 of the 121 samples leaves room for the digit, smoothed edges and points beside
    // the ring.
    EXPECT_GT(red, 20) << "red around the digit";
}

} // namespace
